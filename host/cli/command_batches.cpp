/*
 * Lists the electronic payment batches shown by the send screen, either the approved ones or, with
 * --sent, the sent ones, as a table, CSV or JSON. runBatches checks the options before opening any
 * session. It then opens a screen session, sets the screen's radio choice (0 for approved, 1 for
 * sent) and calls FormShow, which leaves the records in Q_Pagamento. One of three printers then
 * walks gridColumns over every record. The table and CSV printers use the screen's display text
 * through cell, while JSON uses jsonValue, which reads typed values from the query.
 */
#include <iostream>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "host/cli/cli.h"
#include "host/cli/output_format.h"
#include "host/common/module_host.h"
#include "platform/text/decimal.h"
#include "platform/ui/console_ui.h"
#include "remessa/payment_row.h"
#include "remessa/send_screen.h"

namespace banking::cli {

namespace {

using remessa::TF_Enviar_Pagamento_Banco;

// A batch's column as JSON: keys and codes as numbers, the total as an exact decimal, dates as YYYY-MM-DD.
QString jsonValue(const TF_Enviar_Pagamento_Banco& screen, int row, const QString& field) {
  // A null value becomes a bare JSON null before any per-field formatting, so a missing date or
  // total is never quoted or turned into an empty string.
  const QVariant v = screen.Q_Pagamento.value(row, field);
  if (v.isNull()) return QStringLiteral("null");
  if (field == QLatin1String("SEQUENCIAL_PAGAMENTO") || field == QLatin1String("CODIGO_BANCO"))
    return remessa::PaymentRow::variantText(v);
  // The total is rounded to two places and written unquoted, so JSON readers get a number rather
  // than display text.
  if (field == QLatin1String("VALOR_TOTAL")) return text::Decimal::fromVariant(v).rounded(2).toString();
  if (field == QLatin1String("DATA") || field == QLatin1String("DATA_PAGAMENTO"))
    return jsonString(remessa::PaymentRow::variantDate(v).toString(Qt::ISODate));
  return jsonString(v.toString());
}

void printTable(const TF_Enviar_Pagamento_Banco& screen) {
  const auto& columns = TF_Enviar_Pagamento_Banco::gridColumns();
  QList<QStringList> rows;
  QStringList header;
  for (const auto& c : columns) header << c.caption;
  rows << header;
  for (int row = 0; row < screen.Q_Pagamento.recordCount(); ++row) {
    QStringList cells;
    for (const auto& c : columns) cells << screen.cell(row, c.field);
    rows << cells;
  }
  // The first pass covers the header row and every data row, so each width is that of the longest
  // cell. For example, a "Banco" caption (5) over codes like "237" gives a width of 5.
  QList<int> widths(columns.size(), 0);
  for (const QStringList& r : rows)
    for (int i = 0; i < r.size(); ++i) widths[i] = std::max(widths[i], int(r[i].size()));
  for (const QStringList& r : rows) {
    QStringList padded;
    for (int i = 0; i < r.size(); ++i) {
      // Numbers line up on the right, texts on the left.
      const QString& field = columns[i].field;
      // Only the two key columns and the total are right-justified; every other column pads on the
      // right.
      const bool right = field == QLatin1String("SEQUENCIAL_PAGAMENTO") ||
                         field == QLatin1String("CODIGO_BANCO") || field == QLatin1String("VALOR_TOTAL");
      padded << (right ? r[i].rightJustified(widths[i]) : r[i].leftJustified(widths[i]));
    }
    // trimmed drops the padding left after the last left-justified column, so lines carry no
    // trailing spaces.
    std::cout << padded.join(QStringLiteral("  ")).trimmed().toStdString() << '\n';
  }
}

void printCsv(const TF_Enviar_Pagamento_Banco& screen) {
  const auto& columns = TF_Enviar_Pagamento_Banco::gridColumns();
  QStringList header;
  for (const auto& c : columns) header << csvField(c.caption);
  std::cout << header.join(u',').toStdString() << '\n';
  for (int row = 0; row < screen.Q_Pagamento.recordCount(); ++row) {
    QStringList cells;
    for (const auto& c : columns) cells << csvField(screen.cell(row, c.field));
    std::cout << cells.join(u',').toStdString() << '\n';
  }
}

void printJson(const TF_Enviar_Pagamento_Banco& screen) {
  const auto& columns = TF_Enviar_Pagamento_Banco::gridColumns();
  std::cout << "[";
  for (int row = 0; row < screen.Q_Pagamento.recordCount(); ++row) {
    QStringList members;
    for (const auto& c : columns)
      members << jsonString(c.field) + QStringLiteral(": ") + jsonValue(screen, row, c.field);
    // The first object starts on a new line with no comma, and later ones are preceded by ",\n ",
    // so the array never has a leading or trailing comma.
    std::cout << (row ? ",\n " : "\n ") << "{" << members.join(QStringLiteral(", ")).toStdString() << "}";
  }
  // With no records the output is "[]" on one line; otherwise the closing bracket goes on its own
  // line.
  std::cout << (screen.Q_Pagamento.recordCount() ? "\n]\n" : "]\n");
}

}  // namespace

// banking batches [--sent] [--format table|csv|json]: the electronic batches as the send screen lists them,
// the approved ones or, with --sent, the sent ones.
int runBatches(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parser.addOption(
      {QStringLiteral("sent"), QStringLiteral("List the sent batches instead of the approved ones.")});
  parser.addOption(
      {QStringLiteral("format"), QStringLiteral("table (default), csv or json."), QStringLiteral("FORMAT")});
  parse(parser, arguments);
  if (!parser.positionalArguments().isEmpty())
    throw UsageError(QStringLiteral("batches takes no arguments."));
  // With no --format the table is printed; any value other than the three names stops the run as a
  // usage error before a session is opened.
  const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format"))
                                                                : QStringLiteral("table");
  if (format != QLatin1String("table") && format != QLatin1String("csv") && format != QLatin1String("json"))
    throw UsageError(QStringLiteral("Unknown format %1 (table, csv or json).").arg(format));

  ui::ConsoleUi console;
  host::ModuleHost host;
  // A refused session ends the command with kRefused before the screen is built.
  if (!openScreenSession(host, parser, console)) return kRefused;
  TF_Enviar_Pagamento_Banco screen(frame::dataModule());
  // The choice is set before FormShow, so the listing FormShow loads follows --sent.
  screen.RadioGroup1ItemIndex = parser.isSet(QStringLiteral("sent")) ? 1 : 0;
  screen.FormShow();
  if (format == QLatin1String("csv"))
    printCsv(screen);
  else if (format == QLatin1String("json"))
    printJson(screen);
  else
    printTable(screen);
  return kOk;
}

}  // namespace banking::cli
