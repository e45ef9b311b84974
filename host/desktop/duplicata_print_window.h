#pragma once

#include <QDialog>

#include "host/common/module_host.h"
#include "host/db/invoice_screen.h"
#include "platform/ui/qt_ui.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace banking::desktop {

// The host's duplicata window, its invoice screen for the duplicata exports: picks a form, the company's
// invoices (Kolvenhart) or unsettled receivables (Drovalune), previews the duplicatas the module composes
// and prints them (a printer queue or a file), after which the module has marked the receivables printed.
// The special conditions of the Drovalune form are asked once for as long as the window is open.
class DuplicataPrintWindow : public QDialog {
 public:
  DuplicataPrintWindow(host::ModuleHost& host, ui::QtUi& ui, QWidget* parent = nullptr);

 private:
  bool kolvenhart() const;
  void reload();
  void run(bool preview);
  QList<qint64> checkedKeys() const;

  host::ModuleHost& host_;
  ui::QtUi& ui_;
  host::InvoiceScreen screen_;
  QComboBox* layout_;
  QTableWidget* table_;
  QComboBox* destination_;
  QLineEdit* target_;
};

}  // namespace banking::desktop
