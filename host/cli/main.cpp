// banking: the command-line host. It creates and seeds the embedded database, loads the module like the
// ERP does and runs its jobs without a display.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <iostream>

#include "host/cli/cli.h"
#include "platform/error.h"

namespace {

// Binds a command name to its usage line and its entry point; run gets the arguments with the
// command name first.
struct Command {
  const char* name;
  const char* summary;
  int (*run)(const QStringList&);
};

// The table's order is the order the usage lists commands in; dispatch matches the first argument
// against name.
const Command kCommands[] = {
    {"init-db",
     "init-db [--db DIR|URI] [--demo] [--force] [--files DIR]   create the database (and demo data)",
     banking::cli::runInitDb},
    {"info", "info [--db DIR] [--user U] [--company N] [--language N]   load the module, print the session",
     banking::cli::runInfo},
    {"boletos",
     "boletos --layout banco_do_brasil|bradesco|credinosp|real|morvane [--receivables KEY,...] "
     "[--first-number N] [--out FILE] [--format escp|text] [--printer QUEUE]   print boletos",
     banking::cli::runBoletos},
    {"duplicatas",
     "duplicatas --layout kolvenhart|drovalune [--invoices KEY,...] [--receivables KEY,...] "
     "[--special-conditions TEXT] [--out FILE] [--format escp|text] [--printer QUEUE]   print duplicatas",
     banking::cli::runDuplicatas},
    {"return", "return FILE --bank CODE [--format table|csv|json]   read a return file, print the grid",
     banking::cli::runReturn},
    {"batches", "batches [--sent] [--format table|csv|json]   list the approved (or sent) payment batches",
     banking::cli::runBatches},
    {"send", "send BATCH [--user U] [--file-name PATH]   send a batch to its bank (BANKING_PASSWORD)",
     banking::cli::runSend},
    {"cancel", "cancel BATCH [--user U]   cancel the sending of a batch", banking::cli::runCancel},
    {"answer",
     "answer REMESSA --out FILE [--occurrence CODES] [--answer REFERENCE=CODES ...] [--date DDMMYYYY]   play "
     "the bank: answer a CNAB240 remessa (generic, Bradesco's, Santander's or Itaú's)",
     banking::cli::runAnswer},
    {"bank-layout",
     "bank-layout CODE cnab240|bradesco|bradescocnab240|santander|itau   the payment layout (generator and "
     "reader) of a bank",
     banking::cli::runBankLayout},
    {"checks",
     "checks list --bank B [--agency A --account N] [--format table|csv|json]   the account's check batch\n"
     "  checks print --bank B [--agency A --account N] [--first-number N] [--last-number M] "
     "[--payee MOVEMENT=NAME ...] [--exclude MOVEMENT,...] [--out FILE] [--format escp|text] "
     "[--printer QUEUE] [--verso FILE] [--copy FILE --copy-number N] [--issued-report FILE.pdf]   print and "
     "number checks",
     banking::cli::runChecks},
};

// The offscreen platform wants a private runtime folder; give it one instead of a warning on every run.
void quietRuntimeDir() {
  // Leaves an existing XDG_RUNTIME_DIR alone.
  if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
  // One folder per user id, such as QDir::tempPath() + "/runtime-banking-1000" for uid 1000.
  const QString dir = QDir::tempPath() + QStringLiteral("/runtime-banking-") + QString::number(getuid());
  // The variable is set only when the folder exists and is owner-only (read, write, execute),
  // otherwise the platform's warning stays.
  if (QDir().mkpath(dir) &&
      QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
}

void usage() {
  std::cerr << "usage: banking COMMAND [options]\n\ncommands:\n";
  for (const Command& c : kCommands) std::cerr << "  " << c.summary << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Reports and pictures need a GUI application; the command line never shows a window.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  quietRuntimeDir();
  // The offscreen default and runtime folder must be in place before QApplication is built, as the
  // platform is chosen then.
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  // Missing command is a usage error; --help or -h alone prints the usage and exits kOk.
  if (args.size() < 2) {
    std::cerr << "[error] no command given\n";
    usage();
    return banking::cli::kUsage;
  }
  if (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h")) {
    usage();
    return banking::cli::kOk;
  }
  for (const Command& c : kCommands) {
    if (args[1] != QLatin1String(c.name)) continue;
    // Drops the program path and rewrites the command name as "banking NAME", so the command's
    // parser sees that as its first argument.
    QStringList commandArgs = args.mid(1);
    commandArgs[0] = QStringLiteral("banking ") + commandArgs[0];
    try {
      return c.run(commandArgs);
    } catch (const banking::cli::UsageError& e) {
      std::cerr << "[error] " << e.what() << '\n';
      usage();
      return banking::cli::kUsage;
    } catch (const banking::Error& e) {
      std::cerr << "[error] " << e.message().toStdString() << '\n';
      return banking::cli::kRefused;
    } catch (const std::exception& e) {
      std::cerr << "[error] unexpected: " << e.what() << '\n';
      return banking::cli::kUnexpected;
    }
  }
  // No table entry matched the first argument.
  std::cerr << "[error] unknown command: " << args[1].toStdString() << '\n';
  usage();
  return banking::cli::kUsage;
}
