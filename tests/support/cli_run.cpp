/*
 * Runs the banking binary once with the given environment and empty standard input, waits up to 60
 * seconds, and returns the exit code with its decoded output.
 */
#include "support/cli_run.h"

#include <QProcess>

namespace banking::testing {

CliRun runBanking(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(QStringLiteral(BANKING_BIN_DIR "/banking"), args);
  // If the process is still running after 60 seconds, the wait gives up, the exit status is not
  // NormalExit, and the exit code becomes -1.
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace banking::testing
