#pragma once

#include <QSqlDatabase>
#include <QString>

#include "support/layouts.h"

// What the return benchmarks read: a layout's return in which every payment has its verdict, and the payment
// items it matches.
namespace banking::bench {

// Lines of a return of `payments` payments in the format: for CNAB240, file header, lote header, the
// payment's segments, lote and file trailer; for PAGFOR, header, one detail per payment, trailer.
constexpr qint64 returnLines(ReturnFormat format, qint64 payments) {
  switch (format) {
    case ReturnFormat::Cnab240:
    case ReturnFormat::Santander:
    case ReturnFormat::ItauCnab240:
      return 2 * payments + 4;
    case ReturnFormat::BradescoCnab240Pix:
      return 4 * payments + 4;
    case ReturnFormat::Pagfor:
      return payments + 2;
  }
  return 0;
}

// Writes the layout's return: paid, scheduled and rejected verdicts in turn; the item keys start at
// `firstItem`.
void writeReturn(const QString& path, const Layout& layout, qint64 payments, qint64 firstItem);

// Adds `payments` payment items awaiting their return, under consecutive keys above every key the database
// holds, in one transaction (rows sent in groups, so that a server is not asked once per row); they belong
// to the first item's batch, payable and modality, so the database must hold one (the demo data does).
// Returns the first key.
qint64 insertReturnItems(QSqlDatabase& db, qint64 payments);

}  // namespace banking::bench
