/*
 * Runs the shared lookup dialog: Open shows it modally, copies the accepted row and always closes
 * the query, while the handlers rebind the search parameter and re-run or re-sort the statement.
 */
#include "frame/lookup_dialog.h"

#include "platform/error.h"

namespace banking::frame {

namespace {
const QString kWordSearch = QStringLiteral("WordSearch");
}

QVariant TF_PesquisaGlobal::Open(ui::Ui& ui) {
  ModalResult.reset();
  QVariant result;
  try {
    FormShow();
    const ui::Answer shown = ui.showModal(*this);
    // A button handler's ModalResult takes precedence over the answer showModal returned.
    const ui::Answer answer = ModalResult.value_or(shown);
    if (answer == ui::Answer::Ok && !Query.eof()) {
      QVariantList row;
      // Results follows fieldNames order, so GetResults(1) is the first column.
      for (const QString& field : Query.fieldNames()) row.append(Query.value(field));
      Results = row;
      result = GetResults(ResultField);
    }
  } catch (...) {
    Query.close();
    throw;
  }
  Query.close();
  return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
  // Indices are 1-based: 0, or an index past the row, gives a null value, for example 4 with three
  // columns.
  if (index < 1 || index > Results.size()) return {};
  return Results.at(index - 1);
}

void TF_PesquisaGlobal::bindWordSearch() {
  if (WordSearch) Query.bind(kWordSearch, parametroWordSearch(Word_Search, modo));
}

void TF_PesquisaGlobal::FormShow() {
  // The search text starts empty on each show, not at its '%' default.
  Word_Search.clear();
  bindWordSearch();
  Query.close();
  Query.open();
}

void TF_PesquisaGlobal::PesquisarClick() {
  bindWordSearch();
  Query.close();
  Query.open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::Ui& ui, const QString& coluna) {
  ui::BusyCursor busy(ui);
  // The old statement is kept so that a failing sort can re-open it.
  const QStringList anterior = Query.sql();
  try {
    const QString nome = colunaDaLista(Query.fieldNames(), coluna);
    Query.close();
    Query.setSql({ordenarPorTitulo(anterior.join(QLatin1Char('\n')), nome)});
    Query.open();
  } catch (const std::exception&) {
    ui.error(QStringLiteral("Erro no filtro!"));
    Query.close();
    Query.setSql(anterior);
    Query.open();
  }
}

QStringList TF_PesquisaGlobal::describe() const {
  QStringList lines{Caption, Query.fieldNames().join(QLatin1Char('\t'))};
  for (int row = 0; row < Query.recordCount(); ++row) {
    QStringList cells;
    for (const QString& field : Query.fieldNames()) cells.append(Query.value(row, field).toString());
    lines.append(cells.join(QLatin1Char('\t')));
  }
  return lines;
}

}  // namespace banking::frame
