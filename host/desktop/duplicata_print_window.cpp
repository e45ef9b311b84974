/*
 * Runs the duplicata print dialog. reload fills a table of checkable rows from the database for
 * the chosen form. run sends the checked keys to the module's export for that form, through the
 * shared InvoiceScreen. The Kolvenhart form writes to a queue or file named in screen_ fields. The
 * Drovalune form writes through a MatrixPrinter that screen_ points at only while the export runs.
 * Previews come back either from a temporary file or from CollectingOutput, as pages split at form
 * feeds, and every run ends with a reload so printed rows show their new state.
 */
#include "host/desktop/duplicata_print_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/matrix/appending_file_output.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/queue_output.h"
#include "platform/matrix/text_writer.h"
#include "platform/settings.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"

namespace banking::desktop {

namespace {

// The values follow the order of the items added to destination_, so index 0 is the queue, 1 the
// ESC/P file and 2 the text file. Every comparison with currentIndex() relies on this order.
enum Destination { kQueue, kEscPFile, kTextFile };

// Keeps the pages of every report it is given, for one preview.
class CollectingOutput : public matrix::MatrixOutput {
 public:
  QString destination() const override { return QStringLiteral("visualização"); }
  // Each call appends the document's pages, split at form feeds, so several documents given to one
  // printer all land in pages. It never reports a failure.
  bool deliver(const matrix::Document& document) override {
    pages << QString::fromUtf8(matrix::plainText(document)).split(u'\f');
    return true;
  }
  QStringList pages;
};

// Joins all pages into one read-only, unwrapped, fixed-width view, each page under a numbered
// banner. For example, 3 pages get the banners "Duplicata 1 de 3" to "Duplicata 3 de 3".
void showPages(QWidget* owner, const QStringList& pages) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("Visualização das duplicatas"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(&dialog);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QString text;
  for (qsizetype i = 0; i < pages.size(); ++i)
    text += QStringLiteral("──── Duplicata %1 de %2 ────\n").arg(i + 1).arg(pages.size()) + pages[i] + u'\n';
  view->setPlainText(text);
  layout->addWidget(view);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(close);
  dialog.resize(1000, 680);
  dialog.exec();
}

// The item is parented by nothing until setItem hands it to the table, which then owns it.
QTableWidgetItem* item(const QString& text) {
  return new QTableWidgetItem(text);
}

}  // namespace

DuplicataPrintWindow::DuplicataPrintWindow(host::ModuleHost& host, ui::QtUi& ui, QWidget* parent)
    : QDialog(parent), host_(host), ui_(ui), screen_(host.database()) {
  setWindowTitle(QStringLiteral("Impressão de Duplicatas"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout_ = new QComboBox(this);
  layout_->addItems(
      {QStringLiteral("Kolvenhart (por nota fiscal)"), QStringLiteral("Drovalune (por título)")});
  form->addRow(QStringLiteral("Formulário:"), layout_);
  destination_ = new QComboBox(this);
  destination_->addItems({QStringLiteral("Fila de impressão"), QStringLiteral("Arquivo ESC/P"),
                          QStringLiteral("Arquivo texto")});
  // The same field holds either a queue name or a file path, depending on destination_; it starts
  // from the MATRIX_PRINTER setting.
  target_ = new QLineEdit(setting(QStringLiteral("MATRIX_PRINTER")), this);
  auto* browse = new QPushButton(QStringLiteral("..."), this);
  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(destination_);
  targetRow->addWidget(target_, 1);
  targetRow->addWidget(browse);
  form->addRow(QStringLiteral("Destino:"), targetRow);
  layout->addLayout(form);

  table_ = new QTableWidget(0, 6, this);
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
  // The two forms have different columns and queries, so switching the form rebuilds the whole
  // table.
  connect(layout_, &QComboBox::currentIndexChanged, this, [this] { reload(); });
  connect(browse, &QPushButton::clicked, this, [this] {
    // In queue mode the target names a queue, not a file, so the file picker is not offered.
    if (destination_->currentIndex() == kQueue) return;
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Arquivo de impressão"), target_->text());
    if (!path.isEmpty()) target_->setText(path);
  });
  resize(960, 560);
  reload();
}

bool DuplicataPrintWindow::kolvenhart() const {
  return layout_->currentIndex() == 0;
}

void DuplicataPrintWindow::reload() {
  // Drops the previous rows so a failed query below leaves an empty table rather than stale rows.
  table_->setRowCount(0);
  const QString situation = QStringLiteral(
      "CASE T.SITUACAO_DUPLICATA WHEN 'G' THEN 'A imprimir' WHEN 'I' THEN 'Impressa' ELSE '-' END");
  QString sql;
  if (kolvenhart()) {
    table_->setHorizontalHeaderLabels({QStringLiteral("Nota"), QStringLiteral("Número"),
                                       QStringLiteral("Cliente"), QStringLiteral("Emissão"),
                                       QStringLiteral("Valor"), QStringLiteral("A imprimir")});
    // One row per invoice of the current company. Column 5 adds the receivables in situation 'G'
    // linked directly to the invoice to those linked through its romaneio.
    sql = QStringLiteral(
        "SELECT NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA, C.RAZAO_SOCIAL, NF.DATA_EMISSAO, NF.VALOR_TOTAL, "
        "(SELECT COUNT(*) FROM ZELQA_FIN.RELACIONAMENTO_TITULO_RECEBER RT JOIN ZELQA_FIN.TITULO_RECEBER T ON "
        "T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER WHERE RT.SEQUENCIAL_NOTA_SAIDA = "
        "NF.SEQUENCIAL_NOTA_SAIDA AND T.SITUACAO_DUPLICATA = 'G') + (SELECT COUNT(*) FROM "
        "ZELQA_MAT.ROMANEIO_NOTA_SAIDA RN JOIN ZELQA_FIN.ROMANEIO_TITULO_RECEBER RR ON "
        "RR.SEQUENCIAL_ROMANEIO = "
        "RN.SEQUENCIAL_ROMANEIO JOIN ZELQA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = "
        "RR.SEQUENCIAL_TITULO_RECEBER WHERE RN.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA AND "
        "T.SITUACAO_DUPLICATA = 'G') FROM ZELQA_MAT.NOTA_SAIDA NF LEFT JOIN ZELQA_FIN.CLIENTE C ON "
        "C.CODIGO_CLIENTE = NF.CODIGO_CLIENTE WHERE NF.CODIGO_EMPRESA = get_empresa() ORDER BY "
        "NF.NOTA_SAIDA");
  } else {
    table_->setHorizontalHeaderLabels({QStringLiteral("Chave"), QStringLiteral("Título"),
                                       QStringLiteral("Cliente"), QStringLiteral("Vencimento"),
                                       QStringLiteral("Valor"), QStringLiteral("Duplicata")});
    // One row per unsettled receivable (DATA_BAIXA null) of the current company. Column 5 is the
    // situation text from the CASE above.
    sql = QStringLiteral(
              "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, C.RAZAO_SOCIAL, T.DATA_VENCIMENTO, "
              "T.VALOR, %1 "
              "FROM ZELQA_FIN.TITULO_RECEBER T LEFT JOIN ZELQA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = "
              "T.CODIGO_CLIENTE WHERE T.CODIGO_EMPRESA = get_empresa() AND T.DATA_BAIXA IS NULL "
              "ORDER BY T.SEQUENCIAL_TITULO_RECEBER")
              .arg(situation);
  }
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  QSqlQuery q(host_.database());
  if (!q.exec(sql)) {
    ui_.error(QStringLiteral("As notas fiscais e os títulos não puderam ser lidos."));
    return;
  }
  while (q.next()) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    // Column 0 carries both the key and the checkbox, and checkedKeys reads this text back as the
    // key.
    auto* key = item(q.value(0).toString());
    key->setFlags(key->flags() | Qt::ItemIsUserCheckable);
    // For Kolvenhart a count of 2 in column 5 checks the row and 0 leaves it unchecked. For
    // Drovalune only the text "A imprimir" (situation 'G') checks it.
    const bool pending =
        kolvenhart() ? q.value(5).toLongLong() > 0 : q.value(5).toString() == QLatin1String("A imprimir");
    key->setCheckState(pending ? Qt::Checked : Qt::Unchecked);
    table_->setItem(row, 0, key);
    table_->setItem(row, 1, item(q.value(1).toString()));
    table_->setItem(row, 2, item(q.value(2).toString()));
    table_->setItem(row, 3, item(text::DateToStr(db::storedDate(q.value(3)))));
    // A null value shows as an empty cell instead of a formatted zero.
    auto* value = item(q.value(4).isNull() ? QString()
                                           : text::FormatFloat(QStringLiteral("#,##0.00"),
                                                               text::Decimal::fromVariant(q.value(4))));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, 4, value);
    table_->setItem(row, 5, item(q.value(5).toString()));
  }
}

// Parses column 0 of each checked row as a 64-bit key; it relies on reload having set an item in
// column 0 of every row.
QList<qint64> DuplicataPrintWindow::checkedKeys() const {
  QList<qint64> keys;
  for (int row = 0; row < table_->rowCount(); ++row)
    if (table_->item(row, 0)->checkState() == Qt::Checked) keys << table_->item(row, 0)->text().toLongLong();
  return keys;
}

void DuplicataPrintWindow::run(bool preview) {
  const QList<qint64> keys = checkedKeys();
  // With nothing checked the export is never called.
  if (keys.isEmpty()) {
    ui_.warning(kolvenhart() ? QStringLiteral("Marque as notas fiscais cujas duplicatas devem ser impressas.")
                             : QStringLiteral("Marque os títulos cujas duplicatas devem ser impressas."));
    return;
  }
  const char* exportName =
      kolvenhart() ? "ex_impressao_duplicata_kolvenhart" : "ex_impressao_duplicata_drovalune";
  // resolve yields null when the module has no export of that name, which is reported below.
  const auto routine = reinterpret_cast<ImpressaoDuplicataFn>(host_.resolve(exportName));
  if (!routine) {
    ui_.error(QStringLiteral("O módulo bancário não exporta %1.").arg(QLatin1String(exportName)));
    return;
  }
  const QString target = target_->text().trimmed();
  // A preview needs no target. For a file destination an empty path stops here, while the queue
  // destination is let through.
  if (!preview && destination_->currentIndex() != kQueue && target.isEmpty()) {
    ui_.warning(QStringLiteral("Informe o arquivo de impressão."));
    return;
  }
  try {
    // The temporary directory, and the Dup.txt preview in it, are removed when the try block ends,
    // after the file is read back below.
    QTemporaryDir previewDir;
    matrix::MatrixPrinter printer(ui_);
    printer.title = QStringLiteral("Duplicata Drovalune");
    auto collecting = std::make_unique<CollectingOutput>();
    CollectingOutput* collected = collecting.get();
    // The destination fields are reset on every run, so a queue or file from an earlier run is
    // never reused.
    screen_.visualizacao = preview;
    screen_.formatoArquivo = matrix::MatrixFormat::EscP;
    screen_.filaDuplicata.clear();
    screen_.Arquivo_Duplicata.clear();
    // The Kolvenhart export writes its own output from the screen_ fields. A preview forces text
    // format into the temporary Dup.txt so it can be read back as pages.
    if (kolvenhart()) {
      screen_.escolherNotas(keys);
      if (preview) {
        screen_.formatoArquivo = matrix::MatrixFormat::Text;
        screen_.Arquivo_Duplicata = previewDir.filePath(QStringLiteral("Dup.txt"));
      } else if (destination_->currentIndex() == kQueue) {
        screen_.filaDuplicata = target;
      } else {
        screen_.Arquivo_Duplicata = target;
        if (destination_->currentIndex() == kTextFile) screen_.formatoArquivo = matrix::MatrixFormat::Text;
      }
    } else {
      // collecting moves into the printer, but the raw pointer collected stays valid because the
      // printer lives until the end of the try block. On the Kolvenhart path collected is never
      // handed out and simply stays empty.
      screen_.escolherTitulos(keys);
      if (preview)
        printer.setOutput(std::move(collecting));
      else if (destination_->currentIndex() == kQueue)
        printer.setOutput(std::make_unique<matrix::QueueOutput>(target));
      else
        printer.setOutput(std::make_unique<matrix::AppendingFileOutput>(
            target, destination_->currentIndex() == kTextFile ? matrix::MatrixFormat::Text
                                                              : matrix::MatrixFormat::EscP));
      // screen_ outlives this local printer, so the pointer is cleared right after the export and
      // again on an exception.
      screen_.RDprint_Duplicata = &printer;
    }
    routine(&screen_);
    screen_.RDprint_Duplicata = nullptr;
    if (preview) {
      // On the Kolvenhart path the collected pages are empty and are replaced by the file's pages.
      // If the file cannot be opened, nothing is shown.
      QStringList pages = collected->pages;
      if (kolvenhart()) {
        QFile file(screen_.Arquivo_Duplicata);
        if (file.open(QIODevice::ReadOnly)) pages = QString::fromUtf8(file.readAll()).split(u'\f');
      }
      if (!pages.isEmpty()) showPages(this, pages);
    } else if (!screen_.duplicatasImpressas.isEmpty()) {
      // The count is the number of entries the export left in duplicatasImpressas; when none were
      // left, no message appears.
      ui_.information(QStringLiteral("%1 duplicata(s) impressa(s).").arg(screen_.duplicatasImpressas.size()));
    }
  } catch (const Error& e) {
    screen_.RDprint_Duplicata = nullptr;
    ui_.error(e.message());
  }
  // Reset on success and on error alike. The reload then shows the situations the export changed.
  screen_.visualizacao = false;
  reload();
}

}  // namespace banking::desktop
