/*
 * Tests the data module on the host fixture's seeded demo database. The areas covered are company
 * names, configuration values, the payment right, the company logo, the server clock, password
 * confirmation and the steps run after a connection. Each test starts from SetUp, which seeds the
 * demo data and then syncs before the test body runs. Several tests change the data with exec() or
 * drop the connection to see how each query answers then.
 */
#include <gtest/gtest.h>

#include <QUuid>

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/library.h"
#include "frame/password_confirmation.h"
#include "host/db/host_database.h"
#include "platform/db/embedded_store.h"
#include "platform/db/query.h"
#include "platform/db/sql_functions.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

using frame::dataModule;

class DataModuleTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
  }
};

TEST_F(DataModuleTest, CompanyNameIsUpperCasedOnlyFromAToZ) {
  // Only ASCII a to z are upper-cased, so the accented letters of the seeded name stay lower case;
  // an unknown company gives an empty string.
  EXPECT_EQ(dataModule().Nome_Empresa(1), QStringLiteral("COMéRCIO DE GRãOS SERRA AZUL LTDA"));
  EXPECT_EQ(dataModule().Nome_Empresa(99), QString());
}

TEST_F(DataModuleTest, CompanyZeroIsAllCompaniesWithoutTouchingTheDatabase) {
  // With the connection dropped, companies 0 and below still give "<Todas>", so that answer needs
  // no query.
  dataModule().Database1.disconnect();
  EXPECT_EQ(dataModule().Nome_Empresa(0), QStringLiteral("<Todas>"));
  EXPECT_EQ(dataModule().Nome_Empresa(-3), QStringLiteral("<Todas>"));
}

TEST_F(DataModuleTest, ConfigurationValueAcceptsOnlyColumnsOfTheTable) {
  EXPECT_EQ(dataModule().Valor_Configuracao(QStringLiteral("validar_cnpj_cpf")).toInt(), 1);
  EXPECT_EQ(dataModule().Valor_Configuracao(QStringLiteral("CODIGO_COOPERATIVA")).toString(),
            QStringLiteral("0001"));
  // The name must be a column of the configuration table, matched in any case; SQL text, a number,
  // a subquery and an empty name each raise Error.
  for (const QString& bad : {QStringLiteral("VALIDAR_CNPJ_CPF FROM DUAL --"), QStringLiteral("1"),
                             QStringLiteral("(SELECT PASSWORD_HASH FROM zelqa.ALL_USERS)"), QString()})
    EXPECT_THROW(dataModule().Valor_Configuracao(bad), Error) << bad.toStdString();
  // With the table emptied, a valid column gives a null value instead of raising.
  exec(QStringLiteral("DELETE FROM zelqa.CONFIG_ZELQA"));
  EXPECT_TRUE(dataModule().Valor_Configuracao(QStringLiteral("VALIDAR_CNPJ_CPF")).isNull());
}

TEST_F(DataModuleTest, PaymentRightComesFromTheRightsRowIgnoringCase) {
  const struct {
    QString user;
    bool right;
  } cases[] = {{QStringLiteral("ANA"), true},
               {QStringLiteral("ana"), true},
               {QStringLiteral("BRUNO"), false},
               {QStringLiteral("CARLA"), false}};
  // The user name parameter decides whose rights row is read; lower case finds the same row as
  // upper case, and the other two users give false.
  for (const auto& c : cases) {
    dataModule().Database1.setParam(QStringLiteral("USER NAME"), c.user);
    EXPECT_EQ(dataModule().Usuario_Envia_Banco(), c.right) << c.user.toStdString();
  }
}

TEST_F(DataModuleTest, LogoOfTheCurrentCompanyOrNothing) {
  EXPECT_FALSE(dataModule().Logotipo_Empresa().isNull());
  exec(QStringLiteral("UPDATE zelqa_fis.EMPRESA SET LOGOTIPO = NULL"));
  EXPECT_TRUE(dataModule().Logotipo_Empresa().isNull());
  // A four-byte blob gives a null logo, as do a NULL column and a dropped connection.
  exec(QStringLiteral("UPDATE zelqa_fis.EMPRESA SET LOGOTIPO = ?"), {QByteArray("\x00\x01\x02\x03", 4)});
  EXPECT_TRUE(dataModule().Logotipo_Empresa().isNull());
  dataModule().Database1.disconnect();
  EXPECT_TRUE(dataModule().Logotipo_Empresa().isNull());
}

TEST_F(DataModuleTest, ServerTimeComesFromTheServerClock) {
  const QDateTime server(QDate(2026, 3, 9), QTime(12, 0, 5));
  // The server clock is replaced and pinned, so Data_Servidor must return exactly that value.
  db::setServerClock([server] { return server; });
  pinServerClock();
  EXPECT_EQ(dataModule().Data_Servidor(), server);
}

TEST_F(DataModuleTest, PasswordConfirmationLogsInAgainAsTheSessionUser) {
  frame::PasswordConfirmation confirmation(dataModule());
  // Only the session user's own password passes; a wrong one, an empty one and another user's
  // password all fail.
  EXPECT_TRUE(confirmation.Confirmar_Senha(QStringLiteral("ana-demo-2026")));
  EXPECT_FALSE(confirmation.Confirmar_Senha(QStringLiteral("wrong")));
  EXPECT_FALSE(confirmation.Confirmar_Senha(QString()));
  EXPECT_FALSE(confirmation.Confirmar_Senha(QStringLiteral("bruno-demo-2026")));
  // The typed password does not stay in either parameter list.
  EXPECT_TRUE(confirmation.Database_Login.param(QStringLiteral("PASSWORD")).isEmpty());
  EXPECT_TRUE(dataModule().Database1.param(QStringLiteral("PASSWORD")).isEmpty());
}

TEST_F(DataModuleTest, WrongPasswordReleasesTheLoginConnectionCleanly) {
  // qInstallMessageHandler takes a lambda without captures, so the collected messages have to live
  // in a static.
  static QStringList messages;
  messages.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
  frame::PasswordConfirmation confirmation(dataModule());
  EXPECT_FALSE(confirmation.Confirmar_Senha(QStringLiteral("wrong")));
  EXPECT_TRUE(confirmation.Confirmar_Senha(QStringLiteral("ana-demo-2026")));
  confirmation.Database_Login.disconnect();
  qInstallMessageHandler(previous);
  // Any Qt message logged by the failed login, the retry or the disconnect fails the test.
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DataModuleTest, PasswordIsCheckedOnTheHostsOwnDatabaseWhateverTheParametersSay) {
  // Another database where ANA's password is one that someone else chose (an embedded one in memory, on
  // whichever engine the host's own database is).
  const QString otherLocation = QStringLiteral("memory:other-") + QUuid::createUuid().toString(QUuid::Id128);
  const QString otherName = QStringLiteral("other-database");
  {
    QSqlDatabase other = db::openEmbedded(otherName, otherLocation, true);
    host::HostDatabase::createSchema(other);
    host::HostDatabase::addUser(other, QStringLiteral("ANA"), QStringLiteral("chosen-elsewhere"), 50);
    // The session's parameters name that database.
    host::writeSessionRows(db, {{QStringLiteral("SERVER NAME"), otherLocation},
                                {QStringLiteral("DRIVER NAME"), QStringLiteral("SQLITE")},
                                {QStringLiteral("USER NAME"), QStringLiteral("ANA")}});
    // DBSync applies the rewritten session rows. Confirmation must still check against the host's
    // own database, so the password set in the other database fails there.
    DBSync(&ui, &db, nullptr);
    frame::PasswordConfirmation confirmation(dataModule());
    EXPECT_FALSE(confirmation.Confirmar_Senha(QStringLiteral("chosen-elsewhere")));
    EXPECT_TRUE(confirmation.Confirmar_Senha(QStringLiteral("ana-demo-2026")));
    other.close();
  }
  // The connection is removed only after the block, once the QSqlDatabase handle has gone out of
  // scope, since Qt warns when a connection is removed while a handle still refers to it.
  QSqlDatabase::removeDatabase(otherName);
}

TEST_F(DataModuleTest, OwnConnectionRunsTheAfterConnectSteps) {
  // DEFAULT COMPANY that is not a number sets company 1.
  for (const auto& [given, expected] :
       QList<QPair<QString, int>>{{QStringLiteral("2"), 2}, {QStringLiteral("x"), 1}}) {
    db::Database own(QStringLiteral("Data_Base"));
    // afterConnect is set before connect() so that it runs on this connection; get_empresa() then
    // reports the company it chose.
    own.setAfterConnect(&frame::TDataModule_Library::afterConnect);
    own.setParams({QStringLiteral("SERVER NAME=") + location, QStringLiteral("USER NAME=bruno"),
                   QStringLiteral("PASSWORD=bruno-demo-2026"), QStringLiteral("DEFAULT COMPANY=") + given});
    own.connect();
    db::Query q(own, {QStringLiteral("SELECT get_empresa() E FROM DUAL")});
    q.open();
    EXPECT_EQ(q.integer(QStringLiteral("E")), expected);
  }
}

}  // namespace
}  // namespace banking
