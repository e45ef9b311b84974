/*
 * Tests the database layer: ParsedSql's rewriting of named parameters, and db::Query binding,
 * re-running, row walking, bulk reading and row ordering on a Database attached to the fixture's
 * connection. Further tests cover session-private tables seen from a second connection, the SQL
 * function pack, Transaction rollback, table column lookup, opening an embedded store folder and
 * password hashing. QueryTest attaches its Database to HostFixture's handle in SetUp, so every
 * Query here runs on the same connection that the fixture's exec and scalar use; one() is the
 * shortcut for a single value.
 */
#include <gtest/gtest.h>

#include <QSqlError>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/embedded_store.h"
#include "platform/db/open_location.h"
#include "platform/db/password_hash.h"
#include "platform/db/query.h"
#include "platform/db/sql_functions.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

// Each case gives the SQL, the text expected with ? for every parameter, and the names in the
// order of the ?s. Names are lower-cased (":Data" becomes "data"), a repeated name is listed once
// per use, and colons inside quotes, comments and :: casts or time formats are left as they are.
TEST(ParsedSql, NamedParametersBecomePositionalOutsideQuotesCommentsAndCasts) {
  const struct {
    QString sql;
    QString positional;
    QStringList order;
  } cases[] = {
      {QStringLiteral("WHERE a = :Data AND b = :data"),
       QStringLiteral("WHERE a = ? AND b = ?"),
       {QStringLiteral("data"), QStringLiteral("data")}},
      {QStringLiteral("SELECT 'x:y' || :p, \"A:B\" FROM t"),
       QStringLiteral("SELECT 'x:y' || ?, \"A:B\" FROM t"),
       {QStringLiteral("p")}},
      {QStringLiteral("SELECT /*PRG# 1 :no*/ 1 -- :no\nFROM t WHERE c = :sim"),
       QStringLiteral("SELECT /*PRG# 1 :no*/ 1 -- :no\nFROM t WHERE c = ?"),
       {QStringLiteral("sim")}},
      {QStringLiteral("SELECT x::text, :v_1"), QStringLiteral("SELECT x::text, ?"), {QStringLiteral("v_1")}},
      {QStringLiteral("TO_CHAR(d, 'HH24:MI')"), QStringLiteral("TO_CHAR(d, 'HH24:MI')"), {}},
  };
  for (const auto& c : cases) {
    const auto parsed = db::ParsedSql::parse(c.sql);
    EXPECT_EQ(parsed.positional, c.positional) << c.sql.toStdString();
    EXPECT_EQ(parsed.parameterOrder, c.order) << c.sql.toStdString();
  }
}

class QueryTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Shares the fixture's handle, so rows written with exec are visible to every Query on
    // session.
    session.attachHandle(db);
  }
  // Binds every pair by name, opens, and returns the first column of the row the query stands on.
  QVariant one(const QString& sql, const QList<QPair<QString, QVariant>>& params = {}) {
    db::Query q(session, {sql});
    for (const auto& [name, value] : params) q.bind(name, value);
    q.open();
    return q.value(0);
  }
  db::Database session{QStringLiteral("Data_Base")};
};

// Binding "a" once fills both :A and :a, so 2 + 2 gives 4. Dates are bound as ISO text; a
// parameter left unbound and a statement the engine rejects both raise DbError.
TEST_F(QueryTest, BindsByNameIgnoringCaseAndStoresDatesCanonically) {
  EXPECT_EQ(one(QStringLiteral("SELECT CAST(:A AS INTEGER) + CAST(:a AS INTEGER) FROM DUAL"),
                {{QStringLiteral("a"), 2}})
                .toInt(),
            4);
  EXPECT_EQ(one(QStringLiteral("SELECT :d FROM DUAL"), {{QStringLiteral("D"), QDate(2026, 2, 3)}}).toString(),
            QStringLiteral("2026-02-03"));
  EXPECT_EQ(one(QStringLiteral("SELECT :d FROM DUAL"),
                {{QStringLiteral("d"), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6))}})
                .toString(),
            QStringLiteral("2026-02-03 04:05:06"));
  EXPECT_THROW(one(QStringLiteral("SELECT :missing FROM DUAL")), DbError);
  EXPECT_THROW(one(QStringLiteral("SELECT nonsense FROM nowhere")), DbError);
}

TEST_F(QueryTest, ReRunsWithNewValuesAndWalksRows) {
  exec(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10), (1, 11), (2, 20)"));
  db::Query q(session,
              {QStringLiteral("SELECT NUMERO FROM zelqa.CLAUSULA_IN WHERE CHAVE = :chave ORDER BY NUMERO")});
  q.bind(QStringLiteral("chave"), 1);
  QList<int> seen;
  // open stands on the first row and eof turns true after the last, so key 1 yields 10 then 11.
  for (q.open(); !q.eof(); q.next()) seen << int(q.integer(QStringLiteral("numero")));
  EXPECT_EQ(seen, (QList<int>{10, 11}));
  // The name matches ignoring case; reopening runs the statement again with the new value, and key
  // 3 has no rows, so eof is true at once.
  q.bind(QStringLiteral("CHAVE"), 3);
  q.open();
  EXPECT_TRUE(q.eof());
  // The rows a statement changed, counted in a table (the session view's triggers count none on the embedded
  // engine).
  db::Query del(session, {QStringLiteral("DELETE FROM zelqa.CLAUSULA_IN_SESSOES WHERE CHAVE = :c")});
  del.bind(QStringLiteral("c"), 1);
  // execute returns the rows the statement changed: 10 and 11 under key 1.
  EXPECT_EQ(del.execute(), 2);
}

// The host's keys for a screen (CLAUSULA_IN) and the accounting package's session rows
// (INCONSISTENCIA_SESSAO) belong to the session that wrote them: another workstation on the same database
// neither sees them nor deletes them, and publishing or forgetting the inconsistencies touches only its own.
TEST_F(QueryTest, SessionRowsAreEachSessionsOwn) {
  // This session's rows: 1 and 2 under key 0, and the inconsistency 'minha'.
  exec(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1), (0, 2)"));
  exec(
      QStringLiteral("INSERT INTO zelqa_fis.INCONSISTENCIA_SESSAO (CODIGO_EMPRESA, CHAVE, DESCRICAO_ERRO) "
                     "VALUES (1, 7, 'minha')"));
  const QString otherName = QStringLiteral("other-workstation");
  {
    // A second connection on the same location, under its own connection name.
    QSqlDatabase other = db::openLocation(otherName, location, false);
    auto run = [&other](const QString& sql) {
      QSqlQuery q(other);
      EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
      // Gives the first column of the first row, or an invalid QVariant for a statement that
      // returns none.
      return q.next() ? q.value(0) : QVariant();
    };
    // 0: the two rows written by the first session are not visible here.
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM zelqa.CLAUSULA_IN")).toInt(), 0);
    run(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3)"));
    // The delete reaches only this connection's row 3, so after inserting 4 its sum is 4, and the
    // first session still sums 1 + 2 = 3.
    run(QStringLiteral("DELETE FROM zelqa.CLAUSULA_IN WHERE CHAVE = 0"));
    run(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 4)"));
    EXPECT_EQ(run(QStringLiteral("SELECT SUM(NUMERO) FROM zelqa.CLAUSULA_IN WHERE CHAVE = 0")).toInt(), 4);
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM zelqa_fis.INCONSISTENCIA_SESSAO")).toInt(), 0);
    run(
        QStringLiteral("INSERT INTO zelqa_fis.INCONSISTENCIA_SESSAO (CODIGO_EMPRESA, CHAVE, DESCRICAO_ERRO) "
                       "VALUES (1, 8, 'outra')"));
    // grava_inconsistencia puts this connection's 'outra' into INCONSISTENCIA_CONTABILIZACAO, then
    // zera_inconsistencia clears this connection's session rows, leaving the first session's
    // 'minha' untouched.
    run(QStringLiteral("SELECT grava_inconsistencia() FROM DUAL"));
    run(QStringLiteral("SELECT zera_inconsistencia() FROM DUAL"));
    other.close();
  }
  // Runs after the scope has destroyed the handle, as Qt requires for removing a connection.
  QSqlDatabase::removeDatabase(otherName);
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(NUMERO) FROM zelqa.CLAUSULA_IN WHERE CHAVE = 0")).toInt(), 3);
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCRICAO_ERRO FROM zelqa_fis.INCONSISTENCIA_SESSAO")).toString(),
            QStringLiteral("minha"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT DESCRICAO_ERRO FROM zelqa_fis.INCONSISTENCIA_CONTABILIZACAO")).toString(),
      QStringLiteral("outra"));
}

// The same statement read with setManyRows(true) and (false) must give equal rows, values and
// types, over two passes each with a rewind between them. The statement covers numbers, decimals,
// accented text, an empty text, nulls, bound dates and texts and a function call.
TEST_F(QueryTest, ManyRowsReadTheSameValuesAsTheDriver) {
  exec(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10), (1, 11), (1, 12)"));
  const QString sql = QStringLiteral(
      "SELECT NUMERO, NUMERO * 1.5 METADE, 'Conceição' NOME, '' VAZIO, NULL NADA, :d DIA, :t TEXTO, "
      "CAST(:n AS INTEGER) NULO, so_documento('12.abc.345/01de-35') DOC "
      "FROM zelqa.CLAUSULA_IN WHERE CHAVE = :chave ORDER BY NUMERO");
  // Every row of a query, each value with its type, read the driver's way or column by column.
  auto rows = [&](bool manyRows) {
    db::Query q(session, {sql});
    q.setManyRows(manyRows);
    q.bind(QStringLiteral("chave"), 1);
    q.bind(QStringLiteral("d"), QDate(2026, 12, 16));
    q.bind(QStringLiteral("t"), QStringLiteral("Ação"));
    // An invalid QVariant binds a null, so CAST(:n AS INTEGER) gives the null column NULO.
    q.bind(QStringLiteral("n"), QVariant());
    QList<QVariantList> seen;
    for (int pass = 0; pass < 2; ++pass) {  // the second pass after going back to the first row
      pass == 0 ? q.open() : q.rewind();
      for (; !q.eof(); q.next()) {
        QVariantList row;
        // Each field adds its value and then its type id, so field i's value sits at index 2 * i;
        // the value of "nome" is added last.
        for (int i = 0; i < q.fieldNames().size(); ++i) row << q.value(i) << q.value(i).typeId();
        row << q.value(QStringLiteral("nome"));
        seen << row;
      }
    }
    EXPECT_EQ(q.fieldNames().size(), 9);
    return seen;
  };
  const QList<QVariantList> direct = rows(true);
  // Three rows under key 1, read twice: 6.
  ASSERT_EQ(direct.size(), 6);
  EXPECT_EQ(direct, rows(false));
  // Index 4 is field 2 (NOME); direct[5][0] is NUMERO in the last row of the second pass; index 8
  // is field 4 (NADA).
  EXPECT_EQ(direct[0][4].toString(), QStringLiteral("Conceição"));
  EXPECT_EQ(direct[5][0].toInt(), 12);
  EXPECT_TRUE(direct[0][8].isNull());

  // Going back to the first row, from the middle or from the end, gives the rows first read, in order, even
  // when the table changed in between: every pass over the rows sees the same ones.
  db::Query kept(session,
                 {QStringLiteral("SELECT NUMERO FROM zelqa.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO")});
  kept.setManyRows(true);
  auto numbers = [&kept] {
    QList<int> seen;
    for (; !kept.eof(); kept.next()) seen << kept.value(0).toInt();
    return seen;
  };
  // Opened, moved to 11 and rewound: rewinding replays the rows already read.
  kept.open();
  kept.next();
  kept.rewind();
  EXPECT_EQ(numbers(), (QList<int>{10, 11, 12}));
  exec(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 9)"));
  // Row 9 was inserted, yet the rewind still gives 10, 11, 12; only open runs the statement again
  // and sees 9 first.
  kept.rewind();
  EXPECT_EQ(numbers(), (QList<int>{10, 11, 12}));
  kept.open();
  EXPECT_EQ(numbers(), (QList<int>{9, 10, 11, 12}));

  // A failure while the rows are read is the engine's error, raised.
  db::Query bad(session, {QStringLiteral("SELECT to_char('not a date', 'YYYYMMDD') FROM DUAL")});
  bad.setManyRows(true);
  EXPECT_THROW(bad.open(), DbError);
  db::Query wrong(session, {QStringLiteral("SELECT nonsense FROM nowhere")});
  wrong.setManyRows(true);
  EXPECT_THROW(wrong.open(), DbError);
}

// Rows put in order as they are read: the same fixed order on every engine (nulls first, numbers by value,
// texts by their characters whatever the server's collation), ties in the order the statement gave them.
TEST_F(QueryTest, RowsOrderedAsTheyAreRead) {
  const QString sql = QStringLiteral(
      "SELECT 1 ID, 2 N, 'b' T FROM DUAL UNION ALL SELECT 2, NULL, 'B' FROM DUAL UNION ALL "
      "SELECT 3, -1, '10' FROM DUAL UNION ALL SELECT 4, 2.5, '9' FROM DUAL UNION ALL "
      "SELECT 5, 2, '' FROM DUAL UNION ALL SELECT 6, NULL, 'Ç' FROM DUAL UNION ALL "
      "SELECT 7, -1, 'Z' FROM DUAL ORDER BY 1");
  // Keys are column names, matched ignoring case. For n then t: nulls first (2 'B' before 6 'Ç'),
  // then -1 (3 '10' before 7 'Z'), then 2 (5 '' before 1 'b'), then 2.5 (4). For T alone: '',
  // '10', '9', 'B', 'Z', 'b', 'Ç'. For N alone, the ties 2/6, 3/7 and 1/5 keep the order of the
  // statement.
  const struct {
    QStringList keys;
    QList<int> ids;
  } cases[] = {
      {{QStringLiteral("n"), QStringLiteral("t")}, {2, 6, 3, 7, 5, 1, 4}},
      {{QStringLiteral("T")}, {5, 3, 4, 2, 7, 1, 6}},
      {{QStringLiteral("N")}, {2, 6, 3, 7, 1, 5, 4}},
  };
  for (const auto& c : cases) {
    db::Query q(session, {sql});
    q.setRowOrder(c.keys);
    QList<int> ids;
    for (int pass = 0; pass < 2; ++pass)  // the same order after going back to the first row
      for (pass == 0 ? q.open() : q.rewind(); !q.eof(); q.next())
        ids << q.value(QStringLiteral("ID")).toInt();
    // The ids twice over: the rewound pass gives the same order.
    EXPECT_EQ(ids, c.ids + c.ids) << c.keys.join(QLatin1Char(',')).toStdString();
  }
  db::Query none(session, {QStringLiteral("SELECT 1 ID FROM DUAL")});
  // A key that names no column makes open raise DbError.
  none.setRowOrder({QStringLiteral("NOPE")});
  EXPECT_THROW(none.open(), DbError);
}

// to_char formats dates and gives null for null; lpad and rpad pad to the length or cut to it
// ('123456' at 4 gives '1234'), and rpad pads with blanks when no filler is given. so_numero keeps
// only digits, and sysdate reads the clock set by setServerClock.
TEST_F(QueryTest, FunctionPackSpeaksTheOracleSubset) {
  EXPECT_EQ(
      one(QStringLiteral("SELECT to_char('2026-03-09 14:05:07', 'DDMMYYYY HH24MI SS') FROM DUAL")).toString(),
      QStringLiteral("09032026 1405 07"));
  EXPECT_EQ(one(QStringLiteral("SELECT to_char('2026-03-09', 'YYYYMMDD') FROM DUAL")).toString(),
            QStringLiteral("20260309"));
  EXPECT_TRUE(one(QStringLiteral("SELECT to_char(NULL, 'YYYYMMDD') FROM DUAL")).isNull());
  EXPECT_EQ(one(QStringLiteral("SELECT lpad('123', 5, '0') FROM DUAL")).toString(), QStringLiteral("00123"));
  EXPECT_EQ(one(QStringLiteral("SELECT lpad('123456', 4, '0') FROM DUAL")).toString(),
            QStringLiteral("1234"));
  EXPECT_EQ(one(QStringLiteral("SELECT rpad('ab', 4) FROM DUAL")).toString(), QStringLiteral("ab  "));
  EXPECT_EQ(one(QStringLiteral("SELECT rpad('abcdef', 3, '*') FROM DUAL")).toString(), QStringLiteral("abc"));
  EXPECT_EQ(one(QStringLiteral("SELECT so_numero('12.345-678/9') FROM DUAL")).toString(),
            QStringLiteral("123456789"));
  db::setServerClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); });
  pinServerClock();
  EXPECT_EQ(one(QStringLiteral("SELECT sysdate() FROM DUAL")).toString(),
            QStringLiteral("2026-01-02 03:04:05"));
}

TEST_F(QueryTest, TransactionRollsBackWhenLeftByAnException) {
  // The Transaction leaves scope through the exception without commit, so the insert is undone and
  // the count is 0; with commit it stays and the count is 1.
  try {
    db::Transaction t(session);
    db::Query(session, {QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 9)")})
        .execute();
    throw Error(QStringLiteral("boom"));
  } catch (const Error&) {
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa.CLAUSULA_IN")).toInt(), 0);
  {
    db::Transaction t(session);
    db::Query(session, {QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 9)")})
        .execute();
    t.commit();
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa.CLAUSULA_IN")).toInt(), 1);
}

TEST_F(QueryTest, ColumnsOfAttachedTables) {
  // Columns are looked up by schema-qualified name; an unknown table and a text that is no table
  // name both give an empty list rather than an error.
  const QStringList columns = session.tableColumns(QStringLiteral("ZELQA.CONFIG_ZELQA"));
  EXPECT_TRUE(columns.contains(QStringLiteral("VALIDAR_CNPJ_CPF")));
  EXPECT_TRUE(session.tableColumns(QStringLiteral("ZELQA.NO_SUCH")).isEmpty());
  EXPECT_TRUE(session.tableColumns(QStringLiteral("X; DROP TABLE Y")).isEmpty());
}

// A folder that does not exist raises DbError naming its path; the existing but empty temporary
// folder also raises.
TEST(EmbeddedStore, MissingOrIncompleteFolderIsReportedByName) {
  QTemporaryDir dir;
  try {
    db::openEmbedded(QStringLiteral("t1"), dir.filePath(QStringLiteral("nope")), false);
    FAIL();
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains(dir.filePath(QStringLiteral("nope"))));
  }
  EXPECT_THROW(db::openEmbedded(QStringLiteral("t2"), dir.path(), false), DbError);
}

TEST(PasswordHash, SaltedAndVerified) {
  // Two hashes of the same password differ and neither contains it; verification is case-sensitive
  // and fails on a value that is not a hash.
  const QString a = db::hashPassword(QStringLiteral("segredo"), 10);
  const QString b = db::hashPassword(QStringLiteral("segredo"), 10);
  EXPECT_NE(a, b) << "salted";
  EXPECT_FALSE(a.contains(QStringLiteral("segredo")));
  EXPECT_TRUE(db::verifyPassword(QStringLiteral("segredo"), a));
  EXPECT_FALSE(db::verifyPassword(QStringLiteral("Segredo"), a));
  EXPECT_FALSE(db::verifyPassword(QStringLiteral("segredo"), QStringLiteral("plain")));
  // RFC 7914 test vector of PBKDF2-HMAC-SHA256 (P="passwd", S="salt", c=1).
  EXPECT_EQ(db::pbkdf2Sha256("passwd", "salt", 1, 64).toHex().left(32),
            QByteArray("55ac046e56e3089fec1691c22544b605"));
}

}  // namespace
}  // namespace banking
