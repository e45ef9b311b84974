#pragma once

#include <QList>
#include <QSqlDatabase>

#include "frame/host_invoice_screen.h"

namespace banking::host {

// The host's invoice screen, as far as the duplicata exports use it: the base and alternative statements of
// the duplicata query over the host's invoices, the delivery-list count, and the choice of invoices or
// receivables written into ZELQA.CLAUSULA_IN.
class InvoiceScreen : public frame::HostInvoiceScreen {
 public:
  explicit InvoiceScreen(QSqlDatabase db);

  // Chooses the invoices (key 0) whose duplicatas print; the screen's current delivery list becomes the
  // one of the first chosen invoice that belongs to one (none: no row), and the duplicata statement its
  // base one again (the export replaces it by the alternative when it uses that).
  void escolherNotas(const QList<qint64>& notas);
  // Chooses the receivables (key 2) whose duplicatas print.
  void escolherTitulos(const QList<qint64>& titulos);

 private:
  void escolher(int chave, const QList<qint64>& numeros);

  QSqlDatabase db_;
  QStringList base_;
};

// The company's invoices with a duplicata still to print ('G'), directly or through their delivery list.
QList<qint64> notasComDuplicata(QSqlDatabase& db);
// The company's unsettled receivables with a duplicata still to print ('G').
QList<qint64> titulosComDuplicata(QSqlDatabase& db);
// The keys that name none of the company's invoices.
QList<qint64> notasAusentes(QSqlDatabase& db, const QList<qint64>& notas);
// The keys that name none of the company's unsettled receivables.
QList<qint64> titulosAusentes(QSqlDatabase& db, const QList<qint64>& titulos);

}  // namespace banking::host
