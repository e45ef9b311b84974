/*
 * Shows the rows of the accounting inconsistency table, ordered by date and then species, in a
 * read-only modal dialog, and prints them as a default report. One static list of six caption and
 * field pairs drives three outputs: the dialog grid, the printed report and the text from
 * describe. Every cell passes through cell, so dates look the same in all three. The constructor
 * only sets the statement and the two headings; the grid and the report read the dataset's rows by
 * index through recordCount and value.
 */
#include "frame/inconsistency_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/base_forms.h"
#include "frame/datamodule.h"
#include "frame/default_report.h"
#include "frame/library.h"
#include "platform/db/query.h"

namespace banking::frame {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TDataModule_Library& dm)
    : Q_Inconsistencia(dm.Database1), dm_(dm) {
  // DESCRICAO holds the first 250 characters of DESCRICAO_ERRO, and the grid and report show it
  // rather than the full text.
  Q_Inconsistencia.setSql({QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
                           QStringLiteral("  FROM ZELQA_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
                           QStringLiteral(" ORDER BY I.DATA, I.ESPECIE")});
  pplbEmpresa = dm_.Nome_Empresa(dm_.Empresa_Atual());
  // Both ends of the period are the database server's current date, not the workstation's, so the
  // heading reads 'D a D' with D in dd/MM/yyyy.
  const QString today = dm_.Data_Servidor().toString(QLatin1String(kShortDateFormat));
  pplbPeriodo = today + QStringLiteral(" a ") + today;
}

const QList<TF_ProcessarContabilizacaoInconsistencia::GridColumn>&
TF_ProcessarContabilizacaoInconsistencia::gridColumns() {
  // Built once on first call and shared by every instance; the order here is the column order of
  // the grid, the report and describe.
  static const QList<GridColumn> columns{
      {QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA")},
      {QStringLiteral("Data"), QStringLiteral("DATA")},
      {QStringLiteral("Chave"), QStringLiteral("CHAVE")},
      {QStringLiteral("Espécie"), QStringLiteral("ESPECIE")},
      {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO")},
      {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")},
  };
  return columns;
}

QString TF_ProcessarContabilizacaoInconsistencia::caption() const {
  return dm_.siLangDispatcher_Main.translate(QStringLiteral("Inconsistências Contábeis"));
}

QString TF_ProcessarContabilizacaoInconsistencia::cell(int row, const QString& field) const {
  const QVariant v = Q_Inconsistencia.value(row, field);
  // Only DATA is reformatted, through db::storedDate, to dd/MM/yyyy; every other field is its
  // plain text form, so a null value becomes an empty string.
  if (field == QLatin1String("DATA")) return db::storedDate(v).toString(QLatin1String(kShortDateFormat));
  return v.toString();
}

bool TF_ProcessarContabilizacaoInconsistencia::ImprimeClick() {
  TF_Relatorio_Default report;
  const LanguageDispatcher& language = dm_.siLangDispatcher_Main;
  report.QRLabel1 = language.translate(QStringLiteral("Relação Inconsistências Contabilização"));
  report.headings = {language.translate(QStringLiteral("Empresa:")) + QLatin1Char(' ') + pplbEmpresa,
                     language.translate(QStringLiteral("Período:")) + QLatin1Char(' ') + pplbPeriodo};
  // One width per entry of gridColumns, matched by position; adding a column there needs a width
  // here too, or the index runs past this array.
  const double widths[] = {18, 22, 18, 22, 30, 80};
  int i = 0;
  for (const GridColumn& c : gridColumns())
    report.columns << report::Column{language.translate(c.caption), widths[i++]};
  for (int row = 0; row < Q_Inconsistencia.recordCount(); ++row) {
    QStringList cells;
    for (const GridColumn& c : gridColumns()) cells << cell(row, c.field);
    report.rows << cells;
  }
  return moduleUi().printReport(report);
}

QStringList TF_ProcessarContabilizacaoInconsistencia::describe() const {
  // Unlike the report, describe keeps the untranslated captions and headings, giving a
  // language-independent text form with cells joined by ' | '.
  QStringList lines{caption(), QStringLiteral("Empresa: ") + pplbEmpresa,
                    QStringLiteral("Período: ") + pplbPeriodo};
  QStringList captions;
  for (const GridColumn& c : gridColumns()) captions << c.caption;
  lines << captions.join(QStringLiteral(" | "));
  for (int row = 0; row < Q_Inconsistencia.recordCount(); ++row) {
    QStringList cells;
    for (const GridColumn& c : gridColumns()) cells << cell(row, c.field);
    lines << cells.join(QStringLiteral(" | "));
  }
  return lines;
}

std::unique_ptr<QWidget> TF_ProcessarContabilizacaoInconsistencia::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(caption());
  auto* layout = new QVBoxLayout(dialog.get());
  auto* toolbar = new QHBoxLayout;
  auto* print =
      new QPushButton(dm_.siLangDispatcher_Main.translate(QStringLiteral("&Imprime")), dialog.get());
  auto* exit = new QPushButton(dm_.siLangDispatcher_Main.translate(QStringLiteral("&Sair")), dialog.get());
  toolbar->addWidget(print);
  toolbar->addStretch();
  toolbar->addWidget(exit);
  layout->addLayout(toolbar);
  layout->addWidget(new QLabel(QStringLiteral("Empresa: ") + pplbEmpresa, dialog.get()));
  layout->addWidget(new QLabel(QStringLiteral("Período: ") + pplbPeriodo, dialog.get()));
  // The grid is sized and filled once from the rows present now; it is not refreshed while the
  // dialog stays open.
  auto* grid = new QTableWidget(Q_Inconsistencia.recordCount(), int(gridColumns().size()), dialog.get());
  QStringList captions;
  for (const GridColumn& c : gridColumns()) captions << dm_.siLangDispatcher_Main.translate(c.caption);
  grid->setHorizontalHeaderLabels(captions);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < Q_Inconsistencia.recordCount(); ++row)
    for (int col = 0; col < gridColumns().size(); ++col)
      grid->setItem(row, col, new QTableWidgetItem(cell(row, gridColumns()[col].field)));
  grid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(grid);
  // The click runs ImprimeClick through runHandler, so an Abort ends it quietly and other errors
  // go to the error form instead of escaping the Qt slot; the print result itself is ignored here.
  QObject::connect(print, &QPushButton::clicked, dialog.get(),
                   [this] { runHandler([this] { ImprimeClick(); }); });
  QObject::connect(exit, &QPushButton::clicked, dialog.get(), &QDialog::accept);
  installEnterNavigation(dialog.get(), FormGeneration::Second);
  dialog->resize(900, 480);
  return dialog;
}

}  // namespace banking::frame
