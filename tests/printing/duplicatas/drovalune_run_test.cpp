// The Drovalune run: the special conditions asked once per screen, one report per receivable, and a
// receivable marked only when its report was confirmed and accepted.

#include <gtest/gtest.h>

#include "duplicata_fixture.h"
#include "platform/error.h"
#include "platform/matrix/queue_output.h"

namespace banking::testing {
namespace {

// Prints duplicatas through a MatrixPrinter owned by the fixture, whose documents land in a
// KeepingOutput. tela only holds a pointer to printer, so printer must outlive its use.
class DrovaluneRun : public DuplicataFixture {
 protected:
  void SetUp() override {
    DuplicataFixture::SetUp();
    auto out = std::make_unique<KeepingOutput>();
    output = out.get();
    printer.setOutput(std::move(out));
    tela->RDprint_Duplicata = &printer;
  }
  // Runs the export for the chosen titles on the fixture's screen, or on another screen when one
  // is passed.
  void print(const QList<qint64>& titulos, host::InvoiceScreen* screen = nullptr) {
    screen = screen ? screen : tela.get();
    screen->escolherTitulos(titulos);
    ex_impressao_duplicata_drovalune(screen);
  }
  // Returns a line of page 0 of the given delivered document.
  QString line(int document, int number) const {
    return output->delivered.at(document).pages.at(0).text(number);
  }

  matrix::MatrixPrinter printer{ui};
  KeepingOutput* output = nullptr;
};

TEST_F(DrovaluneRun, SpecialConditionsAreAskedOncePerScreen) {
  ui.inputAnswers = {QStringLiteral("3,5%")};
  print({101});
  print({104});
  EXPECT_EQ(ui.texts(QStringLiteral("input")).size(), 1);
  const QString condicoes =
      QString(37, u' ') + QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,5% AO MES");
  ASSERT_EQ(output->delivered.size(), 2);
  EXPECT_EQ(line(0, 14), condicoes);
  EXPECT_EQ(line(1, 14), condicoes);

  // Another screen asks again; a blank answer leaves the line empty for every later duplicata.
  host::InvoiceScreen outra(db);
  outra.RDprint_Duplicata = &printer;
  ui.inputAnswers = {QStringLiteral("   ")};
  print({101}, &outra);
  print({102}, &outra);
  EXPECT_EQ(ui.texts(QStringLiteral("input")).size(), 2);
  EXPECT_EQ(line(2, 14), QString());
  EXPECT_EQ(line(3, 14), QString());
}

TEST_F(DrovaluneRun, ACancelledBoxPrintsNothingAndAsksAgainNextTime) {
  // The first box is cancelled: nothing is delivered, Condicoes_Informadas stays false and no
  // state changes. The next run asks again, takes the second answer, and only then marks 101.
  ui.inputAnswers = {std::nullopt, QStringLiteral("5,00%")};
  print({101});
  EXPECT_TRUE(output->delivered.isEmpty());
  EXPECT_FALSE(tela->Condicoes_Informadas);
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:G 103:I 104:G 105:G"));
  print({101});
  EXPECT_EQ(output->delivered.size(), 1);
  EXPECT_EQ(estados(), QStringLiteral("101:I 102:G 103:I 104:G 105:G"));
}

TEST_F(DrovaluneRun, EachReceivableIsItsOwnReportAndOnlyConfirmedOnesAreMarked) {
  ui.inputAnswers = {QStringLiteral("5,00%")};
  // Titles are handled in key order, whatever order they are chosen in, and each gets its own
  // set-up. The declined first set-up skips 101, and the three accepted ones print 102, 103 and
  // 104, which are the only ones listed and marked.
  ui.matrixSetupAnswers = {false, true, true, true};
  print({104, 103, 102, 101});
  // Key order; 102 belongs to two invoices and still gets one duplicata.
  EXPECT_EQ(ui.texts(QStringLiteral("matrixSetup")).size(), 4);
  ASSERT_EQ(output->delivered.size(), 3);
  EXPECT_EQ(tela->duplicatasImpressas, (QList<qint64>{102, 103, 104}));
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:I 103:I 104:I 105:G"));
  // 102's exit day comes from the first of its invoices (exit 10 March).
  EXPECT_EQ(line(0, 11).mid(28, 3), QStringLiteral("A-2"));
  EXPECT_EQ(line(0, 31), QString(28, u' ') + QStringLiteral("10"));
  EXPECT_EQ(line(1, 15).mid(38), QStringLiteral("Mercado Bom Preço Ltda"));
  EXPECT_EQ(line(2, 20).mid(38), QStringLiteral("529.982.247-25"));
  // The words of the last one are kept on the screen.
  EXPECT_EQ(tela->Extenso_Linha1, QStringLiteral("TREZENTOS REAIS ") + QString(27, u'*'));
}

TEST_F(DrovaluneRun, ProducerAgreementAndObservationsOfTheReceivable) {
  exec("UPDATE zelqa_fin.TITULO_RECEBER SET ABATIMENTO = 50 WHERE SEQUENCIAL_TITULO_RECEBER = 104");
  exec(
      "INSERT INTO zelqa_coop.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, INSCRICAO_PRODUTOR, ENDERECO, CIDADE, "
      "CEP, "
      "UF) VALUES (91, 'PR-0091', 'Estrada do Cascavel Km 7', 'Caconde', '', 'MG')");
  exec("INSERT INTO zelqa_fin.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL) VALUES (81, 91)");
  exec("INSERT INTO zelqa_ven.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (301, 1)");
  exec(
      "INSERT INTO zelqa_ven.ITEM_PEDIDO (SEQUENCIAL_PEDIDO, ITEM, DESCONTO_CONTRATUAL) VALUES (301, 1, "
      "2.5)");
  exec(
      "INSERT INTO zelqa_fin.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, CAMPO_MODIFICACAO) VALUES (1, "
      "'A')");
  exec(
      "INSERT INTO zelqa_fin.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES "
      "(104, 1)");
  exec(
      "INSERT INTO zelqa_fin.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
      "ID_VENDA_PDV) VALUES (104, 301, 81)");
  exec(
      "INSERT INTO zelqa_fin.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
      "SEQUENCIAL_TITULO_RECEBER, "
      "OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES (2, 104, 'NF', '1400', '2/2', 150), "
      "(1, 104, 'NF', '1400', '1/2', 150)");
  ui.inputAnswers = {QString()};
  print({104});
  ASSERT_EQ(output->delivered.size(), 1);
  EXPECT_EQ(line(0, 13), QStringLiteral(" NF 1400    1/2     150,00         R$ 50,00 REF. ACORDO COMERCIAL"));
  EXPECT_EQ(line(0, 14), QStringLiteral(" NF 1400    2/2     150,00"));
  EXPECT_EQ(line(0, 16).mid(38), QStringLiteral("Estrada do Cascavel Km 7"));
  // The producer's blank postal code gives way to the customer's.
  EXPECT_EQ(line(0, 17).mid(38),
            QStringLiteral("Caconde") + QString(20, u' ') + QStringLiteral("13025-000  MG"));
  EXPECT_EQ(line(0, 20).mid(65), QStringLiteral("PR-0091"));

  // Without the agreement the rebate prints alone.
  exec("DELETE FROM zelqa_ven.ITEM_PEDIDO");
  print({104});
  EXPECT_EQ(line(1, 13).mid(35), QStringLiteral("R$ 50,00"));
}

TEST_F(DrovaluneRun, AReportThePrinterDidNotTakeLeavesTheReceivableAsItWas) {
  ui.inputAnswers = {QString()};
  // With an output that does not take the report, 101 keeps its state.
  printer.setOutput(std::make_unique<KeepingOutput>(false));
  print({101});
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:G 103:I 104:G 105:G"));

  printer.setOutput(std::make_unique<matrix::QueueOutput>(QStringLiteral("duplicatas"), lp(false)));
  // The queue program from lp(false) refuses the job, and the Error's message says so. The try
  // block lets the test check that message, and ADD_FAILURE catches a run that does not throw.
  try {
    print({101, 102});
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("recusou o trabalho"))) << e.message().toStdString();
  }
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:G 103:I 104:G 105:G"));
}

TEST_F(DrovaluneRun, APreviewShowsEveryReportWithoutASetUpAndMarksNothing) {
  ui.inputAnswers = {QString()};
  // In preview mode every report is delivered, no set-up is asked and nothing is marked.
  tela->visualizacao = true;
  print({101, 102});
  EXPECT_EQ(output->delivered.size(), 2);
  EXPECT_TRUE(ui.texts(QStringLiteral("matrixSetup")).isEmpty());
  EXPECT_TRUE(tela->duplicatasImpressas.isEmpty());
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:G 103:I 104:G 105:G"));
}

TEST_F(DrovaluneRun, ANegativeAmountIsLeftOutAndNamedAndTheOthersPrint) {
  ui.inputAnswers = {QString()};
  // 105 is left out and named as N-1 in a warning, while 104 prints and is marked. An empty choice
  // afterwards gives only the information message.
  print({105, 104});
  EXPECT_EQ(output->delivered.size(), 1);
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:G 103:I 104:I 105:G"));
  EXPECT_EQ(
      ui.texts(QStringLiteral("warning")),
      QStringList{QStringLiteral("Duplicata(s) sem valor ou com valor que não cabe nas linhas do extenso, "
                                 "não impressa(s): N-1.")});
  ui.clear();
  print({});
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Nenhuma duplicata encontrada para os títulos escolhidos.")});
}

}  // namespace
}  // namespace banking::testing
