#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/db/dataset.h"
#include "platform/ui/ui.h"

namespace banking::frame {

// Whether the filtered lookups show their search panel.
enum class EstiloPesquisa { pgWordSearch, pgNone };
// How the typed text and the column are compared: both upper-cased, both lower-cased, or as they are.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// The three filtered lookup dialogs ("Pesquisa "): the caller's statement is wrapped in an outer SELECT with
// marker lines where the search condition and the ordering go; the user picks a column, an operator and a
// text, and the text reaches the statement only as a bound value.
//   TF_PesquisaGlobal2: operators "Contendo" first; a search leaves the dialog open.
//   TF_PesquisaGlobal5: operators "Iniciado" first; a search that finds exactly one row closes it with OK;
//     an ORDER BY column may be given; a ROWID column is hidden.
//   TF_PesquisaGlobal5Report: as 5, plus the active/inactive filter and multiple selection; it returns a
//     list of values.
class TF_PesquisaFiltrada : public ui::ModalForm {
 public:
  enum class Variante { Dois, Cinco, CincoReport };

  TF_PesquisaFiltrada(db::Database& database, Variante variante);

  QString Caption = QStringLiteral("Pesquisa ");
  db::Dataset Query;
  int ResultField = 1;
  EstiloPesquisa Style = EstiloPesquisa::pgWordSearch;

  // Search panel.
  QStringList ComboBox1;  // the columns the user may search
  int ComboBox1Index = 0;
  QStringList ComboBox2;  // the operators
  int ComboBox2Index = 0;
  QString Word_Search;
  CaixaPesquisa caixa = CaixaPesquisa::Maiusculas;

  std::optional<ui::Answer> ModalResult;

  Variante variante() const { return variante_; }
  bool panelVisible() const { return Style == EstiloPesquisa::pgWordSearch; }
  // The button is enabled only while the text is not empty.
  bool pesquisarEnabled() const { return !Word_Search.isEmpty(); }
  // Columns the grid shows (ROWID, the active flag and the selection column stay out of the list).
  QStringList visibleColumns() const;

  // "&Pesquisar", "&Localizar" and Enter in the text: filters the list by the chosen column, operator and
  // text. Variants 5: one row found closes the dialog with OK.
  void PesquisarClick(ui::Ui& ui);
  // Title click: orders the list by that column.
  void DBGrid1TitleClick(const QString& coluna);
  void OKClick() { ModalResult = ui::Answer::Ok; }
  void CancelaClick() { ModalResult = ui::Answer::Cancel; }

  QString formName() const override;
  std::unique_ptr<QWidget> createView(QWidget* parent) override;
  QStringList describe() const override;

 protected:
  // Builds the statement around the caller's, opens it and fills the panel's lists.
  void abrirLista(const QString& sql, int defaultField, int defaultOperator, const QString& orderField);
  // Shows the dialog; the answer (OK only with a current row).
  ui::Answer mostrar(ui::Ui& ui);
  // Extra condition of the search (the active filter); empty for none.
  virtual QString condicaoExtra() const { return {}; }
  // Whether a search may run (5Report refuses when neither situation is checked).
  virtual bool podePesquisar(ui::Ui& ui) {
    (void)ui;
    return true;
  }
  virtual QStringList colunasOcultas() const;

  Variante variante_;
};

class TF_PesquisaGlobal2 : public TF_PesquisaFiltrada {
 public:
  explicit TF_PesquisaGlobal2(db::Database& database) : TF_PesquisaFiltrada(database, Variante::Dois) {}
  // Shows the list of `sql`; the value of column `resultField` of the chosen row, or null on cancel.
  QVariant Open(ui::Ui& ui, const QString& sql, int resultField, int defaultField, int defaultOperator,
                EstiloPesquisa style);
};

class TF_PesquisaGlobal5 : public TF_PesquisaFiltrada {
 public:
  explicit TF_PesquisaGlobal5(db::Database& database) : TF_PesquisaFiltrada(database, Variante::Cinco) {}
  QVariant Open(ui::Ui& ui, const QString& sql, int resultField, int defaultField, int defaultOperator,
                EstiloPesquisa style, const QString& orderField = {});
};

// The search parameters of TF_PesquisaGlobal5Report; back to these defaults at creation, after each OK,
// after a cancel and after an error while opening.
struct TParametrosPesquisa {
  QString Sql;
  int ResultField = 1;   // counted without the selection column
  int DefaultField = 2;  // 1-based entry of the column list chosen at opening
  int DefaultOperator = 3;
  QString nomeCampoAtivo;  // a 0/1 column that marks active rows
  EstiloPesquisa Style = EstiloPesquisa::pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaFiltrada {
 public:
  explicit TF_PesquisaGlobal5Report(db::Database& database)
      : TF_PesquisaFiltrada(database, Variante::CincoReport) {}

  TParametrosPesquisa parametrosPesquisa;
  // The active filter's check boxes.
  bool Ativos = true;
  bool Inativos = false;

  // Shows the list of parametrosPesquisa.Sql. On OK: the value of the one row when the list holds
  // exactly one, otherwise the values of every marked row, in list order. nullopt on cancel.
  std::optional<QStringList> Open(ui::Ui& ui);

  bool filtroAtivoVisible() const { return !nomeCampoAtivo_.isEmpty(); }
  bool selecaoVisible() const { return multipla_; }
  // Selection column of row `row` (0-based).
  bool selecionado(int row) const { return row >= 0 && row < sel_.size() && sel_[row]; }
  void setSelecionado(int row, bool on);
  // "Selecionar Todos", "Desmarcar Todos", "Inverter Seleção": every row; the current row stays.
  void SelecionarTodosClick() { marcarTodos(1); }
  void DesmarcarTodosClick() { marcarTodos(0); }
  void InverterSelecaoClick() { marcarTodos(-1); }
  // A double click marks the current row and closes with OK.
  void DBGrid1DblClick();
  // A click on either check box searches again.
  void SituacaoClick(ui::Ui& ui) { PesquisarClick(ui); }
  // Whether the row's active flag is 1 (rows that are not are drawn in red).
  bool linhaAtiva(int row) const;

 protected:
  QString condicaoExtra() const override;
  bool podePesquisar(ui::Ui& ui) override;
  QStringList colunasOcultas() const override;

 private:
  void marcarTodos(int valor);  // 1 mark, 0 unmark, -1 invert
  void lerSelecao();

  QString nomeCampoAtivo_;
  bool multipla_ = false;
  QList<bool> sel_;
};

}  // namespace banking::frame
