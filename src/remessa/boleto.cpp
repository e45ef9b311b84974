/*
 * Counts the days from 07/10/1997 to a due date, restarting at 1000 once past 9999.
 */
#include "remessa/boleto.h"

namespace banking::remessa {

int fatorVencimento(const QDate& vencimento) {
  const qint64 dias = QDate(1997, 10, 7).daysTo(vencimento);
  if (dias <= 9999) return int(dias);
  return int((dias - 10000) % 9000) + 1000;
}

}  // namespace banking::remessa
