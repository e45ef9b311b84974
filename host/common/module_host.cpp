/*
 * Runs a module session in a fixed order. openSession resolves the options, opens the connection
 * and checks that the user exists. loadModule loads the library, writes the session parameters and
 * passes the connection to DBSync. unloadModule calls LibExit only when DBSync returned. The
 * destructor unloads the library before it closes and removes the named connection.
 */
#include "host/common/module_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>

#include "host/db/host_database.h"
#include "platform/db/open_location.h"
#include "platform/error.h"

namespace banking::host {

namespace {
// The destructor removes the connection by this name.
const QString kConnection = QStringLiteral("host");
}

ModuleHost::ModuleHost() = default;

ModuleHost::~ModuleHost() {
  unloadModule();
  if (db_.isValid()) {
    db_.close();
    // The handle is dropped before removeDatabase, which Qt expects to be called once no copy of
    // the connection is in use.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection);
  }
}

QString ModuleHost::defaultModulePath() {
  const QString env = qEnvironmentVariable("BANKING_MODULE");
  if (!env.isEmpty()) return env;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libbanking.so"));
}

void ModuleHost::openSession(const HostOptions& options) {
  location_ = options.resolvedDatabase();
  user_ = options.resolvedUser();
  company_ = options.resolvedCompany();
  language_ = options.resolvedLanguage();
  // The normalized form is used to open the database and is later written as the session's server
  // name.
  location_ = db::normalizedLocation(location_);
  db_ = db::openLocation(kConnection, location_, false);
  // The database is opened first because both the user check and the hint query it.
  if (user_.isEmpty()) throw Error(QStringLiteral("Nenhum usuário informado. ") + howToNameAUser());
  if (!isUser(user_))
    throw Error(QStringLiteral("Usuário %1 não cadastrado no banco de dados. ").arg(user_) +
                howToNameAUser());
}

bool ModuleHost::isUser(const QString& name) {
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT 1 FROM zelqa.ALL_USERS WHERE UPPER(USERNAME) = UPPER(?)"));
  q.addBindValue(name);
  // A query that fails counts the same as an unknown user.
  return q.exec() && q.next();
}

QString ModuleHost::howToNameAUser() {
  // Without --user the login name is taken, which on a fresh machine is rarely a database user: name the
  // demo users this database holds, if any.
  QStringList demo;
  for (const DemoUser& u : HostDatabase::demoUsers())
    if (isUser(u.name)) demo << u.name;
  QString hint = QStringLiteral("Informe o usuário com --user USUÁRIO ou na variável BANKING_USER");
  if (!demo.isEmpty())
    hint +=
        QStringLiteral(" (usuários de demonstração deste banco: %1)").arg(demo.join(QStringLiteral(", ")));
  return hint + QLatin1Char('.');
}

void ModuleHost::loadModule(ui::Ui* ui) {
  library_.setFileName(defaultModulePath());
  if (!library_.load())
    throw Error(
        QStringLiteral("Não foi possível carregar o módulo bancário: %1").arg(library_.errorString()));
  auto dbSync = reinterpret_cast<DBSyncFn>(library_.resolve("DBSync"));
  if (!dbSync) throw Error(QStringLiteral("O módulo bancário não exporta DBSync."));
  SessionParameters session{user_, company_, language_, location_};
  // The session rows must be in place before DBSync receives the connection.
  writeSessionParameters(db_, session);
  dbSync(ui, &db_, nullptr);
  // Set only after DBSync returns; if DBSync throws, unloading skips LibExit.
  synced_ = true;
}

void ModuleHost::unloadModule() {
  if (!library_.isLoaded()) return;
  if (synced_) {
    if (auto libExit = reinterpret_cast<LibExitFn>(library_.resolve("LibExit"))) libExit();
    synced_ = false;
  }
  library_.unload();
}

QFunctionPointer ModuleHost::resolve(const char* name) {
  return library_.isLoaded() ? library_.resolve(name) : nullptr;
}

}  // namespace banking::host
