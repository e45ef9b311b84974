#include "remessa/record.h"

#include <gtest/gtest.h>

#include "remessa/generators/cnab240.h"

namespace banking::remessa {
namespace {

// Every record table of the layouts must tile its record: a transcription slip (a start typed wrong, a
// width that does not match the next start) shows here before it shifts a field in a bank's file.
TEST(RecordTables, EveryCnab240RecordTilesItsWidth) {
  const std::vector<RecordShape> shapes = cnab240::recordShapes();
  ASSERT_EQ(shapes.size(), 13u);
  for (const RecordShape& shape : shapes)
    EXPECT_EQ(tilingError(shape), QString()) << shape.name.toStdString();
}

TEST(RecordTables, TilingNamesTheFirstGapOverlapOrShortfall) {
  EXPECT_EQ(tilingError({"R", 10, {{1, 3}, {4, 7}}}), QString());
  EXPECT_EQ(tilingError({"R", 10, {{1, 3}, {5, 6}}}), QStringLiteral("R: campo em 5 deveria começar em 4"));
  EXPECT_EQ(tilingError({"R", 10, {{1, 3}, {3, 8}}}), QStringLiteral("R: campo em 3 deveria começar em 4"));
  EXPECT_EQ(tilingError({"R", 10, {{1, 3}, {4, 6}}}),
            QStringLiteral("R: os campos somam 9 posições, o registro tem 10"));
}

struct Empty {};

// A record written as another "with positions ... holding ...": each replacement takes the place of the whole
// fields within its positions; one that would split a field is a slip in the table, refused.
TEST(RecordTables, ReplacingTakesThePlaceOfWholeFields) {
  const Record<Empty> base{"Base", 10, {{1, 3, N, fixed("1")}, {4, 2, A, fixed("A")}, {6, 5, N, fixed("2")}}};
  const Record<Empty> changed = base.replacing("Changed", {{4, 7, A, fixed("XY")}, {1, 3, N, fixed("9")}});
  EXPECT_EQ(changed.build(Empty{}), QStringLiteral("009XY     "));
  EXPECT_EQ(tilingError(changed.shape()), QString());
  EXPECT_EQ(base.build(Empty{}), QStringLiteral("001A 00002"));
  EXPECT_THROW(base.replacing("Split", {{4, 3, A, blanks()}}), std::logic_error);
  EXPECT_THROW(base.replacing("Misplaced", {{2, 2, A, blanks()}}), std::logic_error);
  EXPECT_THROW(base.replacing("Past the end", {{6, 6, A, blanks()}}), std::logic_error);
}

QString field(const FieldValue& value, int width, Kind kind, std::vector<Transform> transforms = {}) {
  return fieldText(value, transforms, width, kind);
}

TEST(RecordFields, PadsByKindAndNeverCuts) {
  EXPECT_EQ(field(QStringLiteral("12"), 5, N), QStringLiteral("00012"));
  EXPECT_EQ(field(QStringLiteral("AB"), 5, A), QStringLiteral("AB   "));
  EXPECT_EQ(field(QString(), 3, N), QStringLiteral("000"));
  EXPECT_EQ(field(QString(), 3, A), QStringLiteral("   "));
  // A value longer than its field stays whole: the record grows and the file check rejects it.
  EXPECT_EQ(field(QStringLiteral("123456"), 4, N), QStringLiteral("123456"));
  EXPECT_EQ(field(qint64(42), 6, N), QStringLiteral("000042"));
}

TEST(RecordFields, AppliesTransformsInTheirOrder) {
  // "cut to 10, upper, normalised" keeps the accent's case; "normalised, cut, upper" does not.
  const QString name = QStringLiteral("Ação São João Ltda");
  EXPECT_EQ(field(name, 12, A, {cut(10), upper(), normalised()}), QStringLiteral("AcaO SaO J  "));
  EXPECT_EQ(field(name, 12, A, {normalised(), cut(10), upper()}), QStringLiteral("ACAO SAO J  "));
  EXPECT_EQ(field(QStringLiteral("11.222.333/0001-81"), 15, N, {digits(), cut(14)}),
            QStringLiteral("011222333000181"));
  EXPECT_EQ(field(QStringLiteral(" 67"), 1, A, {trim(), second()}), QStringLiteral("7"));
  EXPECT_EQ(field(QStringLiteral("6"), 1, A, {second()}), QStringLiteral(" "));
  EXPECT_EQ(field(QStringLiteral("13024-050"), 3, A, {zeros8(), chars(6, 8)}), QStringLiteral("050"));
  EXPECT_EQ(field(QStringLiteral("1234567890123"), 15, N, {zeros15()}), QStringLiteral("001234567890123"));
}

TEST(RecordFields, WritesAmountsInCentsAndDatesInTheirFormat) {
  EXPECT_EQ(field(text::Decimal::fromDouble(1520.75), 15, N, {cents(15)}), QStringLiteral("000000000152075"));
  // Half a cent rounds away from zero.
  EXPECT_EQ(field(*text::Decimal::parse(u"0.005"), 5, N, {cents(5)}), QStringLiteral("00001"));
  EXPECT_EQ(field(*text::Decimal::parse(u"-2.5"), 5, N, {cents(5)}), QStringLiteral("-00250"));
  EXPECT_EQ(field(QDate(2026, 12, 21), 8, N, {date("DDMMYYYY")}), QStringLiteral("21122026"));
  EXPECT_EQ(field(QDate(2026, 12, 21), 8, N, {date("YYYYMMDD")}), QStringLiteral("20261221"));
  EXPECT_EQ(field(QStringLiteral("2026-01-05 10:00:00"), 6, N, {date("DDMMYY")}), QStringLiteral("050126"));
  // A missing date is written as zeros.
  EXPECT_EQ(field(QDate(), 8, N, {date("DDMMYYYY")}), QStringLiteral("00000000"));
  // A year of five digits is written whole: the field outgrows its width and the check refuses it.
  EXPECT_EQ(field(QDate(12026, 1, 5), 8, N, {date("DDMMYYYY")}), QStringLiteral("050112026"));
  EXPECT_EQ(field(QDate(926, 1, 5), 8, N, {date("YYYYMMDD")}), QStringLiteral("09260105"));
}

TEST(RecordFields, BuildsARecordFromItsTable) {
  const Record<Empty> record{"Teste",
                             12,
                             {
                                 {1, 3, N, fixed(QStringLiteral("7"))},
                                 {4, 1, A, fixed(QStringLiteral("X"))},
                                 {5, 8, A, blanks()},
                             }};
  EXPECT_EQ(record.build(Empty{}), QStringLiteral("007X        "));
  EXPECT_EQ(tilingError(record.shape()), QString());
}

TEST(RecordFields, DocumentKeepsTheLettersOfAnAlphanumericCnpj) {
  EXPECT_EQ(field(QStringLiteral("12.abc.345/01de-35"), 15, N, {document(), cut(15)}),
            QStringLiteral("012ABC34501DE35"));
  EXPECT_EQ(field(QStringLiteral("529.982.247-25"), 14, N, {document(), cut(14)}),
            QStringLiteral("00052998224725"));
}

// The amounts a record writes are the values of its cents fields, as the fields see them: what the
// negative-amount check looks at. Fields of other kinds are not read at all.
TEST(RecordFields, ListsTheAmountsItWrites) {
  const Record<Empty> record{
      "Teste",
      20,
      {
          {1, 5, N, fixed(QStringLiteral("-7")), {cut(2)}},
          {6, 5, N, [](const Empty&) -> FieldValue { return *text::Decimal::parse(u"-1.25"); }, {cents(5)}},
          {11, 5, N, fixed(QStringLiteral("12.5")), {cents(5)}},
          {16, 5, N, [](const Empty&) -> FieldValue { return qint64(3); }, {cents(5)}},
      }};
  const std::vector<text::Decimal> amounts = record.amounts(Empty{});
  ASSERT_EQ(amounts.size(), 3u);
  EXPECT_EQ(amounts[0].toString(), QStringLiteral("-1.25"));
  EXPECT_EQ(amounts[1].toString(), QStringLiteral("12.50"));
  EXPECT_EQ(amounts[2].toString(), QStringLiteral("3.00"));
}

// The fields too long for their width, as the size check reports them: it looks only at the fields whose
// text may outgrow their width, so each kind of field is shown here too long or bounded.
TEST(RecordFields, ReportsTheFieldsLongerThanTheirWidth) {
  const QString longText = QStringLiteral("ABCDEFGHIJ");
  auto text = [&longText](const Empty&) -> FieldValue { return longText; };
  const Record<Empty> record{
      "Teste",
      26,
      {
          {1, 3, A, text, {cut(3)}},                   // bounded by its cut: never too long
          {4, 2, A, text, {chars(2, 3), upper()}},     // bounded by its range of characters
          {6, 4, A, text, {trim(), cut(6)}},           // a cut wider than the field bounds nothing
          {10, 2, N, fixed(QStringLiteral("123"))},    // a fixed text too long
          {12, 5, A, text, {cut(9), normalised()}},    // accents taken off keep the length
          {17, 8, N, fixed(QStringLiteral("9")), {}},  // a fixed text that fits
          {25, 2, N, [](const Empty&) -> FieldValue { return QDate(2026, 1, 5); }, {date("DDMMYY"), cut(2)}},
      }};
  EXPECT_EQ(record.overflows(Empty{}), (std::vector<std::pair<int, int>>{{6, 4}, {10, 2}, {12, 5}}));
  EXPECT_EQ(record.build(Empty{}).size(), 26 + 2 + 1 + 4);
  const std::vector<std::pair<Transform, int>> cases = {
      {cut(5), 5}, {chars(3, 4), 2}, {trim(), -1}, {cents(15), -1}, {date("DDMMYYYY"), -1}, {document(), -1}};
  for (const auto& [transform, longest] : cases) EXPECT_EQ(longestText({transform}), longest);
  EXPECT_EQ(longestText({cut(4), digits(), upper(), normalised(), trim()}), 4);
  EXPECT_EQ(longestText({cut(4), zeros15()}), -1);
}

}  // namespace
}  // namespace banking::remessa
