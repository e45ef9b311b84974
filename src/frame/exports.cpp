#include "frame/exports.h"

#include <QSet>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::frame {

namespace {

// The connection parameters the host left in its session table, as NAME=value lines in N_VALUE order;
// the rows are removed once read. The table is the connection's own temporary table, so no other session
// can plant or leave rows in it; only names starting with "*BDE*" in exactly these capitals are taken, and a
// parameter given twice (names compared as the parameter list compares them) is refused.
QStringList Ler_Parametros_Sessao(db::Database& db) {
  const QString prefix = QStringLiteral("*BDE*");
  const QString table = db::temporaryTable(db.connection(), QStringLiteral("ZELQA_SESSION"));
  const QString ours = QStringLiteral(" where substr(name, 1, 5) = '*BDE*'");
  QStringList lines;
  QStringList duplicates;
  QSet<QString> names;
  db::Query q(db, {QStringLiteral("select * from ") + table + ours + QStringLiteral(" order by n_value")});
  for (q.open(); !q.eof(); q.next()) {
    const QString name = q.text(QStringLiteral("name")).remove(prefix);
    const QString key = name.trimmed().toUpper();
    if (names.contains(key)) duplicates << name.trimmed();
    names.insert(key);
    lines << name + QLatin1Char('=') + q.text(QStringLiteral("c_value"));
  }
  q.close();
  db::Query(db, {QStringLiteral("delete from ") + table + ours}).execute();
  if (!duplicates.isEmpty())
    throw Error(QStringLiteral("DBSync: parâmetro de sessão informado mais de uma vez: %1.")
                    .arg(duplicates.join(QStringLiteral(", "))));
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
  db.setParams({});
  db.attachHandle(*hostDatabase);
  QStringList params;
  try {
    params = frame::Ler_Parametros_Sessao(db);
  } catch (...) {
    // Without its own session's parameters the module must not run in this session at all.
    db.disconnect();
    throw;
  }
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
