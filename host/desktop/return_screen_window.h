#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "host/common/module_host.h"
#include "host/desktop/desktop_ui.h"
#include "host/screens/return_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace banking::desktop {

// The return grid as a table: one column per grid column, amounts and dates in the Brazilian form, the
// verdicts coloured.
class ReturnGridModel : public QAbstractTableModel {
 public:
  explicit ReturnGridModel(host::MemoryReturnGrid& grid, QObject* parent = nullptr)
      : QAbstractTableModel(parent), grid_(grid) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void refresh();

 private:
  host::MemoryReturnGrid& grid_;
};

// The view of the host's return screen "Processar Arquivo Retorno": bank and file, the read, the grid with
// the occurrences of the current row explained, the kind of file read, what went wrong with the read, and
// the processing button.
class ReturnScreenWindow : public QDialog {
 public:
  ReturnScreenWindow(host::ModuleHost& host, DesktopUi& ui, QWidget* parent = nullptr);

  // Chooses the bank and the file, and reads it once the window shows.
  void readWhenShown(qint64 bank, const QString& path);

 private:
  void read();
  void showState();
  void showOccurrences();

  host::TF_Processar_Retorno screen_;
  DesktopUi& ui_;
  QString readMessage_;  // what the last read reported; empty when it went through
  ReturnGridModel* model_;
  QComboBox* bank_;
  QLineEdit* file_;
  QLabel* fileKind_;
  QLabel* securityAnalysis_;  // how many lines await the bank's security analysis
  QTableView* table_;
  QLabel* occurrences_;
  QLabel* message_;
  QPushButton* process_;
};

}  // namespace banking::desktop
