/*
 * Drives the check printing screen from the command line. list shows an account's pending check
 * batch, and print numbers and prints its checks, optionally followed by versos, copies, a report
 * of issued checks and receipts. runChecks dispatches on the subcommand, and both subcommands open
 * a screen session and then call openAccount. openAccount fills the bank, agency and account
 * fields in screen order, calls each field's exit handler, then loads the batch. YesConsole
 * answers every screen question yes. In print, RDprint1 gets a new output before each step that
 * prints.
 */
#include <QDir>
#include <iostream>
#include <memory>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "host/cli/cli.h"
#include "host/cli/output_format.h"
#include "host/common/module_host.h"
#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/queue_output.h"
#include "platform/report/report.h"
#include "platform/text/number_format.h"
#include "platform/ui/console_ui.h"
#include "printing/checks/check_screen.h"
#include "printing/checks/receipt_dialog.h"

namespace banking::cli {

namespace {

using printing::checks::LinhaLote;
using printing::checks::TF_Impressao_Cheque_Feldora;

// The console of a command run: the screen's questions are answered yes, since the command line asked for
// each output it wants.
class YesConsole : public ui::ConsoleUi {
 public:
  // The question is still shown, with the answer appended, so the console log records what was
  // confirmed.
  bool question(const QString& text) override {
    information(text + QStringLiteral(" Sim"));
    return true;
  }
};

qint64 numberOption(const QCommandLineParser& parser, const char* name) {
  bool ok = false;
  const qint64 n = parser.value(QString::fromLatin1(name)).trimmed().toLongLong(&ok);
  // Blanks are trimmed, and the value must be between 0 and ten nines; "-3", "x" or an 11-digit
  // value stops the run as a usage error.
  if (!ok || n < 0 || n > 9999999999LL)
    throw UsageError(QStringLiteral("--%1 must be a whole number from 0 on.").arg(QLatin1String(name)));
  return n;
}

// These options are shared by list and print, so both select an account the same way.
void addAccountOptions(QCommandLineParser& parser) {
  addHostOptions(parser);
  parser.addOption({QStringLiteral("bank"), QStringLiteral("Bank code."), QStringLiteral("B")});
  parser.addOption({QStringLiteral("agency"), QStringLiteral("Agency code (default: the bank's account)."),
                    QStringLiteral("A")});
  parser.addOption({QStringLiteral("account"),
                    QStringLiteral("Account number (default: the bank's account)."), QStringLiteral("N")});
}

// Opens the screen on the account of the options, as the bank, agency and account fields would; nullptr
// when a field was refused (the screen said why).
std::unique_ptr<TF_Impressao_Cheque_Feldora> openAccount(const QCommandLineParser& parser, ui::Ui& console) {
  // Bank is required. Agency and account must come as a pair; without them the screen uses the
  // bank's own account.
  if (!parser.isSet(QStringLiteral("bank"))) throw UsageError(QStringLiteral("checks needs --bank."));
  if (parser.isSet(QStringLiteral("agency")) != parser.isSet(QStringLiteral("account")))
    throw UsageError(QStringLiteral("--agency and --account go together."));
  auto screen = std::make_unique<TF_Impressao_Cheque_Feldora>(frame::dataModule(), console);
  // Each field is set and its exit handler is run right away, in bank, agency, account order, as
  // when leaving the fields on the screen. A false return means the screen refused the value, and
  // the function returns nullptr.
  screen->OmbrexSpinEdit1 = int(numberOption(parser, "bank"));
  if (!screen->OmbrexSpinEdit1Exit()) return nullptr;
  if (parser.isSet(QStringLiteral("agency"))) {
    screen->Edit1 = parser.value(QStringLiteral("agency"));
    if (!screen->Edit1Exit()) return nullptr;
    screen->OmbrexSpinEdit2 = parser.value(QStringLiteral("account"));
    // The field later read as the first proposed check number is zeroed before the account's exit
    // handler runs.
    screen->OmbrexSpinEdit3 = 0;
    if (!screen->OmbrexSpinEdit2Exit()) return nullptr;
  }
  // Passing the handlers is not enough: a zero seq_conta means no account was resolved, and that
  // is an error, not a refusal.
  if (screen->seq_conta == 0) throw Error(QStringLiteral("Conta Inexistente !"));
  // The batch is loaded only after every field is settled, so lote() reflects the chosen account.
  screen->b_executaClick();
  return screen;
}

QString valor(const text::Decimal& v) {
  // Amounts are shown with two decimals and digit grouping, following the pattern.
  return text::FormatFloat(QStringLiteral("###,###,##0.00"), v);
}

int runList(const QStringList& arguments) {
  QCommandLineParser parser;
  addAccountOptions(parser);
  parser.addOption(
      {QStringLiteral("format"), QStringLiteral("table (default), csv or json."), QStringLiteral("F")});
  parse(parser, arguments);
  const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format"))
                                                                : QStringLiteral("table");
  if (format != QLatin1String("table") && format != QLatin1String("csv") && format != QLatin1String("json"))
    throw UsageError(QStringLiteral("--format must be table, csv or json."));

  YesConsole console;
  host::ModuleHost host;
  if (!openScreenSession(host, parser, console)) return kRefused;
  const auto screen = openAccount(parser, console);
  if (!screen) return kRefused;
  const QList<LinhaLote> lote = screen->lote();
  const qint64 first = screen->OmbrexSpinEdit3;
  // The proposed range counts at least one check. For example, first 501 with 3 checks ends at
  // 503, and an empty batch gives last equal to first.
  const qint64 last = first + qMax<qint64>(lote.size(), 1) - 1;
  // The JSON is written by hand: keys and movements are unquoted numbers, texts go through
  // jsonString, and amounts are rounded to two places.
  if (format == QLatin1String("json")) {
    std::cout << "{\"bank\":" << screen->OmbrexSpinEdit1
              << ",\"agency\":" << jsonString(screen->Edit1).toStdString()
              << ",\"account\":" << jsonString(screen->OmbrexSpinEdit2).toStdString()
              << ",\"first_number\":" << first << ",\"last_number\":" << last << ",\"checks\":[";
    for (qsizetype i = 0; i < lote.size(); ++i) {
      std::cout << (i ? "," : "") << "{\"movement\":" << lote[i].movimento
                << ",\"document\":" << jsonString(lote[i].documento).toStdString()
                << ",\"payee\":" << jsonString(lote[i].nominal).toStdString()
                << ",\"amount\":" << lote[i].valor.rounded(2).toString().toStdString() << "}";
    }
    std::cout << "],\"total\":" << screen->valorTotal().rounded(2).toString().toStdString() << "}\n";
    return kOk;
  }
  // The CSV header is fixed text; documents and payees go through csvField so that commas or
  // quotes in them are escaped.
  if (format == QLatin1String("csv")) {
    std::cout << "Movimento,Documento,Nominal,Valor\n";
    for (const LinhaLote& l : lote) {
      std::cout << l.movimento << ',' << csvField(l.documento).toStdString() << ','
                << csvField(l.nominal).toStdString() << ',' << l.valor.rounded(2).toString().toStdString()
                << '\n';
    }
    return kOk;
  }
  // The table starts with a header naming the bank, agency and account, then prints one
  // fixed-width line per check.
  std::cout << "Banco " << screen->OmbrexSpinEdit1 << " " << screen->Edit2.toStdString() << ", agência "
            << screen->Edit1.toStdString() << ", conta " << screen->OmbrexSpinEdit2.toStdString() << '\n';
  for (const LinhaLote& l : lote) {
    std::cout << QString::number(l.movimento).rightJustified(9).toStdString() << "  "
              << l.documento.leftJustified(10).toStdString() << "  "
              << l.nominal.leftJustified(40).toStdString() << "  "
              << valor(l.valor).rightJustified(16).toStdString() << '\n';
  }
  std::cout << "Valor Total: " << valor(screen->valorTotal()).toStdString() << '\n'
            << "Numeração proposta: " << first << " a " << last << '\n';
  return kOk;
}

int runPrint(const QStringList& arguments) {
  QCommandLineParser parser;
  addAccountOptions(parser);
  parser.addOption(
      {QStringLiteral("first-number"), QStringLiteral("First check number."), QStringLiteral("N")});
  parser.addOption(
      {QStringLiteral("last-number"), QStringLiteral("Last check number."), QStringLiteral("M")});
  parser.addOption({QStringLiteral("payee"), QStringLiteral("New payee of a movement's check."),
                    QStringLiteral("MOVEMENT=NAME")});
  parser.addOption({QStringLiteral("exclude"), QStringLiteral("Movements taken out of the batch."),
                    QStringLiteral("MOVEMENT,...")});
  parser.addOption({QStringLiteral("out"),
                    QStringLiteral("File the faces go to (default ./cheques.prn or .txt)."),
                    QStringLiteral("FILE")});
  parser.addOption(
      {QStringLiteral("format"), QStringLiteral("escp (default) or text."), QStringLiteral("FORMAT")});
  parser.addOption({QStringLiteral("printer"), QStringLiteral("CUPS queue of the faces, versos and copies."),
                    QStringLiteral("QUEUE")});
  parser.addOption(
      {QStringLiteral("verso"), QStringLiteral("File the versos go to."), QStringLiteral("FILE")});
  parser.addOption(
      {QStringLiteral("copy"), QStringLiteral("File the text copies go to."), QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("copy-number"), QStringLiteral("Number of the first copy (default 1)."),
                    QStringLiteral("N")});
  parser.addOption({QStringLiteral("issued-report"), QStringLiteral("PDF file of the list of issued checks."),
                    QStringLiteral("FILE.pdf")});
  parser.addOption({QStringLiteral("receipts"),
                    QStringLiteral("PDF file of the receipts of the printed checks."),
                    QStringLiteral("FILE.pdf")});
  parse(parser, arguments);
  const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format"))
                                                                : QStringLiteral("escp");
  if (format != QLatin1String("escp") && format != QLatin1String("text"))
    throw UsageError(QStringLiteral("--format must be escp or text."));
  const bool toQueue = parser.isSet(QStringLiteral("printer"));
  const QString queue = parser.value(QStringLiteral("printer"));
  if (toQueue && !matrix::QueueOutput::validQueueName(queue))
    throw UsageError(QStringLiteral("--printer: \"%1\" is not a printer queue name.").arg(queue));
  if (toQueue && parser.isSet(QStringLiteral("out")))
    throw UsageError(QStringLiteral("--printer and --out exclude each other."));
  if (toQueue && format != QLatin1String("escp"))
    throw UsageError(QStringLiteral("--printer sends ESC/P bytes; --format text goes to a file only."));
  QList<std::pair<qint64, QString>> payees;
  // --payee can repeat. Each value is split at its first '=', so a name may itself contain '='.
  // For example, "42=X" sets movement 42's payee to "X".
  for (const QString& p : parser.values(QStringLiteral("payee"))) {
    const qsizetype eq = p.indexOf(u'=');
    bool ok = false;
    const qint64 movement = p.left(eq).trimmed().toLongLong(&ok);
    // eq is -1 when '=' is missing and 0 when the movement part is empty; both are refused, as is
    // a non-numeric movement.
    if (eq <= 0 || !ok) throw UsageError(QStringLiteral("--payee must be MOVEMENT=NAME."));
    payees.append({movement, p.mid(eq + 1)});
  }
  QList<qint64> excluded;
  if (parser.isSet(QStringLiteral("exclude"))) {
    // Every comma-separated item must be a number, so an empty item, as in "5,,6", is refused.
    for (const QString& k : parser.value(QStringLiteral("exclude")).split(u',')) {
      bool ok = false;
      excluded << k.trimmed().toLongLong(&ok);
      if (!ok) throw UsageError(QStringLiteral("--exclude takes movement keys separated by commas."));
    }
  }

  YesConsole console;
  host::ModuleHost host;
  if (!openScreenSession(host, parser, console)) return kRefused;
  const auto screen = openAccount(parser, console);
  if (!screen) return kRefused;
  // The batch's movements are captured before any change, so both the payee and the exclusion
  // checks see the original batch.
  QList<qint64> inBatch;
  for (const LinhaLote& l : screen->lote()) inBatch << l.movimento;
  for (const auto& [movement, name] : payees) {
    if (!inBatch.contains(movement))
      throw Error(QStringLiteral("O movimento %1 não está no lote desta conta.").arg(movement));
    // A payee change the screen refuses ends the run with kRefused; changes made before it remain
    // on the screen.
    if (!screen->alterarNominal(movement, name)) return kRefused;
  }
  for (qint64 movement : excluded) {
    if (!inBatch.contains(movement))
      throw Error(QStringLiteral("O movimento %1 não está no lote desta conta.").arg(movement));
    screen->excluir(movement);
  }
  // If exclusions leave nothing to print, the run returns kRefused before any output is created.
  if (screen->lote().isEmpty()) {
    console.information(QStringLiteral("Nenhum cheque a imprimir nesta conta."));
    return kRefused;
  }
  // The number options replace the screen's proposed numbers only when they are given.
  if (parser.isSet(QStringLiteral("first-number")))
    screen->OmbrexSpinEdit3 = numberOption(parser, "first-number");
  if (parser.isSet(QStringLiteral("last-number")))
    screen->OmbrexSpinEdit4 = numberOption(parser, "last-number");

  const matrix::MatrixFormat matrixFormat =
      format == QLatin1String("text") ? matrix::MatrixFormat::Text : matrix::MatrixFormat::EscP;
  // Each call builds a new output: the queue when --printer is set, otherwise a file in the chosen
  // format, resolved against the working directory.
  auto outputTo = [&](const QString& path) -> std::unique_ptr<matrix::MatrixOutput> {
    if (toQueue) return std::make_unique<matrix::QueueOutput>(queue);
    return std::make_unique<matrix::FileOutput>(QDir::current().absoluteFilePath(path), matrixFormat);
  };
  const QString facesPath =
      parser.isSet(QStringLiteral("out"))
          ? parser.value(QStringLiteral("out"))
          : (format == QLatin1String("text") ? QStringLiteral("cheques.txt") : QStringLiteral("cheques.prn"));
  screen->RDprint1.setOutput(outputTo(facesPath));
  // When the screen reports the print as not done, the run stops before versos, copies or reports.
  if (!screen->B_PrintClick()) {
    console.warning(QStringLiteral("Impressão não concluída: nenhum cheque foi numerado."));
    return kRefused;
  }
  const QList<printing::checks::ChequeImpresso>& printed = screen->impressos;
  std::cout << printed.size() << " cheque(s) impresso(s) em "
            << screen->RDprint1.output()->destination().toStdString() << ", números "
            << printed.first().numero << " a " << printed.last().numero << '\n';

  if (parser.isSet(QStringLiteral("verso"))) {
    // Versos go to the same queue, or to the --verso file, through the same printer component.
    screen->RDprint1.setOutput(outputTo(parser.value(QStringLiteral("verso"))));
    if (!screen->Impressao_Verso()) return kRefused;
    std::cout << "Versos impressos em " << screen->RDprint1.output()->destination().toStdString() << '\n';
  }
  if (parser.isSet(QStringLiteral("copy"))) {
    screen->arquivoCopia = QDir::current().absoluteFilePath(parser.value(QStringLiteral("copy")));
    screen->filaCopia = toQueue ? queue : QString();
    // The screen's prompt for the first copy number is answered in advance with --copy-number, or
    // "1" when it is not given.
    console.presetInput(parser.isSet(QStringLiteral("copy-number"))
                            ? QString::number(numberOption(parser, "copy-number"))
                            : QStringLiteral("1"));
    if (!screen->SpeedButton1Click()) return kRefused;
  }
  if (parser.isSet(QStringLiteral("issued-report"))) {
    const QString path = QDir::current().absoluteFilePath(parser.value(QStringLiteral("issued-report")));
    // Every report the screen saves during this step goes to the fixed path, whatever report is
    // passed.
    console.setReportPath([path](report::Report&) { return path; });
    screen->b_relacaoClick();
    std::cout << "Relação de cheques emitidos gravada em " << path.toStdString() << '\n';
  }
  if (parser.isSet(QStringLiteral("receipts"))) {
    const QString path = QDir::current().absoluteFilePath(parser.value(QStringLiteral("receipts")));
    console.setReportPath([path](report::Report&) { return path; });
    // Receipts cover only the movements whose checks were printed in this run, not the whole
    // batch.
    QList<qint64> movements;
    for (const printing::checks::ChequeImpresso& c : printed) movements << c.movimento;
    printing::checks::TF_Relatorio_Recibo receipts(frame::dataModule(), console, screen->seq_conta,
                                                   movements);
    receipts.FormShow();
    receipts.VisualizaClick();
    // The count the dialog leaves shows whether any receipt was written; zero only prints a
    // notice.
    if (receipts.recibosEmitidos == 0)
      std::cout << "Nenhum recibo a emitir para os cheques impressos.\n";
    else
      std::cout << receipts.recibosEmitidos << " recibo(s) gravado(s) em " << path.toStdString() << '\n';
  }
  return kOk;
}

}  // namespace

// banking checks list|print ...: one run of the check screen per command.
int runChecks(const QStringList& arguments) {
  // arguments[0] is the command name and arguments[1] the subcommand. Both are joined into the
  // first element of rest, so "checks print --bank 1" is parsed as "checks print" followed by
  // "--bank 1".
  if (arguments.size() < 2) throw UsageError(QStringLiteral("checks needs list or print."));
  QStringList rest = arguments.mid(1);
  rest[0] = arguments[0] + QLatin1Char(' ') + rest[0];
  if (arguments[1] == QLatin1String("list")) return runList(rest);
  if (arguments[1] == QLatin1String("print")) return runPrint(rest);
  throw UsageError(QStringLiteral("checks needs list or print."));
}

}  // namespace banking::cli
