/*
 * Builds the message shown when another user changed a batch before it was sent or cancelled.
 */
#include "remessa/concurrent_change.h"

namespace banking::remessa {

QString lotePorOutroUsuario(const QVariant& lote) {
  return QStringLiteral(
             "O pagamento %1 foi alterado por outro usuário. Nada foi gravado; consulte os "
             "pagamentos novamente.")
      .arg(lote.toString());
}

}  // namespace banking::remessa
