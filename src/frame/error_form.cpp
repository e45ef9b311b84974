#include "frame/error_form.h"

#include "frame/datamodule.h"
#include "frame/inconsistency_screen.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "platform/ui/ui.h"

namespace banking::frame {

void TF_Erro::Translate(const QString& message) {
  if (message.contains(QLatin1String("CTB_ONLINE")))
    showInconsistencies(message);
  else
    showTranslated(message);
}

void TF_Erro::showTranslated(const QString& message) {
  sMensagemTecnica = message;
  try {
    db::Query q(dataModule().Database1,
                {QStringLiteral("select mensagem_erro(:mensagem) mensagem from dual")});
    q.bind(QStringLiteral("mensagem"), message);
    q.open();
    Memo1 = q.eof() || q.isNull(QStringLiteral("mensagem")) ? message : q.text(QStringLiteral("mensagem"));
  } catch (...) {
    // The message could not be translated (no connection, the translation itself failed): the error is
    // still shown, with its technical text.
    Memo1 = message;
  }
  moduleUi().errorForm(Memo1, sMensagemTecnica);
}

void TF_Erro::showInconsistencies(const QString& message) {
  db::Database& db = dataModule().Database1;
  QString failure;
  try {
    db::Query(db, {QStringLiteral("SELECT grava_inconsistencia() FROM DUAL")}).open();
    TF_ProcessarContabilizacaoInconsistencia screen(dataModule());
    screen.Q_Inconsistencia.open();
    if (!screen.Q_Inconsistencia.isEmpty()) moduleUi().showModal(screen);
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  // Whatever happened above, the inconsistencies of this posting are forgotten, also when the connection
  // is inside a transaction (the host's): then as a part of it, which its owner commits.
  try {
    db::SubTransaction transaction(db);
    db::Query(db, {QStringLiteral("SELECT zera_inconsistencia() FROM DUAL")}).open();
    db::Query(db, {QStringLiteral("DELETE FROM ZELQA_FIS.INCONSISTENCIA_CONTABILIZACAO")}).execute();
    transaction.commit();
  } catch (const std::exception& e) {
    if (failure.isEmpty()) failure = QString::fromUtf8(e.what());
  }
  if (!failure.isEmpty()) {
    sMensagemTecnica = message + QLatin1Char('\n') + failure;
    Memo1 = message;
    moduleUi().errorForm(Memo1, sMensagemTecnica);
  }
}

void TF_Erro::CopiarInformacoesTecnicas() {
  moduleUi().setClipboardText(ui::errorFormCopyText(Memo1, sMensagemTecnica));
}

}  // namespace banking::frame
