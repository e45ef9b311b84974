#pragma once

#include <QString>
#include <functional>

#include "platform/ui/qt_ui.h"

namespace banking::desktop {

// The desktop host's Ui. Besides showing the module's error form, it tells the screen that is running the
// module what the form said, so that the screen can keep the message on show once the form is closed.
class DesktopUi final : public ui::QtUi {
 public:
  using QtUi::QtUi;

  void errorForm(const QString& message, const QString& technicalMessage) override {
    if (errorFormShown) errorFormShown(message);
    QtUi::errorForm(message, technicalMessage);
  }

  // Called with the message of every error form, before the form shows.
  std::function<void(const QString&)> errorFormShown;
};

}  // namespace banking::desktop
