#pragma once

#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace banking::frame {

class TDataModule_Library;

// Confirms a typed password by logging in again, on a second connection to the shared connection's own
// database, as the session's database user with that password. A wrong password is not an error: the
// answer is simply false. A login that failed while the session's own connection is gone too (a server that
// is down, a dropped connection) is no answer about the password: its failure is kept for the caller.
class PasswordConfirmation {
 public:
  explicit PasswordConfirmation(TDataModule_Library& dm);

  db::Database Database_Login{QStringLiteral("Database_Login")};

  bool Confirmar_Senha(const QString& senha);
  // Why the last confirmation could not be made, when the session's connection failed with the login.
  const std::optional<QString>& falhaDeConexao() const { return falhaDeConexao_; }

 private:
  TDataModule_Library& dm_;
  std::optional<QString> falhaDeConexao_;
};

}  // namespace banking::frame
