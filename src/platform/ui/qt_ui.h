#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/ui.h"

namespace banking::ui {

// The desktop's Ui: Qt message boxes, input and file dialogs, the error form, print preview and print
// dialogs, and the forms' own views, all owned by the host's main window.
class QtUi : public Ui {
 public:
  explicit QtUi(QWidget* owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget* owner) { owner_ = owner; }

  void information(const QString& text) override;
  void warning(const QString& text) override;
  void error(const QString& text) override;
  bool question(const QString& text) override;
  std::optional<QString> input(const QString& caption, const QString& prompt, const QString& value,
                               bool secret) override;
  std::optional<QString> openFile(const OpenFileRequest& request) override;
  void errorForm(const QString& message, const QString& technicalMessage) override;
  void previewReport(report::Report& report) override;
  bool printReport(report::Report& report) override;
  bool matrixPrintSetup(MatrixPrintSetup& setup) override;
  Answer showModal(ModalForm& form) override;
  void showModeless(std::shared_ptr<ModalForm> form) override;
  void setClipboardText(const QString& text) override;
  void setBusy(bool busy) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace banking::ui
