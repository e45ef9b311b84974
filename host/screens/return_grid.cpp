/*
 * Keeps the return grid's rows in memory in packed form. A row is first built in an Editing buffer
 * through append, the typed setters and post; pack then turns it into a fixed-size Row, with
 * numbers and dates as 64-bit values, null columns as bits of one mask, and the row's texts copied
 * end to end into shared character blocks. Rows sit in chunks of kChunkRows, so row i lives in
 * chunk i / kChunkRows at position i % kChunkRows. slot_, built once in the constructor, maps each
 * column to its index among the columns of its kind, and both pack and the readers depend on it.
 */
#include "host/screens/return_grid.h"

#include "platform/error.h"

namespace banking::host {

namespace {

// Counts the columns of one kind at compile time, so the constructor can check the table against
// the array sizes kNumbers, kTexts and kDates.
constexpr int countOf(ReturnGridColumn::Kind kind) {
  int n = 0;
  for (const ReturnGridColumn& c : kReturnGridColumns) n += c.kind == kind ? 1 : 0;
  return n;
}

}  // namespace

MemoryReturnGrid::MemoryReturnGrid() {
  // A column added to the table without growing the matching Row and Editing arrays fails the
  // build here rather than indexing past an array.
  static_assert(countOf(ReturnGridColumn::Number) == kNumbers);
  static_assert(countOf(ReturnGridColumn::Text) == kTexts);
  static_assert(countOf(ReturnGridColumn::Date) == kDates);
  // Each column owns one bit of the 32-bit nulls mask, so the table cannot hold more than 32
  // columns.
  static_assert(kReturnGridColumns.size() <= 32, "one null bit per column");
  // One counter per kind, indexed by Kind's values 0 to 2; e.g. ID gets number slot 0, SITUACAO
  // text slot 0, CGC text slot 1 and BANCO number slot 1.
  int next[3] = {0, 0, 0};
  for (std::size_t i = 0; i < kReturnGridColumns.size(); ++i) slot_[i] = next[kReturnGridColumns[i].kind]++;
}

// The search is linear and ignores case, so "ir1" finds IR1; an unknown name raises Error instead
// of returning -1.
int MemoryReturnGrid::column(const QString& name) const {
  for (int i = 0; i < columnCount(); ++i)
    if (name.compare(QLatin1String(kReturnGridColumns[std::size_t(i)].name), Qt::CaseInsensitive) == 0)
      return i;
  throw Error(QStringLiteral("A grade de retorno não tem a coluna %1.").arg(name));
}

// Drops every row, every text block, any pending insertion and the current row; slot_ stays, since
// it depends only on the table.
void MemoryReturnGrid::close() {
  chunks_.clear();
  rowCount_ = 0;
  texts_.clear();
  textsUsed_ = 0;
  editing_.reset();
  current_ = -1;
  open_ = false;
}

void MemoryReturnGrid::open() {
  close();
  // The design's placeholder row: zeros, blank texts as wide as their columns, no dates.
  Editing placeholder;
  for (std::size_t i = 0; i < kReturnGridColumns.size(); ++i) {
    const ReturnGridColumn& c = kReturnGridColumns[i];
    // Number slots get a zero Decimal rather than staying empty, so they are not null; dates stay
    // invalid QDates, which pack marks null.
    if (c.kind == ReturnGridColumn::Number) placeholder.numbers[std::size_t(slot_[i])] = text::Decimal();
    // E.g. 26 spaces for SITUACAO and 51 for CAMPO_TOTAL; spaces are not empty, so these texts are
    // not null.
    if (c.kind == ReturnGridColumn::Text) placeholder.texts[std::size_t(slot_[i])] = QString(c.width, u' ');
  }
  pushBack(pack(placeholder));
  open_ = true;
  // The placeholder is the only row and the current one.
  current_ = 0;
}

void MemoryReturnGrid::deleteRow() {
  if (current_ < 0 || current_ >= recordCount())
    throw Error(QStringLiteral("A grade de retorno não tem registro atual."));
  // The rows behind it move up one (the readers delete only the placeholder, the first of one row).
  for (int i = current_; i + 1 < rowCount_; ++i) at(i) = at(i + 1);
  // Deleting the last row moves the current row to the new last one; deleting the only row leaves
  // the count at 0 and current_ at -1.
  --rowCount_;
  if (current_ >= recordCount()) current_ = recordCount() - 1;
}

void MemoryReturnGrid::pushBack(const Row& r) {
  // A chunk is added only when all chunks are full: with 4096 rows a chunk, rows 0 to 4095 fill
  // the first and row 4096 allocates the second. Existing chunks never move.
  if (rowCount_ == int(chunks_.size()) * kChunkRows)
    chunks_.push_back(std::make_unique<Row[]>(std::size_t(kChunkRows)));
  at(rowCount_++) = r;
}

void MemoryReturnGrid::setRecNo(int row) {
  if (row < 0 || row >= recordCount()) throw Error(QStringLiteral("Registro %1 inexistente.").arg(row));
  current_ = row;
}

void MemoryReturnGrid::append() {
  if (!open_) throw Error(QStringLiteral("A grade de retorno está fechada."));
  // Any earlier unposted row is replaced by an empty one: empty number optionals, invalid dates
  // and empty texts, so columns never set are null once posted.
  editing_.emplace();
}

void MemoryReturnGrid::post() {
  if (!editing_) throw Error(QStringLiteral("A grade de retorno não está em inclusão."));
  pushBack(pack(*editing_));
  editing_.reset();
  // The new row becomes the current one.
  current_ = recordCount() - 1;
}

void MemoryReturnGrid::cancel() {
  // Does nothing when no row is pending.
  editing_.reset();
}

// Every setter and clear come through here: there must be a pending row and the column must be of
// the setter's kind, else Error names the column, or "?" when out of range.
MemoryReturnGrid::Editing& MemoryReturnGrid::editing(int column, ReturnGridColumn::Kind kind) {
  if (!editing_) throw Error(QStringLiteral("A grade de retorno não está em inclusão."));
  if (column < 0 || column >= columnCount() || columnInfo(column).kind != kind)
    throw Error(QStringLiteral("Valor de tipo errado para a coluna %1 da grade de retorno.")
                    .arg(column >= 0 && column < columnCount() ? QLatin1String(columnInfo(column).name)
                                                               : QLatin1String("?")));
  return *editing_;
}

void MemoryReturnGrid::setText(int column, const QString& value) {
  // E.g. 30 characters in SITUACAO keep the first 26. Widths are at most 51, so every length fits
  // Row's quint8 lengths.
  editing(column, ReturnGridColumn::Text).texts[std::size_t(slot_[std::size_t(column)])] =
      value.left(columnInfo(column).width);
}

void MemoryReturnGrid::setNumber(int column, text::Decimal value) {
  editing(column, ReturnGridColumn::Number).numbers[std::size_t(slot_[std::size_t(column)])] = value;
}

void MemoryReturnGrid::setDate(int column, const QDate& value) {
  editing(column, ReturnGridColumn::Date).dates[std::size_t(slot_[std::size_t(column)])] = value;
}

void MemoryReturnGrid::clear(int column) {
  // Passing the column's own kind makes the kind check always pass; the cleared value is posted as
  // null.
  Editing& values = editing(column, columnInfo(column).kind);
  const std::size_t slot = std::size_t(slot_[std::size_t(column)]);
  switch (columnInfo(column).kind) {
    case ReturnGridColumn::Number:
      values.numbers[slot].reset();
      break;
    case ReturnGridColumn::Text:
      values.texts[slot].clear();
      break;
    case ReturnGridColumn::Date:
      values.dates[slot] = QDate();
      break;
  }
}

// Reads the pending row, not a stored one; null values give an empty string and dates use
// dd/MM/yyyy.
QString MemoryReturnGrid::asString(int column) const {
  if (!editing_) throw Error(QStringLiteral("A grade de retorno não está em inclusão."));
  const std::size_t slot = std::size_t(slot_.at(std::size_t(column)));
  switch (columnInfo(column).kind) {
    case ReturnGridColumn::Number:
      return editing_->numbers[slot] ? numberText(*editing_->numbers[slot]) : QString();
    case ReturnGridColumn::Text:
      return editing_->texts[slot];
    case ReturnGridColumn::Date:
      return editing_->dates[slot].isValid() ? editing_->dates[slot].toString(QStringLiteral("dd/MM/yyyy"))
                                             : QString();
  }
  return QString();
}

// Units divisible by kScale print as the whole number; otherwise trailing zeros and then a bare
// dot are chopped, so "1234.50" gives "1234.5".
QString MemoryReturnGrid::numberText(text::Decimal value) {
  if (value.units() % text::Decimal::kScale == 0)
    return QString::number(value.units() / text::Decimal::kScale);
  QString s = value.toString();  // "1234.50"
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

char16_t* MemoryReturnGrid::textRoom(qsizetype length) {
  static_assert(kTexts * 255 <= kTextBlock, "a row's texts fit in one block");
  // A row's texts must be one contiguous run: when they don't fit in what is left of the last
  // block, a new block starts and the old block's tail stays unused. The static_assert guarantees
  // a row fits an empty block: 15 texts of at most 255 characters is 3825.
  if (texts_.empty() || textsUsed_ + length > kTextBlock) {
    // New blocks are left uninitialised; only the characters a row writes are ever read, through
    // its lengths.
    texts_.push_back(std::make_unique_for_overwrite<char16_t[]>(std::size_t(kTextBlock)));
    textsUsed_ = 0;
  }
  char16_t* room = texts_.back().get() + textsUsed_;
  textsUsed_ += length;
  return room;
}

MemoryReturnGrid::Row MemoryReturnGrid::pack(const Editing& values) {
  Row r;
  qsizetype length = 0;
  // The total length is taken first, so the whole row needs a single reservation.
  for (const QString& t : values.texts) length += t.size();
  char16_t* next = textRoom(length);
  r.texts = next;
  // Slots are recounted in table order just as the constructor did, so they agree with slot_, and
  // texts are written in slot order; Cells::text relies on that when it sums the lengths of
  // earlier slots.
  int counts[3] = {0, 0, 0};
  for (std::size_t i = 0; i < kReturnGridColumns.size(); ++i) {
    const ReturnGridColumn::Kind kind = kReturnGridColumns[i].kind;
    const std::size_t slot = std::size_t(counts[kind]++);
    bool null = false;
    switch (kind) {
      case ReturnGridColumn::Number:
        null = !values.numbers[slot];
        // A null number or date is stored as 0; only its null bit tells it apart from a real zero.
        r.numbers[slot] = null ? 0 : values.numbers[slot]->units();
        break;
      case ReturnGridColumn::Text:
        // An empty text counts as null, so a cleared text and "" read back the same.
        null = values.texts[slot].isEmpty();
        r.lengths[slot] = quint8(values.texts[slot].size());
        std::copy_n(reinterpret_cast<const char16_t*>(values.texts[slot].constData()),
                    values.texts[slot].size(), next);
        next += values.texts[slot].size();
        break;
      case ReturnGridColumn::Date:
        null = !values.dates[slot].isValid();
        r.dates[slot] = null ? 0 : values.dates[slot].toJulianDay();
        break;
    }
    // Bit i is column i in table order; e.g. a null DATA_VENCIMENTO, column 15, sets 1u << 15 =
    // 32768.
    if (null) r.nulls |= 1u << i;
  }
  return r;
}

const MemoryReturnGrid::Row& MemoryReturnGrid::row(int index) const {
  // Every public reader of stored rows goes through this range check.
  if (index < 0 || index >= recordCount()) throw Error(QStringLiteral("Registro %1 inexistente.").arg(index));
  return at(index);
}

MemoryReturnGrid::Cells MemoryReturnGrid::cells(int index) const {
  return Cells(*this, row(index));
}

bool MemoryReturnGrid::isNull(int index, int column) const {
  return cells(index).isNull(column);
}

std::optional<text::Decimal> MemoryReturnGrid::number(int index, int column) const {
  const Cells row = cells(index);
  // A column of another kind gives nullopt instead of an error, as date and textView do with an
  // invalid date and an empty view.
  if (columnInfo(column).kind != ReturnGridColumn::Number || row.isNull(column)) return std::nullopt;
  return text::Decimal::fromUnits(row.units(column));
}

QString MemoryReturnGrid::text(int index, int column) const {
  return textView(index, column).toString();
}

QStringView MemoryReturnGrid::textView(int index, int column) const {
  if (columnInfo(column).kind != ReturnGridColumn::Text) return QStringView();
  return cells(index).text(column);
}

QDate MemoryReturnGrid::date(int index, int column) const {
  const Cells row = cells(index);
  if (columnInfo(column).kind != ReturnGridColumn::Date || row.isNull(column)) return QDate();
  return QDate::fromJulianDay(row.julianDay(column));
}

QVariant MemoryReturnGrid::value(int index, const QString& name) const {
  const int c = column(name);
  if (isNull(index, c)) return QVariant();
  switch (columnInfo(c).kind) {
    case ReturnGridColumn::Number: {
      const text::Decimal n = *number(index, c);
      // E.g. a value of 150.00 becomes qlonglong 150 and 150.75 becomes double 150.75; a null
      // value gives an invalid QVariant, which reads as an empty string.
      if (n.units() % text::Decimal::kScale == 0)
        return QVariant(qlonglong(n.units() / text::Decimal::kScale));
      return QVariant(n.toDouble());
    }
    case ReturnGridColumn::Text:
      return text(index, c);
    case ReturnGridColumn::Date:
      return date(index, c);
  }
  return QVariant();
}

}  // namespace banking::host
