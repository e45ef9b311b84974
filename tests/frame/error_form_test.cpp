/*
 * Tests the library's error form: message translation against the error message table, the
 * clipboard copy, the accounting inconsistency path that shows its own screen and empties two
 * tables, and runHandler. Every test starts from seeded demo data and a synced session, which is
 * what creates F_Erro and the data module. Results are read from the scripted UI's events and from
 * row counts.
 */
#include <gtest/gtest.h>

#include "frame/datamodule.h"
#include "frame/error_form.h"
#include "frame/inconsistency_screen.h"
#include "frame/library.h"
#include "platform/db/sql_functions.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

using frame::library;

class ErrorFormTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
  }
  // Dereferences F_Erro as it stands, which holds only after the sync in SetUp.
  frame::TF_Erro& form() { return *library().F_Erro; }
  // Every row gets company 1, date 2026-12-01, kind NF, document DOC-1 and the same description;
  // only the key varies.
  void addSessionInconsistency(int key) {
    exec(QStringLiteral(
             "INSERT INTO zelqa_fis.INCONSISTENCIA_SESSAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
             "DOCUMENTO, DESCRICAO_ERRO) VALUES (1, '2026-12-01', ?, 'NF', 'DOC-1', 'Conta sem rateio')"),
         {key});
  }
};

TEST_F(ErrorFormTest, KnownTechnicalMessageIsShownAsTheUserMessage) {
  form().Translate(QStringLiteral("UNIQUE constraint failed: TITULO_PAGAR.NUMERO"));
  // Exactly one event: the translated text for the user, with the technical original kept as its
  // detail.
  ASSERT_EQ(ui.events().size(), 1);
  EXPECT_EQ(ui.events()[0].kind, QStringLiteral("errorForm"));
  EXPECT_EQ(ui.events()[0].text, QStringLiteral("Este registro já existe."));
  EXPECT_EQ(ui.events()[0].detail, QStringLiteral("UNIQUE constraint failed: TITULO_PAGAR.NUMERO"));
}

TEST_F(ErrorFormTest, UnknownMessagePassesThrough) {
  form().Translate(QStringLiteral("Falha ao gravar o arquivo"));
  EXPECT_EQ(ui.texts(QStringLiteral("errorForm")), QStringList{QStringLiteral("Falha ao gravar o arquivo")});
}

TEST_F(ErrorFormTest, MessageIsStillShownWhenItCannotBeTranslated) {
  // Without the message table the lookup fails, yet the raw text is still shown and kept as
  // sMensagemTecnica.
  exec(QStringLiteral("DROP TABLE zelqa.MENSAGEM_ERRO"));
  form().Translate(QStringLiteral("disk I/O error"));
  ASSERT_EQ(ui.texts(QStringLiteral("errorForm")), QStringList{QStringLiteral("disk I/O error")});
  EXPECT_EQ(form().sMensagemTecnica, QStringLiteral("disk I/O error"));
}

TEST_F(ErrorFormTest, CopyItemPutsUserMessageBeforeTechnicalOne) {
  form().Translate(QStringLiteral("UNIQUE constraint failed: X"));
  form().CopiarInformacoesTecnicas();
  // The user message block, a blank line, then the technical block, each under its own banner.
  EXPECT_EQ(ui.clipboard(), QStringLiteral("****** Mensagem Exibida ******\nEste registro já existe.\n\n"
                                           "****** Mensagem Técnica ******\nUNIQUE constraint failed: X"));
}

TEST_F(ErrorFormTest, AccountingInconsistenciesOpenTheirScreenAndAreClearedAfterwards) {
  addSessionInconsistency(10);
  addSessionInconsistency(11);
  int rowsShown = -1;
  // The hook casts to the inconsistency screen, so a plain error form shown here would throw
  // std::bad_cast.
  ui.onModal = [&](ui::ModalForm& f) {
    auto& screen = dynamic_cast<frame::TF_ProcessarContabilizacaoInconsistencia&>(f);
    rowsShown = screen.Q_Inconsistencia.recordCount();
    return ui::Answer::Ok;
  };
  // A message naming CTB_ONLINE goes to the inconsistency screen, which lists the two session
  // rows; no error form follows, and both tables are empty afterwards.
  form().Translate(QStringLiteral("ORA-20001: CTB_ONLINE inconsistências na contabilização"));
  EXPECT_EQ(rowsShown, 2);
  EXPECT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fis.INCONSISTENCIA_CONTABILIZACAO")).toInt(),
            0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fis.INCONSISTENCIA_SESSAO")).toInt(), 0);
}

TEST_F(ErrorFormTest, NoInconsistenciesMeansNoScreenButTheCleanupStillRuns) {
  exec(QStringLiteral(
      "INSERT INTO zelqa_fis.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, CHAVE) VALUES (1, 5)"));
  // Insert then delete leaves the table empty, so the bare CTB_ONLINE text finds nothing to show
  // and no event is raised at all.
  exec(QStringLiteral("DELETE FROM zelqa_fis.INCONSISTENCIA_CONTABILIZACAO"));
  form().Translate(QStringLiteral("CTB_ONLINE"));
  EXPECT_TRUE(ui.events().isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fis.INCONSISTENCIA_CONTABILIZACAO")).toInt(),
            0);
}

TEST_F(ErrorFormTest, CleanupRunsInsideATransactionTheConnectionAlreadyHolds) {
  // The host's own transaction on its connection, or one the module opened: the cleanup joins it, and
  // what it did is kept when the transaction's owner commits.
  const std::function<void()> opens[] = {[this] { ASSERT_TRUE(db.transaction()); },
                                         [] { frame::dataModule().Database1.startTransaction(); }};
  const std::function<void()> commits[] = {[this] { ASSERT_TRUE(db.commit()); },
                                           [] { frame::dataModule().Database1.commit(); }};
  // Pass 0 opens the transaction on the host's own handle and pass 1 opens it through the module;
  // keys 20 and 21 keep the rows of the two passes apart.
  for (int i = 0; i < 2; ++i) {
    ui.clear();
    addSessionInconsistency(20 + i);
    opens[i]();
    int shown = 0;
    ui.onModal = [&](ui::ModalForm&) {
      ++shown;
      return ui::Answer::Ok;
    };
    form().Translate(QStringLiteral("ORA-20001: CTB_ONLINE"));
    EXPECT_EQ(shown, 1) << i;
    EXPECT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty())
        << i << ": " << ui.events().last().detail.toStdString();
    // The transaction is still open after Translate, so the cleanup neither committed nor rolled
    // it back; the counts are read only after the owner commits.
    EXPECT_TRUE(frame::dataModule().Database1.holdsTransaction()) << i;
    commits[i]();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fis.INCONSISTENCIA_CONTABILIZACAO")).toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fis.INCONSISTENCIA_SESSAO")).toInt(), 0);
  }
}

TEST_F(ErrorFormTest, InconsistencyScreenHeadingsAndReport) {
  // The pinned clock makes the period a single day, 16/12/2026 a 16/12/2026.
  db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0)); });
  pinServerClock();
  addSessionInconsistency(7);
  exec(QStringLiteral("SELECT grava_inconsistencia() FROM DUAL"));
  frame::TF_ProcessarContabilizacaoInconsistencia screen(frame::dataModule());
  screen.Q_Inconsistencia.open();
  EXPECT_EQ(screen.pplbEmpresa, QStringLiteral("COMéRCIO DE GRãOS SERRA AZUL LTDA"));
  EXPECT_EQ(screen.pplbPeriodo, QStringLiteral("16/12/2026 a 16/12/2026"));

  // The first print is answered false and ImprimeClick reports false; the second is answered true.
  ui.printAnswers = {false, true};
  EXPECT_FALSE(screen.ImprimeClick());
  EXPECT_TRUE(screen.ImprimeClick());
  // Lines of the last preview: title, company, period, column header, then one row per
  // inconsistency.
  const QStringList printed = ui.previewedReports().last();
  EXPECT_EQ(printed[0], QStringLiteral("Relação Inconsistências Contabilização"));
  EXPECT_EQ(printed[1], QStringLiteral("Empresa: COMéRCIO DE GRãOS SERRA AZUL LTDA"));
  EXPECT_EQ(printed[2], QStringLiteral("Período: 16/12/2026 a 16/12/2026"));
  EXPECT_EQ(printed[3], QStringLiteral("Empresa | Data | Chave | Espécie | Documento | Descrição"));
  EXPECT_EQ(printed[4], QStringLiteral("1 | 01/12/2026 | 7 | NF | DOC-1 | Conta sem rateio"));
}

TEST_F(ErrorFormTest, HandlersReportEscapingErrorsAndIgnoreTheSilentAbort) {
  // Abort is silent: false and no event. Another Error returns false and shows the translated
  // message; a handler that returns normally gives true.
  EXPECT_FALSE(frame::runHandler([] { throw Abort(); }));
  EXPECT_TRUE(ui.events().isEmpty());
  EXPECT_FALSE(frame::runHandler([] { throw Error(QStringLiteral("no such table: X")); }));
  EXPECT_EQ(ui.texts(QStringLiteral("errorForm")),
            QStringList{QStringLiteral(
                "Objeto do banco de dados não encontrado. Verifique a versão do banco de dados.")});
  EXPECT_TRUE(frame::runHandler([] {}));
}

}  // namespace
}  // namespace banking
