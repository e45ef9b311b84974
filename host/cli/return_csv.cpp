#include "host/cli/return_csv.h"

#include <QByteArray>
#include <QLatin1String>
#include <array>
#include <string>

namespace banking::cli {

namespace {

using host::MemoryReturnGrid;
using host::ReturnGridColumn;

constexpr std::size_t kFlushAt = 1 << 16;

void appendNumber(std::string& out, qint64 units, bool amount) {
  // Unsigned, so that the most negative value has a magnitude too.
  const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
  if (units < 0) out += '-';
  char whole[24];
  int n = 0;
  for (quint64 w = magnitude / text::Decimal::kScale; n == 0 || w != 0; w /= 10)
    whole[n++] = char('0' + w % 10);
  while (n > 0) out += whole[--n];
  quint64 f = magnitude % text::Decimal::kScale;
  if (f == 0) {  // most numbers: codes, accounts, whole amounts
    if (amount) out += ".00";
    return;
  }
  std::array<char, text::Decimal::kDecimals> fraction{};
  for (int i = int(fraction.size()) - 1; i >= 0; --i, f /= 10) fraction[std::size_t(i)] = char('0' + f % 10);
  int kept = int(fraction.size());
  const int minimum = amount ? 2 : 0;
  while (kept > minimum && fraction[std::size_t(kept - 1)] == '0') --kept;
  if (kept > 0) {
    out += '.';
    out.append(fraction.data(), kept);
  }
}

void appendTwoDigits(std::string& out, int n) {
  out += char('0' + n / 10);
  out += char('0' + n % 10);
}

void appendDate(std::string& out, const QDate& date) {
  int year = 0;
  int month = 0;
  int day = 0;
  date.getDate(&year, &month, &day);  // one conversion from the Julian day, not three
  if (year < 0 || year > 9999) {
    out += std::to_string(year);
  } else {
    appendTwoDigits(out, year / 100);
    appendTwoDigits(out, year % 100);
  }
  out += '-';
  appendTwoDigits(out, month);
  out += '-';
  appendTwoDigits(out, day);
}

void appendText(std::string& out, QStringView text) {
  // Nearly every cell is plain ASCII with nothing to quote: it is written in place, one byte per character,
  // in the same pass that looks for anything else; a cell that has something else is written again.
  const std::size_t at = out.size();
  out.resize(at + std::size_t(text.size()));
  char* byte = out.data() + at;
  char16_t seen = 0;
  bool quoted = false;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    seen |= u;
    quoted |= u == u',' || u == u'"' || u == u'\n' || u == u'\r';
    *byte++ = char(u);
  }
  if (seen < 0x80 && !quoted) return;
  out.resize(at);
  if (quoted) out += '"';
  for (char c : text.toUtf8()) {
    if (c == '"') out += '"';
    out += c;
  }
  if (quoted) out += '"';
}

}  // namespace

void writeReturnCsv(std::ostream& out, const MemoryReturnGrid& grid) {
  const int columns = MemoryReturnGrid::columnCount();
  std::array<bool, host::kReturnGridColumns.size()> amount{};
  // A text of the standard library: appending a character is inline, and a row appends many.
  std::string buffer;
  buffer.reserve(kFlushAt + 4096);
  for (int c = 0; c < columns; ++c) {
    const char* name = MemoryReturnGrid::columnInfo(c).name;
    amount[std::size_t(c)] = QLatin1String(name).startsWith(QLatin1String("VALOR_"));
    if (c > 0) buffer += ',';
    buffer += name;
  }
  buffer += '\n';
  for (int r = 0; r < grid.recordCount(); ++r) {
    const MemoryReturnGrid::Cells row = grid.cells(r);
    for (int c = 0; c < columns; ++c) {
      if (c > 0) buffer += ',';
      if (row.isNull(c)) continue;
      switch (MemoryReturnGrid::columnInfo(c).kind) {
        case ReturnGridColumn::Number:
          appendNumber(buffer, row.units(c), amount[std::size_t(c)]);
          break;
        case ReturnGridColumn::Text:
          appendText(buffer, row.text(c));
          break;
        case ReturnGridColumn::Date:
          appendDate(buffer, QDate::fromJulianDay(row.julianDay(c)));
          break;
      }
    }
    buffer += '\n';
    if (buffer.size() >= kFlushAt) {
      out.write(buffer.data(), std::streamsize(buffer.size()));
      buffer.clear();  // keeps its room
    }
  }
  out.write(buffer.data(), std::streamsize(buffer.size()));
  out.flush();
}

}  // namespace banking::cli
