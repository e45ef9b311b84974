#pragma once

#include <QString>
#include <stdexcept>

namespace banking {

// Base of every exception the module raises on purpose. The text is the technical message that the error
// form shows (after the database has had the chance to translate it).
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// A database statement failed; the message is the driver's own text.
class DbError : public Error {
 public:
  using Error::Error;
};

// The silent abort: an operation that already told the user what went wrong stops here, and whoever
// catches it shows nothing more.
class Abort : public Error {
 public:
  Abort() : Error(QStringLiteral("Operation aborted")) {}
};

}  // namespace banking
