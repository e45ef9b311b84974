#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "frame/lookup_sql.h"
#include "platform/db/dataset.h"
#include "platform/ui/ui.h"

namespace banking::frame {

// The shared lookup dialog ("Pesquisa "): the caller fills the statement of Query (with the parameter
// WordSearch in its condition when WordSearch is on) and its own parameters, sets ResultField and
// WordSearch, and calls Open; the user narrows the list, sorts it by a column title and picks a row.
class TF_PesquisaGlobal : public ui::ModalForm {
 public:
  explicit TF_PesquisaGlobal(db::Database& database) : Query(database) {}

  QString Caption = QStringLiteral("Pesquisa ");
  db::Dataset Query;
  int ResultField = 1;      // 1-based column whose value Open returns
  bool WordSearch = false;  // the search panel is shown and the parameter WordSearch filled
  QVariantList Results;     // every column of the row chosen last

  // Search panel.
  QString Word_Search = QStringLiteral("%");
  ModoPesquisa modo = ModoPesquisa::Conteudo;
  // The dialog's result once it closes; empty while it stays open.
  std::optional<ui::Answer> ModalResult;

  // Shows the dialog modally. OK returns the value of column ResultField of the current row and fills
  // Results; cancel (or OK on an empty list) returns a null value and leaves Results as they were. The
  // query is closed either way.
  QVariant Open(ui::Ui& ui);
  // The value of the 1-based column `index` of the last chosen row; null outside the row.
  QVariant GetResults(int index) const;

  // On show: empties the search text, binds WordSearch (when on) and opens the list.
  void FormShow();
  // "&Pesquisar": binds WordSearch from the search text and re-opens the list.
  void PesquisarClick();
  // "&Localizar" (Enter in the search panel): searches; the view moves the focus to the grid.
  void LocalizarClick() { PesquisarClick(); }
  void OKClick() { ModalResult = ui::Answer::Ok; }
  void CancelaClick() { ModalResult = ui::Answer::Cancel; }
  // A click on a column title orders the list by that column, ascending, then descending. On any error
  // "Erro no filtro!" is shown and the previous statement re-opened.
  void DBGrid1TitleClick(ui::Ui& ui, const QString& coluna);

  QString formName() const override { return QStringLiteral("TF_PesquisaGlobal"); }
  std::unique_ptr<QWidget> createView(QWidget* parent) override;
  QStringList describe() const override;

 private:
  void bindWordSearch();
};

}  // namespace banking::frame
