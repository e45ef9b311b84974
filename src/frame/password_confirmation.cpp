#include "frame/password_confirmation.h"

#include "frame/datamodule.h"
#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::frame {

PasswordConfirmation::PasswordConfirmation(TDataModule_Library& dm) : dm_(dm) {}

bool PasswordConfirmation::Confirmar_Senha(const QString& senha) {
  falhaDeConexao_.reset();
  // The shared connection must be there: its parameters are the ones copied below.
  dm_.Database1.connection();
  try {
    Database_Login.disconnect();
    Database_Login.setParams(dm_.Database1.params());
    Database_Login.setParam(QStringLiteral("PASSWORD"), senha);
    // The login goes to the database the shared connection is on, never to a location the parameters
    // name: a password is only confirmed where the session's user really is that user.
    Database_Login.connectBeside(dm_.Database1);
  } catch (...) {
    // A failed login is no error to report: below it is told apart from a lost connection.
  }
  // The typed password is not kept in the parameter list once the login was tried.
  Database_Login.setParam(QStringLiteral("PASSWORD"), QString());
  if (Database_Login.connected()) return true;
  // Refused while the session still reaches its database: the password is wrong.
  try {
    db::Query ainda(dm_.Database1, {QStringLiteral("SELECT 1 FROM DUAL")});
    ainda.open();
  } catch (const Error& e) {
    falhaDeConexao_ = QStringLiteral("A conexão com o banco de dados foi perdida: ") + e.message();
  }
  return false;
}

}  // namespace banking::frame
