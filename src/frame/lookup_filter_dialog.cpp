/*
 * Implements the three filtered lookup dialogs on one dataset. Its statement is the caller's query
 * wrapped in an outer SELECT, followed by a WHERE marker line and an ORDER BY marker line.
 * abrirLista builds and opens that statement and fills the column and operator lists.
 * PesquisarClick rewrites only the lines after the WHERE marker and binds the typed text, and a
 * title click rewrites the lines from the ORDER BY marker on. mostrar turns the modal answer into
 * OK only while there is a current row, and each Open reads its result from that row before
 * closing the dataset.
 */
#include "frame/lookup_filter_dialog.h"

#include "frame/lookup_sql.h"
#include "platform/error.h"

namespace banking::frame {

namespace {

const QString kRowId = QStringLiteral("ROWID");
const QString kSel = QStringLiteral("SEL");

// Column labels can differ in case from the names given for hidden columns, so the comparison
// ignores case.
bool mesmoNome(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

TF_PesquisaFiltrada::TF_PesquisaFiltrada(db::Database& database, Variante variante)
    : Query(database), variante_(variante) {
  // The operator list is fixed per variant at construction; both lists hold nine entries, so
  // ComboBox2 is never empty.
  ComboBox2 = variante == Variante::Dois ? operadoresPesquisa2() : operadoresPesquisa5();
}

QString TF_PesquisaFiltrada::formName() const {
  switch (variante_) {
    case Variante::Dois:
      return QStringLiteral("TF_PesquisaGlobal2");
    case Variante::Cinco:
      return QStringLiteral("TF_PesquisaGlobal5");
    case Variante::CincoReport:
      return QStringLiteral("TF_PesquisaGlobal5Report");
  }
  return {};
}

QStringList TF_PesquisaFiltrada::colunasOcultas() const {
  // Variant 2 hides nothing and variant 5 hides ROWID; 5Report replaces this list with its own.
  if (variante_ == Variante::Dois) return {};
  return {kRowId};
}

QStringList TF_PesquisaFiltrada::visibleColumns() const {
  QStringList columns;
  const QStringList hidden = colunasOcultas();
  for (const QString& field : Query.fieldNames()) {
    bool oculta = false;
    for (const QString& h : hidden) oculta = oculta || mesmoNome(field, h);
    if (!oculta) columns.append(field);
  }
  return columns;
}

void TF_PesquisaFiltrada::abrirLista(const QString& sql, int defaultField, int defaultOperator,
                                     const QString& orderField) {
  QStringList lines;
  if (variante_ == Variante::CincoReport) {
    lines << QStringLiteral("SELECT T.*  FROM (") + sql + QStringLiteral(") T ");
  } else {
    lines << QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") T");
  }
  // The two marker lines follow the wrapped query so that later searches and orderings can each
  // replace just their own section.
  lines << QString::fromLatin1(kMarcaWhere) << QString::fromLatin1(kMarcaOrderBy);
  Query.close();
  Query.setSql(lines);
  Query.open();
  // Only variant 5 takes an ordering column. The list is opened first so colunaDaLista can match
  // the name against the labels the list actually has; an unknown name raises banking::Error from
  // there.
  if (variante_ == Variante::Cinco && !orderField.trimmed().isEmpty()) {
    // The ordering column is named as the engine labels it, which only the opened list tells.
    const QString coluna = colunaDaLista(Query.fieldNames(), orderField);
    Query.close();
    Query.setSql(trocarClausulaOrderBy(lines, coluna));
    Query.open();
  }
  Word_Search.clear();
  if (panelVisible()) {
    ComboBox1 = visibleColumns();
    // defaultField is 1-based: with defaultField 2 and three visible columns the index is 1. With
    // one column it clamps to 0, and an empty column list also gives 0.
    ComboBox1Index = qBound(0, defaultField - 1, qMax(0, int(ComboBox1.size()) - 1));
    ComboBox2Index = qBound(0, defaultOperator - 1, int(ComboBox2.size()) - 1);
  }
}

ui::Answer TF_PesquisaFiltrada::mostrar(ui::Ui& ui) {
  // A result left by an earlier showing is dropped, so only a ModalResult set by a handler during
  // this showing overrides what showModal returns.
  ModalResult.reset();
  const ui::Answer shown = ui.showModal(*this);
  const ui::Answer answer = ModalResult.value_or(shown);
  // An OK over an empty or exhausted list becomes Cancel, so no Open reads a value without a
  // current row.
  return answer == ui::Answer::Ok && !Query.eof() ? ui::Answer::Ok : ui::Answer::Cancel;
}

void TF_PesquisaFiltrada::PesquisarClick(ui::Ui& ui) {
  if (!podePesquisar(ui)) return;
  QStringList condicoes;
  // An empty text adds no column condition, so the search then applies only the extra condition,
  // or clears the filter when there is none.
  if (!Word_Search.isEmpty() && ComboBox1Index >= 0 && ComboBox1Index < ComboBox1.size()) {
    QString coluna = colunaCitada(ComboBox1[ComboBox1Index]);
    QString valor = Word_Search;
    switch (caixa) {
      case CaixaPesquisa::Maiusculas:
        coluna = QStringLiteral("UPPER(%1)").arg(coluna);
        valor = valor.toUpper();
        break;
      case CaixaPesquisa::Minusculas:
        coluna = QStringLiteral("LOWER(%1)").arg(coluna);
        valor = valor.toLower();
        break;
      case CaixaPesquisa::Identico:
        break;
    }
    // Example: column Nome, upper-case mode, operator Iniciado and text " abc " give UPPER("Nome")
    // LIKE :pesquisa bound to "ABC%". The text is only bound, never placed in the statement.
    const CondicaoPesquisa predicado = Predicado(ComboBox2.value(ComboBox2Index), valor.trimmed());
    condicoes << coluna + QLatin1Char(' ') + predicado.condicao;
    Query.bind(QString::fromLatin1(kParametroPesquisa), predicado.valor);
  }
  const QString extra = condicaoExtra();
  if (!extra.isEmpty()) condicoes << extra;
  const QString clausula =
      condicoes.isEmpty() ? QString() : QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
  Query.close();
  Query.setSql(trocarClausulaWhere(Query.sql(), clausula));
  Query.open();
  // In variants 5, a search that leaves exactly one row closes the dialog with OK; variant 2 stays
  // open.
  if (variante_ != Variante::Dois && Query.recordCount() == 1) ModalResult = ui::Answer::Ok;
}

void TF_PesquisaFiltrada::DBGrid1TitleClick(const QString& coluna) {
  // The title is resolved to the list's own spelling before quoting; an unknown title raises
  // banking::Error before the dataset is closed.
  const QStringList linhas = trocarClausulaOrderBy(Query.sql(), colunaDaLista(Query.fieldNames(), coluna));
  Query.close();
  Query.setSql(linhas);
  Query.open();
}

QStringList TF_PesquisaFiltrada::describe() const {
  const QStringList columns = visibleColumns();
  // Produces the caption, then the visible column names tab-separated, then one tab-separated line
  // per row in list order.
  QStringList lines{Caption, columns.join(QLatin1Char('\t'))};
  for (int row = 0; row < Query.recordCount(); ++row) {
    QStringList cells;
    for (const QString& field : columns) cells.append(Query.value(row, field).toString());
    lines.append(cells.join(QLatin1Char('\t')));
  }
  return lines;
}

QVariant TF_PesquisaGlobal2::Open(ui::Ui& ui, const QString& sql, int resultField, int defaultField,
                                  int defaultOperator, EstiloPesquisa style) {
  ResultField = resultField;
  Style = style;
  abrirLista(sql, defaultField, defaultOperator, {});
  QVariant result;
  // ResultField is 1-based over every field of the list, hidden ones included; a value out of
  // range yields a null QVariant, just as a cancel does.
  if (mostrar(ui) == ui::Answer::Ok && ResultField >= 1 && ResultField <= Query.fieldNames().size()) {
    result = Query.value(Query.fieldNames().at(ResultField - 1));
  }
  Query.close();
  return result;
}

QVariant TF_PesquisaGlobal5::Open(ui::Ui& ui, const QString& sql, int resultField, int defaultField,
                                  int defaultOperator, EstiloPesquisa style, const QString& orderField) {
  ResultField = resultField;
  Style = style;
  abrirLista(sql, defaultField, defaultOperator, orderField);
  QVariant result;
  if (mostrar(ui) == ui::Answer::Ok && ResultField >= 1 && ResultField <= Query.fieldNames().size()) {
    result = Query.value(Query.fieldNames().at(ResultField - 1));
  }
  Query.close();
  return result;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open(ui::Ui& ui) {
  // The parameters are taken and reset to their defaults before anything can throw, so
  // parametrosPesquisa must be filled again before each call.
  const TParametrosPesquisa p = parametrosPesquisa;
  parametrosPesquisa = TParametrosPesquisa{};
  std::optional<QStringList> result;
  try {
    ResultField = p.ResultField;
    Style = p.Style;
    multipla_ = p.utilizaMultiplasSelecao;
    nomeCampoAtivo_ = p.nomeCampoAtivo;
    // Without an explicit active column, a statement whose text contains ATIVO anywhere is assumed
    // to have an ATIVO column; colunaDaLista then raises banking::Error when the list has none.
    if (nomeCampoAtivo_.isEmpty() && p.Sql.toUpper().contains(QStringLiteral("ATIVO"))) {
      nomeCampoAtivo_ = QStringLiteral("ATIVO");
    }
    abrirLista(p.Sql, p.DefaultField, p.DefaultOperator, {});
    if (!nomeCampoAtivo_.isEmpty()) {
      nomeCampoAtivo_ = colunaDaLista(Query.fieldNames(), nomeCampoAtivo_);
    }
    // SEL must be the first column, because the selection is read from column 0 and result indices
    // are shifted past it.
    if (multipla_ && !Query.fieldNames().isEmpty() && !mesmoNome(Query.fieldNames().first(), kSel)) {
      throw Error(QStringLiteral("A pesquisa com seleção múltipla precisa da coluna SEL em primeiro lugar."));
    }
    lerSelecao();
    if (mostrar(ui) == ui::Answer::Ok) {
      // ResultField counts without SEL: ResultField 1 reads field index 1 with multiple selection
      // and index 0 without it.
      const int coluna = ResultField - 1 + (multipla_ ? 1 : 0);
      if (coluna < 0 || coluna >= Query.fieldNames().size()) {
        throw Error(QStringLiteral("Coluna de resultado inexistente: %1").arg(ResultField));
      }
      const QString field = Query.fieldNames().at(coluna);
      QStringList values;
      // A single-row list returns that row's value even when it was never marked. Otherwise only
      // rows marked in sel_ contribute, in row order, possibly none.
      if (!multipla_ || Query.recordCount() == 1) {
        values << Query.value(field).toString();
      } else {
        for (int row = 0; row < Query.recordCount(); ++row) {
          if (selecionado(row)) values << Query.value(row, field).toString();
        }
      }
      result = values;
    }
  } catch (...) {
    Query.close();
    throw;
  }
  Query.close();
  return result;
}

void TF_PesquisaGlobal5Report::lerSelecao() {
  sel_.clear();
  if (!multipla_) return;
  const QString field = Query.fieldNames().value(0);
  // sel_ holds one flag per row, true where the first column converts to 1. It stays empty without
  // multiple selection, so every row then reads as unmarked.
  for (int row = 0; row < Query.recordCount(); ++row) sel_ << (Query.value(row, field).toInt() == 1);
}

void TF_PesquisaGlobal5Report::setSelecionado(int row, bool on) {
  if (row >= 0 && row < sel_.size()) sel_[row] = on;
}

void TF_PesquisaGlobal5Report::marcarTodos(int valor) {
  // A value of -1 inverts each flag, 1 marks all rows, and any other value unmarks them.
  for (qsizetype row = 0; row < sel_.size(); ++row) sel_[row] = valor < 0 ? !sel_[row] : valor == 1;
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick() {
  // The current record number is used as the index into sel_; a number out of range only skips the
  // marking, and the dialog still closes with OK.
  if (multipla_) setSelecionado(Query.recNo(), true);
  ModalResult = ui::Answer::Ok;
}

bool TF_PesquisaGlobal5Report::linhaAtiva(int row) const {
  if (nomeCampoAtivo_.isEmpty()) return true;
  return Query.value(row, nomeCampoAtivo_).toInt() == 1;
}

QString TF_PesquisaGlobal5Report::condicaoExtra() const {
  // With both boxes checked there is no filter; Ativos alone keeps flag 1 and Inativos alone keeps
  // flag 0. With neither checked, podePesquisar refuses the search before this is called.
  if (nomeCampoAtivo_.isEmpty() || (Ativos && Inativos)) return {};
  return colunaCitada(nomeCampoAtivo_) + (Ativos ? QStringLiteral(" = 1") : QStringLiteral(" = 0"));
}

bool TF_PesquisaGlobal5Report::podePesquisar(ui::Ui& ui) {
  if (nomeCampoAtivo_.isEmpty() || Ativos || Inativos) return true;
  ui.information(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
  return false;
}

QStringList TF_PesquisaGlobal5Report::colunasOcultas() const {
  QStringList hidden{kRowId};
  if (!nomeCampoAtivo_.isEmpty()) hidden << nomeCampoAtivo_;
  if (multipla_) hidden << kSel;
  return hidden;
}

}  // namespace banking::frame
