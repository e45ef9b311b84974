#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <iostream>

#include "host/cli/cli.h"
#include "host/common/bank_answer.h"
#include "platform/error.h"
#include "platform/text/cp1252_file.h"

namespace banking::cli {

namespace {

// Up to five two-character occurrence codes, as the return's positions 231-240 hold them.
bool validOccurrences(const QString& codes) {
  static const QRegularExpression pattern(QStringLiteral("^([A-Z0-9]{2}){1,5}$"));
  return pattern.match(codes).hasMatch();
}

}  // namespace

// banking answer REMESSA --out FILE [--occurrence CODES] [--answer REFERENCE=CODES ...] [--date DDMMYYYY]
// [--schedule]: plays the bank for the demo and the tests by hand: writes the bank's return for a CNAB240
// or a Bradesco PAGFOR remessa (told apart by its records), every payment answered with --occurrence except
// those that --answer names by the own reference the remessa wrote (D102=BS: the payable item 102 is under
// the bank's security analysis). A PAGFOR return confirms payments ("BW" by default), or with --schedule
// schedulings ("BD" by default).
int runAnswer(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("remessa"), QStringLiteral("The CNAB240 remessa file sent."));
  parser.addOption(
      {QStringLiteral("out"), QStringLiteral("The return file to write."), QStringLiteral("FILE")});
  parser.addOption(
      {QStringLiteral("occurrence"),
       QStringLiteral("Occurrence codes of every payment (default 00; PAGFOR BW, or BD with --schedule)."),
       QStringLiteral("CODES"), QStringLiteral("00")});
  parser.addOption({QStringLiteral("answer"),
                    QStringLiteral("Occurrence codes of one payment, by the own reference the remessa wrote "
                                   "(D102=BS); may be repeated."),
                    QStringLiteral("REFERENCE=CODES")});
  parser.addOption({QStringLiteral("date"), QStringLiteral("Date of payment, DDMMYYYY (default today)."),
                    QStringLiteral("DDMMYYYY")});
  parser.addOption({QStringLiteral("schedule"),
                    QStringLiteral("PAGFOR: the return confirms schedulings instead of payments.")});
  parse(parser, arguments);
  if (parser.positionalArguments().size() != 1)
    throw UsageError(QStringLiteral("answer takes one remessa file."));
  if (!parser.isSet(QStringLiteral("out"))) throw UsageError(QStringLiteral("answer needs --out FILE."));
  QString occurrences = parser.value(QStringLiteral("occurrence"));
  if (!validOccurrences(occurrences))
    throw UsageError(QStringLiteral("--occurrence takes up to five two-character codes, e.g. 00 or BDAG."));
  QHash<QString, QString> byReference;
  for (const QString& answer : parser.values(QStringLiteral("answer"))) {
    const QString reference = answer.section(u'=', 0, 0).trimmed();
    const QString codes = answer.section(u'=', 1);
    if (!answer.contains(u'=') || reference.isEmpty() || !validOccurrences(codes))
      throw UsageError(QStringLiteral("--answer takes REFERENCE=CODES, e.g. D102=BS."));
    byReference.insert(reference, codes);
  }
  QString date = parser.value(QStringLiteral("date"));
  if (date.isEmpty()) date = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
  if (!QDate::fromString(date, QStringLiteral("ddMMyyyy")).isValid())
    throw UsageError(QStringLiteral("--date takes a valid date as DDMMYYYY."));

  QStringList lines;
  text::TextFileReader reader;
  reader.open(parser.positionalArguments().constFirst());
  for (QString line; reader.readLine(line);) lines << line;
  reader.close();

  // Bradesco's supplier-payment service answers with its own codes: "BW" paid, "BD" scheduled.
  const bool pagfor = host::isPagforRemessa(lines);
  const bool scheduling = parser.isSet(QStringLiteral("schedule"));
  if (pagfor && !parser.isSet(QStringLiteral("occurrence")))
    occurrences = scheduling ? QStringLiteral("BD") : QStringLiteral("BW");
  int answered = 0;
  QSet<QString> named;
  const auto answerFor = [&](const QString& reference) {
    ++answered;
    if (byReference.contains(reference)) named.insert(reference);
    return std::optional<host::BankAnswer>(host::BankAnswer{byReference.value(reference, occurrences), date});
  };
  const QStringList answeredLines = pagfor ? host::answerPagforRemessa(lines, scheduling, answerFor)
                                    : host::isItauRemessa(lines)
                                        ? host::answerItauRemessa(lines, answerFor)
                                        : host::answerCnab240Remessa(lines, answerFor);
  // A reference the remessa does not hold is a typing slip: the answer would silently go to no payment.
  for (auto it = byReference.constBegin(); it != byReference.constEnd(); ++it)
    if (!named.contains(it.key()))
      throw UsageError(
          QStringLiteral("--answer names %1, which is not a payment of the remessa.").arg(it.key()));
  text::TextFileWriter writer;
  writer.open(parser.value(QStringLiteral("out")));
  for (const QString& line : answeredLines) writer.writeLine(line);
  writer.close();
  std::cerr << "[information] " << answered << " pagamento(s) respondido(s) em "
            << QFileInfo(parser.value(QStringLiteral("out"))).absoluteFilePath().toStdString() << std::endl;
  return kOk;
}

}  // namespace banking::cli
