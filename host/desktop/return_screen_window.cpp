/*
 * Shows the return screen: ReturnGridModel exposes the screen's in-memory return grid to a
 * QTableView without copying it, and ReturnScreenWindow ties the bank combo, file field and
 * buttons to the TF_Processar_Retorno in screen_. read passes the bank and path to the screen and
 * runs its read. During the read it catches the module's error-form messages through the DesktopUi
 * hook, then resets the model and the labels. Whenever the grid changes, refresh must be called so
 * the view reads it again.
 */
#include "host/desktop/return_screen_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/error.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"

namespace banking::desktop {

// The grid is flat: only the invisible root has rows, so any valid parent has none.
int ReturnGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.recordCount();
}

int ReturnGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : host::MemoryReturnGrid::columnCount();
}

QVariant ReturnGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const host::ReturnGridColumn& info = host::MemoryReturnGrid::columnInfo(column);
  if (role == Qt::TextAlignmentRole)
    return int((info.kind == host::ReturnGridColumn::Number ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter);
  // SITUACAO is found by column name, not position.
  const bool situacao = QLatin1String(info.name) == QLatin1String("SITUACAO");
  // A line under the bank's security analysis has no verdict; the view says why the cell is empty (the grid
  // itself stays empty, so nothing settles it).
  const bool underAnalysis = situacao && grid_.isNull(row, column) &&
                             grid_.value(row, QStringLiteral("IR1")).toString() == QLatin1String("BS");
  // Only SITUACAO is coloured: OK green, REJEITADO red, a line under analysis amber, and any other
  // verdict the default colour.
  if (role == Qt::ForegroundRole && situacao) {
    const QString verdict = grid_.text(row, column);
    if (verdict == QLatin1String("OK")) return QColor(0x1b, 0x7f, 0x3b);
    if (verdict == QLatin1String("REJEITADO")) return QColor(0xb0, 0x1c, 0x1c);
    if (underAnalysis) return QColor(0x9a, 0x5b, 0x00);
    return {};
  }
  if (role == Qt::DisplayRole && underAnalysis) return QStringLiteral("em análise");
  // Null cells show nothing, except the under-analysis case handled just above.
  if (role != Qt::DisplayRole || grid_.isNull(row, column)) return {};
  switch (info.kind) {
    case host::ReturnGridColumn::Number: {
      // The dereference relies on the null check above having excluded empty cells.
      const text::Decimal value = *grid_.number(row, column);
      // Columns named VALOR_… get grouping and two decimals; other numbers use the default format.
      return QLatin1String(info.name).startsWith(QLatin1String("VALOR_"))
                 ? text::FormatFloat(QStringLiteral("#,##0.00"), value)
                 : text::FormatFloat(QString(), value);
    }
    case host::ReturnGridColumn::Text:
      return grid_.text(row, column);
    case host::ReturnGridColumn::Date:
      return text::DateToStr(grid_.date(row, column));
  }
  return {};
}

QVariant ReturnGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers are 1-based, so grid record 0 shows as row 1.
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  const host::ReturnGridColumn& column = host::MemoryReturnGrid::columnInfo(section);
  if (role == Qt::DisplayRole) return host::returnGridCaption(column);
  // The column's own name, as support and the ERP's settlement know it.
  if (role == Qt::ToolTipRole) return QLatin1String(column.name);
  return {};
}

// The grid is changed wholesale by the screen, so a full reset is the only notification given.
void ReturnGridModel::refresh() {
  beginResetModel();
  endResetModel();
}

ReturnScreenWindow::ReturnScreenWindow(host::ModuleHost& host, DesktopUi& ui, QWidget* parent)
    : QDialog(parent),
      screen_(host.database(), ui, [&host](const char* name) { return host.resolve(name); }),
      ui_(ui) {
  setWindowTitle(QString::fromUtf8(host::TF_Processar_Retorno::kCaption));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Banco:"), this));
  bank_ = new QComboBox(this);
  try {
    // A bank code of 1 shows as "001 - " followed by its name, and the code is kept as item data
    // for findData and read. If listing the banks fails, the combo stays empty but the window is
    // still built.
    for (const host::TF_Processar_Retorno::Banco& b : screen_.Bancos())
      bank_->addItem(QStringLiteral("%1 - %2").arg(b.codigo, 3, 10, QLatin1Char('0')).arg(b.nome), b.codigo);
  } catch (const Error& e) {
    ui_.error(e.message());
  }
  top->addWidget(bank_, 1);
  top->addWidget(new QLabel(QStringLiteral("Arquivo:"), this));
  file_ = new QLineEdit(this);
  top->addWidget(file_, 2);
  auto* browse = new QPushButton(QStringLiteral("..."), this);
  top->addWidget(browse);
  auto* readButton = new QPushButton(QStringLiteral("&Ler Arquivo"), this);
  top->addWidget(readButton);
  layout->addLayout(top);

  fileKind_ = new QLabel(this);
  QFont bold = fileKind_->font();
  bold.setBold(true);
  fileKind_->setFont(bold);
  layout->addWidget(fileKind_);

  securityAnalysis_ = new QLabel(this);
  securityAnalysis_->setWordWrap(true);
  securityAnalysis_->setStyleSheet(
      QStringLiteral("QLabel { color: #7a4a00; background: #fff4d6; border: 1px solid #e0b44c; padding: 4px; "
                     "font-weight: bold; }"));
  layout->addWidget(securityAnalysis_);

  model_ = new ReturnGridModel(screen_.grid(), this);
  table_ = new QTableView(this);
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_, 1);

  occurrences_ = new QLabel(this);
  occurrences_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(occurrences_);

  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setStyleSheet(QStringLiteral("QLabel { color: #b01c1c; font-weight: bold; }"));
  layout->addWidget(message_);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  process_ = new QPushButton(QStringLiteral("&Processa Retorno"), this);
  bottom->addWidget(process_);
  auto* close = new QPushButton(QStringLiteral("&Sair"), this);
  bottom->addWidget(close);
  layout->addLayout(bottom);

  connect(browse, &QPushButton::clicked, this, [this] {
    screen_.Edit_Arquivo = file_->text();
    // The screen picks the file starting from the current text; its choice is copied back into the
    // field.
    screen_.SpeedButton_ArquivoClick();
    file_->setText(screen_.Edit_Arquivo);
  });
  connect(readButton, &QPushButton::clicked, this, [this] { read(); });
  connect(process_, &QPushButton::clicked, this, [this] { screen_.b_processaClick(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { showOccurrences(); });
  // Lets the screen ask for a repaint while a long read or process runs inside a click.
  screen_.onRepaint = [this] { repaint(); };

  showState();
  resize(1100, 600);
}

void ReturnScreenWindow::readWhenShown(qint64 bank, const QString& path) {
  // An unknown bank code leaves the combo as it is. The read is deferred so it runs once exec()
  // has started the dialog's event loop.
  const int index = bank_->findData(bank);
  if (index >= 0) bank_->setCurrentIndex(index);
  file_->setText(path);
  QTimer::singleShot(0, this, [this] { read(); });
}

void ReturnScreenWindow::read() {
  screen_.codigoBanco = bank_->currentData().toLongLong();
  screen_.Edit_Arquivo = file_->text().trimmed();
  // The grid, the button and this message go together: what the module's error form says about the read
  // stays under the grid once the form is closed.
  readMessage_.clear();
  model_->refresh();
  showState();
  // The hook is set only around b_lerClick and cleared afterwards, so error forms from other
  // screens never land in this window's message.
  ui_.errorFormShown = [this](const QString& message) {
    readMessage_ = message;
    model_->refresh();
    showState();
  };
  try {
    screen_.b_lerClick();
  } catch (const Error& e) {
    // An Error that ends the read is both shown and kept as the message under the grid.
    readMessage_ = e.message();
    ui_.error(e.message());
  }
  ui_.errorFormShown = nullptr;
  model_->refresh();
  // Selecting the first row fills the occurrences line right away.
  if (screen_.grid().recordCount() > 0) table_->selectRow(0);
  showState();
  showOccurrences();
}

void ReturnScreenWindow::showState() {
  // A confirmation kind of 1 reads as scheduling; any other value reads as payment.
  const QString kind =
      screen_.confirmationKind() == 1 ? QStringLiteral("agendamento") : QStringLiteral("pagamento");
  // A file kind caption of "X" with 12 records reads "X   (12 linhas; confirmação de pagamento)";
  // with no caption the label is blank.
  fileKind_->setText(screen_.fileKindCaption().isEmpty()
                         ? QString()
                         : QStringLiteral("%1   (%2 linhas; confirmação de %3)")
                               .arg(screen_.fileKindCaption())
                               .arg(screen_.grid().recordCount())
                               .arg(kind));
  const QString analysis = screen_.AvisoAnaliseSeguranca();
  securityAnalysis_->setText(analysis);
  securityAnalysis_->setVisible(!analysis.isEmpty());
  message_->setText(readMessage_);
  message_->setVisible(!readMessage_.isEmpty());
  // Whether the file may be processed is decided by the screen, not by this window.
  process_->setEnabled(screen_.processButtonEnabled());
}

void ReturnScreenWindow::showOccurrences() {
  const int row = table_->currentIndex().row();
  QStringList lines;
  try {
    // With no current row, currentIndex().row() is -1, and the bounds check leaves the occurrences
    // empty.
    if (row >= 0 && row < screen_.grid().recordCount()) lines = screen_.Ocorrencias(row);
  } catch (const Error& e) {
    // A failure to read a line's occurrences is shown in the same label instead of an error form.
    lines << e.message();
  }
  occurrences_->setText(lines.isEmpty() ? QString()
                                        : QStringLiteral("Ocorrências: ") + lines.join(QStringLiteral("; ")));
}

}  // namespace banking::desktop
