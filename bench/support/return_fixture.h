#pragma once

#include <QSqlDatabase>
#include <QString>

// What the return benchmarks read: a CNAB240 return of bank 756 (whose demo reader is the CNAB240 one) with
// one Segment A (and its Segment B) per payment, and the payment items it matches.
namespace banking::bench {

// Lines of a return of `payments` payments: file header, lote header, two per payment, lote and file trailer.
constexpr qint64 returnLines(qint64 payments) {
  return 2 * payments + 4;
}

// Writes the return: a paid, scheduled or rejected verdict in turn; the item keys start at `firstItem`.
void writeReturn(const QString& path, qint64 payments, qint64 firstItem);

// Adds `payments` payment items awaiting their return, under consecutive keys above every key the database
// holds, in one transaction (rows sent in groups, so that a server is not asked once per row); they belong
// to the first item's batch, payable and modality, so the database must hold one (the demo data does).
// Returns the first key.
qint64 insertReturnItems(QSqlDatabase& db, qint64 payments);

}  // namespace banking::bench
