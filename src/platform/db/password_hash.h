#pragma once

#include <QByteArray>
#include <QString>

namespace banking::db {

// Salted slow password hashes (PBKDF2-HMAC-SHA256), stored as "pbkdf2-sha256$iterations$salt$hash" with
// salt and hash in base64. The iteration count travels with the hash so that it can be raised later.
QString hashPassword(const QString& password, int iterations = 120000);
bool verifyPassword(const QString& password, const QString& stored);

// The raw derivation, exposed for the test vectors.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

}  // namespace banking::db
