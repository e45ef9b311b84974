#pragma once

// The check printing export: opens the check screen, modally (after the server-clock guard, freed when
// it closes) or modeless.
#define BANKING_EXPORT extern "C" __attribute__((visibility("default")))

BANKING_EXPORT void ex_impressao_cheque_feldora(bool modal);

using ImpressaoChequeFn = void (*)(bool);
