// The duplicata exports: each runs its form on the host's invoice screen, on the module's connection and
// user interface.

#include "frame/datamodule.h"
#include "frame/host_invoice_screen.h"
#include "frame/library.h"
#include "platform/error.h"
#include "printing/duplicatas/drovalune_run.h"
#include "printing/duplicatas/kolvenhart_run.h"

namespace {

// Turns a null screen pointer into a banking::Error, so neither export dereferences it.
banking::frame::HostInvoiceScreen& tela(banking::frame::HostInvoiceScreen* screen) {
  if (!screen) throw banking::Error(QStringLiteral("Duplicatas: a tela de notas fiscais não foi informada."));
  return *screen;
}

}  // namespace

// Runs the Kolvenhart form on the module's Database1 and user interface; errors from the run reach
// the caller.
void ex_impressao_duplicata_kolvenhart(banking::frame::HostInvoiceScreen* screen) {
  namespace frame = banking::frame;
  banking::printing::duplicatas::Imprimir_Duplicatas_Kolvenhart(tela(screen), frame::dataModule().Database1,
                                                                frame::moduleUi());
}

// Same as the Kolvenhart export, for the Drovalune form.
void ex_impressao_duplicata_drovalune(banking::frame::HostInvoiceScreen* screen) {
  namespace frame = banking::frame;
  banking::printing::duplicatas::Imprimir_Duplicatas_Drovalune(tela(screen), frame::dataModule().Database1,
                                                               frame::moduleUi());
}
