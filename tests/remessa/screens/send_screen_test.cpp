/*
 * Tests the screen that lists a cash account's electronic-payment batches and sends or cancels
 * them behind a password dialog, over RemessaFixture's demo database, fixed clocks and temporary
 * remessa folder. Each test opens the screen with an option, then drives its buttons, grid titles
 * and views directly. The fixture's modal hook answers the password dialog from a queue of typed
 * passwords and records each dialog's caption. Tests that need another answer replace `ui.onModal`
 * after SetUp. Results are read back from the UI's recorded texts, the folder's files and the
 * batch's SITUACAO.
 */
#include "remessa/send_screen.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <deque>

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/library.h"
#include "platform/db/open_location.h"
#include "platform/error.h"
#include "remessa/password_dialog.h"
#include "remessa/remessa_fixture.h"
#include "remessa/remessa_state.h"

namespace banking::testing {
namespace {

using remessa::TF_Enviar_Pagamento_Banco;
using remessa::TF_Enviar_Pagamento_Banco_Senha;

// A screen test whose modal hook types the queued `passwords` into each password dialog and
// records the dialog's caption in `dialogs`; forms of any other kind are answered Ok.
class SendScreenTest : public RemessaFixture {
 protected:
  void SetUp() override {
    RemessaFixture::SetUp();
    // The password dialog types the queued passwords one by one; it is cancelled when none is left.
    ui.onModal = [this](ui::ModalForm& form) {
      auto* dialog = dynamic_cast<TF_Enviar_Pagamento_Banco_Senha*>(&form);
      if (!dialog) return ui::Answer::Ok;
      dialogs << dialog->Caption;
      while (!passwords.empty()) {
        dialog->setEdit1(passwords.front());
        passwords.pop_front();
        // A wrong password leaves ModalResult empty, so the loop types the next queued one into
        // the same dialog; that is why one caption stands for several attempts.
        frame::runHandler([dialog] { dialog->B_OKClick(); });
        if (dialog->ModalResult) return *dialog->ModalResult;
      }
      // With the queue empty the dialog is cancelled, which sets the ModalResult dereferenced
      // below.
      dialog->B_CancelaClick();
      return *dialog->ModalResult;
    };
  }

  // The option is set before FormShow so the first listing already uses it: 0 lists the approved
  // batches to send, 1 the sent ones to cancel (ANA gets Cancelar only with 1).
  std::unique_ptr<TF_Enviar_Pagamento_Banco> open(int option = 0) {
    auto screen = std::make_unique<TF_Enviar_Pagamento_Banco>(frame::dataModule());
    screen->RadioGroup1ItemIndex = option;
    screen->FormShow();
    return screen;
  }

  // The batch keys in the screen's current row order, so a sort can be checked by comparing lists.
  QList<qint64> keys(const TF_Enviar_Pagamento_Banco& screen) {
    QList<qint64> out;
    for (int row = 0; row < screen.Q_Pagamento.recordCount(); ++row)
      out << screen.Q_Pagamento.value(row, QStringLiteral("SEQUENCIAL_PAGAMENTO")).toLongLong();
    return out;
  }

  // Consumed front first by the modal hook; a test can check it is empty to prove the dialog asked
  // for the password.
  std::deque<QString> passwords;
  QStringList dialogs;
};

// "ana" gets the same buttons as "ANA", so the user's right is found regardless of case.
TEST_F(SendScreenTest, ButtonsFollowTheUsersRightAndTheOption) {
  const struct {
    const char* user;
    int option;
    bool enviar, cancelar;
  } cases[] = {
      {"ANA", 0, true, false},    {"ANA", 1, false, true},    {"ana", 0, true, false},
      {"BRUNO", 0, false, false}, {"BRUNO", 1, false, false}, {"CARLA", 0, false, false},
      {"CARLA", 1, false, false},
  };
  for (const auto& c : cases) {
    sync(QString::fromLatin1(c.user));
    auto screen = open(c.option);
    EXPECT_EQ(screen->b_enviarEnabled, c.enviar) << c.user << " " << c.option;
    EXPECT_EQ(screen->b_cancelarEnabled, c.cancelar) << c.user << " " << c.option;
  }
  // An empty list leaves both disabled, even for a user with the right.
  sync(QStringLiteral("ANA"));
  // With every batch approved, option 1 (sent batches) lists nothing.
  exec(QStringLiteral("UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET SITUACAO = 'A'"));
  auto screen = open(1);
  EXPECT_EQ(screen->Q_Pagamento.recordCount(), 0);
  EXPECT_FALSE(screen->b_enviarEnabled);
  EXPECT_FALSE(screen->b_cancelarEnabled);
}

TEST_F(SendScreenTest, ListsTheBatchesLikeTheGridAndSortsByAColumn) {
  auto screen = open();
  // The Sicoob account's batches 1 and 2, the Bradesco CNAB240 account's 240 and 241, the Bradesco PAGFOR
  // account's 600 and 601, the Itaú account's 700 and 701, the Santander account's 800 and 801.
  EXPECT_EQ(keys(*screen), (QList<qint64>{1, 2, 240, 241, 600, 601, 700, 701, 800, 801}));
  // The third described line is batch 1, with Brazilian date and money formats: 61.203,29 is the
  // highest total of the list.
  EXPECT_EQ(screen->describe().value(2),
            QStringLiteral("1 | 756 | 12345 | 14/12/2026 | ANA | 21/12/2026 | 61.203,29"));

  // Ascending by total: batch 241 has the lowest, batch 1 the highest.
  screen->DBGrid1TitleClick(QStringLiteral("VALOR_TOTAL"));
  EXPECT_EQ(keys(*screen), (QList<qint64>{241, 2, 601, 801, 701, 600, 240, 800, 700, 1}));
  screen->DBGrid1TitleClick(QStringLiteral("DATA_PAGAMENTO"));
  const QString sql = screen->Q_Pagamento.text();
  // However many titles are clicked, the listing is wrapped once in an outer SELECT with a single
  // ORDER BY marker, so a new click replaces the order instead of nesting another one.
  EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT * FROM (SELECT /*PRG# 3613*/"))) << sql.toStdString();
  EXPECT_EQ(sql.count(QStringLiteral("SELECT * FROM (")), 1);
  EXPECT_EQ(sql.count(QStringLiteral("/* Clausula ORDER BY */")), 1);
  EXPECT_TRUE(sql.endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY DATA_PAGAMENTO")))
      << sql.toStdString();
  // The sort stays when the option changes; a name that is no grid column never reaches the statement.
  screen->RadioGroup1ItemIndex = 1;
  screen->RadioGroup1Click();
  EXPECT_EQ(keys(*screen), (QList<qint64>{3}));
  // The title is refused with Error before the statement changes, so the text still equals the one
  // saved above.
  EXPECT_THROW(screen->DBGrid1TitleClick(QStringLiteral("1; DROP TABLE X")), Error);
  EXPECT_EQ(screen->Q_Pagamento.text(), sql);
}

// The module's connection drops (as when the server goes down) while the password dialog is open: the
// refused login says nothing about the password, and the clerk is told that the connection was lost.
TEST_F(SendScreenTest, PasswordConfirmationOnALostConnectionSaysSo) {
  // `onServer()` comes from HostFixture; only a server connection can be terminated from another
  // session.
  if (!onServer()) GTEST_SKIP() << "a connection that drops belongs to a server";
  auto screen = open();
  ASSERT_TRUE(screen->localizar(1));
  const QString name = QStringLiteral("other-session");
  // A second connection that survives the drop: it ends the module's sessions and afterwards reads
  // the batch state.
  QSqlDatabase other = db::openLocation(name, location, false);
  // The wrapper drops the connection first, then lets the saved hook type the password.
  const auto typing = ui.onModal;
  ui.onModal = [&](ui::ModalForm& form) {
    QSqlQuery q(other);
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                              "WHERE datname = current_database() AND pid <> pg_backend_pid()")));
    return typing(form);
  };
  // A wrong password: the refusal must still be reported as a lost connection, not as "Senha
  // inválida !".
  passwords = {QStringLiteral("errada")};
  // The screen cannot list the batches again afterwards either: its handler reports that as well.
  frame::runHandler([&] { screen->b_enviarClick(); });
  const QStringList errors = ui.texts(QStringLiteral("error"));
  ASSERT_FALSE(errors.isEmpty());
  EXPECT_TRUE(errors[0].startsWith(QStringLiteral("A conexão com o banco de dados foi perdida: ")))
      << errors[0].toStdString();
  EXPECT_TRUE(filesInFolder().isEmpty());
  {
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT SITUACAO FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("A"));
  }
  // The handle is closed and released before removeDatabase, since Qt warns when a named
  // connection is removed while still referenced.
  other.close();
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase(name);
}

// The first password is refused inside the same dialog and the second accepted, so one caption and
// one error are recorded.
TEST_F(SendScreenTest, SendThenCancelThenSendAgain) {
  auto screen = open();
  ASSERT_TRUE(screen->localizar(1));
  passwords = {QStringLiteral("errada"), QStringLiteral("ana-demo-2026")};
  screen->b_enviarClick();
  EXPECT_EQ(dialogs, QStringList{QStringLiteral("Confirme a senha para enviar...")});
  EXPECT_EQ(ui.texts(QStringLiteral("error")), QStringList{QStringLiteral("Senha inválida !")});
  // Name traced: "PG", day 16 and month 12 as "1612", then the date's two-digit counter "00";
  // account 1's files end in ".REM".
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Arquivo ") + folder + QStringLiteral("PG161200.REM gerado !")});
  EXPECT_EQ(batchState(1), QStringLiteral("E"));
  // The list is reopened; the buttons keep their state.
  EXPECT_EQ(keys(*screen), (QList<qint64>{2, 240, 241, 600, 601, 700, 701, 800, 801}));
  EXPECT_TRUE(screen->b_enviarEnabled);

  // Option 1 lists sent batches, where batch 1 now appears.
  auto sent = open(1);
  ASSERT_TRUE(sent->localizar(1));
  ui.clear();
  passwords = {QStringLiteral("ana-demo-2026")};
  sent->b_cancelarClick();
  EXPECT_EQ(dialogs.last(), QStringLiteral("Confirme a senha para cancelar ..."));
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Operação de envio cancelada !")});
  EXPECT_EQ(batchState(1), QStringLiteral("A"));
  // The file and its stored name stay.
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("PG161200.REM")});
  EXPECT_EQ(
      scalar(QStringLiteral(
                 "SELECT NOME_ARQUIVO FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"))
          .toString(),
      QStringLiteral("PG161200"));

  // Sent again: a new name (the date's counter + 1) and the account's next file number.
  auto again = open();
  ASSERT_TRUE(again->localizar(1));
  passwords = {QStringLiteral("ana-demo-2026")};
  again->b_enviarClick();
  EXPECT_EQ(batchState(1), QStringLiteral("E"));
  EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("PG161200.REM"), QStringLiteral("PG161201.REM")}));
  // Positions 158-163 of each file header hold the account's file number: 000001 for the first
  // send, 000002 for the second, and the parameter's counter ends at 2.
  EXPECT_EQ(at(readLines(folder + QStringLiteral("PG161200.REM")).value(0), 158, 6),
            QStringLiteral("000001"));
  EXPECT_EQ(at(readLines(folder + QStringLiteral("PG161201.REM")).value(0), 158, 6),
            QStringLiteral("000002"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO "
                            "WHERE SEQUENCIAL_CONTA_CORRENTE = 1"))
          .toInt(),
      2);
}

// Batch 2 has inconsistencies: confirming the password previews the log report, the handler
// returns false and the dialog stays open with no ModalResult; the hook then cancels it.
TEST_F(SendScreenTest, LogGateKeepsTheDialogOpen) {
  auto screen = open();
  ASSERT_TRUE(screen->localizar(2));
  // Starts with a value so that an empty result proves the OK click left ModalResult unset.
  std::optional<ui::Answer> result = ui::Answer::Ok;
  ui.onModal = [&](ui::ModalForm& form) {
    auto& dialog = dynamic_cast<TF_Enviar_Pagamento_Banco_Senha&>(form);
    dialog.setEdit1(QStringLiteral("ana-demo-2026"));
    EXPECT_TRUE(frame::runHandler([&] { dialog.B_OKClick(); }) == false);
    result = dialog.ModalResult;
    return ui::Answer::Cancel;
  };
  screen->b_enviarClick();
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(ui.previewedReports().size(), 1);
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Envio do arquivo cancelado !")});
  EXPECT_EQ(batchState(2), QStringLiteral("A"));
}

// The folder is checked before the password dialog opens, so no caption is recorded.
TEST_F(SendScreenTest, MissingFolderStopsBeforeThePassword) {
  exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
       {folder + QStringLiteral("nao-existe/")});
  auto screen = open();
  screen->b_enviarClick();
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("O diretório ") + folder +
                        QStringLiteral("nao-existe/ não existe. Favor verificar.")});
  EXPECT_TRUE(dialogs.isEmpty());
}

// BRUNO has no right; each button checks it itself, even when clicked on a screen whose buttons
// are disabled.
TEST_F(SendScreenTest, SendAndCancelCheckTheRightThemselves) {
  const QString refused =
      QStringLiteral("Usuário sem permissão para enviar ou cancelar pagamentos eletrônicos!");
  sync(QStringLiteral("BRUNO"));
  auto screen = open();
  screen->b_enviarClick();
  open(1)->b_cancelarClick();
  EXPECT_EQ(ui.texts(QStringLiteral("error")), (QStringList{refused, refused}));
  EXPECT_TRUE(dialogs.isEmpty());

  // A right taken away while the dialog is open is checked again when the password is confirmed.
  sync(QStringLiteral("ANA"));
  ui.clear();
  auto again = open();
  ui.onModal = [&](ui::ModalForm& form) {
    auto& dialog = dynamic_cast<TF_Enviar_Pagamento_Banco_Senha&>(form);
    // Removes the right from every user while the dialog is open.
    exec(QStringLiteral("UPDATE zelqa_fin.USUARIO_PAGAMENTO_ELETRONICO SET ENVIA_BANCO = 0"));
    dialog.setEdit1(QStringLiteral("ana-demo-2026"));
    frame::runHandler([&] { dialog.B_OKClick(); });
    // The refused confirmation leaves the dialog open; the hook closes it with Cancel.
    EXPECT_FALSE(dialog.ModalResult.has_value());
    return ui::Answer::Cancel;
  };
  again->b_enviarClick();
  EXPECT_EQ(ui.texts(QStringLiteral("error")), QStringList{refused});
  EXPECT_EQ(batchState(1), QStringLiteral("A"));
}

// The bank's remessa routine is set to a name that gives no generator; the password is still asked
// for and consumed, then the dialog closes with the error.
TEST_F(SendScreenTest, NoGeneratorClosesTheDialogWithItsMessage) {
  exec(QStringLiteral(
      "UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 'ex_processar_retorno_cnab240'"));
  auto screen = open();
  passwords = {QStringLiteral("ana-demo-2026")};
  screen->b_enviarClick();
  EXPECT_EQ(ui.texts(QStringLiteral("error")),
            QStringList{QStringLiteral("Não foi possível gerar o arquivo de remessa!")});
  EXPECT_TRUE(passwords.empty());
  EXPECT_EQ(batchState(1), QStringLiteral("A"));
}

// The export shows the screen modally; the module variable points at it only while it is shown.
TEST_F(SendScreenTest, ExportShowsTheScreenThroughTheModuleVariable) {
  const TF_Enviar_Pagamento_Banco* shown = nullptr;
  ui.onModal = [&](ui::ModalForm& form) {
    shown = remessa::F_Enviar_Pagamento_Banco;
    EXPECT_EQ(shown, dynamic_cast<TF_Enviar_Pagamento_Banco*>(&form));
    return ui::Answer::Ok;
  };
  ex_enviar_pagamento_banco(nullptr, true);
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(ui.texts(QStringLiteral("modal")), QStringList{QStringLiteral("TF_Enviar_Pagamento_Banco")});
  // Freed once closed.
  EXPECT_EQ(remessa::F_Enviar_Pagamento_Banco, nullptr);

  // The workstation clock more than three hours from the server's: refused.
  ui.clear();
  // Local clock 3 h 01 min ahead of the server's, just past the three-hour limit: a warning and no
  // screen.
  frame::setLocalClock([] { return now().addSecs(3 * 3600 + 60); });
  ex_enviar_pagamento_banco(nullptr, true);
  EXPECT_EQ(ui.texts(QStringLiteral("warning")),
            QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
  EXPECT_TRUE(ui.texts(QStringLiteral("modal")).isEmpty());
}

TEST_F(SendScreenTest, DesktopViewsShowTheScreensState) {
  auto screen = open();
  std::unique_ptr<QWidget> view = screen->createView(nullptr);
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Enviar Pagamento Eletrônico para o Banco"));
  auto* grid = view->findChild<QTableWidget*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 10);  // the ten approved demo batches
  EXPECT_EQ(grid->item(0, 6)->text(), QStringLiteral("61.203,29"));
  // No column title is cut ("Data Pagamento" is the widest).
  const QFontMetrics titles = grid->horizontalHeader()->fontMetrics();
  // Each column is at least its title's width plus 8 pixels.
  for (int c = 0; c < grid->columnCount(); ++c)
    EXPECT_GE(grid->columnWidth(c), titles.horizontalAdvance(grid->horizontalHeaderItem(c)->text()) + 8)
        << grid->horizontalHeaderItem(c)->text().toStdString();
  QStringList enabled;
  for (auto* button : view->findChildren<QPushButton*>())
    if (button->isEnabled()) enabled << button->text();
  // With option 0 Cancelar stays disabled.
  EXPECT_EQ(enabled, (QStringList{QStringLiteral("&Enviar"), QStringLiteral("&Sair")}));

  // Built directly, the dialog keeps the cancel caption; b_enviarClick shows it with the send
  // caption, as the send-then-cancel test records.
  TF_Enviar_Pagamento_Banco_Senha dialog(frame::dataModule(), *screen);
  std::unique_ptr<QWidget> dialogView = dialog.createView(nullptr);
  auto* edit = dialogView->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // Passwords are masked and at most 15 characters long.
  EXPECT_EQ(edit->maxLength(), 15);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialogView->windowTitle(), QStringLiteral("Confirme a senha para cancelar ..."));
}

}  // namespace
}  // namespace banking::testing
