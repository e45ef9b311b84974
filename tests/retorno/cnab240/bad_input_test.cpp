#include <gtest/gtest.h>

#include "frame/host_return_screen.h"
#include "retorno/malformed_returns.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// Return files as they arrive from outside: the items D701 and D702 await their return.
class Cnab240BadInput : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    addItem(701, 1701, 2701);
    addItem(702, 1702, 2702);
  }
  static QString fixture(const char* name) { return QStringLiteral(BANKING_FIXTURES "/retorno/") + name; }
};

TEST_F(Cnab240BadInput, FilesThatStillHoldPaymentsAreReadToTheirEnd) {
  // After the trailer, an empty line and a DOS end-of-file mark: no record, nothing missing.
  const QString trailingBlanks = dir.filePath(QStringLiteral("linhas_em_branco.ret"));
  QFile file(trailingBlanks);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(joined({fileHeader(), loteHeader(QStringLiteral("41")), paidSegmentA(QStringLiteral("D701")),
                     paidSegmentA(QStringLiteral("D702")), loteTrailer(), fileTrailer(), QString()}) +
             "\x1a");
  file.close();

  const struct {
    QString path;
    QStringList items;
  } cases[] = {
      {fixture("lf_line_ends.ret"), {"701", "702"}},
      {fixture("byte_order_mark.ret"), {"701", "702"}},  // the mark is dropped before the header is read
      // A Segment A that ends right after its first occurrence code, lines too short to have a segment, and
      // a Segment A followed by 160 characters more.
      {fixture("short_and_long_lines.ret"), {"701", "702"}},
      {trailingBlanks, {"701", "702"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ui.clear();
    readFile(c.path);
    EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), c.items);
    EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(screen->processButtonEnabled());
  }
  readFile(fixture("short_and_long_lines.ret"));
  EXPECT_EQ(cell(0, "IR1"), QVariant(QStringLiteral("00")));
  EXPECT_EQ(cell(0, "IR2"), QVariant());
  EXPECT_EQ(cell(1, "VALOR_PAGAMENTO"), QVariant(200));
}

TEST_F(Cnab240BadInput, FilesThatAreNotWholeReturnsAreRefusedAndNeverOfferedForProcessing) {
  // Called the way the host calls it, on a screen whose button a good read enabled before.
  const auto reader =
      reinterpret_cast<ProcessarRetornoFn>(resolveModuleExport("ex_processar_retorno_cnab240"));
  ASSERT_NE(reader, nullptr);
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  for (const MalformedReturn& c : malformedReturns(QStringLiteral("D701"), QStringLiteral("D702"))) {
    SCOPED_TRACE(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    ui.clear();
    screen->Edit_Arquivo = path;
    screen->setFileKindCaption(QString());
    screen->setProcessButtonEnabled(true);
    reader(screen.get());

    ASSERT_EQ(errorForms().size(), 1);
    for (const QString& piece : c.pieces)
      EXPECT_TRUE(errorForms().first().contains(piece)) << errorForms().first().toStdString();
    EXPECT_TRUE(errorForms().first().contains(path)) << "the message names the file";
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"701", "702"}).mid(0, c.rowsKept));
    EXPECT_FALSE(screen->processButtonEnabled());
    EXPECT_EQ(screen->fileKindCaption().isEmpty(), !c.recognised);
  }
}

TEST_F(Cnab240BadInput, ControlCharactersInsideTextsBecomeBlanks) {
  const QString path = dir.filePath(QStringLiteral("controle.ret"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray a = text::toWindows1252(paidSegmentA(QStringLiteral("D701")).text());
  // The 26 characters of the name at 044, byte for byte: nothing shifts.
  a.replace(43, 26,
            QByteArray("SAO\tJOAO\x1b"
                       "AGRO\x81LTDA        "));
  file.write(joined({fileHeader(), loteHeader(QStringLiteral("41"))}) + a + "\r\n" +
             joined({loteTrailer(), fileTrailer()}));
  file.close();
  readFile(path);
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(cell(0, "FORNECEDOR"), QVariant(QStringLiteral("SAO JOAO AGRO LTDA")));
  EXPECT_EQ(cell(0, "VALOR_PAGAMENTO"), QVariant(150));
}

TEST_F(Cnab240BadInput, ValuesThatCannotBeConvertedEndTheReadWithTheRowsPostedSoFar) {
  const struct {
    const char* file;
    QStringList items;
    const char* message;
  } cases[] = {
      // Line 5 ends at position 120, before its occurrence codes.
      {"truncated.ret", {"701"}, "linha 5, posições 231 a 232: a linha termina na posição 120"},
      {"letters_in_amount.ret",
       {"701"},
       "linha 5, posições 163 a 177: \"00000000002O000\" não é um valor válido"},
      {"invalid_payment_date.ret", {}, "linha 3, posições 155 a 162: \"31022026\" não é uma data válida"},
      // A number column of the grid cannot hold letters either.
      {"letters_in_bank.ret", {"701"}, "linha 5, posições 021 a 023: \"34X\" não é um número válido"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ui.clear();
    readFile(fixture(c.file));
    ASSERT_EQ(errorForms().size(), 1);
    EXPECT_TRUE(errorForms().first().contains(QString::fromUtf8(c.message)))
        << errorForms().first().toStdString();
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), c.items);
    EXPECT_FALSE(screen->processButtonEnabled()) << "a read that ended early offers no processing";
  }
}

TEST_F(Cnab240BadInput, FilesThatCannotBeReadAreReportedWithoutRows) {
  // A "line" longer than any record: a file without line ends, or not a text file at all.
  const QString noLineEnds = dir.filePath(QStringLiteral("sem_quebras.ret"));
  QFile file(noLineEnds);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int i = 0; i < 400; ++i) file.write(QString(detail(u'A').put(74, QStringLiteral("D701"))).toLatin1());
  file.close();

  const struct {
    QString path;
    const char* message;
  } cases[] = {
      {noLineEnds, "não é um arquivo retorno: a linha 1 tem mais de 65536 caracteres"},
      {dir.filePath(QStringLiteral("nao_existe.ret")), "Não foi possível abrir o arquivo"},
      {dir.path(), "Não foi possível abrir o arquivo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ui.clear();
    readFile(c.path);
    ASSERT_EQ(errorForms().size(), 1);
    EXPECT_TRUE(errorForms().first().contains(QString::fromUtf8(c.message)))
        << errorForms().first().toStdString();
    EXPECT_EQ(grid().recordCount(), 0);
    EXPECT_FALSE(screen->processButtonEnabled());
  }
}

TEST_F(Cnab240BadInput, ADatabaseFailureWhileMatchingIsReportedNotTakenForAnUnmatchedLine) {
  exec(QStringLiteral("ALTER TABLE zelqa_fin.ITEM_PAGAMENTO_ELETRONICO RENAME TO ITEM_PAGAMENTO_ANTIGO"));
  readFile(fixture("lf_line_ends.ret"));
  ASSERT_EQ(errorForms().size(), 1);
  const QString technical = ui.events().last().detail;
  // The engine's own words, naming the table it could not find.
  EXPECT_TRUE(technical.contains(QStringLiteral("item_pagamento_eletronico"), Qt::CaseInsensitive))
      << technical.toStdString();
  EXPECT_FALSE(screen->processButtonEnabled());
}

}  // namespace
}  // namespace banking::testing
