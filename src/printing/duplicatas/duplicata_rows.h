#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/text/decimal.h"

namespace banking::db {
class Database;
class Query;
}  // namespace banking::db

namespace banking::printing::duplicatas {

// A date column of the current row: invalid when null or blank.
QDate dataDe(const db::Query& q, const QString& coluna);
// A number column of the current row: nullopt when null or blank. Raises banking::Error for a text that is
// no number.
std::optional<text::Decimal> valorDe(const db::Query& q, const QString& coluna);
// A key column of the current row as a whole number; 0 when null.
qint64 chaveDe(const db::Query& q, const QString& coluna);

// Marks the receivable's duplicata as printed: its state 'G' becomes 'I'; any other state stays.
void Marcar_Duplicata(db::Database& db, qint64 sequencialTituloReceber);

}  // namespace banking::printing::duplicatas
