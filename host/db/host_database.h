#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace banking::host {

struct DemoUser {
  QString name;
  QString password;
  QVariant enviaBanco;  // null: the user has no rights row
  QString description;
};

// The host's database: its schema (host/db/schema/*.sql, applied in file-name order so that every feature
// adds its own file) and its demo data (host/db/demo/*.sql and users.csv).
class HostDatabase {
 public:
  // Creates every host object on an empty database.
  static void createSchema(QSqlDatabase& db);
  // Seeds the demo data and returns the demo users with their passwords (demo data, printed by init-db).
  static QList<DemoUser> seedDemo(QSqlDatabase& db, int hashIterations = 120000);
  // The demo users as the demo data defines them (host/db/demo/users.csv).
  static QList<DemoUser> demoUsers();
  // Adds a database user with a salted slow hash of the password.
  static void addUser(QSqlDatabase& db, const QString& name, const QString& password,
                      int hashIterations = 120000);
  // On a server, makes the user a login role with that password (its SCRAM verifier), a member of the
  // application role. A role the server has already is left as it is: roles belong to the whole server.
  static void addServerRole(QSqlDatabase& db, const QString& name, const QString& password);
  // Runs a script: statements end with ";" at the end of a line, "--" lines are comments, and a function
  // body between $$ marks is part of its statement. On a server every statement goes through the dialect
  // step from the schema files' form.
  static void runScript(QSqlDatabase& db, const QString& script, const QString& origin);

  // Whether a database folder already holds a host database.
  static bool exists(const QString& location);
};

// What the host's login leaves for the module before every DBSync: the session rows (user, company,
// language and where the database is) and the session's current company.
struct SessionParameters {
  QString user;
  int company = 1;
  int language = 1;
  QString location;  // database folder or memory:NAME
};

void writeSessionParameters(QSqlDatabase& db, const SessionParameters& session);

// Replaces the rows of the connection's session table, a temporary table private to the connection
// (created when missing), by one "*BDE*" + NAME row per parameter, numbered in the order given.
void writeSessionRows(QSqlDatabase& db, const QList<QPair<QString, QString>>& parameters);

}  // namespace banking::host
