/*
 * Tests that QueueOutput hands a rendered matrix Document to a print program as a raw job. Each
 * test writes a small shell script into a temporary folder; the script records its argument list
 * in "args", copies its fifth argument (the job file) to "job", and then runs the given answer
 * command. The tests check the argument list and the job bytes against escpBytes, and how
 * refusals, silent failures and a missing program become Error. They also check that bad queue
 * names are refused before anything runs, and that MatrixPrinter's setup can change the
 * destination before Fechar delivers.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/error.h"
#include "platform/matrix/escp_writer.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/queue_output.h"
#include "platform/ui/scripted_ui.h"

namespace banking::matrix {
namespace {

// A stand-in for lp: a script that records its arguments and the job file, then answers as told.
QString fakeLp(const QTemporaryDir& dir, const QString& answer) {
  const QString path = dir.filePath(QStringLiteral("lp"));
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  // printf writes each argument on its own line so the test can split "args" on newlines; "$5" is
  // copied because the job path is expected right after "-d", the queue, "-o" and "raw". %1 is the
  // folder and %2 the answer command.
  script.write(QStringLiteral("#!/bin/sh\n"
                              "printf '%s\\n' \"$@\" > '%1/args'\n"
                              "cp \"$5\" '%1/job'\n"
                              "%2\n")
                   .arg(dir.path(), answer)
                   .toUtf8());
  script.close();
  // Without the owner execute bit the script could not be started as a program.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened, such as "args" when the script never ran, reads as an empty
  // array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every test delivers this same one-page document with a single text on it, so the job can be
// compared with escpBytes of an equal value.
Document onePage() {
  Document d{5, 20, FonteTamanho::S10cpp, QteLPP::Seis, {}};
  d.pages.append(Page(5, 20, 10));
  d.pages[0].write(2, 3, QStringLiteral("boleto"), {10, false});
  return d;
}

TEST(QueueOutput, SendsTheEscPBytesAsARawJobWithAnArgumentList) {
  QTemporaryDir dir;
  QueueOutput output(QStringLiteral("EPSON_LX300;x"), fakeLp(dir, QStringLiteral("echo 'request id is 7'")));
  const Document d = onePage();
  EXPECT_TRUE(output.deliver(d));
  // Every argument ends in a newline, so the split leaves an empty last element; five or more
  // entries means at least the four options and the job path arrived.
  const QList<QByteArray> args = readAll(dir.filePath(QStringLiteral("args"))).split('\n');
  ASSERT_GE(args.size(), 5);
  // The queue is one argument as given (no shell reads the ';').
  EXPECT_EQ(args.mid(0, 4), (QList<QByteArray>{"-d", "EPSON_LX300;x", "-o", "raw"}));
  EXPECT_EQ(readAll(dir.filePath(QStringLiteral("job"))), escpBytes(d));
  // The reply is the program's output without echo's trailing newline.
  EXPECT_EQ(output.lastReply(), QStringLiteral("request id is 7"));
  // args[4] is the temporary job path the program received; the script copied it to "job" before
  // it was deleted.
  EXPECT_FALSE(QFile::exists(QString::fromUtf8(args[4])));  // the job file is gone afterwards
}

TEST(QueueOutput, AQueueThatRefusesTheJobOrAProgramThatCannotRunIsAClearError) {
  QTemporaryDir dir;
  QueueOutput refusing(
      QStringLiteral("nowhere"),
      fakeLp(dir, QStringLiteral("echo 'lp: The printer or class does not exist.' >&2; exit 1")));
  try {
    refusing.deliver(onePage());
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    // The message names the queue and quotes what the program wrote to standard error.
    EXPECT_EQ(e.message(), QStringLiteral("A fila de impressão \"nowhere\" recusou o trabalho: "
                                          "lp: The printer or class does not exist."));
  }
  QueueOutput silent(QStringLiteral("q"), fakeLp(dir, QStringLiteral("exit 3")));
  // Exit status 3 with no output at all still counts as a refusal.
  EXPECT_THROW(silent.deliver(onePage()), Error);

  QueueOutput missing(QStringLiteral("q"), dir.filePath(QStringLiteral("no-such-program")));
  try {
    missing.deliver(onePage());
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível executar o comando de impressão")))
        << e.message().toStdString();
  }
}

TEST(QueueOutput, RefusesQueueNamesTheProgramWouldMisreadWithoutRunningIt) {
  QTemporaryDir dir;
  const QString lp = fakeLp(dir, QString());
  // The names are empty, start with '-', hold a space, a '/' or a '#', or run to 128 characters;
  // each must be refused.
  for (const QString& name : {QString(), QStringLiteral("-o"), QStringLiteral("two words"),
                              QStringLiteral("a/b"), QStringLiteral("x#1"), QString(128, u'q')}) {
    QueueOutput output(name, lp);
    EXPECT_THROW(output.deliver(onePage()), Error) << name.toStdString();
  }
  // The missing "args" file shows the script never ran for any of these names.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("args"))));
  EXPECT_TRUE(QueueOutput::validQueueName(QStringLiteral("Epson-LX300_2")));
}

TEST(QueueOutput, TheSetUpMayPickAnotherQueue) {
  QTemporaryDir dir;
  ui::ScriptedUi ui;
  // The setup sees that the output is a queue and that "first" is its current destination, then
  // picks "second".
  ui.onMatrixSetup = [](ui::MatrixPrintSetup& setup) {
    EXPECT_TRUE(setup.queue);
    EXPECT_EQ(setup.destination, QStringLiteral("first"));
    setup.destination = QStringLiteral("second");
  };
  MatrixPrinter printer(ui);
  printer.setOutput(std::make_unique<QueueOutput>(QStringLiteral("first"), fakeLp(dir, QString())));
  printer.Abrir();
  printer.Imp(1, 1, QStringLiteral("x"));
  ASSERT_TRUE(printer.Setup());
  EXPECT_TRUE(printer.Fechar());
  // value(1) is the argument after "-d", so this checks that delivery used the queue chosen in
  // setup.
  EXPECT_EQ(readAll(dir.filePath(QStringLiteral("args"))).split('\n').value(1), QByteArray("second"));
}

}  // namespace
}  // namespace banking::matrix
