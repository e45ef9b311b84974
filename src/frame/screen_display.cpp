/*
 * Shows module screens behind a clock check: a modal screen opens only when the workstation's
 * clock is within three hours of the database server's, and otherwise a warning is shown instead.
 */
#include "frame/screen_display.h"

#include <QDateTime>

#include "frame/datamodule.h"
#include "frame/library.h"

namespace banking::frame {

bool relogioDentroDaJanela(const QDateTime& servidor, const QDateTime& local) {
  // 3 × 60 × 60 × 1000 = 10,800,000 ms, and both ends are inclusive.
  constexpr qint64 kWindowMs = 3LL * 60 * 60 * 1000;
  // Positive when the local clock is ahead of the server's, negative when behind; the window test
  // covers both directions.
  const qint64 difference = servidor.msecsTo(local);
  return difference >= -kWindowMs && difference <= kWindowMs;
}

void Exibir_Tela(std::shared_ptr<ui::ModalForm> screen, bool modal) {
  if (!modal) {
    moduleUi().showModeless(std::move(screen));
    return;
  }
  if (Relogio_Confere()) moduleUi().showModal(*screen);
}

bool Relogio_Confere() {
  const QDateTime servidor = dataModule().Data_Servidor();
  if (relogioDentroDaJanela(servidor, localNow())) return true;
  moduleUi().warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
  return false;
}

}  // namespace banking::frame
