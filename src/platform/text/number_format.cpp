#include "platform/text/number_format.h"

#include <QList>
#include <algorithm>

namespace banking::text {

namespace {

// One section of a mask, split into what is written in order.
struct Token {
  enum Kind { IntegerDigit, DecimalPoint, DecimalDigit, Literal };
  Kind kind;
  int index = 0;  // placeholders: position among the integer (or decimal) placeholders, from the left
  QString text;   // literals
};

struct Section {
  QList<Token> tokens;
  bool grouping = false;
  int integerDigits = 0;     // integer placeholders
  int requiredIntegers = 0;  // placeholders from the first integer '0' to the decimal point
  int decimals = 0;          // placeholders after the decimal point
  int requiredDecimals = 0;  // decimal placeholders up to the last '0'
  bool hasPoint = false;
};

bool isQuote(QChar c) {
  return c == u'\'' || c == u'"';
}

// Splits the mask at the ';' that are outside quotes.
QList<QString> splitSections(const QString& mask) {
  QList<QString> sections{QString()};
  QChar quote;
  for (QChar c : mask) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (isQuote(c)) {
      quote = c;
    } else if (c == u';') {
      sections.append(QString());
      continue;
    }
    sections.last().append(c);
  }
  return sections;
}

Section parseSection(const QString& mask) {
  Section section;
  int firstIntegerZero = -1;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (isQuote(c)) {
      const qsizetype close = mask.indexOf(c, i + 1);
      const qsizetype end = close < 0 ? mask.size() : close;
      section.tokens.append({Token::Literal, 0, mask.mid(i + 1, end - i - 1)});
      i = end;
    } else if (c == u'0' || c == u'#') {
      if (!section.hasPoint) {
        if (c == u'0' && firstIntegerZero < 0) firstIntegerZero = section.integerDigits;
        section.tokens.append({Token::IntegerDigit, section.integerDigits++, {}});
      } else {
        section.tokens.append({Token::DecimalDigit, section.decimals++, {}});
        if (c == u'0') section.requiredDecimals = section.decimals;
      }
    } else if (c == u'.') {
      // Only the first point is the decimal point; further ones are dropped.
      if (!section.hasPoint) section.tokens.append({Token::DecimalPoint, 0, {}});
      section.hasPoint = true;
    } else if (c == u',') {
      if (!section.hasPoint) section.grouping = true;
    } else {
      section.tokens.append({Token::Literal, 0, QString(c)});
    }
  }
  if (firstIntegerZero >= 0) section.requiredIntegers = section.integerDigits - firstIntegerZero;
  return section;
}

// Rounds a non-negative value to the section's decimal places.
Decimal roundFor(const Section& section, const Decimal& magnitude) {
  return magnitude.rounded(std::min(section.decimals, Decimal::kDecimals));
}

// Writes a non-negative value (already rounded for the section) with the section's tokens.
QString render(const Section& section, const Decimal& magnitude, const FormatSettings& settings) {
  const qint64 units = magnitude.units();

  QString integers = units / Decimal::kScale == 0 ? QString() : QString::number(units / Decimal::kScale);
  if (integers.size() < section.requiredIntegers) {
    integers.prepend(QString(section.requiredIntegers - integers.size(), u'0'));
  }
  const int width = static_cast<int>(integers.size());

  QString decimals =
      QStringLiteral("%1").arg(units % Decimal::kScale, Decimal::kDecimals, 10, QLatin1Char('0'));
  decimals = decimals.leftJustified(section.decimals, u'0', true);
  qsizetype keep = decimals.size();
  while (keep > section.requiredDecimals && decimals[keep - 1] == u'0') --keep;
  decimals.truncate(keep);

  // Writes the integer digits whose position from the right lies in [low, high].
  QString out;
  auto writeIntegers = [&](int high, int low) {
    for (int j = std::min(high, width - 1); j >= low; --j) {
      out.append(integers[width - 1 - j]);
      if (section.grouping && j > 0 && j % 3 == 0) out.append(settings.thousandSeparator);
    }
  };

  for (const Token& token : section.tokens) {
    switch (token.kind) {
      case Token::IntegerDigit: {
        const int fromRight = section.integerDigits - 1 - token.index;
        // The first placeholder also takes every digit the mask has no room for.
        writeIntegers(token.index == 0 ? width - 1 : fromRight, fromRight);
        break;
      }
      case Token::DecimalPoint:
        // Without integer placeholders the integer digits go just before the point.
        if (section.integerDigits == 0) writeIntegers(width - 1, 0);
        if (!decimals.isEmpty()) out.append(settings.decimalSeparator);
        break;
      case Token::DecimalDigit:
        if (token.index < decimals.size()) out.append(decimals[token.index]);
        break;
      case Token::Literal:
        out.append(token.text);
        break;
    }
  }
  return out;
}

// The value with every significant decimal and no grouping: what an empty mask writes.
QString plain(const Decimal& value, const FormatSettings& settings) {
  QString text = value.toString();
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  return text.replace(u'.', settings.decimalSeparator);
}

}  // namespace

const FormatSettings& brazilianSettings() {
  static const FormatSettings settings;
  return settings;
}

QString FormatFloat(const QString& mask, const Decimal& value) {
  return FormatFloat(mask, value, brazilianSettings());
}

QString FormatFloat(const QString& mask, const Decimal& value, const FormatSettings& settings) {
  const QList<QString> sections = splitSections(mask);
  if (sections[0].isEmpty()) return plain(value, settings);

  const Section positive = parseSection(sections[0]);
  const Decimal magnitude = value.abs();
  const Decimal roundedPositive = roundFor(positive, magnitude);

  if (roundedPositive.isZero()) {
    if (sections.size() >= 3 && !sections[2].isEmpty()) {
      return render(parseSection(sections[2]), Decimal(), settings);
    }
    return render(positive, roundedPositive, settings);
  }
  if (value.isNegative()) {
    if (sections.size() >= 2 && !sections[1].isEmpty()) {
      const Section negative = parseSection(sections[1]);
      return render(negative, roundFor(negative, magnitude), settings);
    }
    return u'-' + render(positive, roundedPositive, settings);
  }
  return render(positive, roundedPositive, settings);
}

QString FloatToStrF(const Decimal& value, FloatFormat format, int /*precision*/, int digits) {
  digits = std::clamp(digits, 0, 18);
  const QString decimals = digits > 0 ? u'.' + QString(digits, u'0') : QString();
  switch (format) {
    case FloatFormat::Fixed:
      return FormatFloat(u'0' + decimals, value);
    case FloatFormat::Number:
      return FormatFloat(QStringLiteral("#,##0") + decimals, value);
    case FloatFormat::Currency:
      break;
  }
  const QString currency = u'"' + brazilianSettings().currencyString + u'"';
  return FormatFloat(currency + QStringLiteral("#,##0") + decimals, value);
}

QString FormatInteger(qint64 value) {
  return QString::number(value);
}

}  // namespace banking::text
