/*
 * Each call builds a fresh TF_Impressao_Cheque_Feldora on the shared data module and UI inside
 * frame::runHandler, and shows it modal when asked.
 */
#include "frame/check_exports.h"

#include <memory>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "frame/screen_display.h"
#include "printing/checks/check_screen.h"

using namespace banking;

void ex_impressao_cheque_feldora(bool modal) {
  frame::runHandler([modal] {
    auto tela = std::make_shared<printing::checks::TF_Impressao_Cheque_Feldora>(frame::dataModule(),
                                                                                frame::moduleUi());
    frame::Exibir_Tela(tela, modal);
  });
}
