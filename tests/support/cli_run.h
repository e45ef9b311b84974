#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace banking::testing {

// One run of the command-line host (build/bin/banking) with no terminal on its standard input.
struct CliRun {
  int exitCode;  // -1 when the process did not end normally
  QString out;
  QString err;
};

CliRun runBanking(const QStringList& args,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

}  // namespace banking::testing
