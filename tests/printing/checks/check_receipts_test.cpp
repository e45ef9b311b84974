/*
 * Tests check receipts on the demo database: the city and date line, lerRecibos summing each
 * check's paid titles into gross, additions and net amounts, the TF_Recibo_Cheque report laid out
 * two receipts to a PDF page, and the check screen's receipt, modify and add actions. The fixture
 * seeds and syncs the demo data before each test. The screen fixture then enters 756 on the screen
 * and fills its batch, which the screen tests work on.
 */
#include "printing/checks/check_receipts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "printing/checks/check_dialogs.h"
#include "printing/checks/check_screen.h"
#include "printing/checks/receipt_dialog.h"
#include "support/host_fixture.h"
#include "support/report_pdf.h"

namespace banking::printing::checks {
namespace {

using text::Decimal;

// Dereferences the parse result, so only literals that parse may be passed.
Decimal D(const char* text) {
  return *Decimal::parse(QString::fromLatin1(text));
}

// City and month are upper-cased, the day takes two digits and "de" stays lower-case.
TEST(ReceiptTextTest, CityAndDateLineNamesTheMonthUpperCased) {
  EXPECT_EQ(linhaCidadeData(QStringLiteral("Campinas"), QDate(2024, 12, 9)),
            QStringLiteral("CAMPINAS, 09 de DEZEMBRO de 2024"));
  EXPECT_EQ(linhaCidadeData(QStringLiteral("São Paulo"), QDate(2024, 3, 5)),
            QStringLiteral("SÃO PAULO, 05 de MARÇO de 2024"));
}

class CheckReceiptsTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
  }

  // Reads the receipts of the given bank movements; somenteComBanco limits the summed titles to
  // those with a paying bank.
  QList<Recibo> recibos(const QList<qint64>& movimentos, bool somenteComBanco = false) {
    return lerRecibos(frame::dataModule().Database1, {1, movimentos, 1, somenteComBanco});
  }
  // Sets DOCUMENTO, the check number of a bank movement.
  void numerar(qint64 movimento, const QString& documento) {
    exec(QStringLiteral("UPDATE zelqa_fin.MOVIMENTO_BANCARIO SET DOCUMENTO = ? WHERE "
                        "SEQUENCIAL_MOVIMENTO_BANCARIO = ?"),
         {documento, movimento});
  }

  QTemporaryDir dir;
};

TEST_F(CheckReceiptsTest, SumsTheTitlesOfACheckAndTakesTheCheckAloneWithoutTitles) {
  // 999 before 1000: numbers compare as numbers.
  numerar(9001, QStringLiteral("1000"));
  numerar(9004, QStringLiteral("999"));
  // Only 9001 and 9004 come back, sorted by check number.
  const QList<Recibo> r = recibos({9001, 9004, 9020});  // 9020 is another account's check
  ASSERT_EQ(r.size(), 2);

  // 9004 has no titles, so gross, net and liquid all equal the check's amount, with zero additions
  // and discounts and no address data.
  EXPECT_EQ(r[0].movimento, 9004);
  EXPECT_EQ(r[0].valorBruto, D("1234567.89"));
  EXPECT_EQ(r[0].valorLiquido, r[0].valorBruto);
  EXPECT_EQ(r[0].liquido, r[0].valorBruto);
  for (const Decimal& zero : {r[0].acrescimo1, r[0].acrescimo2, r[0].desconto1, r[0].desconto2})
    EXPECT_EQ(zero, Decimal());
  EXPECT_EQ(r[0].razaoSocial, QStringLiteral("Associação dos Produtores de Campinas"));
  EXPECT_EQ(r[0].endereco + r[0].cidade + r[0].uf + r[0].cgc, QString());

  EXPECT_EQ(r[1].movimento, 9001);
  EXPECT_EQ(r[1].documento, QStringLiteral("1000"));
  EXPECT_EQ(r[1].valorBruto, D("1500.00"));
  EXPECT_EQ(r[1].acrescimo1, D("10.00"));
  EXPECT_EQ(r[1].valorLiquido, D("1510.00"));
  // Titles are listed as type-number pairs joined by ", ".
  EXPECT_EQ(r[1].relacaoTitulos, QStringLiteral("NF-4520, NF-4521"));
  EXPECT_EQ(r[1].razaoSocial, QStringLiteral("Agropecuária São João Ltda"));
  EXPECT_EQ(r[1].endereco, QStringLiteral("Rodovia Anhanguera km 98 s/n"));
  EXPECT_EQ(r[1].uf, QStringLiteral("SP"));
  EXPECT_EQ(r[1].nomeBanco, QStringLiteral("756 - Banco Cooperativo Sicoob S.A."));
  EXPECT_EQ(r[1].cidadeEmpresa, QStringLiteral("Campinas"));
  EXPECT_EQ(r[1].data, QDate(2026, 12, 14));

  // An empty movement list gives no receipts.
  EXPECT_TRUE(recibos({}).isEmpty());
}

TEST_F(CheckReceiptsTest, TitlesWithoutAPayingBankCountOnlyWhenTheSettingAllowsThem) {
  // Title 5001 with a paying bank becomes the only one counted under the setting: 1000 of the
  // 1500.
  exec(QStringLiteral(
      "UPDATE zelqa_fin.TITULO_PAGAR SET CODIGO_BANCO = 756 WHERE SEQUENCIAL_TITULO_PAGAR = 5001"));
  const Recibo todos = recibos({9001}).value(0);
  EXPECT_EQ(todos.valorBruto, D("1500.00"));
  const Recibo comBanco = recibos({9001}, true).value(0);
  EXPECT_EQ(comBanco.valorBruto, D("1000.00"));
  // Its 10.00 addition still applies: 1000 + 10 = 1010.
  EXPECT_EQ(comBanco.valorLiquido, D("1010.00"));
  EXPECT_EQ(comBanco.liquido, D("1510.00"));  // the check's own amount
}

TEST_F(CheckReceiptsTest, ReceiptsPrintTwoToASheetReadablyAtTheirPlaces) {
  numerar(9001, QStringLiteral("1001"));
  numerar(9002, QStringLiteral("1002"));
  numerar(9004, QStringLiteral("1003"));
  // Three receipts, two to a sheet, make two PDF pages.
  TF_Recibo_Cheque report(recibos({9001, 9002, 9004}));
  const QList<testing::PdfPage> pages =
      testing::writeAndRead(report, dir.filePath(QStringLiteral("rec.pdf")));
  ASSERT_EQ(pages.size(), 2);
  // Every page must pass the readability check with no faults.
  for (const testing::PdfPage& page : pages) EXPECT_EQ(testing::readabilityFaults(page), QStringList());

  const testing::PdfPage& p = pages[0];
  const std::optional<testing::PdfLine> numero = p.lineWith(QStringLiteral("NUMERO DO CHEQUE: 1001"));
  ASSERT_TRUE(numero.has_value());
  EXPECT_TRUE(numero->text.contains(QStringLiteral("Banco: 756 - Banco Cooperativo Sicoob S.A.")));
  EXPECT_TRUE(p.lineWith(QStringLiteral("R E C I B O")).has_value());
  const std::optional<testing::PdfLine> valor = p.lineWith(QStringLiteral("VALOR"));
  ASSERT_TRUE(valor.has_value());
  // The amount line ends with the gross amount, while LÍQUIDO shows gross plus additions.
  EXPECT_TRUE(valor->text.endsWith(QStringLiteral("R$ 1.500,00")));
  EXPECT_TRUE(p.lineWith(QStringLiteral("ACRÉSCIMOS.......... R$ 10,00")).has_value());
  EXPECT_TRUE(p.lineWith(QStringLiteral("LÍQUIDO............. R$ 1.510,00")).has_value());
  EXPECT_TRUE(p.lineWith(QStringLiteral("Recebemos de COMÉRCIO DE GRÃOS SERRA AZUL LTDA")).has_value());
  EXPECT_TRUE(p.lineWith(QStringLiteral("A Importância de : MIL QUINHENTOS E DEZ REAIS")).has_value());
  EXPECT_TRUE(p.lineWith(QStringLiteral("Referente a: NF-4520, NF-4521")).has_value());
  EXPECT_TRUE(p.lineWith(QStringLiteral("CAMPINAS, 14 de DEZEMBRO de 2026")).has_value());
  EXPECT_TRUE(p.lineWith(QStringLiteral("CNPJ/CPF 12.345.678/0001-95")).has_value());
  // The second receipt starts 133.6 mm below the first.
  const std::optional<testing::PdfLine> segundo = p.lineWith(QStringLiteral("NUMERO DO CHEQUE: 1002"));
  ASSERT_TRUE(segundo.has_value());
  // The second receipt's first line must lie 133.6 mm below the first receipt's, within one point.
  EXPECT_NEAR(segundo->box.top() - numero->box.top(), testing::pointsFromMillimetres(133.6), 1.0);

  // Words of two lines, the largest amount uncut, on the second sheet.
  const QString texto = pages[1].text();
  // The second sheet holds 9004's receipt, whose amount and two lines of words print whole.
  EXPECT_TRUE(texto.contains(QStringLiteral("1.234.567,89")));
  EXPECT_TRUE(
      texto.contains(QStringLiteral("UM MILHÃO, DUZENTOS E TRINTA E QUATRO MIL QUINHENTOS E SESSENTA E SETE "
                                    "REAIS E OITENTA E NOVE CENTAVOS")));
  // No ellipsis appears, so no text was shortened to fit.
  EXPECT_FALSE(texto.contains(QStringLiteral("…")));
}

class CheckScreenReceiptsTest : public CheckReceiptsTest {
 protected:
  // Enters 756, checks that leaving the field is accepted, then runs the query that fills the
  // batch.
  void SetUp() override {
    CheckReceiptsTest::SetUp();
    screen = std::make_unique<TF_Impressao_Cheque_Feldora>(frame::dataModule(), ui);
    screen->OmbrexSpinEdit1 = 756;
    ASSERT_TRUE(screen->OmbrexSpinEdit1Exit());
    screen->b_executaClick();
  }
  void TearDown() override {
    // The screen goes first, since it was built on the data module and ui of the host fixture.
    screen.reset();
    CheckReceiptsTest::TearDown();
  }
  std::unique_ptr<TF_Impressao_Cheque_Feldora> screen;
};

TEST_F(CheckScreenReceiptsTest, ReceiptActionNeedsASelectionAndPrintsOneReceiptPerSelectedCheck) {
  // With nothing selected the click only shows the information message.
  screen->SpeedButton2Click();
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !")});

  // 7777 is dropped, and the preview lists 9001 before 9005, not in selection order.
  screen->selecionados = {9005, 9001, 7777};  // 7777 is no row of the batch
  QList<qint64> previewed;
  ui.onPreview = [&](report::Report& r) {
    for (const Recibo& recibo : dynamic_cast<TF_Recibo_Cheque&>(r).recibos()) previewed << recibo.movimento;
  };
  // The dialog previews and prints once each and is then closed with Cancel, which does not undo
  // the print.
  ui.onModal = [](ui::ModalForm& form) {
    auto& dialog = dynamic_cast<TF_Relatorio_Recibo&>(form);
    EXPECT_EQ(dialog.Caption, QStringLiteral("Impressão de Recibos"));
    EXPECT_TRUE(dialog.VisualizaClick());
    EXPECT_TRUE(dialog.ImprimeClick());
    return ui::Answer::Cancel;
  };
  screen->SpeedButton2Click();
  EXPECT_EQ(previewed, (QList<qint64>{9001, 9005}));
  EXPECT_EQ(ui.texts(QStringLiteral("print")), QStringList{QStringLiteral("Recibos")});

  // Selects every row of the batch, in the screen's own order.
  screen->B_selecionarClick();
  EXPECT_EQ(screen->movimentosSelecionados(), (QList<qint64>{9003, 9004, 9005, 9001, 9002}));
}

TEST_F(CheckScreenReceiptsTest, ModifyDialogWritesThePayeeOnOkOnlyAndRefusesALongOne) {
  struct Caso {
    QString nominal;
    bool ok;
    QString esperado;
  };
  // Cases share one screen and run in order: closing without OK keeps "Ana", 41 characters with OK
  // are refused, and "Ana Maria" with OK is written.
  const QList<Caso> casos{{QStringLiteral("Fechada pela caixa"), false, QStringLiteral("Ana")},
                          {QString(41, QLatin1Char('X')), true, QStringLiteral("Ana")},
                          {QStringLiteral("Ana Maria"), true, QStringLiteral("Ana Maria")}};
  for (const Caso& c : casos) {
    ui.onModal = [&c](ui::ModalForm& form) {
      auto& d = dynamic_cast<TF_Impressao_Cheque_Modifica_Feldora&>(form);
      EXPECT_EQ(d.Caption, QStringLiteral("Modificar Cheque"));
      // 9003 has no check number, shown as "-".
      EXPECT_EQ(d.DOCUMENTO, QStringLiteral("-"));
      d.NOMINAL = c.nominal;
      if (c.ok) d.OKClick();
      return ui::Answer::Cancel;  // the window's close box
    };
    screen->b_modificaClick(9003);
    const QList<LinhaLote> lote = screen->lote();
    const auto it =
        std::find_if(lote.begin(), lote.end(), [](const LinhaLote& l) { return l.movimento == 9003; });
    ASSERT_NE(it, lote.end());
    EXPECT_EQ(it->nominal, c.esperado) << c.nominal.toStdString();
  }
}

TEST_F(CheckScreenReceiptsTest, AddDialogBringsChecksBackIntoTheBatch) {
  // Removing 9001 asks for confirmation, answered yes.
  ui.questionAnswers = {true};
  screen->excluir(9001);
  // The add dialog works on the screen's table and account.
  TF_Impressao_Cheque_Adiciona_Feldora add(frame::dataModule(), ui, screen->tabela(), screen->seq_conta);
  ASSERT_TRUE(add.ExecutaClick());
  ASSERT_EQ(add.lista.size(), 1);
  EXPECT_EQ(add.lista[0].movimento, 9001);
  // Adding 9001 back takes it off the list; a second add fails with "Este registro já existe !".
  EXPECT_TRUE(add.OKClick(9001));
  EXPECT_TRUE(add.lista.isEmpty());
  EXPECT_FALSE(add.OKClick(9001));
  EXPECT_EQ(screen->lote().size(), 5);

  // Numbered checks, by period.
  add.RadioGroup1Click(TF_Impressao_Cheque_Adiciona_Feldora::Impressos);
  // Printed checks need a period: blank dates or a start after the end are refused, each with its
  // own error.
  EXPECT_TRUE(add.datasHabilitadas());
  EXPECT_FALSE(add.ExecutaClick());
  add.DataInicial = QDate(2026, 11, 30);
  add.DataFinal = QDate(2026, 11, 1);
  EXPECT_FALSE(add.ExecutaClick());
  add.DataInicial = QDate(2026, 11, 1);
  add.DataFinal = QDate(2026, 11, 6);
  ASSERT_TRUE(add.ExecutaClick());
  QList<qint64> listados;
  for (const LinhaLote& l : add.lista) listados << l.movimento;
  // The period lists 9010 and 9011, and adding 9011 brings the batch to six.
  EXPECT_EQ(listados, (QList<qint64>{9010, 9011}));
  EXPECT_TRUE(add.OKClick(9011));
  EXPECT_EQ(screen->lote().size(), 6);
  // Going back to unprinted checks clears the start date.
  add.RadioGroup1Click(TF_Impressao_Cheque_Adiciona_Feldora::NaoImpressos);
  EXPECT_FALSE(add.DataInicial.isValid());
  // The three errors come in the order the refusals happened.
  EXPECT_EQ(ui.texts(QStringLiteral("error")),
            (QStringList{"Este registro já existe !", "Período inicial e/ou final não pode ficar em branco !",
                         "Período inicial não pode ser maior que o final !"}));
}

}  // namespace
}  // namespace banking::printing::checks
