/*
 * A document counts as a check number when, trimmed, it is 1 to 10 ASCII digits, which toLongLong
 * always reads. The next number is the largest of these + 1, so {"999", "1000", "-"} gives 1001.
 */
#include "printing/checks/check_numbers.h"

namespace banking::printing::checks {

bool ehNumeroCheque(const QString& documento) {
  const QString d = documento.trimmed();
  if (d.isEmpty() || d.size() > 10) return false;
  for (QChar c : d) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

qint64 proximoNumeroCheque(const QStringList& documentos) {
  qint64 maior = 0;
  for (const QString& documento : documentos) {
    if (ehNumeroCheque(documento)) maior = qMax(maior, documento.trimmed().toLongLong());
  }
  return maior + 1;
}

}  // namespace banking::printing::checks
