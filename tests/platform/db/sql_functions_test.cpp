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
  EXPECT_EQ(scalar(QStringLiteral("SELECT so_documento('12.abc.345/01de-35') FROM DUAL")).toString(),
            QStringLiteral("12ABC34501DE35"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT so_documento('529.982.247-25') FROM DUAL")).toString(),
            QStringLiteral("52998224725"));
  EXPECT_TRUE(scalar(QStringLiteral("SELECT so_documento(NULL) FROM DUAL")).isNull());
}

}  // namespace
}  // namespace banking
