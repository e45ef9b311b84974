#include "frame/exports.h"

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::frame {

namespace {

// The connection parameters the host left in the session table, as NAME=value lines; the rows are
// removed once read.
QStringList Ler_Parametros_Sessao(db::Database& db) {
  QStringList lines;
  db::Query q(
      db, {QStringLiteral("select * from zelqa.zelqa_session where name like '*BDE*%' order by n_value")});
  for (q.open(); !q.eof(); q.next())
    lines << q.text(QStringLiteral("name")).remove(QStringLiteral("*BDE*")) + QLatin1Char('=') +
                 q.text(QStringLiteral("c_value"));
  q.close();
  db::Query(db, {QStringLiteral("delete from zelqa.zelqa_session where name like '*BDE*%'")}).execute();
  return lines;
}

}  // namespace

}  // namespace banking::frame

using namespace banking;

void DBSync(ui::Ui* hostUi, const QSqlDatabase* hostDatabase, void*) {
  frame::startUp();
  if (hostUi) frame::setModuleUi(hostUi);
  if (!hostDatabase || !hostDatabase->isOpen())
    throw Error(QStringLiteral("DBSync: a conexão do aplicativo com o banco de dados não está aberta."));
  frame::TDataModule_Library& dm = frame::dataModule();
  db::Database& db = dm.Database1;
  db.disconnect();
  db.attachHandle(*hostDatabase);
  const QStringList params = frame::Ler_Parametros_Sessao(db);
  db.detachHandle();
  db.setParams(params);
  db.attachHandle(*hostDatabase);
  bool ok = false;
  const int language = db.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
  dm.siLangDispatcher_Main.setActiveLanguage(ok ? language : 1);
}

void LibExit() {
  frame::shutDown();
}
