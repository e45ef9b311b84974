#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "remessa/queries.h"
#include "remessa/remessa_fixture.h"

namespace banking::testing {
namespace {

class PaymentRowsTest : public RemessaFixture {};

// The batch's payment rows read through the engine's own interface are the rows its Qt driver gives, value
// for value and type for type, for every demo batch (every record kind of every layout, and their nulls).
TEST_F(PaymentRowsTest, ReadThroughTheEngineAsTheDriverReadsThem) {
  db::Database session(QStringLiteral("Data_Base"));
  session.attachHandle(db);
  QSqlQuery batches(db);
  ASSERT_TRUE(batches.exec(QStringLiteral(
      "SELECT SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO FROM zelqa_fin.PAGAMENTO_ELETRONICO ORDER BY 1")));
  int compared = 0;
  while (batches.next()) {
    auto rows = [&](bool manyRows) {
      db::Query q(session);
      q.setSql(remessa::sql::arquivo() +
               QStringList{QStringLiteral(" ORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO")});
      q.setManyRows(manyRows);
      q.bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"), batches.value(0));
      q.bind(QStringLiteral("DATA_PAGAMENTO"), db::storedDate(batches.value(1)));
      QList<QVariantList> seen;
      for (q.open(); !q.eof(); q.next()) {
        QVariantList row;
        for (int i = 0; i < q.fieldNames().size(); ++i) row << q.value(i) << q.value(i).typeId();
        seen << row;
      }
      return seen;
    };
    const QList<QVariantList> direct = rows(true);
    const QList<QVariantList> driver = rows(false);
    ASSERT_EQ(direct.size(), driver.size()) << batches.value(0).toLongLong();
    for (int r = 0; r < direct.size(); ++r)
      for (int c = 0; c < direct[r].size(); ++c)
        EXPECT_EQ(direct[r][c], driver[r][c])
            << "batch " << batches.value(0).toLongLong() << " row " << r << " value " << c / 2;
    compared += int(direct.size());
  }
  EXPECT_GT(compared, 50);
}

// The account type the layouts write (TIPO_CONTA): "CC" as 1, "PP" as 2, a number as its number, and no
// number at all for a type that is not a whole number, the same on every engine.
TEST_F(PaymentRowsTest, AccountTypeIsItsNumberOrNone) {
  db::Database session(QStringLiteral("Data_Base"));
  session.attachHandle(db);
  const std::pair<QVariant, const char*> cases[] = {
      {QStringLiteral("CC"), "1"},  {QStringLiteral("PP"), "2"}, {QStringLiteral("01"), "1"},
      {QStringLiteral("12"), "12"}, {QStringLiteral(" 3"), "3"}, {QStringLiteral("XX"), ""},
      {QStringLiteral("1A"), ""},   {QStringLiteral("-1"), ""},  {QVariant(), ""},
  };
  qint64 batch = 950;
  for (const auto& [type, expected] : cases) {
    addBatch(++batch, {2002}, {{QStringLiteral("M.TIPO_CONTA"), type}});
    db::Query q(session, {});
    q.setSql(remessa::sql::arquivo());
    q.bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"), batch);
    q.bind(QStringLiteral("DATA_PAGAMENTO"), QDate(2026, 12, 21));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(QStringLiteral("TIPO_CONTA")).toString(), QString::fromLatin1(expected))
        << type.toString().toStdString();
  }
}

}  // namespace
}  // namespace banking::testing
