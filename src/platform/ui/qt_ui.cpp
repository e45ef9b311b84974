/*
 * Desktop Ui implementation backed by Qt dialogs, each parented to owner_. Because owner_ is a
 * QPointer, it reads null once the owner widget is destroyed, and dialogs then open without a
 * parent. Every method except showModeless runs a blocking exec and returns the user's choice.
 * Reports are painted onto an A4 high-resolution QPrinter through report.paint, both for preview
 * and for printing.
 */
#include "platform/ui/qt_ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/report/report.h"

namespace banking::ui {

void QtUi::information(const QString& text) {
  QMessageBox::information(owner_, QStringLiteral("Informação"), text);
}

void QtUi::warning(const QString& text) {
  QMessageBox::warning(owner_, QStringLiteral("Atenção"), text);
}

void QtUi::error(const QString& text) {
  QMessageBox::critical(owner_, QStringLiteral("Erro"), text);
}

bool QtUi::question(const QString& text) {
  // Closing the box or pressing Escape does not return Yes, so it counts as no.
  return QMessageBox::question(owner_, QStringLiteral("Confirmação"), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtUi::input(const QString& caption, const QString& prompt, const QString& value,
                                   bool secret) {
  bool ok = false;
  const QString text = QInputDialog::getText(owner_, caption, prompt,
                                             secret ? QLineEdit::Password : QLineEdit::Normal, value, &ok);
  // Cancel gives nullopt, while an accepted empty field gives an empty string; callers can tell
  // the two apart.
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> QtUi::openFile(const OpenFileRequest& request) {
  QFileDialog dialog(owner_, request.caption, QFileInfo(request.fileName).absolutePath(), request.filter);
  // AcceptOpen combined with AnyFile lets the user pick a name that does not exist yet. The
  // default suffix is added when the typed name has none.
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultExtension);
  dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

void QtUi::errorForm(const QString& message, const QString& technicalMessage) {
  // The dialog is frameless, so the style sheet draws its border.
  QDialog dialog(owner_, Qt::Dialog | Qt::FramelessWindowHint);
  dialog.setWindowTitle(QStringLiteral("Mensagem"));
  dialog.setStyleSheet(QStringLiteral("QDialog { background: white; border: 1px solid #888; }"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* memo = new QPlainTextEdit(message, &dialog);
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  // A custom context menu replaces the editor's own. It is the only way to reach the technical
  // message, which the memo never displays.
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  layout->addWidget(memo);
  layout->addWidget(ok, 0, Qt::AlignRight);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  // The lambda captures locals by reference; that holds because dialog.exec() blocks until the
  // menu's owner is gone.
  QObject::connect(memo, &QWidget::customContextMenuRequested, &dialog, [&](const QPoint& pos) {
    QMenu menu;
    QAction* copy = menu.addAction(QStringLiteral("Copiar informações técnicas"));
    QAction* close = menu.addAction(QStringLiteral("Fechar"));
    close->setShortcut(Qt::Key_Return);
    QAction* chosen = menu.exec(memo->mapToGlobal(pos));
    if (chosen == copy) setClipboardText(errorFormCopyText(message, technicalMessage));
    if (chosen == close) dialog.accept();
  });
  dialog.resize(460, 220);
  dialog.exec();
}

void QtUi::previewReport(report::Report& report) {
  // Qt may emit paintRequested several times, for instance after page settings change, and the
  // report is repainted each time.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintPreviewDialog preview(&printer, owner_);
  preview.setWindowTitle(report.title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&report](QPrinter* p) { report.paint(*p); });
  preview.exec();
}

bool QtUi::printReport(report::Report& report) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, owner_);
  // The report is painted only after the dialog is accepted; on cancel nothing is printed and the
  // result is false.
  if (dialog.exec() != QDialog::Accepted) return false;
  report.paint(printer);
  return true;
}

bool QtUi::matrixPrintSetup(MatrixPrintSetup& setup) {
  QDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("Configurar impressão"));
  auto* form = new QFormLayout(&dialog);
  form->addRow(QStringLiteral("Documento:"), new QLabel(setup.title, &dialog));
  form->addRow(QStringLiteral("Páginas:"), new QLabel(QString::number(setup.pages), &dialog));
  form->addRow(QStringLiteral("Formato:"), new QLabel(setup.pageFormat, &dialog));
  QComboBox* queues = nullptr;
  // The current destination is added first, so it is the preselected entry. The trimmed text is
  // written back only after the user confirms, so cancelling leaves setup.destination unchanged.
  if (setup.queue) {
    // The printer queues this machine knows, the current one first; another name may be typed.
    queues = new QComboBox(&dialog);
    queues->setEditable(true);
    queues->addItem(setup.destination);
    for (const QString& name : QPrinterInfo::availablePrinterNames())
      if (name != setup.destination) queues->addItem(name);
    form->addRow(QStringLiteral("Impressora:"), queues);
  } else {
    form->addRow(QStringLiteral("Destino:"), new QLabel(setup.destination, &dialog));
  }
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (queues) setup.destination = queues->currentText().trimmed();
  return true;
}

Answer QtUi::showModal(ModalForm& form) {
  std::unique_ptr<QWidget> view = form.createView(owner_);
  // A form without a view is shown as an information box, with its describe() lines joined by
  // newlines.
  if (!view) {
    information(form.describe().join(QLatin1Char('\n')));
    return Answer::Ok;
  }
  // A view that is itself a QDialog runs as it is; the unique_ptr deletes it on return.
  if (auto* dialog = qobject_cast<QDialog*>(view.get())) {
    return dialog->exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel;
  }
  QDialog frame(owner_);
  frame.setWindowTitle(view->windowTitle());
  auto* layout = new QVBoxLayout(&frame);
  // Ownership passes to the frame through release, so destroying the frame at scope end deletes
  // the view.
  view->setParent(&frame);
  layout->addWidget(view.release());
  return frame.exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel;
}

void QtUi::showModeless(std::shared_ptr<ModalForm> form) {
  std::unique_ptr<QWidget> view = form->createView(owner_);
  if (!view) return;
  QWidget* w = view.release();
  // WA_DeleteOnClose deletes the released widget on close, and Qt::Window makes it a separate
  // top-level window despite its parent.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowFlag(Qt::Window);
  // The form lives as long as its window.
  QObject::connect(w, &QObject::destroyed, [form]() mutable { form.reset(); });
  w->show();
}

void QtUi::setClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

void QtUi::setBusy(bool busy) {
  // Qt keeps a stack of override cursors, so every setBusy(true) needs a matching setBusy(false).
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace banking::ui
