#include "remessa/remessa_state.h"

#include <QUuid>

namespace banking::remessa {

// The screen pointer starts null. The run state and the log key are function-local statics, each
// made on its first call.
TF_Enviar_Pagamento_Banco* F_Enviar_Pagamento_Banco = nullptr;

RemessaState& remessaState() {
  static RemessaState state;
  return state;
}

const QString& sessaoLog() {
  static const QString sessao = QUuid::createUuid().toString(QUuid::WithoutBraces);
  return sessao;
}

}  // namespace banking::remessa
