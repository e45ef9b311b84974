#pragma once

#include <QLabel>
#include <QMainWindow>

#include "host/common/module_host.h"
#include "host/desktop/desktop_ui.h"

namespace banking::desktop {

// The desktop host's window: the session it handed to the module, and the module's screens in its menus.
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(host::ModuleHost& host);
  DesktopUi& ui() { return ui_; }
  void refreshStatus();

 private:
  host::ModuleHost& host_;
  DesktopUi ui_;
  QLabel* status_;
};

}  // namespace banking::desktop
