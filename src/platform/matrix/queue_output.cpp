/*
 * Prints through an external program. deliver writes the ESC/P bytes to a temporary file and
 * passes its path to sendFile. sendFile runs the program with the queue and the path as separate
 * arguments and waits for it within fixed limits. Any failure raises Error carrying the program's
 * error output, else its standard output, else its exit code.
 */
#include "platform/matrix/queue_output.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include "platform/error.h"
#include "platform/matrix/escp_writer.h"

namespace banking::matrix {

namespace {

// Waits up to 15 seconds for the program to start and two minutes for it to finish before giving
// up.
constexpr int kStartTimeoutMs = 15000;
constexpr int kFinishTimeoutMs = 120000;

}  // namespace

bool QueueOutput::validQueueName(const QString& queue) {
  if (queue.isEmpty() || queue.size() > 127 || queue.startsWith(u'-')) return false;
  for (QChar c : queue) {
    if (c.unicode() <= 0x20 || c.unicode() == 0x7F) return false;
    if (c == u'/' || c == u'#' || c == u'\\' || c == u'\'' || c == u'"') return false;
  }
  return true;
}

bool QueueOutput::deliver(const Document& document) {
  if (!validQueueName(queue_))
    throw Error(QStringLiteral("Nome de fila de impressão inválido: \"%1\".").arg(queue_));
  // The job file is removed when deliver returns, after sendFile has waited for the program to
  // finish.
  QTemporaryFile job(QDir::temp().filePath(QStringLiteral("banking-matrix-XXXXXX.prn")));
  const QByteArray bytes = escpBytes(document);
  // flush makes the bytes reach the file before another process opens it by name.
  if (!job.open() || job.write(bytes) != bytes.size() || !job.flush())
    throw Error(
        QStringLiteral("Não foi possível preparar o trabalho de impressão: %1").arg(job.errorString()));
  sendFile(job.fileName());
  return true;
}

void QueueOutput::sendFile(const QString& path) {
  // Checked again because sendFile is public and setQueue may have changed the name since.
  if (!validQueueName(queue_))
    throw Error(QStringLiteral("Nome de fila de impressão inválido: \"%1\".").arg(queue_));
  QProcess process;
  process.setProgram(program_);
  // An absolute path never starts with '-', so the program cannot take the file for an option.
  process.setArguments({QStringLiteral("-d"), queue_, QStringLiteral("-o"), QStringLiteral("raw"),
                        QFileInfo(path).absoluteFilePath()});
  process.start();
  if (!process.waitForStarted(kStartTimeoutMs))
    throw Error(QStringLiteral("Não foi possível executar o comando de impressão %1: %2")
                    .arg(program_, process.errorString()));
  if (!process.waitForFinished(kFinishTimeoutMs)) {
    // A hung program is killed and waited for before the error, so no child is left running.
    process.kill();
    process.waitForFinished();
    throw Error(QStringLiteral("O comando de impressão %1 não respondeu; o trabalho para a fila \"%2\" "
                               "não foi confirmado.")
                    .arg(program_, queue_));
  }
  const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  const QString reply = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const QString why = !said.isEmpty()    ? said
                        : !reply.isEmpty() ? reply
                                           : QStringLiteral("código de saída %1").arg(process.exitCode());
    throw Error(QStringLiteral("A fila de impressão \"%1\" recusou o trabalho: %2").arg(queue_, why));
  }
  // Only a successful run replaces the last reply.
  reply_ = reply;
}

}  // namespace banking::matrix
