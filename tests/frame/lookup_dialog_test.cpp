/*
 * Tests the lookup helpers and dialogs. The pure SQL helpers are checked first: the word search
 * parameter, the ordering added by a title click, and the predicate built from an operator. Dialog
 * tests run on seeded demo banks plus a temporary ITEM_PESQUISA table of four rows. Inside each
 * Open, the scripted UI's modal hook plays the user. Outcomes are read from Open's return value,
 * GetResults and the UI's messages.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "frame/library.h"
#include "frame/lookup_dialog.h"
#include "frame/lookup_filter_dialog.h"
#include "frame/lookup_sql.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

using frame::ModoPesquisa;
using frame::TF_PesquisaGlobal;

TEST(LookupSqlTest, WordSearchParameterFollowsTheMode) {
  struct Case {
    const char* text;
    ModoPesquisa modo;
    const char* parameter;
  };
  // Text is trimmed and upper-cased, then % is placed by the mode: after it for IniciadoPor, on
  // both sides for Conteudo, before it for FinalizadoPor. Empty text under Conteudo gives %%,
  // which matches any name, and a quote stays in the value.
  const Case cases[] = {
      {"  itau ", ModoPesquisa::IniciadoPor, "ITAU%"},  {"itau", ModoPesquisa::Conteudo, "%ITAU%"},
      {"itau", ModoPesquisa::FinalizadoPor, "%ITAU"},   {"", ModoPesquisa::Conteudo, "%%"},
      {"d'oeste", ModoPesquisa::Conteudo, "%D'OESTE%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(frame::parametroWordSearch(QString::fromUtf8(c.text), c.modo), QString::fromUtf8(c.parameter));
  }
}

TEST(LookupSqlTest, TitleClickOrdersAscendingThenDescendingKeepingTheCondition) {
  const QString base =
      QStringLiteral("SELECT CODIGO_BANCO, NOME FROM ZELQA_FIN.BANCO\n WHERE NOME like :wordsearch ");
  const QString asc = frame::ordenarPorTitulo(base, QStringLiteral("NOME"));
  // The line break before WHERE is folded into one line, the keyword comes out in small letters,
  // and the quoted column gets ASC plus a marker comment.
  EXPECT_EQ(asc, QStringLiteral("SELECT CODIGO_BANCO, NOME FROM ZELQA_FIN.BANCO where NOME like :wordsearch "
                                "order by \"NOME\" ASC /* ORDER ASC */"));
  // Ordering by the same column again reads the marker and flips to DESC; a third click flips back
  // to ASC.
  const QString desc = frame::ordenarPorTitulo(asc, QStringLiteral("NOME"));
  EXPECT_TRUE(desc.endsWith(QStringLiteral("order by \"NOME\" DESC /* ORDER DESC */"))) << desc.toStdString();
  EXPECT_TRUE(
      frame::ordenarPorTitulo(desc, QStringLiteral("NOME")).endsWith(QStringLiteral("ASC /* ORDER ASC */")));
  // Another column starts ascending; a statement without condition gets none; ORDER BY in any case.
  EXPECT_EQ(frame::ordenarPorTitulo(QStringLiteral("select a from t ORDER BY b"), QStringLiteral("a")),
            QStringLiteral("select a from t order by \"a\" ASC /* ORDER ASC */"));
  // Only plain column names reach the statement.
  EXPECT_THROW(frame::ordenarPorTitulo(base, QStringLiteral("NOME\"; DROP TABLE X; --")), Error);
}

TEST(LookupSqlTest, PredicateBindsTheTypedValue) {
  struct Case {
    const char* operador;
    const char* condicao;
    const char* valor;
  };
  // Each operator maps to a condition on the :pesquisa placeholder; the LIKE forms add % as the
  // word search helper does, while comparisons bind the text unchanged.
  const Case cases[] = {
      {"Contendo", "LIKE :pesquisa", "%A'B%"},
      {"Iniciado", "LIKE :pesquisa", "A'B%"},
      {"Finalizado", "LIKE :pesquisa", "%A'B"},
      {"=", "= :pesquisa", "A'B"},
      {"<=", "<= :pesquisa", "A'B"},
      {"<>", "<> :pesquisa", "A'B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operador);
    const frame::CondicaoPesquisa p = frame::Predicado(QString::fromUtf8(c.operador), QStringLiteral("A'B"));
    EXPECT_EQ(p.condicao, QString::fromUtf8(c.condicao));
    EXPECT_EQ(p.valor.toString(), QString::fromUtf8(c.valor));
  }
  // An operator outside the known set raises Error instead of reaching the statement.
  EXPECT_THROW(frame::Predicado(QStringLiteral("; DROP"), QStringLiteral("x")), Error);
}

class LookupDialogTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
    // Row 2 is the only inactive one, and row 3 holds a quote and an accented letter for the
    // literal-matching cases.
    exec(QStringLiteral("CREATE TEMP TABLE ITEM_PESQUISA (CODIGO INTEGER, NOME VARCHAR(40), ATIVO INTEGER)"));
    exec(
        QStringLiteral("INSERT INTO ITEM_PESQUISA VALUES (1, 'Parafuso', 1), (2, 'Porca', 0), "
                       "(3, 'Casa D''Água', 1), (4, 'Arruela', 1)"));
  }

  // Reuses the library's single global lookup, closing the query and resetting its SQL before each
  // Open. The SQL is set in two parts: a select and a WHERE on :wordsearch. ResultField 1 is the
  // bank code, the first column, as GetResults(1) shows.
  TF_PesquisaGlobal& bankLookup() {
    TF_PesquisaGlobal& dialog = frame::pesquisaGlobal();
    dialog.Query.close();
    dialog.Query.setSql({QStringLiteral("SELECT CODIGO_BANCO, NOME FROM ZELQA_FIN.BANCO"),
                         QStringLiteral(" WHERE UPPER(NOME) like :wordsearch ")});
    dialog.ResultField = 1;
    dialog.WordSearch = true;
    return dialog;
  }

  // Reads one field of every row as text, in the dataset's current order.
  static QStringList column(const db::Dataset& data, const QString& field) {
    QStringList values;
    for (int row = 0; row < data.recordCount(); ++row) values << data.value(row, field).toString();
    return values;
  }
};

TEST_F(LookupDialogTest, SearchAndOkReturnTheResultColumnAndFillResults) {
  TF_PesquisaGlobal& dialog = bankLookup();
  int listed = -1;
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<TF_PesquisaGlobal&>(form);
    listed = d.Query.recordCount();  // an empty search text lists every bank
    d.Word_Search = QStringLiteral(" bradesco");
    d.modo = ModoPesquisa::Conteudo;
    d.PesquisarClick();
    d.OKClick();
    return ui::Answer::Ok;
  };
  // OK on the Bradesco row returns its code, 237; GetResults(2) gives its name, and the query is
  // closed once Open returns.
  EXPECT_EQ(dialog.Open(ui).toInt(), 237);
  EXPECT_EQ(listed, 11);
  EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("Banco Bradesco S.A."));
  EXPECT_FALSE(dialog.Query.isOpen());

  // Cancel returns null and leaves the results of the last choice.
  ui.onModal = [](ui::ModalForm& form) {
    dynamic_cast<TF_PesquisaGlobal&>(form).CancelaClick();
    return ui::Answer::Cancel;
  };
  EXPECT_TRUE(bankLookup().Open(ui).isNull());
  EXPECT_EQ(dialog.GetResults(1).toInt(), 237);

  // The search ignores case, accented letters included, on either engine.
  ui.onModal = [](ui::ModalForm& form) {
    auto& d = dynamic_cast<TF_PesquisaGlobal&>(form);
    d.Word_Search = QStringLiteral("itaú uni");
    d.PesquisarClick();
    d.OKClick();
    return ui::Answer::Ok;
  };
  // Lower-case text with an accented letter still finds the bank, and its code 341 is returned.
  EXPECT_EQ(bankLookup().Open(ui).toInt(), 341);
}

TEST_F(LookupDialogTest, TitleClicksSortAscendingThenDescendingAndABadColumnRestoresTheList) {
  TF_PesquisaGlobal& dialog = bankLookup();
  QStringList ascending, descending, afterError;
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<TF_PesquisaGlobal&>(form);
    d.Word_Search = QStringLiteral("banco");
    d.modo = ModoPesquisa::IniciadoPor;
    d.PesquisarClick();
    d.DBGrid1TitleClick(ui, QStringLiteral("CODIGO_BANCO"));
    ascending = column(d.Query, QStringLiteral("CODIGO_BANCO"));
    d.DBGrid1TitleClick(ui, QStringLiteral("CODIGO_BANCO"));
    descending = column(d.Query, QStringLiteral("CODIGO_BANCO"));
    // An unknown column fails; the error text is shown and the list keeps the last good order,
    // descending.
    d.DBGrid1TitleClick(ui, QStringLiteral("NO_SUCH"));
    afterError = column(d.Query, QStringLiteral("CODIGO_BANCO"));
    return ui::Answer::Cancel;
  };
  dialog.Open(ui);
  ASSERT_GE(ascending.size(), 2);
  QList<int> numbers;
  for (const QString& code : ascending) numbers << code.toInt();
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  const QStringList reversed(ascending.rbegin(), ascending.rend());
  EXPECT_EQ(descending, reversed);
  EXPECT_EQ(afterError, reversed);
  EXPECT_EQ(ui.texts(QStringLiteral("error")), QStringList{QStringLiteral("Erro no filtro!")});
  // A busy depth of zero means every busy mark set during the sorts was released, including the
  // failing one.
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(LookupDialogTest, FilteredLookupsBindTheTextAndVariantFiveClosesOnOneRow) {
  auto& lib = frame::library();
  const QString sql = QStringLiteral("SELECT CODIGO, NOME FROM ITEM_PESQUISA");
  int rowsInTwo = -1;
  bool twoClosed = true;
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<frame::TF_PesquisaFiltrada&>(form);
    d.Word_Search = QStringLiteral("p");  // "Contendo" by default in variant 2, upper-cased
    d.PesquisarClick(ui);
    rowsInTwo = d.Query.recordCount();
    twoClosed = d.ModalResult.has_value();
    d.OKClick();
    return ui::Answer::Ok;
  };
  // Variant 2 with p under Contendo matches Parafuso and Porca; with two rows the dialog stays
  // open, so OK on the current row returns code 1.
  EXPECT_EQ(lib.F_PesquisaGlobal2->Open(ui, sql, 1, 2, 1, frame::EstiloPesquisa::pgWordSearch).toInt(), 1);
  EXPECT_EQ(rowsInTwo, 2);  // Parafuso, Porca
  EXPECT_FALSE(twoClosed);

  // Variant 5: a quote in the text is matched literally, and one row found closes with OK.
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<frame::TF_PesquisaFiltrada&>(form);
    d.ComboBox2Index = int(d.ComboBox2.indexOf(QStringLiteral("Contendo")));
    // With the Identico setting the text is searched as typed; only row 3 contains D'Á, so the
    // single hit closes the dialog and Open returns 3.
    d.caixa = frame::CaixaPesquisa::Identico;
    d.Word_Search = QStringLiteral("D'Á");
    d.PesquisarClick(ui);
    return ui::Answer::Cancel;  // what the view would answer is overruled by the dialog's own close
  };
  EXPECT_EQ(lib.F_PesquisaGlobal5
                ->Open(ui, sql, 1, 2, 1, frame::EstiloPesquisa::pgWordSearch, QStringLiteral("NOME"))
                .toInt(),
            3);
}

TEST_F(LookupDialogTest, ReportLookupReturnsTheMarkedRowsAndFiltersBySituation) {
  frame::TF_PesquisaGlobal5Report& dialog = *frame::library().F_PesquisaGlobal5Report;
  // Sets the search parameters before every Open, because OK puts them back to their defaults, as
  // checked below.
  auto abrir = [&] {
    dialog.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS SEL, CODIGO, NOME, ATIVO FROM ITEM_PESQUISA");
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialog.parametrosPesquisa.ResultField = 1;
    return dialog.Open(ui);
  };

  QStringList columns;
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<frame::TF_PesquisaGlobal5Report&>(form);
    // Captures the column choices, which leave out the SEL and ATIVO columns of the statement.
    columns = d.ComboBox1;
    d.Ativos = true;  // only active rows: 1, 3, 4
    d.Inativos = false;
    d.SituacaoClick(ui);
    // Marks positions 0 and 2 of the filtered list, that is rows 1 and 4, which OK returns as
    // codes.
    d.setSelecionado(0, true);
    d.setSelecionado(2, true);
    d.OKClick();
    return ui::Answer::Ok;
  };
  EXPECT_EQ(abrir(), QStringList({"1", "4"}));
  // The names as the engine labels them: unquoted columns in capitals on one engine, small letters on the
  // other.
  EXPECT_EQ(columns.join(QLatin1Char(',')).toUpper(), QStringLiteral("CODIGO,NOME"));
  // The parameters are back to their defaults after OK.
  EXPECT_FALSE(dialog.parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_TRUE(dialog.parametrosPesquisa.Sql.isEmpty());

  // Invert, then a one-row search closes at once and returns that row even though nothing is marked.
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<frame::TF_PesquisaGlobal5Report&>(form);
    // Select all then invert leaves nothing marked. Searching the NOME column for names beginning
    // with porc finds only Porca, so the dialog closes on that one row and returns code 2.
    d.SelecionarTodosClick();
    d.InverterSelecaoClick();
    d.Ativos = d.Inativos = true;
    d.ComboBox1Index = 1;
    d.ComboBox2Index = 0;  // Iniciado
    d.Word_Search = QStringLiteral("porc");
    d.PesquisarClick(ui);
    return ui::Answer::Cancel;
  };
  EXPECT_EQ(abrir(), QStringList{QStringLiteral("2")});

  // Neither situation checked: a message and no search; cancel returns no list.
  ui.onModal = [&](ui::ModalForm& form) {
    auto& d = dynamic_cast<frame::TF_PesquisaGlobal5Report&>(form);
    // With neither situation checked, SituacaoClick only shows a message and searches nothing;
    // cancel then makes Open return nullopt.
    d.Ativos = d.Inativos = false;
    d.SituacaoClick(ui);
    d.CancelaClick();
    return ui::Answer::Cancel;
  };
  EXPECT_EQ(abrir(), std::nullopt);
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});
}

TEST_F(LookupDialogTest, DesktopViewShowsTheListAndReturnsTheClickedRow) {
  TF_PesquisaGlobal& dialog = bankLookup();
  ui.onModal = [&](ui::ModalForm& form) {
    // Builds the real widget view of the dialog; its table mirrors the query, with two columns per
    // bank.
    std::unique_ptr<QWidget> view = form.createView(nullptr);
    auto* grid = view->findChild<QTableWidget*>();
    EXPECT_EQ(grid->rowCount(), dialog.Query.recordCount());
    EXPECT_EQ(grid->columnCount(), 2);
    grid->setCurrentCell(2, 0);
    const QList<QPushButton*> buttons = view->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
      // Buttons are found by caption, where the ampersand marks the shortcut. Clicking OK with row
      // 2 current is what makes Open return a value equal to GetResults(1).
      if (b->text() == QStringLiteral("&OK")) b->click();
    }
    return ui::Answer::Ok;
  };
  const QVariant chosen = dialog.Open(ui);
  EXPECT_FALSE(chosen.isNull());
  EXPECT_EQ(dialog.GetResults(1), chosen);
}

}  // namespace
}  // namespace banking
