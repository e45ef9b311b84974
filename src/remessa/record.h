#pragma once

#include <QDate>
#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text/decimal.h"

// The fixed-width record builder of the remessa layouts. A record is its width and its fields in position
// order; a field is its start (1-based), its width, its kind (N: zeros on the left, A: blanks on the right),
// where its value comes from and the transforms applied to that value, in order. Padding never cuts: a value
// longer than its field makes the record longer, which the file check rejects. A layout's record tables read
// like the tables of the bank's manual:
//
//   const Record<Ctx> segmentA{"Segmento A", 240, {
//       {1, 3, N, param("CODIGO_BANCO")},
//       {44, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30), upper(), normalised()}},
//       {120, 15, N, paymentValue, {cents(15)}},
//   }};
namespace banking::remessa {

// What a field's source gives: text, an amount, a date or a whole number.
using FieldValue = std::variant<QString, text::Decimal, QDate, qint64>;

// One transform of a field's value.
struct Transform {
  enum class Op {
    Trim,       // blanks removed at both ends
    Digits,     // only the digits 0-9
    Chars,      // characters a..b (1-based, inclusive); "first" and "second" are Chars(1,1) and Chars(2,2)
    Cut,        // the first a characters
    Upper,      // a..z upper-cased, nothing else
    Normalise,  // accents and quotes replaced (RemoveAcentos)
    Zeros8,     // NumeroZeros8
    Zeros15,    // NumeroZeros15
    Cents,      // an amount x 100, rounded half away from zero, written with at least a digits
    Date,       // a date in `format` (DDMMYYYY, YYYYMMDD, DDMMYY); a missing date gives zeros
    Document,   // a CPF or CNPJ as a bank field holds it (DocumentoBancario): its digits, and the letters
                // of an alphanumeric CNPJ, upper-cased
  };
  Op op;
  int a = 0;
  int b = 0;
  QString format = {};
};

inline Transform trim() {
  return {Transform::Op::Trim};
}
inline Transform digits() {
  return {Transform::Op::Digits};
}
inline Transform chars(int from, int to) {
  return {Transform::Op::Chars, from, to};
}
inline Transform first() {
  return chars(1, 1);
}
inline Transform second() {
  return chars(2, 2);
}
inline Transform cut(int n) {
  return {Transform::Op::Cut, n};
}
inline Transform upper() {
  return {Transform::Op::Upper};
}
inline Transform normalised() {
  return {Transform::Op::Normalise};
}
inline Transform zeros8() {
  return {Transform::Op::Zeros8};
}
inline Transform zeros15() {
  return {Transform::Op::Zeros15};
}
inline Transform cents(int digits) {
  return {Transform::Op::Cents, digits};
}
inline Transform date(const char* format) {
  return {Transform::Op::Date, 0, 0, QString::fromLatin1(format)};
}
inline Transform document() {
  return {Transform::Op::Document};
}

enum class Kind { N, A };
inline constexpr Kind N = Kind::N;
inline constexpr Kind A = Kind::A;

// The value after its transforms, padded to the width (never cut).
QString fieldText(const FieldValue& value, const std::vector<Transform>& transforms, int width, Kind kind);
// The same, appended to a record being built.
void appendField(QString& record, const FieldValue& value, const std::vector<Transform>& transforms,
                 int width, Kind kind);

// Whether a field writes an amount (its transforms hold a Cents).
bool writesAmount(const std::vector<Transform>& transforms);
// The amount such a field writes: its value after the transforms before the Cents, as an amount.
text::Decimal writtenAmount(const FieldValue& value, const std::vector<Transform>& transforms);

// The value's text as a field sees it before any transform: amounts as "1234.50", dates as YYYYMMDD, whole
// numbers as digits.
QString valueText(const FieldValue& value);

// The longest text these transforms give whatever the value they start from (a cut or a range of
// characters bounds it, and trimming, keeping digits, upper-casing or taking accents off never lengthen
// it), or -1 when nothing bounds it.
int longestText(const std::vector<Transform>& transforms);

// A value that is the same in every record: a text, blanks (an empty A field) or zeros (an empty N field).
// A field holding one is written out once, when its table is made.
struct Fixed {
  QString value;
  FieldValue operator()(const auto&) const { return value; }
};
inline Fixed fixed(QString value) {
  return Fixed{std::move(value)};
}
inline Fixed blanks() {
  return fixed(QString());
}
inline Fixed zeros() {
  return fixed(QString());
}

template <class Ctx>
struct Field {
  Field(int start, int width, Kind kind, std::function<FieldValue(const Ctx&)> source,
        std::vector<Transform> transforms = {})
      : start(start),
        width(width),
        kind(kind),
        source(std::move(source)),
        transforms(std::move(transforms)),
        longest(longestText(this->transforms)) {}
  Field(int start, int width, Kind kind, const Fixed& value, std::vector<Transform> transforms = {})
      : Field(start, width, kind, std::function<FieldValue(const Ctx&)>(value), std::move(transforms)) {
    text = fieldText(value.value, this->transforms, width, kind);
  }

  // Whether the field's text may be longer than its width (padding never cuts): a fixed field's text is
  // known, and transforms may bound the others'.
  bool mayOutgrow() const {
    if (text) return text->size() > width;
    return longest < 0 || longest > width;
  }

  int start;
  int width;
  Kind kind;
  std::function<FieldValue(const Ctx&)> source;
  std::vector<Transform> transforms;
  std::optional<QString> text;  // a fixed field's text, padded
  int longest;                  // longestText of the transforms
};

// Where a record's fields lie, for the check that they tile it.
struct RecordShape {
  QString name;
  int width;
  std::vector<std::pair<int, int>> fields;  // start, width
};

// Empty when the fields tile the record exactly (the first starts at 1, each next one where the previous
// ends, and the last ends at the record's width); otherwise what is wrong, naming the record and position.
QString tilingError(const RecordShape& shape);

template <class Ctx>
class Record {
 public:
  Record(QString name, int width, std::vector<Field<Ctx>> fields)
      : name_(std::move(name)), width_(width), fields_(std::move(fields)) {}

  // A record made of the fields of several parts (a common prefix, a block chosen by the payment, ...).
  static Record join(QString name, int width, std::initializer_list<const std::vector<Field<Ctx>>*> parts) {
    std::vector<Field<Ctx>> all;
    for (const auto* part : parts) all.insert(all.end(), part->begin(), part->end());
    return Record(std::move(name), width, std::move(all));
  }

  // The record with some of its positions written otherwise: each replacement takes the place of the fields
  // that lie within its positions, which must start where it starts and end where it ends. A layout that
  // differs from another one in a few fields writes it as the other record "with 001-003 holding ...", as the
  // bank's manual does. A replacement that does not cover whole fields is a slip in the table, refused here.
  Record replacing(QString name, std::vector<Field<Ctx>> replacements) const {
    std::vector<Field<Ctx>> all = fields_;
    for (Field<Ctx>& r : replacements) {
      const int end = r.start + r.width;
      const auto first =
          std::find_if(all.begin(), all.end(), [&](const Field<Ctx>& f) { return f.start == r.start; });
      auto last = first;
      int covered = r.start;
      while (last != all.end() && covered < end && last->start == covered) covered += (last++)->width;
      if (first == all.end() || covered != end)
        throw std::logic_error("record field replacement does not cover whole fields");
      const auto at = all.erase(first, last);
      all.insert(at, std::move(r));
    }
    return Record(std::move(name), width_, std::move(all));
  }

  QString build(const Ctx& ctx) const {
    QString line;
    line.reserve(width_);
    for (const Field<Ctx>& f : fields_) {
      if (f.text)
        line.append(*f.text);
      else
        appendField(line, f.source(ctx), f.transforms, f.width, f.kind);
    }
    return line;
  }

  // The amounts the record writes for a context (the fields that write an amount, in position order): what
  // the checks look at to refuse a negative amount before any file exists.
  std::vector<text::Decimal> amounts(const Ctx& ctx) const {
    std::vector<text::Decimal> out;
    for (const Field<Ctx>& f : fields_)
      if (writesAmount(f.transforms)) out.push_back(writtenAmount(f.source(ctx), f.transforms));
    return out;
  }

  // The fields whose text is longer than their width for a context (padding never cuts, so such a field
  // would make the record longer than the bank reads it), as start and width, in position order; empty when
  // the record is exactly its width. Only the fields that may outgrow their width are looked at.
  std::vector<std::pair<int, int>> overflows(const Ctx& ctx) const {
    std::vector<std::pair<int, int>> out;
    for (const Field<Ctx>& f : fields_) {
      if (!f.mayOutgrow()) continue;
      if (f.text || fieldText(f.source(ctx), f.transforms, f.width, f.kind).size() > f.width)
        out.emplace_back(f.start, f.width);
    }
    return out;
  }

  const QString& name() const { return name_; }
  int width() const { return width_; }

  RecordShape shape() const {
    RecordShape s{name_, width_, {}};
    for (const Field<Ctx>& f : fields_) s.fields.emplace_back(f.start, f.width);
    return s;
  }

 private:
  QString name_;
  int width_;
  std::vector<Field<Ctx>> fields_;
};

}  // namespace banking::remessa
