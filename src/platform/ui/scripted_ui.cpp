/*
 * Test Ui implementation. Every call appends an Event (kind, text, detail) to events_. Answers are
 * popped from the public deques, and the optional hooks run at fixed points. Text lines of
 * previewed reports and of reports whose print was confirmed accumulate in reports_ in call order.
 * The clear method empties only the events.
 */
#include "platform/ui/scripted_ui.h"

#include "platform/report/report.h"

namespace banking::ui {

namespace {

// An empty queue means cancel. A scripted nullopt also cancels but is consumed, so the next answer
// lines up with the next call.
std::optional<QString> takeAnswer(std::deque<std::optional<QString>>& answers) {
  if (answers.empty()) return std::nullopt;
  const bool given = answers.front().has_value();
  const QString value = given ? *answers.front() : QString();
  answers.pop_front();
  if (!given) return std::nullopt;
  return value;
}

}  // namespace

void ScriptedUi::record(const QString& kind, const QString& text, const QString& detail) {
  events_.append(Event{kind, text, detail});
}

QStringList ScriptedUi::texts(const QString& kind) const {
  QStringList out;
  for (const Event& e : events_)
    if (e.kind == kind) out << e.text;
  return out;
}

// The question is recorded before it is answered, so it appears in events even when nothing is
// scripted.
bool ScriptedUi::question(const QString& text) {
  record(QStringLiteral("question"), text);
  if (questionAnswers.empty()) return false;
  const bool answer = questionAnswers.front();
  questionAnswers.pop_front();
  return answer;
}

// The proposed value and the secret flag are ignored. The caption is recorded as text and the
// prompt as detail.
std::optional<QString> ScriptedUi::input(const QString& caption, const QString& prompt, const QString&,
                                         bool) {
  record(QStringLiteral("input"), caption, prompt);
  return takeAnswer(inputAnswers);
}

std::optional<QString> ScriptedUi::openFile(const OpenFileRequest& request) {
  record(QStringLiteral("openFile"), request.fileName, request.defaultExtension);
  return takeAnswer(openFileAnswers);
}

void ScriptedUi::previewReport(report::Report& report) {
  // The hook runs before the lines are taken, so changes it makes to the report show up in the
  // recorded lines.
  if (onPreview) onPreview(report);
  const QStringList lines = report.textLines();
  reports_ << lines;
  record(QStringLiteral("preview"), report.title);
}

bool ScriptedUi::printReport(report::Report& report) {
  const bool confirmed = printAnswers.empty() ? true : printAnswers.front();
  if (!printAnswers.empty()) printAnswers.pop_front();
  record(QStringLiteral("print"), report.title,
         confirmed ? QStringLiteral("printed") : QStringLiteral("cancelled"));
  // A cancelled print is recorded but skips onPrint and adds no lines to reports_.
  if (!confirmed) return false;
  if (onPrint) onPrint(report);
  reports_ << report.textLines();
  return true;
}

bool ScriptedUi::matrixPrintSetup(MatrixPrintSetup& setup) {
  // The hook runs before the answer is chosen, so it can change setup.destination. The detail then
  // reads, for example, "confirmed 3".
  if (onMatrixSetup) onMatrixSetup(setup);
  const bool confirmed = matrixSetupAnswers.empty() ? true : matrixSetupAnswers.front();
  if (!matrixSetupAnswers.empty()) matrixSetupAnswers.pop_front();
  record(QStringLiteral("matrixSetup"), setup.title,
         QStringLiteral("%1 %2")
             .arg(confirmed ? QStringLiteral("confirmed") : QStringLiteral("cancelled"))
             .arg(setup.pages));
  return confirmed;
}

Answer ScriptedUi::showModal(ModalForm& form) {
  record(QStringLiteral("modal"), form.formName());
  return onModal ? onModal(form) : Answer::Ok;
}

void ScriptedUi::showModeless(std::shared_ptr<ModalForm> form) {
  record(QStringLiteral("modeless"), form->formName());
  // The onModal answer is discarded for modeless forms, and the form is not kept after the call.
  if (onModal) onModal(*form);
}

void ScriptedUi::setClipboardText(const QString& text) {
  clipboard_ = text;
  record(QStringLiteral("clipboard"), text);
}

}  // namespace banking::ui
