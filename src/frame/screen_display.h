#pragma once

#include <memory>

#include "platform/ui/ui.h"

namespace banking::frame {

// Shows a screen of the module. Modal: refused, with a warning, when the workstation's clock is more than
// three hours from the database server's; the screen is freed afterwards either way. Modeless: the screen
// is handed to the user interface, which keeps it until it is closed.
void Exibir_Tela(std::shared_ptr<ui::ModalForm> screen, bool modal);

// The server-clock guard of every way into a screen (the exports' modal screens and the command line's
// jobs on them): false, after the warning, when the workstation's clock is more than three hours from the
// database server's.
bool Relogio_Confere();

// Whether the local time is within three hours (inclusive) of the server's.
bool relogioDentroDaJanela(const QDateTime& servidor, const QDateTime& local);

}  // namespace banking::frame
