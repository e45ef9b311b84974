/*
 * Derives and checks PBKDF2-HMAC-SHA256 hashes: hashPassword draws a random salt, derives 32 bytes
 * and packs iterations, salt and hash into a '$'-separated string; verifyPassword splits that
 * string and derives again with the stored parameters.
 */
#include "platform/db/password_hash.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace banking::db {

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
  QByteArray out;
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
  // Each block is the HMAC of salt plus the 4-byte big-endian block number, XORed with
  // iterations-1 chained HMACs; 32-byte blocks are appended until length is reached and then
  // trimmed, so length 40 takes two blocks and drops 24 bytes.
  for (quint32 block = 1; out.size() < length; ++block) {
    QByteArray counter(4, '\0');
    counter[0] = char(block >> 24);
    counter[1] = char(block >> 16);
    counter[2] = char(block >> 8);
    counter[3] = char(block);
    // reset keeps the key (the password) and clears only the data.
    mac.reset();
    mac.addData(salt);
    mac.addData(counter);
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
      mac.reset();
      mac.addData(u);
      u = mac.result();
      for (int j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
    }
    out.append(t);
  }
  return out.left(length);
}

QString hashPassword(const QString& password, int iterations) {
  QByteArray salt(16, '\0');
  // 16 salt bytes are filled as four 32-bit words.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
  const QByteArray hash = pbkdf2Sha256(password.toUtf8(), salt, iterations, 32);
  return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
      .arg(iterations)
      .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString& password, const QString& stored) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256")) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < 1) return false;
  const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
  const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
  // An empty hash would compare zero bytes and match any password, so it is refused.
  if (expected.isEmpty()) return false;
  // Derives as many bytes as are stored, so the stored hash decides the length.
  const QByteArray actual = pbkdf2Sha256(password.toUtf8(), salt, iterations, int(expected.size()));
  // Compare in constant time.
  unsigned char diff = 0;
  for (int i = 0; i < expected.size(); ++i) diff |= static_cast<unsigned char>(actual[i] ^ expected[i]);
  return diff == 0;
}

}  // namespace banking::db
