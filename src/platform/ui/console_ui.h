#pragma once

#include <QStringList>
#include <QTextStream>
#include <deque>
#include <functional>

#include "platform/ui/ui.h"

namespace banking::ui {

// The command line's Ui: messages go to standard error as "[information] ...", "[warning] ...",
// "[error] ..."; questions, inputs and file choices are answered from the answers given in advance
// (command-line options) or else on the terminal, passwords without echo; reports are written as PDF
// files and their lines printed; modal forms print what they show on standard output.
class ConsoleUi : public Ui {
 public:
  ConsoleUi();

  // Answers given in advance, taken in order before the terminal is asked.
  void presetInput(const QString& value) { inputs_.push_back(value); }
  void presetOpenFile(const QString& path) { openFiles_.push_back(path); }
  // Answers of dot-matrix print set-ups, taken in order; a set-up with none left is confirmed.
  void presetMatrixSetup(bool confirmed) { matrixSetups_.push_back(confirmed); }
  // Where a previewed or printed report goes; by default a file named after its title in the current folder.
  void setReportPath(std::function<QString(report::Report&)> pathFor) { reportPathFor_ = std::move(pathFor); }
  const QStringList& writtenReports() const { return writtenReports_; }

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
  void setClipboardText(const QString& text) override { clipboard_ = text; }
  void setBusy(bool) override {}

 private:
  void message(const char* kind, const QString& text);
  void writeReport(report::Report& report);

  std::deque<QString> inputs_;
  std::deque<QString> openFiles_;
  std::deque<bool> matrixSetups_;
  std::function<QString(report::Report&)> reportPathFor_;
  QStringList writtenReports_;
  QString clipboard_;
};

// Reads a line from the terminal without echo; nullopt when standard input is not a terminal or at end.
std::optional<QString> readSecretLine(const QString& prompt);

}  // namespace banking::ui
