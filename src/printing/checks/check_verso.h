#pragma once

#include <QList>
#include <QString>

#include "printing/checks/check_face.h"

namespace banking::db {
class Database;
}

namespace banking::printing::checks {

// A title paid by a check, as the verso names it.
struct TituloVerso {
  QString especie;
  QString numero;
  QString numeroBanco;
};

// The titles paid, "NF-4520, DP-7010": kind, "-", and the bank's number of the title unless that is "."
// or "-", in which case the title's own number.
QString listaTitulos(const QList<TituloVerso>& titulos);

// The titles a check's movement paid, in title order.
QList<TituloVerso> titulosDoCheque(db::Database& database, qint64 movimento);

// The verso of the i-th check of a form row (i from 0): "Este cheque destina-se ao pagamento de: " on the
// first words line at column i x width + 5, the first 20 characters of the list after it, and when the list
// is longer, its characters 21-80, 81-140 ... 261-320 on the five lines below. No titles, no items: the
// place stays blank and the next check keeps its own place.
QList<ItemFace> itensVerso(const CheckLayout& layout, const QString& titulos, int i);

}  // namespace banking::printing::checks
