#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

namespace banking::report {
class Report;
}

namespace banking::ui {

// A screen of the module shown modally through the Ui. Its behaviour lives in the form object itself
// (handlers that run without an event loop); the desktop creates a thin view for it, the console and the
// scripted Ui drive it through its behaviour.
class ModalForm {
 public:
  virtual ~ModalForm() = default;
  virtual QString formName() const = 0;
  // The widget of this form for the desktop; nullptr when the form has no view of its own.
  virtual std::unique_ptr<QWidget> createView(QWidget* parent) {
    (void)parent;
    return nullptr;
  }
  // What a console shows of the form (title line, then its grid as text lines).
  virtual QStringList describe() const { return {formName()}; }
};

enum class Answer { Ok, Cancel, Yes, No };

// What the print set-up of a dot-matrix report shows, and the printer queue the user may pick instead.
struct MatrixPrintSetup {
  QString title;        // the report
  int pages = 0;        // pages composed so far
  QString pageFormat;   // lines, columns, lines per inch and pitch
  QString destination;  // the printer queue or the file the pages go to
  bool queue = false;   // the destination is a printer queue, which the set-up may change
};

struct OpenFileRequest {
  QString caption;
  QString fileName;          // preset path
  QString defaultExtension;  // without the dot, e.g. "REM"
  QString filter;
};

// Every modal interaction of the module goes through this interface: message boxes, input boxes, the
// open-file dialog, the error form, report preview and printing, modal screens, the clipboard and the
// busy cursor. Implementations: Qt (desktop), console (command line) and scripted (tests).
class Ui {
 public:
  virtual ~Ui() = default;

  virtual void information(const QString& text) = 0;
  virtual void warning(const QString& text) = 0;
  virtual void error(const QString& text) = 0;
  // A question with Yes and No buttons.
  virtual bool question(const QString& text) = 0;

  // An input box; nullopt when cancelled. `secret` hides what is typed (passwords).
  virtual std::optional<QString> input(const QString& caption, const QString& prompt, const QString& value,
                                       bool secret = false) = 0;
  virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;

  // The error form: the user message, and the technical message kept for the copy item.
  virtual void errorForm(const QString& message, const QString& technicalMessage) = 0;

  virtual void previewReport(report::Report& report) = 0;
  // Print set-up, then printing; false when the user cancelled the set-up.
  virtual bool printReport(report::Report& report) = 0;
  // The print set-up of a dot-matrix report; false when the user cancelled it.
  virtual bool matrixPrintSetup(MatrixPrintSetup& setup) = 0;

  // Shows a form modally and returns its result; or modeless, the Ui keeping the form until it closes.
  virtual Answer showModal(ModalForm& form) = 0;
  virtual void showModeless(std::shared_ptr<ModalForm> form) = 0;

  virtual void setClipboardText(const QString& text) = 0;
  virtual void setBusy(bool busy) = 0;
};

// The five lines that the error form's "Copiar informações técnicas" item puts on the clipboard.
QString errorFormCopyText(const QString& message, const QString& technicalMessage);

// Shows the busy cursor for the lifetime of the object.
class BusyCursor {
 public:
  explicit BusyCursor(Ui& ui) : ui_(ui) { ui_.setBusy(true); }
  ~BusyCursor() { ui_.setBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Ui& ui_;
};

}  // namespace banking::ui
