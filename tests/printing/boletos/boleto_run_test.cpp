// The run every form shares: numbering, the marks in the database, and what happens when the print does
// not go through.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "boleto_fixture.h"
#include "platform/error.h"
#include "platform/matrix/queue_output.h"

namespace banking::testing {
namespace {

// Builds rows from the fixture's standard row and reads the marks of receivables 1 to 5.
class BoletoRun : public BoletoFixture {
 protected:
  // Each key becomes one standard row with its first boleto number replaced; rows print in the
  // order given, not in key order.
  void addRows(std::initializer_list<qint64> keys, const QVariant& first = 500) {
    for (qint64 key : keys) {
      auto row = standardRow(key);
      row["numero_primeiro_boleto"] = first;
      addRow(row);
    }
  }
  // A mark reads "number/situation", so "-/A" is a receivable without a number in situation A.
  QStringList marks() {
    QStringList out;
    for (int key = 1; key <= 5; ++key) out << mark(key);
    return out;
  }
  const QStringList kUnmarked{"-/A", "-/A", "-/A", "-/A", "-/A"};
};

// Rows 3, 1, 4 take 500, 501, 502 in that order, so receivable 3 gets 500 and 1 gets 501, while 2
// and 5, absent from the rows, stay unmarked; all three pages go out as one delivery.
TEST_F(BoletoRun, NumbersTheBoletosInRowOrderOnePageEachAndMarksTheReceivables) {
  addRows({3, 1, 4});
  print(ex_imprime_boletos_nota_saida_banco_do_brasil);
  ASSERT_EQ(printer.document().pages.size(), 3);
  // Four characters take in the one after the number, which must be blank.
  EXPECT_EQ(page(0).textAt(8, 2, 4), QStringLiteral("500 "));
  EXPECT_EQ(page(1).textAt(8, 2, 4), QStringLiteral("501 "));
  EXPECT_EQ(page(2).textAt(8, 2, 4), QStringLiteral("502 "));
  EXPECT_EQ(marks(), (QStringList{"501/I", "-/A", "500/I", "502/I", "-/A"}));
  EXPECT_EQ(output->delivered.size(), 1);
  EXPECT_EQ(ui.events().last().kind, QStringLiteral("matrixSetup"));
}

TEST_F(BoletoRun, ALargeFirstNumberPrintsGroupedAndIsStoredPlain) {
  addRows({2, 5}, 12345);
  print(ex_imprime_boletos_nota_saida_banco_do_brasil);
  // 12345 prints grouped as "12.345" from column 2 and the next boleto as "12.346", while the
  // marks keep the plain digits.
  EXPECT_EQ(page(0).text(8), QStringLiteral(" 12.345"));
  EXPECT_EQ(page(1).text(8), QStringLiteral(" 12.346"));
  EXPECT_EQ(mark(2), QStringLiteral("12345/I"));
  EXPECT_EQ(mark(5), QStringLiteral("12346/I"));
}

TEST_F(BoletoRun, FormsThatDoNotPrintTheNumberStillStoreIt) {
  // Credinosp, Real and Morvane are each checked from unmarked receivables and fresh rows.
  for (BoletoExportFn routine : {ex_imprime_boletos_nota_saida_credinosp, ex_imprime_boletos_nota_saida_real,
                                 ex_impressao_boleto_morvane}) {
    exec("UPDATE zelqa_fin.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = 'A'");
    rows.clearRows();
    addRows({1, 2}, 77);
    print(routine);
    EXPECT_EQ(marks(), (QStringList{"77/I", "78/I", "-/A", "-/A", "-/A"}));
    // The second page belongs to number 78, which must appear on none of its lines.
    for (int line = 1; line <= printer.document().lines; ++line)
      EXPECT_FALSE(page(1).text(line).contains(QStringLiteral("78"))) << line;
  }
}

TEST_F(BoletoRun, ACancelledSetUpPrintsAndMarksNothing) {
  addRows({1, 2});
  // The single set-up dialog is answered with false, which cancels the run before any page goes
  // out.
  ui.matrixSetupAnswers = {false};
  print(ex_imprime_boletos_nota_saida_bradesco);
  EXPECT_EQ(marks(), kUnmarked);
  EXPECT_TRUE(output->delivered.isEmpty());
  EXPECT_EQ(printer.outcome(), matrix::MatrixPrinter::Outcome::Cancelled);
  // With two rows the last event's detail reads "cancelled 2".
  EXPECT_EQ(ui.events().last().detail, QStringLiteral("cancelled 2"));
}

TEST_F(BoletoRun, APrinterQueueThatRefusesTheJobLeavesTheReceivablesUnmarked) {
  // The script passed as the lp program writes an lp-style error to stderr and exits with status
  // 1; QueueOutput takes the queue name and this program path.
  QTemporaryDir dir;
  const QString lp = dir.filePath(QStringLiteral("lp"));
  QFile script(lp);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\necho 'lp: Error - The printer or class does not exist.' >&2\nexit 1\n");
  script.close();
  // The owner gets the execute bit, which the run needs to start the script.
  QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  printer.setOutput(std::make_unique<matrix::QueueOutput>(QStringLiteral("boletos"), lp));
  addRows({1, 2});
  try {
    print(ex_imprime_boletos_nota_saida_real);
    // Reached only if print returns, so a refused job must come out as an Error.
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    // The message joins the queue name with the program's stderr text.
    EXPECT_EQ(e.message(), QStringLiteral("A fila de impressão \"boletos\" recusou o trabalho: "
                                          "lp: Error - The printer or class does not exist."));
  }
  // The refused job leaves all five receivables as they were.
  EXPECT_EQ(marks(), kUnmarked);
}

TEST_F(BoletoRun, APreviewClosedWithoutPrintingMarksNothing) {
  // With RecordingOutput built with false, the Morvane print leaves every receivable unmarked.
  printer.setOutput(std::make_unique<RecordingOutput>(false));
  addRows({1});
  print(ex_impressao_boleto_morvane);
  EXPECT_EQ(marks(), kUnmarked);
}

// No rows still open the set-up once and give one empty page, yet nothing is delivered and the
// outcome still reads Delivered.
TEST_F(BoletoRun, AnEmptyRowSetOpensAndClosesAnEmptyReportAndUpdatesNothing) {
  print(ex_imprime_boletos_nota_saida_credinosp);
  ASSERT_EQ(printer.document().pages.size(), 1);
  EXPECT_TRUE(printer.document().pages[0].isEmpty());
  EXPECT_TRUE(output->delivered.isEmpty());
  EXPECT_EQ(printer.outcome(), matrix::MatrixPrinter::Outcome::Delivered);
  EXPECT_EQ(ui.texts(QStringLiteral("matrixSetup")).size(), 1);
  EXPECT_EQ(marks(), kUnmarked);
}

TEST_F(BoletoRun, AMissingColumnStopsTheRunBeforeAnythingIsMarked) {
  // Keeps the first 14 columns, so the row lacks NOME_CGC_CLIENTE and every column after it.
  rows.setColumns(QStringList(kBoletoColumns).mid(0, 14));  // no NOME_CGC_CLIENTE onwards
  QVariantList values;
  // The kept columns take their values from the standard row of key 1.
  for (const QString& column : rows.columns()) values << standardRow(1).value(column);
  rows.addRow(values);
  try {
    print(ex_imprime_boletos_nota_saida_banco_do_brasil);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("NOME_CGC_CLIENTE"))) << e.message().toStdString();
  }
  EXPECT_EQ(marks(), kUnmarked);
  // The column check comes before the set-up dialog, which never opens.
  EXPECT_TRUE(ui.texts(QStringLiteral("matrixSetup")).isEmpty());
}

TEST_F(BoletoRun, NullsPrintBlankOrZeroAndOverLongTextsStopAtThePageEdge) {
  QMap<QString, QVariant> row;
  // Only the key, a blank amount and two over-long texts are set; every other column is null.
  row["SEQUENCIAL_TITULO_RECEBER"] = 1;
  row["VALOR"] = QString();  // blank text: a null number
  row["NOME_CGC_CLIENTE"] = QString(120, u'N');
  row["ENDERECO"] = QString(200, u'E');
  addRow(row);
  print(ex_imprime_boletos_nota_saida_banco_do_brasil);
  EXPECT_EQ(page().text(2), QString());                                   // no due date
  // The amount ends at column 80 as "1.234,56" does: 76 spaces, then "0,00".
  EXPECT_EQ(page().text(6), QString(76, u' ') + QStringLiteral("0,00"));  // amount 0
  EXPECT_EQ(page().text(8), QStringLiteral(" 0"));                        // no first number: 0
  EXPECT_EQ(page().text(9), QStringLiteral(" Permanencia por dia: R$ 0,00"));
  // 120 characters from column 6 stop at column 82, the page's last, so 77 of them print.
  EXPECT_EQ(page().text(15), QString(5, u' ') + QString(77, u'N'));  // columns 6 to 82
  EXPECT_EQ(page().text(16), QString(5, u' ') + QString(77, u'E'));
  // A blank postcode and city leave 5 spaces, " - " and nothing, and the line's text drops the
  // trailing space; with no codes, nothing prints at column 76.
  EXPECT_EQ(page().text(17), QStringLiteral("      -"));  // " - " between two blanks; no codes
  EXPECT_EQ(mark(1), QStringLiteral("0/I"));

  // A compressed text fits more characters: at 20 cpi on a 12 cpi page, columns 3 to 82 hold 133.
  rows.clearRows();
  row["RAZAO_SOCIAL"] = QString(200, u'R');
  addRow(row);
  print(ex_imprime_boletos_nota_saida_credinosp);
  EXPECT_EQ(page().text(21), QStringLiteral("  ") + QString(133, u'R'));
}

TEST_F(BoletoRun, BradescoPrintsTheAdditionalFeeOnlyUnderTheMinimumAmount) {
  const struct {
    QVariant valor;
    QVariant minimo;
    QString line13;
  } cases[] = {
      {100.0, 100.0, QString()},
      {100.0, 100.01, QStringLiteral("Taxa Adicional: 3,50")},
      {100.0, QVariant(), QString()},
      {0.0, 0.01, QStringLiteral("Taxa Adicional: 3,50")},
  };
  for (const auto& c : cases) {
    rows.clearRows();
    auto row = standardRow(1);
    row["VALOR"] = c.valor;
    row["VALOR_MINIMO_BOLETO"] = c.minimo;
    addRow(row);
    print(ex_imprime_boletos_nota_saida_bradesco);
    EXPECT_EQ(page().text(13), c.line13) << c.minimo.toString().toStdString();
  }
}

TEST_F(BoletoRun, InvoiceLinesFollowTheCooperativeCodeAndTheObservations) {
  // "Nota Fiscal: " has 13 characters, so 47 digits make 60: 55 on the first line and 5 on the
  // second.
  const QString sixty = QStringLiteral("Nota Fiscal: ") + QString(47, u'1');  // 60 characters
  // Receivable 2 gets two observations of 100 characters and a NULL one; observations are joined
  // with '/', and the NULL one adds only the final '/'.
  exec(
      "INSERT INTO zelqa_fin.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
      "SEQUENCIAL_TITULO_RECEBER, "
      "OBSERVACAO2) VALUES (1, 1, ?), (2, 2, ?), (3, 2, ?), (4, 2, NULL)",
      {QString(47, u'1'), QString(100, u'A'), QString(100, u'B')});
  // 13 + 100 + 1 + 100 + 1 makes 215 characters, of which the two lines print 55 and 111.
  const QString many =
      QStringLiteral("Nota Fiscal: ") + QString(100, u'A') + u'/' + QString(100, u'B') + u'/';
  const struct {
    const char* cooperativa;  // null: no configuration row
    qint64 key;
    QString first;
    QString second;
  } cases[] = {
      {"0001", 1, sixty.left(55), sixty.mid(55)},
      {"0001", 2, many.left(55), many.mid(55, 111)},  // characters past 166 are not printed
      {"0001", 3, QString(), QString()},              // no observation row
      {"0", 1, QString(), QString()},
      {"abc", 1, QString(), QString()},
      {nullptr, 1, QString(), QString()},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty configuration table; only "0001" gives invoice lines, while
    // "0", "abc" or no row at all print none.
    exec("DELETE FROM zelqa.CONFIG_ZELQA");
    if (c.cooperativa)
      exec("INSERT INTO zelqa.CONFIG_ZELQA (CODIGO_COOPERATIVA) VALUES (?)",
           {QString::fromLatin1(c.cooperativa)});
    // Credinosp writes the invoice lines at 15 and 16, Real at 12 and 13.
    for (auto [routine, line] : {std::pair<BoletoExportFn, int>{ex_imprime_boletos_nota_saida_credinosp, 15},
                                 std::pair<BoletoExportFn, int>{ex_imprime_boletos_nota_saida_real, 12}}) {
      rows.clearRows();
      addRow(standardRow(c.key));
      print(routine);
      EXPECT_EQ(page().text(line), c.first) << c.cooperativa << " " << c.key;
      EXPECT_EQ(page().text(line + 1), c.second) << c.cooperativa << " " << c.key;
    }
  }
  // A code of 0 runs no observation query at all: the run does not need the table.
  exec("DELETE FROM zelqa.CONFIG_ZELQA");
  exec("INSERT INTO zelqa.CONFIG_ZELQA (CODIGO_COOPERATIVA) VALUES ('0')");
  // With the table gone, any observation query would make the print throw.
  exec("DROP TABLE zelqa_fin.TITULO_RECEBER_OBSERVACAO");
  rows.clearRows();
  addRow(standardRow(1));
  EXPECT_NO_THROW(print(ex_imprime_boletos_nota_saida_credinosp));
}

}  // namespace
}  // namespace banking::testing
