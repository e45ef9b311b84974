#pragma once

// The exports of electronic payments (remessa): the send screen, and the generators the password dialog
// dispatches to by the export name stored in the bank's row.

namespace banking::remessa {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace banking::remessa

#ifndef BANKING_EXPORT
#define BANKING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Creates the send screen TF_Enviar_Pagamento_Banco and shows it, modally (refused when the workstation's
// clock is more than three hours from the server's) or modeless. `ignored` is not used.
BANKING_EXPORT void ex_enviar_pagamento_banco(void* ignored, bool modal);

// A remessa generator: receives the address of the module's variable that holds the send screen (its batch
// query positioned on the batch to send) and the password dialog (the run state and the shared checks),
// and writes the batch's file in the layout of the bank. Every generator is exported under a name of the
// family "ex_gera_pagamento_eletronico_" + layout.
using GeradorRemessaFn = void (*)(banking::remessa::TF_Enviar_Pagamento_Banco** tela,
                                  banking::remessa::TF_Enviar_Pagamento_Banco_Senha* senha);

// The FEBRABAN CNAB240 payment file.
BANKING_EXPORT void ex_gera_pagamento_eletronico_cnab240(
    banking::remessa::TF_Enviar_Pagamento_Banco** tela,
    banking::remessa::TF_Enviar_Pagamento_Banco_Senha* senha);

// The Bradesco supplier-payment (PAGFOR) file, 500-character records.
BANKING_EXPORT void ex_gera_pagamento_eletronico_bradesco(
    banking::remessa::TF_Enviar_Pagamento_Banco** tela,
    banking::remessa::TF_Enviar_Pagamento_Banco_Senha* senha);

// Bradesco's CNAB240 payment file (with PIX by key and by bank data).
BANKING_EXPORT void ex_gera_pagamento_eletronico_bradescocnab240(
    banking::remessa::TF_Enviar_Pagamento_Banco** tela,
    banking::remessa::TF_Enviar_Pagamento_Banco_Senha* senha);

// Santander's payment file (CNAB240 structure, the bank's own records).
BANKING_EXPORT void ex_gera_pagamento_eletronico_santander(
    banking::remessa::TF_Enviar_Pagamento_Banco** tela,
    banking::remessa::TF_Enviar_Pagamento_Banco_Senha* senha);

// Itaú's 240-position payment file.
BANKING_EXPORT void ex_gera_pagamento_eletronico_itau(
    banking::remessa::TF_Enviar_Pagamento_Banco** tela,
    banking::remessa::TF_Enviar_Pagamento_Banco_Senha* senha);

using EnviarPagamentoBancoFn = void (*)(void*, bool);
