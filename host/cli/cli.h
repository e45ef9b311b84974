#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "host/common/host_options.h"

namespace banking::host {
class ModuleHost;
}
namespace banking::ui {
class Ui;
}

namespace banking::cli {

// Exit status of the command line.
enum Exit { kOk = 0, kRefused = 1, kUsage = 2, kUnexpected = 3 };

// A command line that does not make sense: reported with the usage, exit status 2.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The options every command that opens the database takes.
void addHostOptions(QCommandLineParser& parser);
// Raises UsageError when the database named is a server URI that is not well formed.
host::HostOptions hostOptions(const QCommandLineParser& parser);
void checkLocation(const QString& location);
// Parses a command's arguments; raises UsageError on unknown options or missing values.
void parse(QCommandLineParser& parser, const QStringList& arguments);

// Opens the session of the options, loads the module with `ui` and passes the server-clock guard that every
// way into the module's screens passes. False, after the module's warning, when the workstation's clock is
// too far from the database server's.
bool openScreenSession(host::ModuleHost& host, const QCommandLineParser& parser, ui::Ui& ui);

int runInitDb(const QStringList& arguments);
int runInfo(const QStringList& arguments);
int runBoletos(const QStringList& arguments);
int runDuplicatas(const QStringList& arguments);
int runReturn(const QStringList& arguments);
int runBatches(const QStringList& arguments);
int runSend(const QStringList& arguments);
int runCancel(const QStringList& arguments);
int runAnswer(const QStringList& arguments);
int runChecks(const QStringList& arguments);
int runBankLayout(const QStringList& arguments);

}  // namespace banking::cli
