/*
 * Prints boletos for the company's open receivables by calling a layout-specific function exported
 * by the banking module. runBoletos checks every option first (layout, format, output target,
 * receivable keys, first number) so that usage errors stop the run before a session opens. It then
 * loads the module, resolves the layout's export and opens a ReceivableRowSet, whose rows are
 * numbered from the first boleto number. The row set and a MatrixPrinter writing to a file or a
 * printer queue are passed to the export as pointers to pointers. Success is reported only when
 * the printer's outcome is Delivered.
 */
#include <QDir>
#include <iostream>
#include <memory>
#include <optional>

#include "frame/exports.h"
#include "host/cli/cli.h"
#include "host/common/module_host.h"
#include "host/db/receivable_rows.h"
#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/queue_output.h"
#include "platform/ui/console_ui.h"

namespace banking::cli {

namespace {

// name is both the --layout value and part of the default file name, exportName is the symbol
// resolved in the module, and caption goes into the print title and the summary line.
struct Layout {
  const char* name;
  const char* exportName;
  const char* caption;
};

const Layout kLayouts[] = {
    {"banco_do_brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", "Banco do Brasil"},
    {"bradesco", "ex_imprime_boletos_nota_saida_bradesco", "Bradesco"},
    {"credinosp", "ex_imprime_boletos_nota_saida_credinosp", "Credinosp"},
    {"real", "ex_imprime_boletos_nota_saida_real", "Real"},
    {"morvane", "ex_impressao_boleto_morvane", "Morvane"},
};

// The search is linear and matches exact, case-sensitive names; an unknown name throws a
// UsageError that lists the accepted ones.
const Layout& layoutNamed(const QString& name) {
  for (const Layout& layout : kLayouts)
    if (name == QLatin1String(layout.name)) return layout;
  throw UsageError(QStringLiteral("--layout must be banco_do_brasil, bradesco, credinosp, real or morvane."));
}

qint64 firstNumberOption(const QString& text) {
  bool ok = false;
  const qint64 number = text.trimmed().toLongLong(&ok);
  // Surrounding blanks are trimmed. A non-number, a negative value or anything above fifteen nines
  // is refused, so "-1" and "12a" both fail.
  if (!ok || number < 0 || number > 999999999999999LL)
    throw UsageError(QStringLiteral("--first-number must be a whole number from 0 on."));
  return number;
}

}  // namespace

// banking boletos --layout LAYOUT [--receivables KEY,...] [--first-number N] [--out FILE]
//                 [--format escp|text] [--printer QUEUE]: prints boletos of the company's receivables through
// the module's export of the layout.
int runBoletos(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parser.addOption({QStringLiteral("layout"),
                    QStringLiteral("banco_do_brasil, bradesco, credinosp, real or morvane."),
                    QStringLiteral("LAYOUT")});
  parser.addOption(
      {QStringLiteral("receivables"),
       QStringLiteral("Keys of the receivables (default: every open receivable of the company)."),
       QStringLiteral("KEY,KEY,...")});
  parser.addOption({QStringLiteral("first-number"),
                    QStringLiteral("Number of the first boleto (default: one more than the highest stored)."),
                    QStringLiteral("N")});
  parser.addOption({QStringLiteral("out"),
                    QStringLiteral("File the pages go to (default ./boletos_LAYOUT.prn "
                                   "or .txt)."),
                    QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("format"), QStringLiteral("escp (default, printer bytes) or text."),
                    QStringLiteral("FORMAT")});
  parser.addOption({QStringLiteral("printer"),
                    QStringLiteral("CUPS queue that gets the ESC/P bytes as a raw job."),
                    QStringLiteral("QUEUE")});
  parse(parser, arguments);
  if (!parser.positionalArguments().isEmpty())
    throw UsageError(QStringLiteral("boletos takes no arguments."));
  if (!parser.isSet(QStringLiteral("layout"))) throw UsageError(QStringLiteral("boletos needs --layout."));
  const Layout& layout = layoutNamed(parser.value(QStringLiteral("layout")));
  const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format"))
                                                                : QStringLiteral("escp");
  if (format != QLatin1String("escp") && format != QLatin1String("text"))
    throw UsageError(QStringLiteral("--format must be escp or text."));
  const bool toQueue = parser.isSet(QStringLiteral("printer"));
  // A queue and an output file cannot both be chosen, because only one output is set on the
  // printer.
  if (toQueue && parser.isSet(QStringLiteral("out")))
    throw UsageError(QStringLiteral("--printer and --out exclude each other."));
  // A queue only gets ESC/P bytes, so text format is allowed only with a file.
  if (toQueue && format != QLatin1String("escp"))
    throw UsageError(QStringLiteral("--printer sends ESC/P bytes; --format text goes to a file only."));
  const QString queue = parser.value(QStringLiteral("printer"));
  if (toQueue && !matrix::QueueOutput::validQueueName(queue))
    throw UsageError(QStringLiteral("--printer: \"%1\" is not a printer queue name.").arg(queue));
  QList<qint64> keys;
  if (parser.isSet(QStringLiteral("receivables"))) {
    try {
      // A malformed key list is rethrown as a UsageError, so it is reported like any other bad
      // option.
      keys = host::parseReceivableKeys(parser.value(QStringLiteral("receivables")));
    } catch (const Error& e) {
      throw UsageError(e.message());
    }
  }
  std::optional<qint64> firstNumber;
  if (parser.isSet(QStringLiteral("first-number")))
    firstNumber = firstNumberOption(parser.value(QStringLiteral("first-number")));

  ui::ConsoleUi console;
  host::ModuleHost host;
  host.openSession(hostOptions(parser));
  host.loadModule(&console);
  // resolve yields null when the module lacks the symbol, and that case is caught before the null
  // pointer could be called.
  const auto print = reinterpret_cast<BoletoExportFn>(host.resolve(layout.exportName));
  if (!print)
    throw Error(QStringLiteral("O módulo bancário não exporta %1.").arg(QLatin1String(layout.exportName)));

  // Without --first-number, numbering continues from the database through nextBoletoNumber. For
  // example, a first number of 101 with three rows prints boletos 101 to 103.
  const qint64 first = firstNumber ? *firstNumber : host::nextBoletoNumber(host.database());
  host::ReceivableRowSet rows(host.database(), {keys, first});
  rows.open();
  // Any requested key that is not an open receivable of the current company aborts the run before
  // anything is printed, naming every missing key.
  if (const QList<qint64> missing = rows.missingKeys(); !missing.isEmpty()) {
    QStringList names;
    for (qint64 key : missing) names << QString::number(key);
    throw Error(QStringLiteral("Título(s) a receber não encontrado(s) em aberto na empresa atual: %1.")
                    .arg(names.join(QStringLiteral(", "))));
  }
  // An empty set is not an error: the run returns kOk with a message and creates no output file.
  if (rows.rowCount() == 0) {
    console.information(QStringLiteral("Nenhum título a receber em aberto para imprimir."));
    return kOk;
  }

  matrix::MatrixPrinter printer(console);
  printer.title = QStringLiteral("Boletos %1").arg(QLatin1String(layout.caption));
  QString destination;
  if (toQueue) {
    printer.setOutput(std::make_unique<matrix::QueueOutput>(queue));
  } else {
    const QString defaultName =
        QStringLiteral("boletos_%1.%2")
            .arg(QLatin1String(layout.name),
                 format == QLatin1String("text") ? QStringLiteral("txt") : QStringLiteral("prn"));
    // A relative path is resolved against the working directory; the default is, for example,
    // boletos_bradesco.prn, or boletos_bradesco.txt with --format text.
    const QString path = QDir::current().absoluteFilePath(
        parser.isSet(QStringLiteral("out")) ? parser.value(QStringLiteral("out")) : defaultName);
    printer.setOutput(std::make_unique<matrix::FileOutput>(
        path, format == QLatin1String("text") ? matrix::MatrixFormat::Text : matrix::MatrixFormat::EscP));
  }

  frame::HostRowSet* rowSet = &rows;
  matrix::MatrixPrinter* component = &printer;
  // The export receives the addresses of the base-class pointers, not the objects themselves.
  print(&rowSet, &component);

  // Any outcome other than Delivered returns kRefused; the warning tells the user that no
  // receivable was marked.
  if (printer.outcome() != matrix::MatrixPrinter::Outcome::Delivered) {
    console.warning(QStringLiteral("Impressão não concluída: nenhum título foi marcado."));
    return kRefused;
  }
  // The range assumes one consecutive number per row. For example, 4 rows from 250 end at 253.
  const qint64 last = first + rows.rowCount() - 1;
  std::cout << rows.rowCount() << " boleto(s) " << layout.caption << " impresso(s) em "
            << printer.output()->destination().toStdString() << ", números " << first << " a " << last
            << '\n';
  return kOk;
}

}  // namespace banking::cli
