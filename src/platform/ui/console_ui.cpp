/*
 * Command-line Ui implementation. Each question, input or file choice first drains its preset
 * queue; only inputs and questions then fall back to the terminal. Without a terminal they get
 * nullopt, and a question gets No. Prompts and messages go to standard error, leaving standard
 * output for report and form text. Reports are written as PDF to the path chosen by
 * reportPathFor_, which can be replaced, and every path is recorded in writtenReports_.
 */
#include "platform/ui/console_ui.h"

#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QRegularExpression>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/report/report.h"

namespace banking::ui {

namespace {

bool stdinIsTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

std::optional<QString> readLine(const QString& prompt) {
  if (!stdinIsTerminal()) return std::nullopt;
  // The prompt goes to standard error so that standard output carries only report lines and form
  // descriptions.
  std::cerr << prompt.toStdString() << std::flush;
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  return QString::fromStdString(line);
}

QString safeFileName(const QString& title) {
  QString name = title;
  // Each run of disallowed characters becomes one "_": "Extrato de conta" gives
  // "Extrato_de_conta", and "!!!" gives "_". Only an empty title falls back to "relatorio".
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9À-ÿ_-]+")), QStringLiteral("_"));
  return name.isEmpty() ? QStringLiteral("relatorio") : name;
}

}  // namespace

std::optional<QString> readSecretLine(const QString& prompt) {
  if (!stdinIsTerminal()) return std::nullopt;
  std::cerr << prompt.toStdString() << std::flush;
  termios old{};
  tcgetattr(STDIN_FILENO, &old);
  termios silent = old;
  silent.c_lflag &= ~tcflag_t(ECHO);
  // Echo is switched off only for this single read. The saved settings are restored right after
  // getline, whether the read succeeded or hit end of input.
  tcsetattr(STDIN_FILENO, TCSANOW, &silent);
  std::string line;
  const bool ok = bool(std::getline(std::cin, line));
  tcsetattr(STDIN_FILENO, TCSANOW, &old);
  // The user's Enter was not echoed, so a newline is printed to move past the prompt.
  std::cerr << std::endl;
  if (!ok) return std::nullopt;
  return QString::fromStdString(line);
}

ConsoleUi::ConsoleUi() {
  reportPathFor_ = [](report::Report& r) { return QDir::current().filePath(safeFileName(r.title) + ".pdf"); };
}

void ConsoleUi::message(const char* kind, const QString& text) {
  // Carriage returns are dropped, so CRLF line breaks print as plain line breaks.
  std::cerr << '[' << kind << "] " << QString(text).replace(QLatin1Char('\r'), QString()).toStdString()
            << std::endl;
}

void ConsoleUi::information(const QString& text) {
  message("information", text);
}
void ConsoleUi::warning(const QString& text) {
  message("warning", text);
}
void ConsoleUi::error(const QString& text) {
  message("error", text);
}

bool ConsoleUi::question(const QString& text) {
  message("question", text);
  const auto answer = readLine(QStringLiteral("[s/n] "));
  // Any answer that starts with "s" after trimming and lower-casing, such as "Sim", counts as yes;
  // no terminal or end of input counts as no.
  return answer && answer->trimmed().toLower().startsWith(QLatin1Char('s'));
}

std::optional<QString> ConsoleUi::input(const QString& caption, const QString& prompt, const QString& value,
                                        bool secret) {
  // A preset answer is returned as it stands, even an empty one, without showing the prompt; this
  // also applies to secret inputs.
  if (!inputs_.empty()) {
    QString v = inputs_.front();
    inputs_.pop_front();
    return v;
  }
  // Caption "Banco" with prompt "Senha" gives the label "Banco - Senha: "; an empty caption leaves
  // only "Senha: ".
  const QString label = (caption.isEmpty() ? prompt : caption + QStringLiteral(" - ") + prompt) + ": ";
  if (secret) return readSecretLine(label);
  auto line = readLine(label);
  // An empty line keeps the proposed value. Secret input skips this step, so an empty password
  // stays empty.
  if (line && line->isEmpty()) return value;
  return line;
}

// The request is ignored: only preset paths are used, and none left means cancelled.
std::optional<QString> ConsoleUi::openFile(const OpenFileRequest&) {
  if (openFiles_.empty()) return std::nullopt;
  QString path = openFiles_.front();
  openFiles_.pop_front();
  return path;
}

void ConsoleUi::errorForm(const QString& message, const QString& technicalMessage) {
  error(message);
  // The technical text is printed as a second error line only when it adds something beyond the
  // message.
  if (technicalMessage != message)
    this->message("error", QStringLiteral("Mensagem técnica: ") + technicalMessage);
}

void ConsoleUi::writeReport(report::Report& report) {
  const QString path = reportPathFor_(report);
  report.writePdf(path);
  writtenReports_ << path;
  information(QStringLiteral("Relatório gravado em %1").arg(path));
  for (const QString& line : report.textLines()) std::cout << line.toStdString() << '\n';
  std::cout.flush();
}

void ConsoleUi::previewReport(report::Report& report) {
  writeReport(report);
}

bool ConsoleUi::printReport(report::Report& report) {
  writeReport(report);
  return true;
}

bool ConsoleUi::matrixPrintSetup(MatrixPrintSetup& setup) {
  // An empty queue confirms the set-up; otherwise the front answer is consumed.
  const bool confirmed = matrixSetups_.empty() || matrixSetups_.front();
  if (!matrixSetups_.empty()) matrixSetups_.pop_front();
  information(QStringLiteral("Impressão \"%1\": %2 página(s), %3, destino %4 - %5")
                  .arg(setup.title)
                  .arg(setup.pages)
                  .arg(setup.pageFormat, setup.destination,
                       confirmed ? QStringLiteral("confirmada") : QStringLiteral("cancelada")));
  return confirmed;
}

Answer ConsoleUi::showModal(ModalForm& form) {
  for (const QString& line : form.describe()) std::cout << line.toStdString() << '\n';
  std::cout.flush();
  // Forms can never be cancelled here: the answer is always Ok.
  return Answer::Ok;
}

void ConsoleUi::showModeless(std::shared_ptr<ModalForm> form) {
  // A modeless form is printed at once like a modal one; the shared pointer is released on return.
  showModal(*form);
}

}  // namespace banking::ui
