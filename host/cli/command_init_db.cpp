#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <iostream>

#include "host/cli/cli.h"
#include "host/db/host_database.h"
#include "host/db/payment_folders.h"
#include "platform/db/embedded_store.h"
#include "platform/error.h"

namespace banking::cli {

// banking init-db [--db DIR] [--demo] [--force]: creates the host database in the folder.
int runInitDb(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOption({QStringLiteral("db"), QStringLiteral("Database folder."), QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("demo"), QStringLiteral("Seed the demo data.")});
  parser.addOption(
      {QStringLiteral("force"), QStringLiteral("Replace a database that already exists in the folder.")});
  parse(parser, arguments);
  if (!parser.positionalArguments().isEmpty())
    throw UsageError(QStringLiteral("init-db takes no arguments."));

  host::HostOptions options;
  options.database = parser.value(QStringLiteral("db"));
  const QString location = QDir(options.resolvedDatabase()).absolutePath();
  if (host::HostDatabase::exists(location)) {
    if (!parser.isSet(QStringLiteral("force")))
      throw Error(
          QStringLiteral("Já existe um banco de dados em %1 (use --force para recriá-lo).").arg(location));
    for (const QString& schema : QStringList{QStringLiteral("main")} + db::embeddedSchemas()) {
      const QString file = QDir(location).filePath(schema.toLower() + QStringLiteral(".db"));
      if (QFile::exists(file) && !QFile::remove(file))
        throw Error(QStringLiteral("Não foi possível remover %1.").arg(file));
    }
  }
  const QString connection = QStringLiteral("init-db");
  {
    QSqlDatabase db = db::openEmbedded(connection, location, true);
    host::HostDatabase::createSchema(db);
    std::cout << "Database created in " << location.toStdString() << '\n';
    if (parser.isSet(QStringLiteral("demo"))) {
      const auto users = host::HostDatabase::seedDemo(db);
      std::cout << "Remessa files of the demo accounts go to "
                << host::placeDemoPaymentFolders(db, location).toStdString() << '\n';
      std::cout << "Demo data seeded. Demo users (user / password):\n";
      for (const auto& u : users)
        std::cout << "  " << u.name.toStdString() << " / " << u.password.toStdString() << "  ("
                  << u.description.toStdString() << ")\n";
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return kOk;
}

}  // namespace banking::cli
