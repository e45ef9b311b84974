/*
 * Checks writeReturnCsv against a line worked out by hand. The output is a header of the names in
 * kReturnGridColumns, then one comma-separated line per grid row. The grid is built in memory in
 * the order the code needs: open, delete the placeholder row, then append, set cells and post for
 * each row.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/cli/return_csv.h"

namespace banking {
namespace {

using host::MemoryReturnGrid;

// Every kind of cell the CSV writes, worked out by hand: a quoted text with a doubled quote and a letter
// outside ASCII, a line end inside a text, negative and fractional numbers, amounts keeping two decimals,
// dates, and a row of empty cells.
TEST(ReturnCsv, WritesEveryKindOfCell) {
  MemoryReturnGrid grid;
  grid.open();
  grid.first();
  grid.deleteRow();  // the design's placeholder row
  grid.append();
  // Numbers are given in millionths: fromUnits(1'000'000) is 1, so 756'000'000 writes 756 and -1
  // writes -0.000001.
  const auto number = [&grid](const char* column, qint64 units) {
    grid.setNumber(grid.column(QLatin1String(column)), text::Decimal::fromUnits(units));
  };
  const auto text = [&grid](const char* column, const QString& value) {
    grid.setText(grid.column(QLatin1String(column)), value);
  };
  number("ID", 1'000'000);
  text("SITUACAO", QStringLiteral("OK"));
  text("FORNECEDOR", QStringLiteral("SÃO \"X\", 1"));
  number("BANCO", 756'000'000);
  // -1'234'567'800 units is -1234.5678; plain numbers drop trailing zeros, as 0.5 below shows.
  number("VALOR_DOCUMENTO", -1'234'567'800);
  // 5'000'000 units is 5, written with two decimals as 5.00.
  number("VALOR_PAGAMENTO", 5'000'000);
  number("TIPO_DOCUMENTO", 500'000);
  number("FORMA_PAGAMENTO", 0);
  grid.setDate(grid.column(QStringLiteral("DATA_VENCIMENTO")), QDate(2026, 12, 21));
  // Year 999 is padded to four digits, 0999-01-02.
  grid.setDate(grid.column(QStringLiteral("DATA_PAGAMENTO")), QDate(999, 1, 2));
  // A line end forces quoting, and the newline stays inside the quotes.
  text("IR1", QStringLiteral("l1\nl2"));
  text("NUMERO_TITULO", QStringLiteral("AÇÃO"));  // not ASCII, nothing to quote
  text("TIPO", QStringLiteral("D"));
  number("CODIGO_BANCO", -1);
  grid.post();
  // A row posted with no values writes only separators.
  grid.append();
  grid.post();

  std::ostringstream out;
  cli::writeReturnCsv(out, grid);

  QStringList header;
  for (const host::ReturnGridColumn& c : host::kReturnGridColumns) header << QLatin1String(c.name);
  const QStringList first{QStringLiteral("1"),
                          QStringLiteral("OK"),
                          QString(),
                          QStringLiteral("\"SÃO \"\"X\"\", 1\""),
                          QStringLiteral("756"),
                          QString(),
                          QString(),
                          QString(),
                          QString(),
                          QString(),
                          QString(),
                          QStringLiteral("-1234.5678"),
                          QStringLiteral("5.00"),
                          QStringLiteral("0.5"),
                          QStringLiteral("0"),
                          QStringLiteral("2026-12-21"),
                          QStringLiteral("0999-01-02"),
                          QStringLiteral("\"l1\nl2\""),
                          QString(),
                          QString(),
                          QString(),
                          QString(),
                          QStringLiteral("AÇÃO"),
                          QStringLiteral("D"),
                          QStringLiteral("-0.000001"),
                          QString(),
                          QString(),
                          QString()};
  // Keeps the hand-written list the same length as the column table.
  ASSERT_EQ(first.size(), header.size());
  // One comma fewer than columns: 28 columns give 27 commas.
  const QString empty(int(header.size()) - 1, u',');
  EXPECT_EQ(QString::fromStdString(out.str()),
            header.join(u',') + u'\n' + first.join(u',') + u'\n' + empty + u'\n');
}

}  // namespace
}  // namespace banking
