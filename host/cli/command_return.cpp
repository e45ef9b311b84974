#include <QFileInfo>
#include <iostream>

#include "host/cli/cli.h"
#include "host/cli/output_format.h"
#include "host/cli/return_csv.h"
#include "host/common/module_host.h"
#include "host/screens/return_screen.h"
#include "platform/ui/console_ui.h"

namespace banking::cli {

namespace {

enum class Format { Table, Csv, Json };

// The console, noting whether the module had to show its error form (the read ended early).
class ReturnConsole final : public ui::ConsoleUi {
 public:
  void errorForm(const QString& message, const QString& technicalMessage) override {
    failed = true;
    ConsoleUi::errorForm(message, technicalMessage);
  }
  bool failed = false;
};

bool isAmount(int column) {
  return QLatin1String(host::MemoryReturnGrid::columnInfo(column).name).startsWith(QLatin1String("VALOR_"));
}

// A number as plain text: amounts with two decimals, other numbers without trailing zeros.
QString numberText(text::Decimal value, bool amount) {
  QString s = value.toString();  // at least two decimals
  if (amount) {
    const qsizetype point = s.indexOf(u'.');
    while (s.size() > point + 3 && s.endsWith(u'0')) s.chop(1);
    return s;
  }
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

enum class DateStyle { Iso, Brazilian };

// A date as yyyy-MM-dd or dd/MM/yyyy, written directly: the exports write one or two per grid row.
QString dateText(const QDate& date, DateStyle style) {
  const auto two = [](int n) { return QString(QChar(u'0' + n / 10)) + QChar(u'0' + n % 10); };
  const QString year = QString::number(date.year()).rightJustified(4, u'0');
  return style == DateStyle::Iso ? year + u'-' + two(date.month()) + u'-' + two(date.day())
                                 : two(date.day()) + u'/' + two(date.month()) + u'/' + year;
}

// A cell as text; dates in the given style. Empty cells give an empty text.
QString cellText(const host::MemoryReturnGrid& grid, int row, int column, DateStyle dateStyle) {
  if (grid.isNull(row, column)) return QString();
  switch (host::MemoryReturnGrid::columnInfo(column).kind) {
    case host::ReturnGridColumn::Number:
      return numberText(*grid.number(row, column), isAmount(column));
    case host::ReturnGridColumn::Text:
      return grid.text(row, column);
    case host::ReturnGridColumn::Date:
      return dateText(grid.date(row, column), dateStyle);
  }
  return QString();
}

void printTable(const host::MemoryReturnGrid& grid) {
  const int columns = host::MemoryReturnGrid::columnCount();
  QList<QStringList> lines;
  QStringList header;
  for (int c = 0; c < columns; ++c) header << QLatin1String(host::MemoryReturnGrid::columnInfo(c).name);
  lines << header;
  for (int r = 0; r < grid.recordCount(); ++r) {
    QStringList line;
    for (int c = 0; c < columns; ++c) line << cellText(grid, r, c, DateStyle::Brazilian);
    lines << line;
  }
  QList<qsizetype> widths(columns, 0);
  for (const QStringList& line : lines)
    for (int c = 0; c < columns; ++c) widths[c] = std::max(widths[c], line[c].size());
  for (const QStringList& line : lines) {
    QString out;
    for (int c = 0; c < columns; ++c) {
      const bool right = host::MemoryReturnGrid::columnInfo(c).kind == host::ReturnGridColumn::Number;
      out += right ? line[c].rightJustified(widths[c]) : line[c].leftJustified(widths[c]);
      if (c + 1 < columns) out += QStringLiteral("  ");
    }
    while (out.endsWith(u' ')) out.chop(1);
    std::cout << out.toStdString() << '\n';
  }
}

void printJson(const host::MemoryReturnGrid& grid) {
  const int columns = host::MemoryReturnGrid::columnCount();
  std::cout << "[";
  for (int r = 0; r < grid.recordCount(); ++r) {
    QString object = r == 0 ? QStringLiteral("\n  {") : QStringLiteral(",\n  {");
    for (int c = 0; c < columns; ++c) {
      const QString value = cellText(grid, r, c, DateStyle::Iso);
      const bool number = host::MemoryReturnGrid::columnInfo(c).kind == host::ReturnGridColumn::Number;
      object += (c == 0 ? QString() : QStringLiteral(", ")) +
                jsonString(QLatin1String(host::MemoryReturnGrid::columnInfo(c).name)) + QStringLiteral(": ") +
                (value.isEmpty() ? QStringLiteral("null")
                 : number        ? value
                                 : jsonString(value));
    }
    std::cout << (object + u'}').toStdString();
  }
  std::cout << (grid.recordCount() > 0 ? "\n]\n" : "]\n");
}

// The distinct occurrence codes of the grid, in the order they first appear, with their descriptions.
QStringList occurrenceLegend(host::TF_Processar_Retorno& screen) {
  QStringList codes;
  host::MemoryReturnGrid& grid = screen.grid();
  for (int r = 0; r < grid.recordCount(); ++r)
    for (const char* column : {"IR1", "IR2", "IR3", "IR4", "IR5"}) {
      const QString code = grid.value(r, QLatin1String(column)).toString();
      if (!code.isEmpty() && !codes.contains(code)) codes << code;
    }
  QStringList legend;
  for (const QString& code : codes) {
    const QString description = screen.DescricaoOcorrencia(code);
    legend << QStringLiteral("  ") + code + QStringLiteral(" - ") +
                  (description.isEmpty() ? QStringLiteral("ocorrência não cadastrada para o banco")
                                         : description);
  }
  return legend;
}

}  // namespace

// banking return FILE --bank CODE [--format table|csv|json]: reads a return file through the bank's reader,
// the way the ERP's return screen does, and prints the grid, the kind of file read, the confirmation kind and
// the state of the processing button. With csv and json, standard output holds only the grid and the rest
// goes to standard error.
int runReturn(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parser.addOption({QStringLiteral("bank"), QStringLiteral("Code of the bank whose reader reads the file."),
                    QStringLiteral("CODE")});
  parser.addOption(
      {QStringLiteral("format"), QStringLiteral("table (default), csv or json."), QStringLiteral("FORMAT")});
  parse(parser, arguments);
  if (parser.positionalArguments().size() != 1)
    throw UsageError(QStringLiteral("return takes one return file: banking return FILE --bank CODE"));
  bool ok = false;
  const qint64 bank = parser.value(QStringLiteral("bank")).toLongLong(&ok);
  if (!parser.isSet(QStringLiteral("bank")) || !ok || bank <= 0)
    throw UsageError(QStringLiteral("return needs --bank with the code of the bank (a whole number)."));
  const QString formatName = parser.value(QStringLiteral("format"));
  Format format = Format::Table;
  if (formatName == QLatin1String("csv"))
    format = Format::Csv;
  else if (formatName == QLatin1String("json"))
    format = Format::Json;
  else if (!formatName.isEmpty() && formatName != QLatin1String("table"))
    throw UsageError(QStringLiteral("--format must be table, csv or json."));

  ReturnConsole console;
  host::ModuleHost host;
  host.openSession(hostOptions(parser));
  host.loadModule(&console);

  host::TF_Processar_Retorno screen(host.database(), console,
                                    [&host](const char* name) { return host.resolve(name); });
  screen.codigoBanco = bank;
  screen.Edit_Arquivo = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
  if (!screen.b_lerClick()) return kRefused;

  switch (format) {
    case Format::Table:
      printTable(screen.grid());
      break;
    case Format::Csv:
      writeReturnCsv(std::cout, screen.grid());
      break;
    case Format::Json:
      printJson(screen.grid());
      break;
  }
  std::ostream& summary = format == Format::Table ? std::cout : std::cerr;
  if (format == Format::Table) {
    const QStringList legend = occurrenceLegend(screen);
    if (!legend.isEmpty()) summary << "\nOcorrências:\n" << legend.join(u'\n').toStdString() << '\n';
    summary << '\n';
  }
  summary << "Linhas:              " << screen.grid().recordCount() << '\n'
          << "Tipo de arquivo:     " << screen.fileKindCaption().toStdString() << '\n'
          << "Tipo de confirmação: " << screen.confirmationKind()
          << (screen.confirmationKind() == 1 ? " (confirmação de agendamento)"
                                             : " (confirmação de pagamento)")
          << '\n'
          << "Processa Retorno:    " << (screen.processButtonEnabled() ? "habilitado" : "desabilitado")
          << '\n';
  // Lines under the bank's security analysis have no verdict and must not be paid again unseen.
  const QString analise = screen.AvisoAnaliseSeguranca();
  if (!analise.isEmpty()) summary << '\n' << analise.toStdString() << '\n';
  if (console.failed)
    summary << "A leitura do arquivo terminou com erro; as linhas acima são as lidas até ele.\n";
  return console.failed ? kRefused : kOk;
}

}  // namespace banking::cli
