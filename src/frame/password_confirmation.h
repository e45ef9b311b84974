#pragma once

#include <QString>

#include "platform/db/database.h"

namespace banking::frame {

class TDataModule_Library;

// Confirms a typed password by logging in again, on a second connection to the shared connection's own
// database, as the session's database user with that password. A wrong password is not an error: the
// answer is simply false.
class PasswordConfirmation {
 public:
  explicit PasswordConfirmation(TDataModule_Library& dm);

  db::Database Database_Login{QStringLiteral("Database_Login")};

  bool Confirmar_Senha(const QString& senha);

 private:
  TDataModule_Library& dm_;
};

}  // namespace banking::frame
