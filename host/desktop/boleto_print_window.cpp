/*
 * Dialog for printing boletos of the session company's unsettled receivables. reload lists them
 * with a check box, checking the open ones, and proposes the next boleto number. The user picks a
 * form, whose export is resolved by name from the module, and a destination. run sets the
 * MatrixPrinter output to a preview dialog, a print queue or a file, builds a ReceivableRowSet
 * from the checked keys and the first number, and hands both to the export. The table is reloaded
 * after every attempt.
 */
#include "host/desktop/boleto_print_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/exports.h"
#include "host/db/receivable_rows.h"
#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/queue_output.h"
#include "platform/matrix/text_writer.h"
#include "platform/settings.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"

namespace banking::desktop {

namespace {

// A form's caption as shown in the combo box and the name of the module export that prints it.
struct Form {
  const char* caption;
  const char* exportName;
};

// The constructor adds the captions in this order, so the combo box's current index indexes this
// array directly.
const Form kForms[] = {
    {"Banco do Brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil"},
    {"Bradesco", "ex_imprime_boletos_nota_saida_bradesco"},
    {"Credinosp", "ex_imprime_boletos_nota_saida_credinosp"},
    {"Real", "ex_imprime_boletos_nota_saida_real"},
    {"Morvane", "ex_impressao_boleto_morvane"},
};

// Values match the order in which the destination combo box items are added.
enum Destination { kQueue, kEscPFile, kTextFile };

// Shows the composed pages; closing the preview prints nothing, so nothing gets marked.
class PreviewOutput : public matrix::MatrixOutput {
 public:
  explicit PreviewOutput(QWidget* owner) : owner_(owner) {}
  QString destination() const override { return QStringLiteral("visualização"); }
  // Each form feed starts a new page with its own header: text "A\fB" shows as "Página 1 de 2" and
  // "Página 2 de 2".
  bool deliver(const matrix::Document& document) override {
    QDialog dialog(owner_);
    dialog.setWindowTitle(QStringLiteral("Visualização dos boletos"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* pages = new QPlainTextEdit(&dialog);
    pages->setReadOnly(true);
    pages->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font keeps the matrix layout's columns aligned.
    pages->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString text;
    const QStringList texts = QString::fromUtf8(matrix::plainText(document)).split(QLatin1Char('\f'));
    for (int i = 0; i < texts.size(); ++i)
      text += QStringLiteral("──── Página %1 de %2 ────\n").arg(i + 1).arg(texts.size()) + texts[i] + u'\n';
    pages->setPlainText(text);
    layout->addWidget(pages);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(close);
    dialog.resize(900, 640);
    dialog.exec();
    return false;
  }

 private:
  QWidget* owner_;
};

}  // namespace

// The target field starts with the MATRIX_PRINTER setting and holds a queue name or a file path,
// depending on the destination.
BoletoPrintWindow::BoletoPrintWindow(host::ModuleHost& host, ui::QtUi& ui, QWidget* parent)
    : QDialog(parent), host_(host), ui_(ui) {
  setWindowTitle(QStringLiteral("Impressão de Boletos"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout_ = new QComboBox(this);
  for (const Form& f : kForms) layout_->addItem(QString::fromUtf8(f.caption));
  form->addRow(QStringLiteral("Formulário:"), layout_);
  firstNumber_ = new QLineEdit(this);
  // Only 1 to 15 digits are accepted, the same range nextBoletoNumber reads back.
  firstNumber_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,15}")), firstNumber_));
  form->addRow(QStringLiteral("Primeiro boleto:"), firstNumber_);
  destination_ = new QComboBox(this);
  destination_->addItems({QStringLiteral("Fila de impressão"), QStringLiteral("Arquivo ESC/P"),
                          QStringLiteral("Arquivo texto")});
  target_ = new QLineEdit(setting(QStringLiteral("MATRIX_PRINTER")), this);
  auto* browse = new QPushButton(QStringLiteral("..."), this);
  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(destination_);
  targetRow->addWidget(target_, 1);
  targetRow->addWidget(browse);
  form->addRow(QStringLiteral("Destino:"), targetRow);
  layout->addLayout(form);

  // Column 0 carries both the check box and the key text that checkedKeys reads.
  table_ = new QTableWidget(0, 7, this);
  table_->setHorizontalHeaderLabels({QStringLiteral("Chave"), QStringLiteral("Título"),
                                     QStringLiteral("Cliente"), QStringLiteral("Vencimento"),
                                     QStringLiteral("Valor"), QStringLiteral("Situação"),
                                     QStringLiteral("Boleto")});
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(table_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* preview = buttons->addButton(QStringLiteral("&Visualizar"), QDialogButtonBox::ActionRole);
  QPushButton* print = buttons->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::ActionRole);
  buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(preview, &QPushButton::clicked, this, [this] { run(true); });
  connect(print, &QPushButton::clicked, this, [this] { run(false); });
  connect(browse, &QPushButton::clicked, this, [this] {
    // For the print queue the target is a queue name, so no file dialog is offered.
    if (destination_->currentIndex() == kQueue) return;
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Arquivo de impressão"), target_->text());
    if (!path.isEmpty()) target_->setText(path);
  });
  resize(920, 560);
  reload();
}

// Rebuilds the table from scratch and proposes the number after the highest stored boleto number.
// An Error from these reads is shown, and the rows added before it stay.
void BoletoPrintWindow::reload() {
  table_->setRowCount(0);
  try {
    firstNumber_->setText(QString::number(host::nextBoletoNumber(host_.database())));
    QSqlQuery q(host_.database());
    // Lists every unsettled receivable, whatever its SITUACAO, in key order.
    q.exec(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, C.RAZAO_SOCIAL, T.DATA_VENCIMENTO, T.VALOR, "
        "T.SITUACAO, T.NUMERO_TITULO_BANCO FROM ZELQA_FIN.TITULO_RECEBER T "
        "LEFT JOIN ZELQA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
        "WHERE T.CODIGO_EMPRESA = get_empresa() AND T.DATA_BAIXA IS NULL ORDER BY "
        "T.SEQUENCIAL_TITULO_RECEBER"));
    while (q.next()) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      auto* key = new QTableWidgetItem(q.value(0).toString());
      key->setFlags(key->flags() | Qt::ItemIsUserCheckable);
      // Only receivables with SITUACAO 'A' start checked; the others can still be checked and
      // printed again.
      key->setCheckState(q.value(5).toString() == QLatin1String("A") ? Qt::Checked : Qt::Unchecked);
      table_->setItem(row, 0, key);
      table_->setItem(row, 1, new QTableWidgetItem(q.value(1).toString()));
      table_->setItem(row, 2, new QTableWidgetItem(q.value(2).toString()));
      table_->setItem(row, 3, new QTableWidgetItem(text::DateToStr(db::storedDate(q.value(3)))));
      table_->setItem(row, 4,
                      new QTableWidgetItem(text::FormatFloat(QStringLiteral("#,##0.00"),
                                                             text::Decimal::fromVariant(q.value(4)))));
      table_->setItem(
          row, 5,
          new QTableWidgetItem(q.value(5).toString() == QLatin1String("I") ? QStringLiteral("Impresso")
                                                                           : QStringLiteral("Aberto")));
      table_->setItem(row, 6, new QTableWidgetItem(q.value(6).toString()));
    }
  } catch (const Error& e) {
    ui_.error(e.message());
  }
}

// Keys come back in table order, which is key order from reload.
QList<qint64> BoletoPrintWindow::checkedKeys() const {
  QList<qint64> keys;
  for (int row = 0; row < table_->rowCount(); ++row)
    if (table_->item(row, 0)->checkState() == Qt::Checked) keys << table_->item(row, 0)->text().toLongLong();
  return keys;
}

void BoletoPrintWindow::run(bool preview) {
  const QList<qint64> keys = checkedKeys();
  // Stopping here keeps the selection from being empty, which would make the row set read every
  // open receivable instead of the checked ones.
  if (keys.isEmpty()) {
    ui_.warning(QStringLiteral("Marque os títulos a receber cujos boletos devem ser impressos."));
    return;
  }
  const Form& form = kForms[layout_->currentIndex()];
  // The export is looked up by name; a null result means the module does not provide it.
  const auto routine = reinterpret_cast<BoletoExportFn>(host_.resolve(form.exportName));
  if (!routine) {
    ui_.error(QStringLiteral("O módulo bancário não exporta %1.").arg(QLatin1String(form.exportName)));
    return;
  }
  try {
    matrix::MatrixPrinter printer(ui_);
    printer.title = QStringLiteral("Boletos %1").arg(QString::fromUtf8(form.caption));
    // Preview ignores the chosen destination and target.
    if (preview) {
      printer.setOutput(std::make_unique<PreviewOutput>(this));
    } else if (destination_->currentIndex() == kQueue) {
      printer.setOutput(std::make_unique<matrix::QueueOutput>(target_->text().trimmed()));
    } else {
      // Both file formats need a path; the text format is chosen only for kTextFile, and ESC/P
      // otherwise.
      if (target_->text().trimmed().isEmpty()) {
        ui_.warning(QStringLiteral("Informe o arquivo de impressão."));
        return;
      }
      printer.setOutput(std::make_unique<matrix::FileOutput>(
          target_->text().trimmed(), destination_->currentIndex() == kTextFile ? matrix::MatrixFormat::Text
                                                                               : matrix::MatrixFormat::EscP));
    }
    // The row set reads the database only when it is opened.
    host::ReceivableRowSet rows(host_.database(), {keys, firstNumber_->text().toLongLong()});
    frame::HostRowSet* rowSet = &rows;
    matrix::MatrixPrinter* component = &printer;
    // The export receives the addresses of these two pointer variables; both are locals that
    // outlive the call.
    routine(&rowSet, &component);
    // The count is of rows loaded, which can be fewer than the checked keys when one is no longer
    // unsettled.
    if (!preview && printer.outcome() == matrix::MatrixPrinter::Outcome::Delivered)
      ui_.information(QStringLiteral("%1 boleto(s) impresso(s).").arg(rows.rowCount()));
  } catch (const Error& e) {
    ui_.error(e.message());
  }
  // Runs after success, preview or error alike, so the table shows current states and the proposed
  // first number is recalculated.
  reload();
}

}  // namespace banking::desktop
