#include <gtest/gtest.h>

#include <QSqlQuery>

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "platform/db/database.h"
#include "platform/db/open_location.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

using frame::dataModule;

class DBSyncTest : public testing::HostFixture {
 protected:
  // The statement with the connection's own session table named as the engine names it.
  QString session(const QString& sql) {
    return QString(sql).replace(QStringLiteral("temp.ZELQA_SESSION"),
                                db::temporaryTable(db, QStringLiteral("ZELQA_SESSION")));
  }
};

TEST_F(DBSyncTest, TakesOverTheSessionRowsInOrderAndRemovesThem) {
  // Rows written out of order: n_value decides. Rows of another prefix stay, and the prefix is matched in
  // exactly its capitals.
  host::writeSessionRows(db, {});
  exec(session(
      QStringLiteral("INSERT INTO temp.ZELQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES "
                     "('*BDE*USER NAME', 'bruno', 2), ('*BDE*DEFAULT COMPANY', '2', 1), ('OTHER', 'x', 0), "
                     "('*bde*LANGUAGE', '3', 3), ('*Bde*USER NAME', 'ANA', 0)")));
  DBSync(&ui, &db, nullptr);
  EXPECT_EQ(dataModule().Database1.params(),
            (QStringList{QStringLiteral("DEFAULT COMPANY=2"), QStringLiteral("USER NAME=bruno")}));
  EXPECT_EQ(scalar(session(QStringLiteral(
                       "SELECT COUNT(*) FROM temp.ZELQA_SESSION WHERE UPPER(NAME) LIKE '*BDE*%'")))
                .toInt(),
            2);
  EXPECT_EQ(scalar(session(QStringLiteral("SELECT COUNT(*) FROM temp.ZELQA_SESSION"))).toInt(), 3);
  EXPECT_EQ(dataModule().usuario(), QStringLiteral("bruno"));
  EXPECT_EQ(dataModule().siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(DBSyncTest, EmptySessionTableLeavesNoParametersAndPortuguese) {
  host::writeSessionRows(db, {});
  DBSync(&ui, &db, nullptr);
  EXPECT_TRUE(dataModule().Database1.params().isEmpty());
  EXPECT_TRUE(dataModule().Database1.connected());
  EXPECT_EQ(dataModule().siLangDispatcher_Main.activeLanguage(), 1);
  EXPECT_FALSE(dataModule().Usuario_Envia_Banco());
}

TEST_F(DBSyncTest, WithoutItsOwnSessionTableTheModuleDoesNotRun) {
  // A host that left no session table: the failing session query reaches the host, and the module keeps
  // neither the connection nor the parameters of an earlier session.
  seedDemo();
  sync(QStringLiteral("ANA"));
  exec(session(QStringLiteral("DROP TABLE temp.ZELQA_SESSION")));
  EXPECT_THROW(DBSync(&ui, &db, nullptr), DbError);
  EXPECT_FALSE(dataModule().Database1.connected());
  EXPECT_TRUE(dataModule().usuario().isEmpty());
}

TEST_F(DBSyncTest, RowsOfASharedTableOrOfAnotherConnectionAreNotTaken) {
  seedDemo();
  // A permanent table of the same name (as older databases had), holding rows planted by someone else ...
  exec(
      QStringLiteral("CREATE TABLE zelqa.ZELQA_SESSION (NAME VARCHAR(100), C_VALUE VARCHAR(4000), "
                     "N_VALUE NUMERIC)"));
  exec(
      QStringLiteral("INSERT INTO zelqa.ZELQA_SESSION VALUES ('*BDE*USER NAME', 'ANA', 0), "
                     "('*BDE*SERVER NAME', 'memory:elsewhere', 0)"));
  // ... and another session on the same database that writes its own parameters.
  const QString otherName = QStringLiteral("other-session");
  {
    QSqlDatabase other = db::openLocation(otherName, location, false);
    host::writeSessionRows(other, {{QStringLiteral("USER NAME"), QStringLiteral("ANA")}});
    sync(QStringLiteral("CARLA"));
    EXPECT_EQ(dataModule().usuario(), QStringLiteral("CARLA"));
    EXPECT_EQ(dataModule().Database1.param(QStringLiteral("SERVER NAME")), location);
    EXPECT_FALSE(dataModule().Usuario_Envia_Banco());
    // The other session's rows are its own, untouched by this DBSync.
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec(session(QStringLiteral("SELECT COUNT(*) FROM temp.ZELQA_SESSION"))) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    q = QSqlQuery();
    other.close();
  }
  QSqlDatabase::removeDatabase(otherName);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa.ZELQA_SESSION")).toInt(), 2);
}

TEST_F(DBSyncTest, AParameterGivenTwiceIsRefused) {
  seedDemo();
  sync(QStringLiteral("ANA"));
  host::writeSessionRows(db, {{QStringLiteral("USER NAME"), QStringLiteral("CARLA")},
                              {QStringLiteral("LANGUAGE"), QStringLiteral("3")},
                              {QStringLiteral("user name "), QStringLiteral("ANA")}});
  try {
    DBSync(&ui, &db, nullptr);
    ADD_FAILURE() << "DBSync took a parameter given twice";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(),
              QStringLiteral("DBSync: parâmetro de sessão informado mais de uma vez: user name."));
  }
  // Nothing of either session is left to run on, and the rows are gone.
  EXPECT_FALSE(dataModule().Database1.connected());
  EXPECT_TRUE(dataModule().usuario().isEmpty());
  EXPECT_EQ(scalar(session(QStringLiteral("SELECT COUNT(*) FROM temp.ZELQA_SESSION"))).toInt(), 0);
}

TEST_F(DBSyncTest, ModuleRunsInTheHostsOwnSession) {
  seedDemo();
  sync(QStringLiteral("ANA"), QStringLiteral("2"));
  // The current company is the host session's: set by the host, seen by the module.
  EXPECT_EQ(dataModule().Empresa_Atual(), 2);
  exec(QStringLiteral("SELECT set_empresa(1) FROM DUAL"));
  EXPECT_EQ(dataModule().Empresa_Atual(), 1);
}

TEST_F(DBSyncTest, LanguageParameterSelectsTheCatalogue) {
  const struct {
    QString language;
    int expected;
    QString company;
  } cases[] = {
      {QStringLiteral("3"), 3, QStringLiteral("Company")},
      {QStringLiteral("2"), 2, QStringLiteral("Empresa")},
      {QStringLiteral("1"), 1, QStringLiteral("Empresa")},
      {QStringLiteral("x"), 1, QStringLiteral("Empresa")},
      {QString(), 1, QStringLiteral("Empresa")},
  };
  for (const auto& c : cases) {
    sync(QStringLiteral("ANA"), QStringLiteral("1"), c.language);
    const auto& language = dataModule().siLangDispatcher_Main;
    EXPECT_EQ(language.activeLanguage(), c.expected) << c.language.toStdString();
    EXPECT_EQ(language.translate(QStringLiteral("Empresa")), c.company) << c.language.toStdString();
  }
  sync(QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("2"));
  EXPECT_EQ(dataModule().siLangDispatcher_Main.translate(QStringLiteral("Inconsistências Contábeis")),
            QStringLiteral("Inconsistencias Contables"));
}

TEST_F(DBSyncTest, RaisesWhenTheHostHandleIsNotOpen) {
  QSqlDatabase closed;
  EXPECT_THROW(DBSync(&ui, &closed, nullptr), Error);
  EXPECT_THROW(DBSync(&ui, nullptr, nullptr), Error);
}

TEST_F(DBSyncTest, LibExitFreesTheSharedObjects) {
  sync();
  LibExit();
  EXPECT_EQ(frame::library().DataModule_Library, nullptr);
  EXPECT_EQ(frame::library().F_Erro, nullptr);
  EXPECT_THROW(dataModule(), Error);
}

}  // namespace
}  // namespace banking
