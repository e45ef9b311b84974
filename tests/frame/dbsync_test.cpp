#include <gtest/gtest.h>

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/library.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

using frame::dataModule;

class DBSyncTest : public testing::HostFixture {};

TEST_F(DBSyncTest, TakesOverTheSessionRowsInOrderAndRemovesThem) {
  // Rows written out of order: n_value decides. A row of another prefix stays.
  exec(
      QStringLiteral("INSERT INTO zelqa.ZELQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES "
                     "('*BDE*USER NAME', 'bruno', 2), ('*BDE*DEFAULT COMPANY', '2', 1), ('OTHER', 'x', 0)"));
  DBSync(&ui, &db, nullptr);
  EXPECT_EQ(dataModule().Database1.params(),
            (QStringList{QStringLiteral("DEFAULT COMPANY=2"), QStringLiteral("USER NAME=bruno")}));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa.ZELQA_SESSION WHERE NAME LIKE '*BDE*%'")).toInt(), 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa.ZELQA_SESSION")).toInt(), 1);
  EXPECT_EQ(dataModule().usuario(), QStringLiteral("bruno"));
}

TEST_F(DBSyncTest, EmptySessionTableLeavesNoParametersAndPortuguese) {
  DBSync(&ui, &db, nullptr);
  EXPECT_TRUE(dataModule().Database1.params().isEmpty());
  EXPECT_TRUE(dataModule().Database1.connected());
  EXPECT_EQ(dataModule().siLangDispatcher_Main.activeLanguage(), 1);
  EXPECT_FALSE(dataModule().Usuario_Envia_Banco());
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
