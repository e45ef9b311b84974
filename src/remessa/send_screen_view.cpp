// The desktop view of the send screen: widgets that call the screen's handlers.
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/base_forms.h"
#include "frame/datamodule.h"
#include "frame/library.h"
#include "remessa/send_screen.h"

namespace banking::remessa {

namespace {
constexpr int kColumnAir = 16;  // pixels beside a column's widest text
}  // namespace

// Builds the screen's dialog and returns it as the owner of every widget, each parented to it; the
// view keeps no state of its own, since every handler runs through frame::runHandler and is
// followed by refresh, which redraws the grid and the buttons from Q_Pagamento and the screen's
// flags.
std::unique_ptr<QWidget> TF_Enviar_Pagamento_Banco::createView(QWidget* parent) {
  const frame::LanguageDispatcher& language = dm_.siLangDispatcher_Main;
  // Translates UTF-8 literals such as "Opção" through the data module's dispatcher, which the
  // lambda holds by reference.
  auto tr = [&language](const char* text) { return language.translate(QString::fromUtf8(text)); };

  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(caption());
  auto* layout = new QVBoxLayout(dialog.get());

  auto* toolbar = new QHBoxLayout;
  auto* enviar = new QPushButton(tr("&Enviar"), dialog.get());
  auto* cancelar = new QPushButton(tr("&Cancelar"), dialog.get());
  auto* sair = new QPushButton(tr("&Sair"), dialog.get());
  toolbar->addWidget(enviar);
  toolbar->addWidget(cancelar);
  toolbar->addStretch();
  toolbar->addWidget(sair);
  layout->addLayout(toolbar);

  auto* opcao = new QGroupBox(tr("Opção"), dialog.get());
  auto* opcaoLayout = new QHBoxLayout(opcao);
  auto* aprovados = new QRadioButton(tr("Aprovados"), opcao);
  auto* enviados = new QRadioButton(tr("Enviados"), opcao);
  // The ids 0 and 1 are the values of RadioGroup1ItemIndex, so idClicked's id can be stored as it
  // comes.
  auto* grupo = new QButtonGroup(opcao);
  grupo->addButton(aprovados, 0);
  grupo->addButton(enviados, 1);
  (RadioGroup1ItemIndex == 1 ? enviados : aprovados)->setChecked(true);
  opcaoLayout->addWidget(aprovados);
  opcaoLayout->addWidget(enviados);
  opcaoLayout->addStretch();
  layout->addWidget(opcao);

  auto* grid = new QTableWidget(dialog.get());
  grid->setColumnCount(int(gridColumns().size()));
  QStringList captions;
  // The captions are QStrings already, so they go to the dispatcher without the UTF-8 step of tr.
  for (const GridColumn& c : gridColumns()) captions << language.translate(c.caption);
  grid->setHorizontalHeaderLabels(captions);
  // The grid is read-only and selects one whole row, as it only mirrors the rows of Q_Pagamento.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(grid);

  // Shows the batches and the buttons as the screen has them now.
  auto refresh = [this, grid, enviar, cancelar] {
    // Without the blocker, setRowCount and selectRow would fire currentCellChanged, whose handler
    // moves Q_Pagamento's current record in the middle of the redraw.
    const QSignalBlocker block(grid);
    // The rows are rebuilt in full on each refresh; setItem hands each new item to the grid and
    // drops the one it replaces.
    grid->setRowCount(Q_Pagamento.recordCount());
    for (int row = 0; row < Q_Pagamento.recordCount(); ++row)
      for (int col = 0; col < gridColumns().size(); ++col) {
        auto* item = new QTableWidgetItem(cell(row, gridColumns()[col].field));
        // The key column (the first) and the total are numbers, so they are right-aligned.
        if (col == 0 || gridColumns()[col].field == QLatin1String("VALOR_TOTAL"))
          item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, col, item);
      }
    // Every column as wide as its title and its values, with some air, so that no title or value is cut.
    grid->resizeColumnsToContents();
    for (int col = 0; col < grid->columnCount(); ++col)
      grid->setColumnWidth(col, grid->columnWidth(col) + kColumnAir);
    // A negative recNo selects nothing, so the grid shows no current row.
    if (Q_Pagamento.recNo() >= 0) grid->selectRow(Q_Pagamento.recNo());
    // The buttons follow the flags that the handlers set, such as RadioGroup1Click after it
    // enables the buttons by the user's right.
    enviar->setEnabled(b_enviarEnabled);
    cancelar->setEnabled(b_cancelarEnabled);
  };
  // The first fill comes before any connection, so no handler runs while the grid is first drawn.
  refresh();

  QObject::connect(grid, &QTableWidget::currentCellChanged, dialog.get(), [this](int row, int, int, int) {
    // currentCellChanged gives -1 when no cell is current, and that must not reach setRecNo.
    if (row >= 0 && row < Q_Pagamento.recordCount()) Q_Pagamento.setRecNo(row);
  });
  QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, dialog.get(),
                   [this, refresh](int col) {
                     // The header's sections were made in the order of gridColumns, so a section
                     // index is also that column's index in the list.
                     frame::runHandler([this, col] { DBGrid1TitleClick(gridColumns()[col].field); });
                     refresh();
                   });
  QObject::connect(grupo, &QButtonGroup::idClicked, dialog.get(), [this, refresh](int id) {
    // The index is stored before the handler runs, because RadioGroup1Click reopens the batches of
    // the option it reads.
    RadioGroup1ItemIndex = id;
    frame::runHandler([this] { RadioGroup1Click(); });
    refresh();
  });
  QObject::connect(enviar, &QPushButton::clicked, dialog.get(), [this, refresh] {
    frame::runHandler([this] { b_enviarClick(); });
    refresh();
  });
  QObject::connect(cancelar, &QPushButton::clicked, dialog.get(), [this, refresh] {
    frame::runHandler([this] { b_cancelarClick(); });
    refresh();
  });
  QObject::connect(sair, &QPushButton::clicked, dialog.get(), &QDialog::accept);

  frame::installEnterNavigation(dialog.get(), frame::FormGeneration::First);
  dialog->resize(860, 460);
  return dialog;
}

}  // namespace banking::remessa
