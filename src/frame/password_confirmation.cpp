#include "frame/password_confirmation.h"

#include "frame/datamodule.h"

namespace banking::frame {

PasswordConfirmation::PasswordConfirmation(TDataModule_Library& dm) : dm_(dm) {}

bool PasswordConfirmation::Confirmar_Senha(const QString& senha) {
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
    // A failed login is the answer "wrong password", not an error to report.
  }
  // The typed password is not kept in the parameter list once the login was tried.
  Database_Login.setParam(QStringLiteral("PASSWORD"), QString());
  return Database_Login.connected();
}

}  // namespace banking::frame
