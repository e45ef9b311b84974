#pragma once

#include <QDialog>

#include "host/common/module_host.h"
#include "platform/ui/qt_ui.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace banking::desktop {

// The host's boleto print window: picks a form and the company's unsettled receivables, previews the pages
// the module composes, and prints them (a printer queue or a file), after which the module has numbered
// and marked the receivables.
class BoletoPrintWindow : public QDialog {
 public:
  BoletoPrintWindow(host::ModuleHost& host, ui::QtUi& ui, QWidget* parent = nullptr);

 private:
  void reload();
  void run(bool preview);
  QList<qint64> checkedKeys() const;

  host::ModuleHost& host_;
  ui::QtUi& ui_;
  QComboBox* layout_;
  QTableWidget* table_;
  QLineEdit* firstNumber_;
  QComboBox* destination_;
  QLineEdit* target_;
};

}  // namespace banking::desktop
