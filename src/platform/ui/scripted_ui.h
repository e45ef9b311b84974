#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/ui/ui.h"

namespace banking::ui {

// The tests' Ui: records every interaction in order and answers from a script. A question, input or file
// choice with nothing scripted is answered No / cancelled; a report print set-up with nothing scripted is
// confirmed.
class ScriptedUi : public Ui {
 public:
  struct Event {
    QString kind;  // information, warning, error, question, input, openFile, errorForm, preview, print,
                   // matrixSetup, modal, modeless, clipboard
    QString text;
    QString detail;
  };

  std::deque<bool> questionAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<std::optional<QString>> openFileAnswers;
  std::deque<bool> printAnswers;
  // Answers of dot-matrix print set-ups (true confirms); confirmed when nothing is scripted.
  std::deque<bool> matrixSetupAnswers;
  // Called for every dot-matrix print set-up before it is answered (to pick another queue).
  std::function<void(MatrixPrintSetup&)> onMatrixSetup;
  // Called for every modal form; its answer is the form's result (Ok when not set).
  std::function<Answer(ModalForm&)> onModal;
  // Called for every previewed report before it is recorded.
  std::function<void(report::Report&)> onPreview;
  // Called for every report whose print set-up was confirmed, before it is recorded.
  std::function<void(report::Report&)> onPrint;

  const QList<Event>& events() const { return events_; }
  QStringList texts(const QString& kind) const;
  QString clipboard() const { return clipboard_; }
  QList<QStringList> previewedReports() const { return reports_; }
  void clear() { events_.clear(); }
  int busyDepth() const { return busy_; }

  void information(const QString& text) override { record(QStringLiteral("information"), text); }
  void warning(const QString& text) override { record(QStringLiteral("warning"), text); }
  void error(const QString& text) override { record(QStringLiteral("error"), text); }
  bool question(const QString& text) override;
  std::optional<QString> input(const QString& caption, const QString& prompt, const QString& value,
                               bool secret) override;
  std::optional<QString> openFile(const OpenFileRequest& request) override;
  void errorForm(const QString& message, const QString& technicalMessage) override {
    record(QStringLiteral("errorForm"), message, technicalMessage);
  }
  void previewReport(report::Report& report) override;
  bool printReport(report::Report& report) override;
  bool matrixPrintSetup(MatrixPrintSetup& setup) override;
  Answer showModal(ModalForm& form) override;
  void showModeless(std::shared_ptr<ModalForm> form) override;
  void setClipboardText(const QString& text) override;
  void setBusy(bool busy) override { busy_ += busy ? 1 : -1; }

 private:
  void record(const QString& kind, const QString& text, const QString& detail = {});

  QList<Event> events_;
  QList<QStringList> reports_;
  QString clipboard_;
  int busy_ = 0;
};

}  // namespace banking::ui
