/*
 * Exercises the check printing screen TF_Impressao_Cheque_Feldora against the seeded demo data.
 * Entering bank 756 fills the default agency and account and loads a five-check batch. A number
 * range then picks checks from that batch, and B_PrintClick prints them and only afterwards writes
 * their numbers to MOVIMENTO_BANCARIO. Each printed document is collected by RecordingOutput, so
 * the tests can read page contents back by line and column. Later tests build on a print run for
 * versos, copies and the issued-checks list, and show that a refused print, a database error or an
 * oversized amount leaves every movement unnumbered and the batch whole.
 */
#include "printing/checks/check_screen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "frame/check_exports.h"
#include "frame/datamodule.h"
#include "frame/library.h"
#include "frame/lookup_dialog.h"
#include "platform/error.h"
#include "platform/matrix/queue_output.h"
#include "platform/report/report.h"
#include "printing/checks/check_numbers.h"
#include "support/host_fixture.h"

namespace banking::printing::checks {
namespace {

// Output that accepts every document it is given and keeps it in delivered, in order, so a test
// can inspect what the screen printed.
class RecordingOutput : public matrix::MatrixOutput {
 public:
  QString destination() const override { return QStringLiteral("memória"); }
  // Always reports success, which the print path needs before it numbers anything; a refusing
  // output is tried further down with QueueOutput.
  bool deliver(const matrix::Document& document) override {
    delivered.append(document);
    return true;
  }
  QList<matrix::Document> delivered;
};

// Only documents made wholly of digits count. "-" and "12A" are skipped, and " 8 " counts as 8
// once its spaces are set aside, so the maximum 8 gives 9. An empty list, or one holding only an
// 11-digit document, gives 1.
TEST(CheckNumbersTest, NextNumberIsTheNumericMaximumOfTheAllDigitDocumentsPlusOne) {
  EXPECT_EQ(proximoNumeroCheque({}), 1);
  EXPECT_EQ(proximoNumeroCheque({"998", "999", "1000"}), 1001);  // a text maximum would give 1000
  EXPECT_EQ(proximoNumeroCheque({"-", "12A", "7", " 8 "}), 9);
  EXPECT_EQ(proximoNumeroCheque({"12345678901"}), 1);  // wider than a check number
}

class CheckScreenTest : public testing::HostFixture {
 protected:
  // Each test starts from the demo data and a fresh screen whose printer writes to a
  // RecordingOutput. output keeps a raw pointer because ownership of the output moves into
  // RDprint1.
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
    screen = std::make_unique<TF_Impressao_Cheque_Feldora>(frame::dataModule(), ui);
    auto out = std::make_unique<RecordingOutput>();
    output = out.get();
    screen->RDprint1.setOutput(std::move(out));
  }
  void TearDown() override {
    // The screen is released first, before the base tear-down runs, because closing a screen drops
    // its batch table, as the export test shows.
    screen.reset();
    HostFixture::TearDown();
  }

  // OmbrexSpinEdit1Exit validates bank 756 and fills its default agency and account, and
  // b_executaClick loads the batch. Most tests start from this state.
  void openSicoob() {
    screen->OmbrexSpinEdit1 = 756;
    ASSERT_TRUE(screen->OmbrexSpinEdit1Exit());
    screen->b_executaClick();
  }

  // Reads a movement's current check number straight from the database rather than from the
  // screen.
  QString documento(qint64 movimento) {
    return scalar(QStringLiteral("SELECT DOCUMENTO FROM zelqa_fin.MOVIMENTO_BANCARIO WHERE "
                                 "SEQUENCIAL_MOVIMENTO_BANCARIO = ?"),
                  {movimento})
        .toString();
  }

  // Always returned in key order, 9001 to 9005, whatever the batch order is.
  QStringList documentos() {
    return {documento(9001), documento(9002), documento(9003), documento(9004), documento(9005)};
  }

  std::unique_ptr<TF_Impressao_Cheque_Feldora> screen;
  RecordingOutput* output = nullptr;
};

TEST_F(CheckScreenTest, BankCodeFillsTheDefaultAccountAndProposesTheNextNumber) {
  openSicoob();
  EXPECT_EQ(screen->Edit2, QStringLiteral("Banco Cooperativo Sicoob S.A."));
  EXPECT_EQ(screen->Edit1, QStringLiteral("3069"));
  EXPECT_EQ(screen->OmbrexSpinEdit2, QStringLiteral("12345"));
  EXPECT_EQ(screen->seq_conta, 1);
  EXPECT_EQ(screen->OmbrexSpinEdit3, 1001);  // after 998, 999, 1000; the transfer's 5000 is no check
  EXPECT_EQ(screen->OmbrexSpinEdit4, 999999);
  EXPECT_EQ(screen->lote().size(), 5);
  // Both sides go through text::Decimal, so the comparison does not depend on how the literal is
  // written.
  EXPECT_EQ(screen->valorTotal().toString(), text::Decimal::parse(u"1238227.89")->toString());
  EXPECT_TRUE(screen->acoesHabilitadas());

  // Bank 1 has an account without any check: the first number is 1.
  screen->OmbrexSpinEdit1 = 1;
  ASSERT_TRUE(screen->OmbrexSpinEdit1Exit());
  EXPECT_EQ(screen->OmbrexSpinEdit3, 1);
  EXPECT_EQ(screen->lote().size(), 2);
}

// Each failed exit returns false and adds one error message, so the three messages come in the
// order of the checks. A refused account also leaves seq_conta at 0.
TEST_F(CheckScreenTest, UnknownBankAgencyAndAccountAreRefusedWithTheirMessages) {
  screen->OmbrexSpinEdit1 = 999;
  EXPECT_FALSE(screen->OmbrexSpinEdit1Exit());
  screen->OmbrexSpinEdit1 = 756;
  screen->Edit1 = QStringLiteral("0000");
  EXPECT_FALSE(screen->Edit1Exit());
  screen->Edit1 = QStringLiteral("3069");
  EXPECT_TRUE(screen->Edit1Exit());
  screen->OmbrexSpinEdit2 = QStringLiteral("55555");
  EXPECT_FALSE(screen->OmbrexSpinEdit2Exit());
  EXPECT_EQ(screen->seq_conta, 0);
  EXPECT_EQ(ui.texts(QStringLiteral("error")),
            QStringList({"Banco Inexistente !", "Agência Inexistente !", "Conta Inexistente !"}));
}

TEST_F(CheckScreenTest, AccountLookupMatchesThePatternAndSetsTheAccount) {
  screen->OmbrexSpinEdit1 = 756;
  screen->Edit1 = QStringLiteral("3069");
  ASSERT_TRUE(screen->Edit1Exit());
  // The lookup form is driven from inside the modal call: it searches, expects one match, confirms
  // it and answers Ok, so SpeedButton4Click takes the chosen account.
  ui.onModal = [](ui::ModalForm& form) {
    auto& d = dynamic_cast<frame::TF_PesquisaGlobal&>(form);
    d.Word_Search = QStringLiteral("movimento");
    d.PesquisarClick();  // a LIKE pattern, not an equality with "%MOVIMENTO%"
    EXPECT_EQ(d.Query.recordCount(), 1);
    d.OKClick();
    return ui::Answer::Ok;
  };
  screen->SpeedButton4Click();
  EXPECT_EQ(screen->OmbrexSpinEdit2, QStringLiteral("12345"));
  EXPECT_EQ(screen->seq_conta, 1);
}

TEST_F(CheckScreenTest, RangeSelectsTheFirstChecksOfTheBatchAndNumbersThemAfterThePrint) {
  openSicoob();
  // The payee of 9005 is changed before printing, so the test can see the new name reach the
  // database after the print.
  ASSERT_TRUE(screen->alterarNominal(9005, QStringLiteral("Consultoria Ribeiro & Filhos")));
  screen->OmbrexSpinEdit3 = 100;
  screen->OmbrexSpinEdit4 = 102;
  // The range 100 to 102 asks for three checks, and these are the first three in batch order. So
  // 9003, 9004 and 9005 take 100, 101 and 102 and leave the batch, while 9001 and 9002 stay
  // unnumbered.
  const QList<LinhaLote> selecao = screen->selecao();
  ASSERT_EQ(selecao.size(), 3);
  // Batch order: document, payee, movement key.
  EXPECT_EQ(selecao[0].nominal, QStringLiteral("Ana"));
  EXPECT_EQ(selecao[1].nominal, QStringLiteral("Associação dos Produtores de Campinas"));
  EXPECT_EQ(selecao[2].nominal, QStringLiteral("Consultoria Ribeiro & Filhos"));

  ui.questionAnswers = {true};
  // A single yes to the confirmation lets the print go ahead.
  ASSERT_TRUE(screen->B_PrintClick());
  EXPECT_EQ(documentos(), QStringList({"-", "-", "100", "101", "102"}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOMINAL FROM zelqa_fin.MOVIMENTO_BANCARIO WHERE "
                                  "SEQUENCIAL_MOVIMENTO_BANCARIO = 9005"))
                .toString(),
            QStringLiteral("Consultoria Ribeiro & Filhos"));
  // The printed movements' keys are kept as a comma list, in number order.
  EXPECT_EQ(screen->clausula_in_movimento, QStringLiteral("9003,9004,9005"));
  EXPECT_EQ(screen->lote().size(), 2);  // the numbered checks left the batch

  // Two checks side by side, then a new page: the pages hold checks 1-2 and 3.
  ASSERT_EQ(output->delivered.size(), 1);
  const matrix::Document& doc = output->delivered[0];
  ASSERT_EQ(doc.pages.size(), 2);
  // Text is read as textAt(line, column, length). The second check on a page repeats the first
  // one's layout 80 columns to the right, so its amount starts at column 140 instead of 60 and its
  // payee at 88 instead of 8.
  EXPECT_EQ(doc.pages[0].textAt(2, 60, 6), QStringLiteral("(0,01)"));
  EXPECT_EQ(doc.pages[0].textAt(5, 12, 12), QStringLiteral("(UM CENTAVO*"));
  EXPECT_EQ(doc.pages[0].textAt(9, 8, 4), QStringLiteral("Ana*"));
  EXPECT_EQ(doc.pages[0].textAt(11, 30, 21), QStringLiteral("Campinas, 15    Dezem"));
  EXPECT_EQ(doc.pages[0].textAt(11, 70, 4), QStringLiteral("2026"));
  EXPECT_EQ(doc.pages[0].textAt(2, 140, 14), QStringLiteral("(1.234.567,89)"));
  EXPECT_EQ(doc.pages[0].textAt(9, 88, 10), QStringLiteral("Associação"));
  EXPECT_EQ(doc.pages[1].textAt(2, 60, 8), QStringLiteral("(150,00)"));
}

// Each way a print can stop, before or during printing, is tried on the same batch. At the end
// every document is still "-" and all five checks remain.
TEST_F(CheckScreenTest, NothingIsNumberedWhenThePrintDoesNotHappen) {
  openSicoob();
  // Zero and inverted ranges.
  screen->OmbrexSpinEdit3 = 0;
  EXPECT_FALSE(screen->B_PrintClick());
  screen->OmbrexSpinEdit3 = 10;
  screen->OmbrexSpinEdit4 = 9;
  EXPECT_FALSE(screen->B_PrintClick());
  EXPECT_EQ(ui.texts(QStringLiteral("error")),
            QStringList({"Número inicial e/ou final não pode ser ZERO !",
                         "Número inicial não pode ser maior que o final !"}));
  // The range is valid again, so the next refusals come from the question and the set-up.
  screen->OmbrexSpinEdit4 = 20;

  // No to the question, then a cancelled set-up.
  ui.questionAnswers = {false, true};
  // The first click stops at the declined question, so only the second click reaches the set-up,
  // which the false answer cancels.
  ui.matrixSetupAnswers = {false};
  EXPECT_FALSE(screen->B_PrintClick());
  EXPECT_FALSE(screen->B_PrintClick());
  EXPECT_TRUE(output->delivered.isEmpty());

  // A printer queue that refuses the job.
  QTemporaryDir dir;
  // The lp script writes an error to stderr and exits with 1, so QueueOutput sees the job refused
  // and B_PrintClick throws Error.
  const QString lp = dir.filePath(QStringLiteral("lp"));
  QFile script(lp);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\necho 'lp: Error - The printer or class does not exist.' >&2\nexit 1\n");
  script.close();
  QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  screen->RDprint1.setOutput(std::make_unique<matrix::QueueOutput>(QStringLiteral("cheques"), lp));
  ui.questionAnswers = {true};
  EXPECT_THROW(screen->B_PrintClick(), Error);

  EXPECT_EQ(documentos(), QStringList({"-", "-", "-", "-", "-"}));
  EXPECT_EQ(screen->lote().size(), 5);
}

TEST_F(CheckScreenTest, ADatabaseErrorWhileNumberingLeavesNothingNumbered) {
  openSicoob();
  // Check numbers unique per account, and the fifth number of the run (1005) taken by another check after
  // the screen proposed 1001: the fifth update of the numbering fails on either engine.
  exec(onServer() ? QStringLiteral("CREATE UNIQUE INDEX ux_numero ON zelqa_fin.MOVIMENTO_BANCARIO "
                                   "(SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO) WHERE DOCUMENTO <> '-'")
                  : QStringLiteral("CREATE UNIQUE INDEX zelqa_fin.ux_numero ON MOVIMENTO_BANCARIO "
                                   "(SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO) WHERE DOCUMENTO <> '-'"));
  exec(
      QStringLiteral("UPDATE zelqa_fin.MOVIMENTO_BANCARIO SET DOCUMENTO = '1005' "
                     "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9012"));
  ASSERT_EQ(screen->OmbrexSpinEdit3, 1001);
  ui.questionAnswers = {true};
  // The Error comes out of B_PrintClick after four updates went through, yet all five documents
  // are still "-": the numbering is undone as a whole.
  EXPECT_THROW(screen->B_PrintClick(), Error);
  EXPECT_EQ(documentos(), QStringList({"-", "-", "-", "-", "-"}));
  EXPECT_EQ(screen->lote().size(), 5);
}

TEST_F(CheckScreenTest, ACheckWhoseWordsDoNotFitIsRefusedAndNothingIsNumbered) {
  // Turns on the amount in words and gives 9005 an amount whose words do not fit. The refusal
  // message ends by saying that no check was numbered.
  exec(QStringLiteral("UPDATE zelqa_fin.PARAMETROS SET IMPRIMIR_VALOR_EXTENSO = 1"));
  exec(
      QStringLiteral("UPDATE zelqa_fin.MOVIMENTO_BANCARIO SET VALOR = 777777777.77 WHERE "
                     "SEQUENCIAL_MOVIMENTO_BANCARIO = 9005"));
  // The fixture's screen was built before these updates, so a new one replaces it.
  screen = std::make_unique<TF_Impressao_Cheque_Feldora>(frame::dataModule(), ui);
  openSicoob();
  ui.questionAnswers = {true};
  EXPECT_FALSE(screen->B_PrintClick());
  ASSERT_EQ(ui.texts(QStringLiteral("error")).size(), 1);
  EXPECT_TRUE(ui.texts(QStringLiteral("error"))[0].endsWith(QStringLiteral("Nenhum cheque foi numerado.")));
  EXPECT_EQ(documentos(), QStringList({"-", "-", "-", "-", "-"}));
}

TEST_F(CheckScreenTest, VersosCoverThePrintRunInNumberOrderEachCheckInItsOwnPlace) {
  openSicoob();
  ui.questionAnswers = {true};
  // Impressao_Verso needs a print run, and none exists before B_PrintClick.
  ASSERT_FALSE(screen->Impressao_Verso());  // nothing printed yet
  ASSERT_TRUE(screen->B_PrintClick());
  // Batch order: Ana 9003, Associação 9004 (no titles), Consultoria 9005, Cooperativa 9001, Sementes 9002.
  EXPECT_EQ(documentos(), QStringList({"1004", "1005", "1001", "1002", "1003"}));
  ASSERT_TRUE(screen->Impressao_Verso());
  ASSERT_EQ(output->delivered.size(), 2);
  const matrix::Document& doc = output->delivered[1];
  ASSERT_EQ(doc.pages.size(), 3);
  // Page 1: checks 1001 and 1002 have no titles: both places blank.
  for (int line = 1; line <= doc.pages[0].lineCount(); ++line) EXPECT_EQ(doc.pages[0].text(line), QString());
  EXPECT_EQ(doc.pages[1].textAt(5, 5, 40), QStringLiteral("Este cheque destina-se ao pagamento de: "));
  EXPECT_EQ(doc.pages[1].textAt(5, 46, 8), QStringLiteral("DP-88-9 "));
  EXPECT_EQ(doc.pages[1].textAt(5, 85, 40), QStringLiteral("Este cheque destina-se ao pagamento de: "));
  EXPECT_EQ(doc.pages[1].textAt(5, 126, 17), QStringLiteral("NF-4520, NF-4521 "));
  EXPECT_EQ(doc.pages[2].textAt(5, 46, 8), QStringLiteral("DP-7010 "));
  EXPECT_EQ(doc.pages[2].textAt(5, 85, 4), QStringLiteral("    "));
}

// SpeedButton1Click asks for a first copy number, here 5. It writes one 34-line copy for each
// check that pays something into arquivoCopia, in number order, and hands the file to programaFila
// for queue filaCopia.
TEST_F(CheckScreenTest, CopiesOfThePrintRunGoToTheQueueInNumberOrder) {
  openSicoob();
  ui.questionAnswers = {true};
  ASSERT_TRUE(screen->B_PrintClick());
  QTemporaryDir dir;
  const QString lp = dir.filePath(QStringLiteral("lp"));
  QFile script(lp);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // The script saves its arguments in an args file beside itself and prints a request id, so the
  // queue call succeeds and its command line can be checked.
  script.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args\"\necho 'request id is cheques-1'\n");
  script.close();
  QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  screen->arquivoCopia = dir.filePath(QStringLiteral("Cheque.txt"));
  screen->filaCopia = QStringLiteral("cheques");
  screen->programaFila = lp;
  ui.inputAnswers = {QStringLiteral("5")};
  ASSERT_TRUE(screen->SpeedButton1Click());

  QFile args(dir.filePath(QStringLiteral("args")));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  // The file goes to the queue with -o raw, so it is sent without filtering.
  EXPECT_EQ(QString::fromUtf8(args.readAll()).trimmed(), "-d cheques -o raw " + screen->arquivoCopia);

  QFile file(screen->arquivoCopia);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("Aux\xedlio"));  // Windows-1252
  // The bytes are read as Latin-1 only to split them into lines. The file ends with CRLF, so the
  // split yields one empty element after the last copy, which is the + 1.
  const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  // Number order: 1002 (commitment), 1003, 1004 (two titles), 1005; 1001 pays nothing and gets no copy.
  ASSERT_EQ(lines.size(), 4 * 34 + 1);
  EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Copia: 5/1"));
  EXPECT_EQ(lines[5].mid(8, 10), QStringLiteral("      1002"));
  EXPECT_EQ(lines[12].left(20), QStringLiteral("       -  -         "));
  EXPECT_EQ(lines[12].right(12), QStringLiteral("1.234.567,89"));
  EXPECT_EQ(lines[34].trimmed(), QStringLiteral("Copia: 6/1"));
  EXPECT_EQ(lines[68].trimmed(), QStringLiteral("Copia: 7/1"));
  EXPECT_EQ(lines[68 + 12].left(20), QStringLiteral("      NF 4520       "));
  EXPECT_EQ(lines[68 + 13].left(20), QStringLiteral("      NF 4521       "));
  EXPECT_EQ(lines[68 + 12].right(12), QStringLiteral("    1.010,00"));
  EXPECT_EQ(lines[102].trimmed(), QStringLiteral("Copia: 8/1"));
}

TEST_F(CheckScreenTest, IssuedListCoversThePrintRunOrElseTheSelection) {
  openSicoob();
  QStringList previewed;
  // Each preview fills its rows with beforePrint and records the row count and the empty text.
  ui.onPreview = [&](report::Report& r) {
    r.beforePrint();
    previewed << QString::number(r.rows.size()) + QLatin1Char(' ') + r.emptyText;
  };
  screen->OmbrexSpinEdit3 = 1;
  screen->OmbrexSpinEdit4 = 1;
  screen->b_relacaoClick();  // before printing: the selected check, Ana's (no titles): group, line, 2 totals
  ui.questionAnswers = {true};
  ASSERT_TRUE(screen->B_PrintClick());
  // When a print run exists, the list covers it instead of the range.
  screen->b_relacaoClick();  // the print run: the same check
  // Emptying the batch and the print run leaves nothing to list. Each exclusion is confirmed with
  // its own yes.
  for (const LinhaLote& l : screen->lote()) {
    ui.questionAnswers = {true};
    screen->excluir(l.movimento);
  }
  screen->impressos.clear();
  screen->b_relacaoClick();  // nothing selected
  ASSERT_EQ(previewed.size(), 3);
  EXPECT_TRUE(previewed[0].startsWith(QStringLiteral("4 ")));
  EXPECT_TRUE(previewed[1].startsWith(QStringLiteral("4 ")));
  EXPECT_EQ(previewed[2], QStringLiteral("0 Nenhum cheque foi selecionado."));
}

TEST_F(CheckScreenTest, PayeeChangesAreLimitedAndExclusionsAskFirst) {
  openSicoob();
  // The payee is limited to 40 characters: 41 is refused and 40 is accepted.
  EXPECT_FALSE(screen->alterarNominal(9001, QString(41, QLatin1Char('X'))));
  EXPECT_TRUE(screen->alterarNominal(9001, QString(40, QLatin1Char('X'))));
  ui.questionAnswers = {false, true};
  // excluir asks first, so the no answer leaves all five checks and only the yes removes one.
  screen->excluir(9001);
  EXPECT_EQ(screen->lote().size(), 5);
  screen->excluir(9001);
  EXPECT_EQ(screen->lote().size(), 4);
  EXPECT_EQ(documento(9001), QStringLiteral("-"));  // the movement itself is untouched
}

TEST_F(CheckScreenTest, TheExportShowsTheScreenModallyAndFreesItsBatch) {
  QString shown;
  QString table;
  // ex_impressao_cheque_feldora shows the screen through the modal hook. The handler records the
  // form name and the batch table while the screen still exists.
  ui.onModal = [&](ui::ModalForm& form) {
    shown = form.formName();
    table = dynamic_cast<TF_Impressao_Cheque_Feldora&>(form).tabela();
    return ui::Answer::Ok;
  };
  ex_impressao_cheque_feldora(true);
  EXPECT_EQ(shown, QStringLiteral("TF_Impressao_Cheque_Feldora"));
  ASSERT_FALSE(table.isEmpty());
  QSqlQuery gone(db);
  EXPECT_FALSE(gone.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table));  // dropped when the screen closed
}

// Each screen gets its own batch table, so excluding a check in one screen leaves the other's five
// checks untouched.
TEST_F(CheckScreenTest, TwoScreensKeepTheirOwnBatches) {
  openSicoob();
  TF_Impressao_Cheque_Feldora second(frame::dataModule(), ui);
  EXPECT_NE(second.tabela(), screen->tabela());
  second.OmbrexSpinEdit1 = 756;
  ASSERT_TRUE(second.OmbrexSpinEdit1Exit());
  ui.questionAnswers = {true};
  screen->excluir(9001);
  EXPECT_EQ(screen->lote().size(), 4);
  EXPECT_EQ(second.lote().size(), 5);
}

}  // namespace
}  // namespace banking::printing::checks
