/*
 * Runs the "duplicatas" command, which prints duplicatas for one of two layouts through the loaded
 * module's print export. It first checks the option mix, the output format and the queue name, and
 * parses any keys, all before a session is opened. It then opens the host session, loads the
 * module and resolves the layout's export. Next it takes the keys as given, after checking them
 * against the database, or queries the default keys from the database. For Kolvenhart it sets the
 * output fields on the invoice screen. For Drovalune it gives the screen a MatrixPrinter wired to
 * a queue or file output. After the export runs, it reports what the screen lists as printed.
 */
#include <unistd.h>

#include <QFileInfo>
#include <iostream>
#include <memory>

#include "frame/host_invoice_screen.h"
#include "host/cli/cli.h"
#include "host/common/module_host.h"
#include "host/db/invoice_screen.h"
#include "host/db/receivable_rows.h"
#include "platform/error.h"
#include "platform/matrix/appending_file_output.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/queue_output.h"
#include "platform/matrix/spool_folder.h"
#include "platform/ui/console_ui.h"

namespace banking::cli {

namespace {

// Rewraps a parse Error as a UsageError prefixed with the option name, so main prints the usage
// and exits with kUsage instead of kRefused; a bad --invoices value reads "--invoices: <parser
// message>".
QList<qint64> keysOption(const QCommandLineParser& parser, const QString& name) {
  try {
    return host::parseReceivableKeys(parser.value(name));
  } catch (const Error& e) {
    throw UsageError(QStringLiteral("--%1: %2").arg(name, e.message()));
  }
}

// Joins keys for messages: {12, 7} gives "12, 7"; an empty list gives an empty string.
QString joined(const QList<qint64>& keys) {
  QStringList names;
  for (qint64 key : keys) names << QString::number(key);
  return names.join(QStringLiteral(", "));
}

}  // namespace

// banking duplicatas --layout kolvenhart|drovalune [--invoices KEY,...] [--receivables KEY,...]
//                    [--special-conditions TEXT] [--out FILE] [--format escp|text] [--printer QUEUE]:
// prints the duplicatas of the chosen invoices (Kolvenhart) or receivables (Drovalune) through the module's
// export of the form, on the host's invoice screen.
int runDuplicatas(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parser.addOption(
      {QStringLiteral("layout"), QStringLiteral("kolvenhart or drovalune."), QStringLiteral("LAYOUT")});
  parser.addOption({QStringLiteral("invoices"),
                    QStringLiteral("Kolvenhart: keys of the invoices (default: every invoice of the company "
                                   "with a duplicata still to print)."),
                    QStringLiteral("KEY,KEY,...")});
  parser.addOption(
      {QStringLiteral("receivables"),
       QStringLiteral("Drovalune: keys of the receivables (default: every open receivable of the "
                      "company with a duplicata still to print)."),
       QStringLiteral("KEY,KEY,...")});
  parser.addOption({QStringLiteral("special-conditions"),
                    QStringLiteral("Drovalune: the late-charge rate of the special conditions, as the screen "
                                   "asks it (blank: none; default: asked on the terminal, else 5,00%)."),
                    QStringLiteral("TEXT")});
  parser.addOption(
      {QStringLiteral("out"),
       QStringLiteral("File the duplicatas go to (default: Dup.txt or duplicatas_drovalune.prn/.txt "
                      "in the user's spool folder)."),
       QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("format"), QStringLiteral("escp (default, printer bytes) or text."),
                    QStringLiteral("FORMAT")});
  parser.addOption({QStringLiteral("printer"),
                    QStringLiteral("CUPS queue that gets the printer bytes as a raw job."),
                    QStringLiteral("QUEUE")});
  parse(parser, arguments);
  if (!parser.positionalArguments().isEmpty())
    throw UsageError(QStringLiteral("duplicatas takes no arguments."));
  const QString layout = parser.value(QStringLiteral("layout"));
  // An unset --layout yields an empty value, which fails this check, so the layout is mandatory.
  if (layout != QLatin1String("kolvenhart") && layout != QLatin1String("drovalune"))
    throw UsageError(QStringLiteral("duplicatas needs --layout kolvenhart or --layout drovalune."));
  const bool kolvenhart = layout == QLatin1String("kolvenhart");
  // Each layout accepts only its own key option and extras, so the later code can read just one
  // key option without ignoring a stray one.
  if (kolvenhart && parser.isSet(QStringLiteral("receivables")))
    throw UsageError(
        QStringLiteral("The Kolvenhart form prints the duplicatas of invoices: use --invoices."));
  if (kolvenhart && parser.isSet(QStringLiteral("special-conditions")))
    throw UsageError(QStringLiteral("--special-conditions belongs to the Drovalune form."));
  if (!kolvenhart && parser.isSet(QStringLiteral("invoices")))
    throw UsageError(
        QStringLiteral("The Drovalune form prints one duplicata per receivable: use --receivables."));
  // Without --format the output is printer bytes (escp); text is only allowed when writing to a
  // file.
  const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format"))
                                                                : QStringLiteral("escp");
  if (format != QLatin1String("escp") && format != QLatin1String("text"))
    throw UsageError(QStringLiteral("--format must be escp or text."));
  const bool text = format == QLatin1String("text");
  const bool toQueue = parser.isSet(QStringLiteral("printer"));
  if (toQueue && parser.isSet(QStringLiteral("out")))
    throw UsageError(QStringLiteral("--printer and --out exclude each other."));
  if (toQueue && text)
    throw UsageError(QStringLiteral("--printer sends printer bytes; --format text goes to a file only."));
  // Empty when --printer is unset; the Kolvenhart branch still hands it to the screen as
  // filaDuplicata.
  const QString queue = parser.value(QStringLiteral("printer"));
  if (toQueue && !matrix::QueueOutput::validQueueName(queue))
    throw UsageError(QStringLiteral("--printer: \"%1\" is not a printer queue name.").arg(queue));
  const QString keysName = kolvenhart ? QStringLiteral("invoices") : QStringLiteral("receivables");
  const bool keysGiven = parser.isSet(keysName);
  QList<qint64> keys;
  // Keys are parsed before the host session opens, so a malformed list fails as a usage error
  // without loading the module.
  if (keysGiven) keys = keysOption(parser, keysName);

  ui::ConsoleUi console;
  // The Drovalune screen asks for the special conditions on the console. The option's text is
  // preset as the answer. With no terminal on standard input nobody could answer, so "5,00%" is
  // preset to match the help text's default. Kolvenhart presets nothing.
  if (!kolvenhart) {
    if (parser.isSet(QStringLiteral("special-conditions")))
      console.presetInput(parser.value(QStringLiteral("special-conditions")));
    else if (!isatty(STDIN_FILENO))
      console.presetInput(QStringLiteral("5,00%"));
  }
  // The session must be open before the module loads, and the module must be loaded before resolve
  // can find its export.
  host::ModuleHost host;
  host.openSession(hostOptions(parser));
  host.loadModule(&console);
  const char* exportName =
      kolvenhart ? "ex_impressao_duplicata_kolvenhart" : "ex_impressao_duplicata_drovalune";
  // A missing export resolves to null and is reported as an Error, which main turns into kRefused.
  const auto print = reinterpret_cast<ImpressaoDuplicataFn>(host.resolve(exportName));
  if (!print) throw Error(QStringLiteral("O módulo bancário não exporta %1.").arg(QLatin1String(exportName)));

  QSqlDatabase db = host.database();
  // Given keys are checked against the current company. For keys 5 and 9 with only 9 unknown, the
  // message ends with "9." and nothing is printed.
  if (keysGiven) {
    const QList<qint64> missing =
        kolvenhart ? host::notasAusentes(db, keys) : host::titulosAusentes(db, keys);
    if (!missing.isEmpty())
      throw Error((kolvenhart ? QStringLiteral("Nota(s) fiscal(is) não encontrada(s) na empresa atual: %1.")
                              : QStringLiteral("Título(s) a receber não encontrado(s) em aberto na empresa "
                                               "atual: %1."))
                      .arg(joined(missing)));
  } else {
    keys = kolvenhart ? host::notasComDuplicata(db) : host::titulosComDuplicata(db);
  }
  // An empty selection, given or default, is not a failure: the command informs and exits kOk.
  if (keys.isEmpty()) {
    console.information(QStringLiteral("Nenhuma duplicata a imprimir."));
    return kOk;
  }

  host::InvoiceScreen screen(db);
  const matrix::MatrixFormat matrixFormat = text ? matrix::MatrixFormat::Text : matrix::MatrixFormat::EscP;
  // Relative --out paths are made absolute against the current folder; without --out this stays
  // empty.
  const QString out = parser.isSet(QStringLiteral("out"))
                          ? QFileInfo(parser.value(QStringLiteral("out"))).absoluteFilePath()
                          : QString();
  matrix::MatrixPrinter printer(console);
  // For Kolvenhart the module does the writing from the screen's fields and the MatrixPrinter
  // stays unused. For Drovalune the printer is the screen's output device.
  if (kolvenhart) {
    screen.escolherNotas(keys);
    screen.Arquivo_Duplicata = out;
    screen.formatoArquivo = matrixFormat;
    screen.filaDuplicata = queue;
  } else {
    screen.escolherTitulos(keys);
    printer.title = QStringLiteral("Duplicata Drovalune");
    if (toQueue) {
      printer.setOutput(std::make_unique<matrix::QueueOutput>(queue));
    } else {
      // Without --out, text output goes to pastaSpool() + "/duplicatas_drovalune.txt" and escp
      // output to the same path ending in ".prn".
      const QString path = !out.isEmpty() ? out
                                          : matrix::pastaSpool() + QStringLiteral("/duplicatas_drovalune.") +
                                                (text ? QStringLiteral("txt") : QStringLiteral("prn"));
      printer.setOutput(std::make_unique<matrix::AppendingFileOutput>(path, matrixFormat));
    }
    screen.RDprint_Duplicata = &printer;
  }

  print(&screen);

  // The screen's list after the call is what counts as printed. If it is empty, no title was
  // marked, and the run exits kRefused with a warning.
  const QList<qint64> printed = screen.duplicatasImpressas;
  if (printed.isEmpty()) {
    console.warning(QStringLiteral("Nenhuma duplicata foi impressa: nenhum título foi marcado."));
    return kRefused;
  }
  // Kolvenhart's destination is read back from the screen after the call, shown as "QUEUE (file)"
  // when a queue was used; Drovalune's comes from the printer's output.
  const QString destination =
      kolvenhart ? (toQueue ? queue + QStringLiteral(" (") + screen.Arquivo_Duplicata + QStringLiteral(")")
                            : screen.Arquivo_Duplicata)
                 : printer.output()->destination();
  std::cout << printed.size() << " duplicata(s) " << (kolvenhart ? "Kolvenhart" : "Drovalune")
            << " impressa(s) em " << destination.toStdString() << ", títulos "
            << joined(printed).toStdString() << '\n';
  return kOk;
}

}  // namespace banking::cli
