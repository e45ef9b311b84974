// Fuzz target: the text helpers that build and read bank files (padding, normalising, Windows-1252, number
// formats, decimals, barcode digit, CPF/CNPJ, amount in words, dates) and the remessa record builder. The
// input chooses a helper and its arguments; each case checks the invariants that hold for every argument,
// not only that nothing crashes. Arguments stay within what callers pass (widths of a few hundred
// positions, transforms of the layouts' kinds); texts may hold any UTF-16 unit.

#include <fuzzer/FuzzedDataProvider.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/error.h"
#include "platform/text/amount_words.h"
#include "platform/text/barcode.h"
#include "platform/text/cp1252.h"
#include "platform/text/cpf_cnpj.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"
#include "platform/text/normalise.h"
#include "platform/text/number_format.h"
#include "platform/text/padding.h"
#include "remessa/record.h"

namespace {

using banking::Error;
using banking::text::Decimal;

// Prints which helper broke an invariant and the text that broke it, then aborts, so libFuzzer
// records the input as a crash and the message points at the helper.
[[noreturn]] void fail(const char* helper, const QString& detail = {}) {
  std::fprintf(stderr, "fuzz_text_helpers: %s: %s\n", helper, qPrintable(detail));
  std::abort();
}

// Every invariant in this file goes through here; a false condition aborts at once, so the first
// broken invariant is the one reported.
void check(bool condition, const char* helper, const QString& detail = {}) {
  if (!condition) fail(helper, detail);
}

// Characters the helpers treat specially, so that the fuzzer meets them often.
constexpr char16_t kAlphabet[] = {
    u'0',   u'1',   u'5',   u'9',   u' ',   u'a',   u'z',   u'A',   u'Z',   u'.',   u',',
    u'-',   u'+',   u'/',   u'#',   u';',   u'\'',  u'"',   u'e',   u'E',   u'\t',  u'\r',
    u'\n',  0x0000, 0x007F, 0x0081, 0x00A0, 0x00C3, 0x00C7, 0x00DC, 0x00E3, 0x00E7, 0x00FF,
    0x0152, 0x0160, 0x0178, 0x017E, 0x0192, 0x02C6, 0x2013, 0x201D, 0x20AC, 0x2122, 0xD83D,
    0xDE00, 0xDC00, 0xFEFF, 0xFFFD, u'R',   u'$',   u'%',   u'(',   u')',   u'_',   u'B',
};

// Each character costs one byte: picks below 224 (seven in eight) come from kAlphabet, and the
// rest take a whole UTF-16 unit from two more bytes, so lone surrogates and any code unit can
// appear.
QString fuzzText(FuzzedDataProvider& in, size_t maxLength = 64) {
  const size_t length = in.ConsumeIntegralInRange<size_t>(0, maxLength);
  QString text;
  text.reserve(qsizetype(length));
  // Stops when the input runs out, so the text may be shorter than the length drawn.
  for (size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) {
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    if (pick < 224)
      text.append(QChar(kAlphabet[pick % std::size(kAlphabet)]));
    else
      text.append(QChar(in.ConsumeIntegral<char16_t>()));
  }
  return text;
}

// A decimal anywhere in its range, often a small amount with cents.
Decimal fuzzDecimal(FuzzedDataProvider& in) {
  // With six decimal places per unit, as the rounding check in decimals assumes, multiplying by
  // 10'000 gives whole cents: 12345 becomes 123.45, within ±100,000.00. The other half takes any
  // 64-bit unit count, including the range's ends.
  if (in.ConsumeBool()) return Decimal::fromUnits(in.ConsumeIntegral<qint64>());
  return Decimal::fromUnits(in.ConsumeIntegralInRange<qint64>(-10'000'000, 10'000'000) * 10'000);
}

int fuzzWidth(FuzzedDataProvider& in) {
  // Negative and zero widths are drawn so that the helpers meet them as well as the widths layouts
  // use.
  return in.ConsumeIntegralInRange<int>(-4, 400);
}

// True for an empty text, which the padding checks rely on when nothing was added.
bool allOf(const QString& text, QChar c) {
  for (QChar x : text)
    if (x != c) return false;
  return true;
}

// Only ASCII digits count; an empty text passes.
bool allDigits(const QString& text) {
  for (QChar x : text)
    if (x < u'0' || x > u'9') return false;
  return true;
}

// "000" gives an empty text, so a zero compares equal whatever number of zeros it was written
// with.
QString withoutLeadingZeros(const QString& digits) {
  qsizetype i = 0;
  while (i < digits.size() && digits[i] == u'0') ++i;
  return digits.mid(i);
}

// The characters of a text as the user sees them: a valid surrogate pair is one.
qsizetype characterCount(const QString& text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i, ++count)
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  return count;
}

void padding(FuzzedDataProvider& in) {
  const QString text = fuzzText(in);
  const int width = fuzzWidth(in);
  // Padding never truncates: "12" at width 5 gives "00012" and "12   ", while "12" at width -4
  // stays "12".
  const qsizetype expected = std::max<qsizetype>(text.size(), width);
  const QString zeros = banking::text::RetZero(text, width);
  check(
      zeros.size() == expected && zeros.endsWith(text) && allOf(zeros.left(zeros.size() - text.size()), u'0'),
      "RetZero", text);
  const QString spaces = banking::text::RetSpace(text, width);
  check(spaces.size() == expected && spaces.startsWith(text) && allOf(spaces.mid(text.size()), u' '),
        "RetSpace", text);
  const QString blanks = banking::text::Brancos(width);
  check(blanks.size() == std::max(width, 0) && allOf(blanks, u' '), "Brancos");
  const QString aligned = banking::text::AlinhaDireita(text, width);
  const QString trimmed = banking::text::TrimBrancos(text);
  // The padding is reckoned from the untrimmed length, but only the trimmed text is kept: " ab "
  // at width 6 pads 2 and gives "  ab", four characters.
  check(aligned.size() == std::max<qsizetype>(width - text.size(), 0) + trimmed.size() &&
            aligned.endsWith(trimmed),
        "AlinhaDireita", text);
}

void trimming(FuzzedDataProvider& in) {
  const QString text = fuzzText(in);
  const QString right = banking::text::TrimDireita(text);
  // Only the space character is trimmed; a tab or other blank at the end stays part of the kept
  // text.
  check(text.startsWith(right) && !right.endsWith(u' ') && allOf(text.mid(right.size()), u' '),
        "TrimDireita");
  const QString left = banking::text::TrimEsquerda(text);
  check(text.endsWith(left) && !left.startsWith(u' ') && allOf(text.left(text.size() - left.size()), u' '),
        "TrimEsquerda");
  const QString both = banking::text::TrimBrancos(text);
  // Trimming both ends must equal trimming the left of the right-trimmed text.
  check(both == banking::text::TrimEsquerda(right), "TrimBrancos");
}

void digitsAndCase(FuzzedDataProvider& in) {
  const QString text = fuzzText(in);
  const QString digits = banking::text::ApenasNumeros(text);
  QString expected;
  // Builds the expected digits independently: ASCII 0-9 in their order, nothing else.
  for (QChar c : text)
    if (c >= u'0' && c <= u'9') expected.append(c);
  check(digits == expected, "ApenasNumeros", text);

  const QString upper = banking::text::UpperAZ(text);
  check(upper.size() == text.size(), "UpperAZ", text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Only a-z are raised; accented and other letters must come out unchanged.
    const QChar want = c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
    check(upper[i] == want, "UpperAZ", text);
  }

  // Taking the first character as the one to replace ensures a non-empty text always has something
  // replaced.
  const QChar from = text.isEmpty() ? QChar(u'x') : text[0];
  const QChar to = QChar(in.ConsumeIntegral<char16_t>());
  const QString swapped = banking::text::TrocaCaractere(text, from, to);
  check(swapped.size() == text.size() && (from == to || !swapped.contains(from)), "TrocaCaractere", text);

  // A negative count is allowed; only the characters are checked, so an empty result passes.
  const QString repeated = banking::text::RepeteCaractere(to, fuzzWidth(in));
  check(allOf(repeated, to), "RepeteCaractere");
}

void numberZeros(FuzzedDataProvider& in) {
  // Up to 400 characters so that digit strings above 300 long are reachable, the only ones that
  // may be refused.
  const QString text = fuzzText(in, 400);
  const bool fifteen = in.ConsumeBool();
  const int minWidth = fifteen ? 15 : 8;
  QString result;
  // An alphanumeric CNPJ is checked before the numeric path, since that path would drop its
  // letters.
  if (banking::text::CnpjAlfanumerico(text)) {
    // An alphanumeric CNPJ keeps its letters: its 14 characters, zero-filled on the left.
    result = fifteen ? banking::text::NumeroZeros15(text) : banking::text::NumeroZeros8(text);
    const QString documento = banking::text::DocumentoBancario(text);
    check(result.size() >= minWidth && result.endsWith(documento) &&
              allDigits(result.left(result.size() - documento.size())),
          "NumeroZeros lost a CNPJ's letters", text);
    return;
  }
  try {
    // The numeric path may throw for overlong numbers; the catch below confirms that only those
    // are refused.
    result = fifteen ? banking::text::NumeroZeros15(text) : banking::text::NumeroZeros8(text);
  } catch (const Error&) {
    // Refused: more digits than a double holds.
    check(banking::text::ApenasNumeros(text).size() > 300, "NumeroZeros refused a short number", text);
    return;
  }
  check(result.size() >= minWidth && allDigits(result), "NumeroZeros", text);
  // Up to 15 significant digits the number is written exactly.
  const QString significant = withoutLeadingZeros(banking::text::ApenasNumeros(text));
  // "0001234" has significant digits "1234"; with width 8 the result "00001234" must give back
  // "1234".
  if (significant.size() <= 15)
    check(withoutLeadingZeros(result) == significant, "NumeroZeros changed a number", text);
  else  // rounded to 15 significant digits, which may carry into one more digit (999...9 gives 1000...0)
    check(withoutLeadingZeros(result).size() - significant.size() <= 1 &&
              withoutLeadingZeros(result).size() >= significant.size(),
          "NumeroZeros changed a magnitude", text);
}

void normalise(FuzzedDataProvider& in) {
  const QString text = fuzzText(in);
  const QString plain = banking::text::RemoveAcentos(text);
  // One unit in, one unit out, so positions in the text and in its plain form correspond.
  check(plain.size() == text.size(), "RemoveAcentos changed the length", text);
  check(banking::text::RemoveAcentos(plain) == plain, "RemoveAcentos is not idempotent", text);
  // ASCII is kept, except the two quote characters, which the helper may change.
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i].unicode() < 0x80 && text[i] != u'"' && text[i] != u'\'')
      check(plain[i] == text[i], "RemoveAcentos changed an ASCII character", text);
}

void windows1252(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) {
    const QString text = fuzzText(in);
    const QByteArray bytes = banking::text::toWindows1252(text);
    // A surrogate pair becomes one byte, so the byte count is compared with characterCount, not
    // with the UTF-16 length.
    check(bytes.size() == characterCount(text), "toWindows1252: not one byte per character", text);
    // Appending must add to the existing bytes, not replace them.
    QByteArray appended("prefix");
    banking::text::appendWindows1252(text, appended);
    check(appended == "prefix" + bytes, "appendWindows1252", text);
    // Whatever came out reads back to characters that write the same bytes.
    check(banking::text::toWindows1252(banking::text::fromWindows1252(bytes)) == bytes, "cp1252 round trip",
          text);
  } else {
    const std::string raw = in.ConsumeRandomLengthString(256);
    const QByteArrayView bytes(raw.data(), qsizetype(raw.size()));
    // The target starts with unrelated text, so decoding into it must replace what was there.
    QString text = QStringLiteral("left over from an earlier line");
    banking::text::fromWindows1252(bytes, text);
    check(text.size() == bytes.size(), "fromWindows1252: not one character per byte");
    check(text == banking::text::fromWindows1252(bytes), "fromWindows1252 into a used string");
    // Every byte value, 0 to 255, must encode back to itself.
    check(banking::text::toWindows1252(text) == bytes, "cp1252 bytes do not round-trip");
  }
}

void decimals(FuzzedDataProvider& in) {
  const QString text = fuzzText(in, 40);
  if (const std::optional<Decimal> parsed = Decimal::parse(text)) {
    // Parse, print and parse again must reach the same value, whatever form the input used.
    check(Decimal::parse(parsed->toString()) == parsed, "Decimal text does not round-trip", text);
  }
  const Decimal a = fuzzDecimal(in);
  const Decimal b = fuzzDecimal(in);
  check(Decimal::parse(a.toString()) == a, "Decimal::toString does not parse back", a.toString());
  try {
    const Decimal sum = a + b;
    // Only an addition that stays in range is checked; one that overflows must throw, not wrap.
    check(sum - b == a, "Decimal sum", a.toString() + u' ' + b.toString());
  } catch (const Error&) {
    // Out of range.
  }
  // Product and quotient are only required not to crash; errors are allowed.
  try {
    (void)(a * b);
    (void)(a / b);
  } catch (const Error&) {
    // Out of range or a division by zero.
  }
  const int places = in.ConsumeIntegralInRange<int>(0, 8);
  try {
    const Decimal rounded = a.rounded(places);
    if (places >= 6) check(rounded == a, "Decimal rounded to six places changed", a.toString());
    // Rounding to 2 places gives a step of 10^4 units, so the result must be whole cents; 0 places
    // gives 1'000'000.
    const qint64 step = places >= 6 ? 1 : qint64(std::pow(10, 6 - places));
    check(rounded.units() % step == 0, "Decimal rounded keeps decimals", a.toString());
    (void)a.cents();
    (void)a.roundedInteger(banking::text::Rounding::HalfEven);
  } catch (const Error&) {
    // Rounding up past the range.
  }
  try {
    (void)Decimal::fromDouble(in.ConsumeFloatingPoint<double>());
  } catch (const Error&) {
  }
}

void numberFormats(FuzzedDataProvider& in) {
  const Decimal value = fuzzDecimal(in);
  const int digits = in.ConsumeIntegralInRange<int>(0, 18);
  const auto format = static_cast<banking::text::FloatFormat>(in.ConsumeIntegralInRange<int>(0, 2));
  const QString mask = fuzzText(in, 24);
  const qint64 integer = in.ConsumeIntegral<qint64>();
  // Every qint64, both extremes included, must format exactly as Qt writes it.
  check(banking::text::FormatInteger(integer) == QString::number(integer), "FormatInteger");
  try {
    (void)banking::text::FormatFloat(mask, value);
    const QString formatted = banking::text::FloatToStrF(value, format, 15, digits);
    if (format == banking::text::FloatFormat::Fixed && digits <= 6) {
      // "1234,50": the value rounded half away from zero to the digits asked for.
      const Decimal expected = value.rounded(digits);
      // The decimal comma is swapped for a point before parsing, since Decimal::parse reads the
      // point form.
      check(Decimal::parse(QString(formatted).replace(u',', u'.')) == expected, "FloatToStrF",
            value.toString() + u' ' + formatted);
    }
  } catch (const Error&) {
    // The magnitude of the most negative value, or a rounding past the range, is out of range.
    check(value.units() < -9'223'372'036'000'000'000 || value.units() > 9'223'372'036'000'000'000,
          "a number format refused an ordinary value", value.toString());
  }
}

void barcode(FuzzedDataProvider& in) {
  QString code = fuzzText(in, 60);
  const int digit = banking::text::DigitoCodigoBarras(code);
  // The check digit must be 1 to 9 for any text, empty and non-numeric ones included.
  check(digit >= 1 && digit <= 9, "DigitoCodigoBarras out of 1..9", code);
  // Whatever stands at position 5 (after trimming) is ignored.
  qsizetype start = 0;
  while (start < code.size() && code[start] <= u' ') ++start;
  // Only when more than five characters follow the start and the fifth is not blank; switching
  // between 7 and 3 ensures that it changes.
  if (code.size() - start > 5 && code[start + 4] > u' ') {
    code[start + 4] = code[start + 4] == u'7' ? u'3' : u'7';
    check(banking::text::DigitoCodigoBarras(code) == digit, "DigitoCodigoBarras reads position 5", code);
  }
}

void documents(FuzzedDataProvider& in) {
  const QString text = fuzzText(in, 24);
  QString bare = text;
  // Removing the usual punctuation must not make a valid number invalid; only that direction is
  // checked.
  bare.remove(u'.').remove(u'-').remove(u'/').remove(u' ');
  if (banking::text::CpfValido(text))
    check(banking::text::CpfValido(bare), "CpfValido and punctuation", text);
  if (banking::text::CnpjValido(text))
    check(banking::text::CnpjValido(bare), "CnpjValido and punctuation", text);
}

void amountInWords(FuzzedDataProvider& in) {
  const Decimal value = fuzzDecimal(in);
  QString words;
  try {
    words = banking::text::ValorPorExtenso(value);
  } catch (const Error&) {
    // Refusal is allowed only for negatives and for amounts that reach 1,000,000,000,000 after
    // rounding to cents, e.g. 999,999,999,999.995.
    const bool outOfRange = value.isNegative() || value >= Decimal::fromInt(1'000'000'000'000) ||
                            value.rounded(2) >= Decimal::fromInt(1'000'000'000'000);
    check(outOfRange, "ValorPorExtenso refused an amount", value.toString());
    return;
  }
  // The words must be trimmed, joined by single spaces, and end with the currency unit or the
  // cents.
  check(!words.isEmpty() && !words.startsWith(u' ') && !words.endsWith(u' ') &&
            !words.contains(QLatin1String("  ")),
        "ValorPorExtenso spacing", value.toString() + u' ' + words);
  check(words.endsWith(QLatin1String("real")) || words.endsWith(QLatin1String("reais")) ||
            words.endsWith(QLatin1String("centavo")) || words.endsWith(QLatin1String("centavos")),
        "ValorPorExtenso ends without its currency", value.toString() + u' ' + words);
}

void dates(FuzzedDataProvider& in) {
  // Months from -2 to 14 reach both sides of 1..12, and the name must be empty exactly outside it.
  const int month = in.ConsumeIntegralInRange<int>(-2, 14);
  check(banking::text::NomeMes(month).isEmpty() == (month < 1 || month > 12), "NomeMes");
  // The Julian-day range includes years before year 1 and beyond 9999, where only the lack of a
  // crash is required.
  const QDate date = QDate::fromJulianDay(in.ConsumeIntegralInRange<qint64>(-10'000, 6'000'000));
  const QTime time = QTime::fromMSecsSinceStartOfDay(in.ConsumeIntegralInRange<int>(0, 86'399'999));
  const bool ordinaryYear = date.isValid() && date.year() >= 1 && date.year() <= 9999;
  const QString text = banking::text::DateToStr(date);
  if (ordinaryYear) check(QDate::fromString(text, QStringLiteral("dd/MM/yyyy")) == date, "DateToStr", text);
  // UTC keeps the date and time as drawn, so the parts can be compared field by field.
  const QDateTime dateTime(date, time, Qt::UTC);
  const banking::text::DateTimeParts parts = banking::text::DecompoeDataHora(dateTime);
  if (ordinaryYear)
    check(parts.year == date.year() && parts.month == date.month() && parts.day == date.day() &&
              parts.hour == time.hour() && parts.minute == time.minute() && parts.second == time.second() &&
              parts.millisecond == time.msec(),
          "DecompoeDataHora", text);
  (void)banking::text::DateTimeToStr(dateTime);
  const QString timeText = banking::text::TimeToStr(time);
  // TimeToStr drops milliseconds, so the comparison is against the time truncated to seconds.
  check(timeText.size() == 8 && QTime::fromString(timeText, QStringLiteral("HH:mm:ss")) ==
                                    QTime(time.hour(), time.minute(), time.second()),
        "TimeToStr", timeText);
  // An invalid time must give an empty text.
  check(banking::text::TimeToStr(QTime()).isEmpty(), "TimeToStr of no time");
}

// The record builder: fields that tile a record, values of every kind, the layouts' transforms.
struct Context {};
using banking::remessa::FieldValue;
using banking::remessa::Kind;
using banking::remessa::Transform;

banking::remessa::FieldValue fuzzValue(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return fuzzText(in, 40);
    case 1:
      return fuzzDecimal(in);
    case 2:
      // Dates are drawn only in years 1 to 9999, the range the date transforms print.
      return QDate::fromJulianDay(in.ConsumeIntegralInRange<qint64>(1'721'426, 5'373'484));  // years 1-9999
    default:
      return in.ConsumeIntegral<qint64>();
  }
}

Transform fuzzTransform(FuzzedDataProvider& in) {
  static const char* const kFormats[] = {"DDMMYYYY", "YYYYMMDD", "DDMMYY"};
  switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
      return banking::remessa::trim();
    case 1:
      return banking::remessa::digits();
    case 2: {
      const int from = in.ConsumeIntegralInRange<int>(1, 60);
      // The end may be one before the start, so empty ranges are drawn as well.
      return banking::remessa::chars(from, in.ConsumeIntegralInRange<int>(from - 1, 80));
    }
    case 3:
      return banking::remessa::cut(in.ConsumeIntegralInRange<int>(0, 60));
    case 4:
      return banking::remessa::upper();
    case 5:
      return banking::remessa::normalised();
    case 6:
      return banking::remessa::zeros8();
    case 7:
      return banking::remessa::zeros15();
    case 8:
      // Decimal places from 1 to 18, wider than most amount fields.
      return banking::remessa::cents(in.ConsumeIntegralInRange<int>(1, 18));
    default:
      return banking::remessa::date(kFormats[in.ConsumeIntegralInRange<int>(0, 2)]);
  }
}

void record(FuzzedDataProvider& in) {
  const int fieldCount = in.ConsumeIntegralInRange<int>(1, 12);
  std::vector<banking::remessa::Field<Context>> fields;
  std::vector<FieldValue> values;
  // Fields are laid back to back from position 1, so the record always tiles, and position ends
  // one past the last field.
  int position = 1;
  for (int i = 0; i < fieldCount; ++i) {
    const int width = in.ConsumeIntegralInRange<int>(1, 40);
    const Kind kind = in.ConsumeBool() ? Kind::N : Kind::A;
    std::vector<Transform> transforms;
    const int transformCount = in.ConsumeIntegralInRange<int>(0, 3);
    for (int t = 0; t < transformCount; ++t) transforms.push_back(fuzzTransform(in));
    // Most layouts' text fields end with a cut to the field's width.
    if (in.ConsumeBool()) transforms.push_back(banking::remessa::cut(width));
    const FieldValue value = fuzzValue(in);
    values.push_back(value);
    fields.emplace_back(
        position, width, kind, [value](const Context&) { return value; }, transforms);
    position += width;
  }
  // The record's width is the sum of the field widths.
  const banking::remessa::Record<Context> rec(QStringLiteral("fuzz"), position - 1, fields);
  check(banking::remessa::tilingError(rec.shape()).isEmpty(), "tilingError of a tiled record");
  if (fieldCount > 1) {
    banking::remessa::RecordShape shifted = rec.shape();
    // Moving the second field's start by one opens a gap after the first, which tilingError must
    // report.
    shifted.fields[1].first += 1;
    check(!banking::remessa::tilingError(shifted).isEmpty(), "tilingError of a gap");
  }

  QString line;
  try {
    line = rec.build(Context{});
  } catch (const Error&) {
    // The build is the only step here allowed to throw; the later checks run only on a built line.
    return;  // an amount transform over a text that is not a number
  }
  // Each field comes out padded to its width, never cut, in order; when every value fits, the line is
  // exactly the record's width.
  qsizetype at = 0;
  bool allFit = true;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& f = fields[i];
    // Each field is formatted again on its own, and the line must hold that text at the running
    // offset.
    const QString text = banking::remessa::fieldText(values[i], f.transforms, f.width, f.kind);
    check(text.size() >= f.width, "fieldText shorter than its field", text);
    check(line.mid(at, text.size()) == text, "a field out of place in its record", line);
    // Zeros on the left of N fields, blanks on the right of A fields.
    const QString bare = banking::remessa::fieldText(values[i], f.transforms, 0, f.kind);
    check(text == (f.kind == Kind::N ? banking::text::RetZero(bare, f.width)
                                     : banking::text::RetSpace(bare, f.width)),
          "a field padded on the wrong side", text);
    // A value wider than its field lengthens the line instead of being cut, so the line's width is
    // checked only when every field fit.
    allFit = allFit && text.size() == f.width;
    at += text.size();
  }
  // at ends at the sum of the field texts' lengths, so the line must hold nothing beyond them.
  check(at == line.size(), "record longer than its fields", line);
  if (allFit) check(line.size() == rec.width(), "record of fitting fields not its width", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // The first integer drawn picks the helper; 12 goes to the record builder, and every case draws
  // its arguments from the same provider.
  switch (in.ConsumeIntegralInRange<int>(0, 12)) {
    case 0:
      padding(in);
      break;
    case 1:
      trimming(in);
      break;
    case 2:
      digitsAndCase(in);
      break;
    case 3:
      numberZeros(in);
      break;
    case 4:
      normalise(in);
      break;
    case 5:
      windows1252(in);
      break;
    case 6:
      decimals(in);
      break;
    case 7:
      numberFormats(in);
      break;
    case 8:
      barcode(in);
      break;
    case 9:
      documents(in);
      break;
    case 10:
      amountInWords(in);
      break;
    case 11:
      dates(in);
      break;
    default:
      record(in);
      break;
  }
  return 0;
}
