/*
 * Builds and fills the host database from SQL resource files, for either the embedded engine or a
 * server, and writes the per-connection session parameters. runScript splits a script into
 * statements at trailing semicolons, keeping $$ function bodies whole. On a server it rewrites
 * each statement into the server dialect before running it. createSchema and seedDemo each run in
 * one transaction that is rolled back and rethrown on any error. Adding a user writes a row in the
 * user table and, on a server, also creates a login role.
 */
#include "host/db/host_database.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include "platform/db/database.h"
#include "platform/db/embedded_store.h"
#include "platform/db/password_hash.h"
#include "platform/db/server_store.h"
#include "platform/error.h"

namespace banking::host {

namespace {

QString resourceText(const QString& path) {
  QFile file(path);
  // A missing resource raises an Error naming its path.
  if (!file.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Recurso %1 não encontrado.").arg(path));
  return QString::fromUtf8(file.readAll());
}

// The dialect step from the schema files' form (the embedded engine's, one SQLite file per schema) to a
// server's: the unqualified schema is "public", a binary column is BYTEA, an index is named without schema
// and its table with one, and a table's or view's unqualified references are to its own schema.
QString toServerDialect(QSqlDatabase& db, const QString& statement) {
  static const QRegularExpression mainSchema(QStringLiteral("\\bmain\\."),
                                             QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression blob(QStringLiteral("\\bBLOB\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression index(
      QStringLiteral("\\bCREATE\\s+INDEX\\s+([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)\\s+ON\\s+([A-Za-z_]\\w*)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression owner(QStringLiteral("^\\s*CREATE\\s+(?:TABLE|VIEW)\\s+([A-Za-z_]\\w*)\\."),
                                        QRegularExpression::CaseInsensitiveOption);
  QString text = statement;
  text.replace(mainSchema, QStringLiteral("public."));
  text.replace(blob, QStringLiteral("BYTEA"));
  // Example: CREATE INDEX s.ix ON t becomes CREATE INDEX ix ON s.t.
  text.replace(index, QStringLiteral("CREATE INDEX \\2 ON \\1.\\3"));
  const QRegularExpressionMatch m = owner.match(text);
  // The schema named in CREATE TABLE or CREATE VIEW, lower-cased, leads the search path so the
  // body's unqualified names resolve there. Any other statement gets public.
  const QString schema = m.hasMatch() ? m.captured(1).toLower() : QStringLiteral("public");
  QSqlQuery path(db);
  // SET LOCAL lasts only until the surrounding transaction ends, and each statement sets it again.
  if (!path.exec(QStringLiteral("SET LOCAL search_path TO %1, public").arg(schema)))
    throw DbError(path.lastError().text());
  return text;
}

void runResourceFolder(QSqlDatabase& db, const QString& folder) {
  // Files run in name order, so a script can rely on objects made by any file that sorts before
  // it.
  const QStringList files = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    const QString path = folder + QLatin1Char('/') + name;
    HostDatabase::runScript(db, resourceText(path), path);
  }
}

void exec(QSqlQuery& q, const QString& what) {
  if (!q.exec()) throw DbError(QStringLiteral("%1: %2").arg(what, q.lastError().text()));
}

// A small picture for the demo companies' reports (shapes only, no fonts needed).
QByteArray demoLogo(QColor color) {
  QImage image(240, 100, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(color);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(10, 10, 80, 80));
  painter.setBrush(color.darker(150));
  painter.drawRect(QRectF(100, 30, 130, 14));
  painter.drawRect(QRectF(100, 56, 90, 14));
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

}  // namespace

void HostDatabase::runScript(QSqlDatabase& db, const QString& script, const QString& origin) {
  const bool server = db::isServer(db);
  QString statement;
  bool inBody = false;  // inside a function body between $$ marks
  const QStringList lines = script.split(QLatin1Char('\n'));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    // A comment line is dropped only outside a function body; inside one it stays as part of the
    // body.
    if (!inBody && line.startsWith(QLatin1String("--"))) continue;
    statement += raw + QLatin1Char('\n');
    // An odd count of $$ on a line opens or closes a body, while a line holding both marks leaves
    // the state unchanged.
    if (raw.count(QLatin1String("$$")) % 2 == 1) inBody = !inBody;
    // A statement ends at the first line outside a body whose trimmed text ends with a semicolon.
    if (!inBody && line.endsWith(QLatin1Char(';'))) {
      QSqlQuery q(db);
      if (server) statement = toServerDialect(db, statement);
      if (!q.exec(statement))
        throw DbError(QStringLiteral("%1: %2\n%3").arg(origin, q.lastError().text(), statement.trimmed()));
      statement.clear();
    }
  }
  // Leftover text after the last semicolon means the final statement was never terminated.
  if (!statement.trimmed().isEmpty())
    throw DbError(QStringLiteral("%1: statement without ';' at the end").arg(origin));
}

void HostDatabase::createSchema(QSqlDatabase& db) {
  if (!db.transaction()) throw DbError(db.lastError().text());
  try {
    const bool server = db::isServer(db);
    // On a server each embedded schema is created, lower-cased, before the schema scripts refer to
    // it.
    if (server)
      for (const QString& schema : db::embeddedSchemas()) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("CREATE SCHEMA ") + schema.toLower())) throw DbError(q.lastError().text());
      }
    runResourceFolder(db, QStringLiteral(":/host/db/schema"));
    // Each engine's own objects: the server's functions (what the embedded engine registers with every
    // connection) and application role, and either engine's views of the session rows.
    runResourceFolder(db, server ? QStringLiteral(":/host/db/server") : QStringLiteral(":/host/db/embedded"));
  } catch (...) {
    // The rollback leaves no half-built schema, and the rethrow passes the original error to the
    // caller.
    db.rollback();
    throw;
  }
  if (!db.commit()) throw DbError(db.lastError().text());
}

void HostDatabase::addUser(QSqlDatabase& db, const QString& name, const QString& password,
                           int hashIterations) {
  QSqlQuery q(db);
  q.prepare(
      QStringLiteral("INSERT INTO zelqa.ALL_USERS (USER_ID, USERNAME, PASSWORD_HASH, CREATED) "
                     "VALUES ((SELECT COALESCE(MAX(USER_ID), 0) + 1 FROM zelqa.ALL_USERS), ?, ?, ?)"));
  // The name is stored upper-cased to match the case-insensitive lookup.
  q.addBindValue(name.toUpper());
  q.addBindValue(db::hashPassword(password, hashIterations));
  // CREATED holds the day as yyyy-MM-dd text.
  q.addBindValue(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  exec(q, QStringLiteral("user %1").arg(name));
  if (db::isServer(db)) addServerRole(db, name, password);
}

void HostDatabase::addServerRole(QSqlDatabase& db, const QString& name, const QString& password) {
  // A role name is spliced into the statement: only a plain identifier is taken.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,29}$"));
  if (!plain.match(name).hasMatch()) throw Error(QStringLiteral("Nome de usuário inválido: %1").arg(name));
  const QString role = name.toLower();
  QSqlField field(QStringLiteral("verifier"), QMetaType(QMetaType::QString));
  field.setValue(db::scramVerifier(db, role, password));
  // The driver's formatValue turns the verifier into a quoted literal, because CREATE ROLE takes
  // it as text within the statement.
  const QString verifier = db.driver()->formatValue(field);
  // Roles belong to the whole server: a role that is there already keeps its password and membership
  // (another database on the server may rely on them).
  QSqlQuery exists(db);
  exists.prepare(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"));
  exists.addBindValue(role);
  exec(exists, QStringLiteral("role %1").arg(name));
  // A role that already exists is left untouched and raises no error.
  if (exists.next()) return;
  QSqlQuery create(db);
  // The new role logs in with the verifier and becomes a member of zelqa_user.
  if (!create.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2 IN ROLE zelqa_user").arg(role, verifier)))
    throw DbError(QStringLiteral("role %1: %2").arg(name, create.lastError().text()));
}

QList<DemoUser> HostDatabase::seedDemo(QSqlDatabase& db, int hashIterations) {
  QList<DemoUser> users;
  if (!db.transaction()) throw DbError(db.lastError().text());
  try {
    runResourceFolder(db, QStringLiteral(":/host/db/demo"));
    for (const DemoUser& u : demoUsers()) {
      addUser(db, u.name, u.password, hashIterations);
      // A rights row is written only for demo users whose third field is not empty.
      if (!u.enviaBanco.isNull()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO zelqa_fin.USUARIO_PAGAMENTO_ELETRONICO (NOME, ENVIA_BANCO) VALUES (?, ?)"));
        q.addBindValue(u.name);
        q.addBindValue(u.enviaBanco);
        exec(q, QStringLiteral("rights of %1").arg(u.name));
      }
      users << u;
    }
    // Companies 1 and 2 get these two colours in order.
    const QColor colors[] = {QColor(0x1f, 0x6f, 0xb5), QColor(0x2e, 0x8b, 0x57)};
    for (int company = 1; company <= 2; ++company) {
      QSqlQuery q(db);
      q.prepare(QStringLiteral("UPDATE zelqa_fis.EMPRESA SET LOGOTIPO = ? WHERE CODIGO_EMPRESA = ?"));
      q.addBindValue(demoLogo(colors[company - 1]));
      q.addBindValue(company);
      exec(q, QStringLiteral("logo"));
    }
  } catch (...) {
    db.rollback();
    throw;
  }
  if (!db.commit()) throw DbError(db.lastError().text());
  return users;
}

QList<DemoUser> HostDatabase::demoUsers() {
  QList<DemoUser> users;
  const QStringList lines = resourceText(QStringLiteral(":/host/db/demo/users.csv")).split(QLatin1Char('\n'));
  // Row 0 is the header. A row with fewer than four comma-separated fields, such as a trailing
  // blank line, is skipped.
  for (int i = 1; i < lines.size(); ++i) {
    const QStringList f = lines[i].trimmed().split(QLatin1Char(','));
    if (f.size() < 4) continue;
    // An empty third field becomes a null QVariant, which seedDemo takes as no rights row; a
    // non-numeric value becomes 0.
    users << DemoUser{f[0], f[1], f[2].isEmpty() ? QVariant() : QVariant(f[2].toInt()), f[3]};
  }
  return users;
}

bool HostDatabase::exists(const QString& location) {
  // A location counts as an existing database only when it holds main.db.
  return QFileInfo::exists(QDir(location).filePath(QStringLiteral("main.db")));
}

void writeSessionRows(QSqlDatabase& db, const QList<QPair<QString, QString>>& parameters) {
  // Private to this connection and gone with it: no other session can read, leave or plant rows here.
  QSqlQuery create(db);
  // IF NOT EXISTS lets the call repeat on the same connection, and the DELETE below then drops the
  // earlier parameters.
  if (!create.exec(QStringLiteral(
          "CREATE TEMP TABLE IF NOT EXISTS ZELQA_SESSION (NAME VARCHAR(100) NOT NULL PRIMARY KEY, "
          "C_VALUE VARCHAR(4000), N_VALUE NUMERIC)")))
    throw DbError(QStringLiteral("session table: %1").arg(create.lastError().text()));
  // Later statements address the table by the name temporaryTable gives for this connection.
  const QString table = db::temporaryTable(db, QStringLiteral("ZELQA_SESSION"));
  QSqlQuery clear(db);
  clear.prepare(QStringLiteral("DELETE FROM ") + table);
  exec(clear, QStringLiteral("session parameters"));
  int order = 1;
  for (const auto& [name, value] : parameters) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ") + table +
              QStringLiteral(" (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
    // Each name gets the *BDE* prefix, and N_VALUE records the insertion order starting at 1.
    q.addBindValue(QStringLiteral("*BDE*") + name);
    q.addBindValue(value);
    q.addBindValue(order++);
    exec(q, QStringLiteral("session parameters"));
  }
}

void writeSessionParameters(QSqlDatabase& db, const SessionParameters& session) {
  writeSessionRows(db, {
                           {QStringLiteral("SERVER NAME"), session.location},
                           {QStringLiteral("USER NAME"), session.user},
                           {QStringLiteral("DEFAULT COMPANY"), QString::number(session.company)},
                           {QStringLiteral("LANGUAGE"), QString::number(session.language)},
                       });
  QSqlQuery company(db);
  // After the rows are written, set_empresa receives the company number; a failure raises DbError
  // labelled "current company".
  company.prepare(QStringLiteral("SELECT set_empresa(?) FROM DUAL"));
  company.addBindValue(session.company);
  exec(company, QStringLiteral("current company"));
}

}  // namespace banking::host
