#include "remessa/remessa_state.h"

namespace banking::remessa {

TF_Enviar_Pagamento_Banco* F_Enviar_Pagamento_Banco = nullptr;

RemessaState& remessaState() {
  static RemessaState state;
  return state;
}

}  // namespace banking::remessa
