#include "frame/remessa_exports.h"
#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/library.h"
#include "frame/screen_display.h"
#include "remessa/send_screen.h"

using namespace banking;

// Builds the send screen on the shared data module, loads its list, and hands it to the frame to
// show modally or not.
void ex_enviar_pagamento_banco(void*, bool modal) {
  auto tela = std::make_shared<remessa::TF_Enviar_Pagamento_Banco>(frame::dataModule());
  tela->FormShow();
  frame::Exibir_Tela(tela, modal);
}
