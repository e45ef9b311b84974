// The desktop views of the lookup dialogs: widgets that call the dialogs' handlers and show their lists.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/library.h"
#include "frame/lookup_dialog.h"
#include "frame/lookup_filter_dialog.h"

namespace banking::frame {

namespace {

// Fills a grid with the columns of a dataset, keeping its current row selected.
void fillGrid(QTableWidget* grid, const db::Dataset& data, const QStringList& columns) {
  // clear removes items and header labels, so the grid can be refilled after a search or sort with
  // a different row count.
  grid->clear();
  grid->setColumnCount(int(columns.size()));
  grid->setHorizontalHeaderLabels(columns);
  grid->setRowCount(data.recordCount());
  for (int row = 0; row < data.recordCount(); ++row) {
    for (int col = 0; col < columns.size(); ++col) {
      grid->setItem(row, col, new QTableWidgetItem(data.value(row, columns[col]).toString()));
    }
  }
  // A negative record number means there is no current row, and then nothing is selected.
  if (data.recNo() >= 0) grid->selectRow(data.recNo());
}

// A read-only grid with single whole-row selection and clickable titles for sorting.
QTableWidget* newGrid(QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->horizontalHeader()->setSectionsClickable(true);
  return grid;
}

struct OkCancel {
  QPushButton* ok;
  QPushButton* cancela;
};

// The stretch pushes OK and Cancela to the right; both buttons are parented to the dialog.
OkCancel addButtons(QDialog* d, QVBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  OkCancel b{new QPushButton(QStringLiteral("&OK"), d), new QPushButton(QStringLiteral("&Cancela"), d)};
  row->addStretch();
  row->addWidget(b.ok);
  row->addWidget(b.cancela);
  layout->addLayout(row);
  return b;
}

}  // namespace

std::unique_ptr<QWidget> TF_PesquisaGlobal::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(Caption);
  auto* layout = new QVBoxLayout(d);
  auto* panel = new QWidget(d);
  auto* panelLayout = new QHBoxLayout(panel);
  auto* edit = new QLineEdit(panel);
  auto* conteudo = new QRadioButton(QStringLiteral("Conteúdo"), panel);
  auto* iniciado = new QRadioButton(QStringLiteral("Iniciado por"), panel);
  auto* finalizado = new QRadioButton(QStringLiteral("Finalizado por"), panel);
  auto* pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), panel);
  // The radio buttons start from the form's current mode, so a mode picked in an earlier showing
  // carries over.
  conteudo->setChecked(modo == ModoPesquisa::Conteudo);
  iniciado->setChecked(modo == ModoPesquisa::IniciadoPor);
  finalizado->setChecked(modo == ModoPesquisa::FinalizadoPor);
  panelLayout->addWidget(edit);
  panelLayout->addWidget(new QLabel(QStringLiteral("Modo de Pesquisa:"), panel));
  panelLayout->addWidget(conteudo);
  panelLayout->addWidget(iniciado);
  panelLayout->addWidget(finalizado);
  panelLayout->addWidget(pesquisar);
  // The search panel, and with it the F3 shortcut below, is available only when WordSearch is on.
  panel->setVisible(WordSearch);
  layout->addWidget(panel);
  QTableWidget* grid = newGrid(d);
  layout->addWidget(grid);
  const OkCancel buttons = addButtons(d, layout);
  // The grid shows every column of Query as it stands when the view is built.
  fillGrid(grid, Query, Query.fieldNames());

  // Copies the text and mode into the form before PesquisarClick binds them; the grid is refilled
  // even when the handler failed, showing whatever Query then holds.
  auto search = [this, edit, conteudo, iniciado, grid] {
    Word_Search = edit->text();
    modo = conteudo->isChecked()   ? ModoPesquisa::Conteudo
           : iniciado->isChecked() ? ModoPesquisa::IniciadoPor
                                   : ModoPesquisa::FinalizadoPor;
    runHandler([this] { PesquisarClick(); });
    fillGrid(grid, Query, Query.fieldNames());
  };
  // Moves Query to the grid's current row, skipping -1 or an index past the records, so Open reads
  // that row; OKClick then sets ModalResult to Ok, which Open prefers over the dialog's own
  // result.
  auto accept = [this, d, grid] {
    if (grid->currentRow() >= 0 && grid->currentRow() < Query.recordCount())
      Query.setRecNo(grid->currentRow());
    OKClick();
    d->accept();
  };
  QObject::connect(pesquisar, &QPushButton::clicked, d, search);
  QObject::connect(edit, &QLineEdit::returnPressed, d, [search, grid] {
    search();
    grid->setFocus();
  });
  QObject::connect(buttons.ok, &QPushButton::clicked, d, accept);
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, d, accept);
  QObject::connect(buttons.cancela, &QPushButton::clicked, d, [this, d] {
    CancelaClick();
    d->reject();
  });
  // The header index maps straight into fieldNames because the grid shows those columns in that
  // order; an index out of range yields an empty name.
  QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, d, [this, grid](int section) {
    const QString column = Query.fieldNames().value(section);
    runHandler([this, column] { DBGrid1TitleClick(moduleUi(), column); });
    fillGrid(grid, Query, Query.fieldNames());
  });
  auto* f3 = new QAction(QStringLiteral("&Pesquisar"), d);
  f3->setShortcut(Qt::Key_F3);
  f3->setEnabled(WordSearch);
  QObject::connect(f3, &QAction::triggered, d, [edit] { edit->setFocus(); });
  d->addAction(f3);
  if (WordSearch) edit->setFocus();
  return dialog;
}

// Builds the filtered lookup's dialog: the combos start at the saved indices, while the case
// choice resets to Maiúsculas on every build.
std::unique_ptr<QWidget> TF_PesquisaFiltrada::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(Caption);
  auto* layout = new QVBoxLayout(d);
  auto* panel = new QWidget(d);
  auto* panelLayout = new QHBoxLayout(panel);
  auto* columns = new QComboBox(panel);
  columns->addItems(ComboBox1);
  columns->setCurrentIndex(ComboBox1Index);
  auto* operators = new QComboBox(panel);
  operators->addItems(ComboBox2);
  operators->setCurrentIndex(ComboBox2Index);
  auto* edit = new QLineEdit(panel);
  auto* maiusculas = new QRadioButton(QStringLiteral("&Maiúsculas"), panel);
  auto* minusculas = new QRadioButton(QStringLiteral("Mi&núsculas"), panel);
  auto* identico = new QRadioButton(QStringLiteral("&Idêntico"), panel);
  maiusculas->setChecked(true);
  auto* pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), panel);
  // Enabled only while the search text is non-empty; Enter in the field still runs the search.
  pesquisar->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{columns, operators, edit, maiusculas, minusculas,
                                                    identico, pesquisar}) {
    panelLayout->addWidget(w);
  }
  panel->setVisible(panelVisible());
  layout->addWidget(panel);

  // Non-null only when this form is a TF_PesquisaGlobal5Report, which adds the active and inactive
  // filter and the row marking below.
  auto* report = dynamic_cast<TF_PesquisaGlobal5Report*>(this);
  QTableWidget* grid = newGrid(d);
  layout->addWidget(grid);
  // Only visibleColumns are shown, so the header indices below refer to that list rather than to
  // fieldNames.
  auto refresh = [this, grid] { fillGrid(grid, Query, visibleColumns()); };
  refresh();

  // Saves the text, column, operator and case choices in the form, searches, refills, and closes
  // the dialog as accepted when the search left ModalResult at Ok.
  auto search = [this, d, edit, columns, operators, maiusculas, minusculas, refresh] {
    Word_Search = edit->text();
    ComboBox1Index = columns->currentIndex();
    ComboBox2Index = operators->currentIndex();
    caixa = maiusculas->isChecked()   ? CaixaPesquisa::Maiusculas
            : minusculas->isChecked() ? CaixaPesquisa::Minusculas
                                      : CaixaPesquisa::Identico;
    runHandler([this] { PesquisarClick(moduleUi()); });
    refresh();
    if (ModalResult == ui::Answer::Ok) d->accept();
  };
  QObject::connect(edit, &QLineEdit::textChanged, d,
                   [pesquisar](const QString& text) { pesquisar->setEnabled(!text.isEmpty()); });
  QObject::connect(pesquisar, &QPushButton::clicked, d, search);
  QObject::connect(edit, &QLineEdit::returnPressed, d, search);

  if (report && report->filtroAtivoVisible()) {
    auto* row = new QHBoxLayout;
    auto* ativos = new QCheckBox(QStringLiteral("Ativos"), d);
    auto* inativos = new QCheckBox(QStringLiteral("Inativos"), d);
    ativos->setChecked(report->Ativos);
    inativos->setChecked(report->Inativos);
    row->addWidget(ativos);
    row->addWidget(inativos);
    layout->addLayout(row);
    // Both check states are stored on the report before SituacaoClick runs, and the grid is
    // refilled afterwards.
    auto situacao = [report, ativos, inativos, refresh] {
      report->Ativos = ativos->isChecked();
      report->Inativos = inativos->isChecked();
      runHandler([report] { report->SituacaoClick(moduleUi()); });
      refresh();
    };
    QObject::connect(ativos, &QCheckBox::clicked, d, situacao);
    QObject::connect(inativos, &QCheckBox::clicked, d, situacao);
  }
  if (report && report->selecaoVisible()) {
    // Multi-selection lets the grid's row selection stand for the report's marks.
    grid->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* row = new QHBoxLayout;
    const std::pair<const char*, void (TF_PesquisaGlobal5Report::*)()> actions[] = {
        {"Selecionar Todos", &TF_PesquisaGlobal5Report::SelecionarTodosClick},
        {"Desmarcar Todos", &TF_PesquisaGlobal5Report::DesmarcarTodosClick},
        {"Inverter Seleção", &TF_PesquisaGlobal5Report::InverterSelecaoClick}};
    // Repaints the grid from the report's marks: every cell of row r is selected exactly when
    // selecionado(r) is true.
    auto showMarks = [report, grid] {
      for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
          if (QTableWidgetItem* item = grid->item(r, c)) item->setSelected(report->selecionado(r));
        }
      }
    };
    for (const auto& entry : actions) {
      // A plain copy: lambdas may not capture structured bindings on every compiler the project builds with.
      const auto action = entry.second;
      auto* button = new QPushButton(QString::fromUtf8(entry.first), d);
      // Each button runs its report member and then repaints, so the grid matches the new marks.
      QObject::connect(button, &QPushButton::clicked, d, [report, action, showMarks] {
        (report->*action)();
        showMarks();
      });
      row->addWidget(button);
    }
    // A click records the row's mark from its first cell's selection state; a row without a first
    // item is stored as unmarked.
    QObject::connect(grid, &QTableWidget::cellClicked, d, [report, grid](int r, int) {
      report->setSelecionado(r, grid->item(r, 0) && grid->item(r, 0)->isSelected());
    });
    layout->addLayout(row);
  }

  const OkCancel buttons = addButtons(d, layout);
  auto accept = [this, d, grid] {
    if (grid->currentRow() >= 0 && grid->currentRow() < Query.recordCount())
      Query.setRecNo(grid->currentRow());
    OKClick();
    d->accept();
  };
  QObject::connect(buttons.ok, &QPushButton::clicked, d, accept);
  // For the report variant, a double-click takes the clicked row directly and hands it to
  // DBGrid1DblClick, closing the dialog without OKClick; other forms use the same accept path as
  // the OK button.
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, d, [this, d, grid, report, accept](int r, int) {
    if (report) {
      Query.setRecNo(r);
      report->DBGrid1DblClick();
      d->accept();
    } else {
      (void)grid;
      accept();
    }
  });
  QObject::connect(buttons.cancela, &QPushButton::clicked, d, [this, d] {
    CancelaClick();
    d->reject();
  });
  QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, d, [this, refresh](int section) {
    // Maps the section through visibleColumns, matching what refresh put in the grid, and calls
    // the one-argument sort handler.
    const QString column = visibleColumns().value(section);
    runHandler([this, column] { DBGrid1TitleClick(column); });
    refresh();
  });
  return dialog;
}

}  // namespace banking::frame
