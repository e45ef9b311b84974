#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <iostream>

#include "host/cli/cli.h"
#include "host/common/bank_answer.h"
#include "platform/error.h"
#include "platform/text/cp1252_file.h"

namespace banking::cli {

// banking answer REMESSA --out FILE [--occurrence CODES] [--date DDMMYYYY]: plays the bank for the demo and
// the tests by hand: writes the bank's return for a CNAB240 remessa, every payment answered alike.
int runAnswer(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("remessa"), QStringLiteral("The CNAB240 remessa file sent."));
  parser.addOption(
      {QStringLiteral("out"), QStringLiteral("The return file to write."), QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("occurrence"),
                    QStringLiteral("Occurrence codes of every payment (default 00)."),
                    QStringLiteral("CODES"), QStringLiteral("00")});
  parser.addOption({QStringLiteral("date"), QStringLiteral("Date of payment, DDMMYYYY (default today)."),
                    QStringLiteral("DDMMYYYY")});
  parse(parser, arguments);
  if (parser.positionalArguments().size() != 1)
    throw UsageError(QStringLiteral("answer takes one remessa file."));
  if (!parser.isSet(QStringLiteral("out"))) throw UsageError(QStringLiteral("answer needs --out FILE."));
  const QString occurrences = parser.value(QStringLiteral("occurrence"));
  if (!QRegularExpression(QStringLiteral("^[A-Z0-9]{2,10}$")).match(occurrences).hasMatch())
    throw UsageError(QStringLiteral("--occurrence takes up to five two-character codes, e.g. 00 or BDAG."));
  QString date = parser.value(QStringLiteral("date"));
  if (date.isEmpty()) date = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
  if (!QDate::fromString(date, QStringLiteral("ddMMyyyy")).isValid())
    throw UsageError(QStringLiteral("--date takes a valid date as DDMMYYYY."));

  QStringList lines;
  text::TextFileReader reader;
  reader.open(parser.positionalArguments().constFirst());
  for (QString line; reader.readLine(line);) lines << line;
  reader.close();

  int answered = 0;
  const QStringList answeredLines = host::answerCnab240Remessa(lines, [&](const QString&) {
    ++answered;
    return std::optional<host::BankAnswer>(host::BankAnswer{occurrences, date});
  });
  text::TextFileWriter writer;
  writer.open(parser.value(QStringLiteral("out")));
  for (const QString& line : answeredLines) writer.writeLine(line);
  writer.close();
  std::cerr << "[information] " << answered << " pagamento(s) respondido(s) em "
            << QFileInfo(parser.value(QStringLiteral("out"))).absoluteFilePath().toStdString() << std::endl;
  return kOk;
}

}  // namespace banking::cli
