#include "platform/db/sql_functions.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "support/host_fixture.h"

namespace banking {
namespace {

class SqlFunctionsTest : public testing::HostFixture {};

// An empty text in a date column is null, as in the host's database: the functions that read dates give
// null for it instead of failing the whole statement ("to_char: value is not a date").
TEST_F(SqlFunctionsTest, EmptyTextInADateIsNull) {
  for (const char* empty : {"''", "'   '", "NULL"}) {
    SCOPED_TRACE(empty);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT to_char(%1, 'YYYYMMDD') FROM DUAL").arg(empty)).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT to_char(%1) FROM DUAL").arg(empty)).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT dias_entre(%1, '2026-12-21') FROM DUAL").arg(empty)).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT dias_entre('2026-12-21', %1) FROM DUAL").arg(empty)).isNull());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT dias_entre('2026-12-10', '2026-12-21') FROM DUAL")).toInt(), 11);
  // Text that is not a date is still an error: it is a wrong value, not a missing one.
  QSqlQuery q(db);
  EXPECT_FALSE(q.exec(QStringLiteral("SELECT to_char('31/12/2026', 'YYYYMMDD') FROM DUAL")));
}

TEST_F(SqlFunctionsTest, DocumentKeepsTheLettersOfAnAlphanumericCnpj) {
  // Both engines give the same answers, whatever the punctuation, case and stray characters.
  const std::pair<const char*, const char*> cases[] = {
      {"12.abc.345/01de-35", "12ABC34501DE35"},  // alphanumeric CNPJ, letters upper-cased
      {"12 ABC 345 01DE 35", "12ABC34501DE35"},  // blanks are punctuation too
      {"529.982.247-25", "52998224725"},         // a CPF: its digits
      {"12.345.678/0001-95", "12345678000195"},  // a numeric CNPJ
      {" 529 982.247-25 ", "52998224725"},       // digits and punctuation only
      {"12ABC34501DE3X", "12345013"},            // letters in a check digit: not a CNPJ, its digits
      {"12ABC34501DE355", "1234501355"},         // one character too many
      {"12ABC34501DE3", "12345013"},             // one character too few
      {"12ABC3450_1DE35", "123450135"},          // a character that is not punctuation
      {"12ÁBC34501DE35", "123450135"},           // only ASCII letters belong to a CNPJ
      {"", ""},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT so_documento(?) FROM DUAL"), {QString::fromUtf8(value)}).toString(),
        QString::fromUtf8(expected))
        << value;
  EXPECT_TRUE(scalar(QStringLiteral("SELECT so_documento(NULL) FROM DUAL")).isNull());
}

// The document as the payment rows carry it: all but its last two characters padded with zeros (or cut)
// to 13, then the last two.
TEST_F(SqlFunctionsTest, PaddedDocumentKeepsItsLastTwoCharactersAtTheEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"529.982.247-25", "529982247000025"},       // a CPF: nine digits, four zeros, check digits
      {"12.345.678/0001-95", "123456780001095"},   // a numeric CNPJ
      {"12.abc.345/01de-35", "12ABC34501DE035"},   // an alphanumeric CNPJ keeps its letters
      {"1234567890123456789", "123456789012389"},  // too long: cut to 13, then the last two
      {"123", "100000000000023"},
      {"12", "12"},  // two characters or fewer stay as they are
      {"7", "7"},
      {"", ""},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(scalar(QStringLiteral("SELECT documento_preenchido(?) FROM DUAL"), {QString::fromUtf8(value)})
                  .toString(),
              QString::fromUtf8(expected))
        << value;
  const QVariant none = scalar(QStringLiteral("SELECT documento_preenchido(NULL) FROM DUAL"));
  EXPECT_FALSE(none.isNull());
  EXPECT_EQ(none.toString(), QString());
}

}  // namespace
}  // namespace banking
