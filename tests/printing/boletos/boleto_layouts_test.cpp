// Each form printed from one receivable: every item at its line and column with its style, and nothing else
// on the page. Positions and texts are worked out by hand from the forms' item tables.

#include <gtest/gtest.h>

#include "boleto_fixture.h"

namespace banking::testing {
namespace {

using matrix::CharStyle;

// The first value is characters per inch, as the 10 cpi Morvane items and the 20 cpi compressed
// text elsewhere show; the second value marks bold.
const CharStyle kPlain12{12, false};
const CharStyle kBold12{12, true};
const CharStyle kComp17{17, false};
const CharStyle kComp20{20, false};

// Line and column are 1-based, as page().text, textAt and styleAt use them; an item given no style
// is expected plain at 12 cpi.
struct Item {
  int line;
  int column;
  QString text;
  CharStyle style = kPlain12;
};

// Holds one form's expected page set-up (lines, columns, line spacing) and every item it writes;
// routine is the export that gets printed.
struct Form {
  const char* name;
  BoletoExportFn routine;
  int lines;
  int columns;
  matrix::QteLPP spacing;
  QList<Item> items;
};

// The page the items make: each text written at its column (later items over earlier ones).
QStringList expectedLines(const Form& form) {
  // Starts with form.lines empty strings, so every item's line must lie between 1 and form.lines.
  QStringList lines(form.lines);
  for (const Item& item : form.items) {
    QString& line = lines[item.line - 1];
    // Pads with spaces up to the item's last column before writing; an item at column 67 with 10
    // characters on an empty line pads it to 76 and fills indices 66 to 75.
    if (line.size() < item.column - 1 + item.text.size())
      line = line.leftJustified(item.column - 1 + int(item.text.size()), u' ');
    // replace overwrites in place, so a later item over an earlier one wins, and the items of a
    // form may come in any line order.
    line.replace(item.column - 1, item.text.size(), item.text);
  }
  return lines;
}

// Several forms share these texts, each joining name and CNPJ with its own separator.
const QString kCliente = QStringLiteral("Mercado Bom Preço Ltda");
const QString kCnpjCliente = QStringLiteral("45.381.726/0001-50");
const QString kEndereco = QStringLiteral("Rua Barão de Jaguara 1020 - Centro");
const QString kProtestar = QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO");

// VALOR 1234.56 is "1.234,56" (8 characters); CODIGO_CLIENTE "/" CODIGO_REPRESENTANTE is "101/7" (5).
const Form kForms[] = {
    {"banco_do_brasil",
     ex_imprime_boletos_nota_saida_banco_do_brasil,
     24,
     82,
     matrix::QteLPP::Seis,
     {
         {2, 67, "01/04/2026", kBold12},
         {5, 2, "02/03/2026"},
         {5, 14, "001001-1"},
         {5, 38, "DM"},
         {5, 47, "N"},
         {5, 51, "02/03/2026"},
         {6, 73, "1.234,56"},  // last column 80
         {8, 2, "500"},
         {9, 2, "Permanencia por dia: R$ 1,23"},
         {10, 2, "Apos o vencimento pagar somente no Banco do Brasil."},
         {11, 2, "CNPJ cedente : 11.222.333/0001-81"},
         {12, 2, kProtestar},
         {15, 6, kCliente + ", " + kCnpjCliente},
         {16, 6, kEndereco},
         {17, 6, "13015-001 - Campinas"},
         {17, 76, "101/7"},  // last column 80
     }},
    {"bradesco",
     ex_imprime_boletos_nota_saida_bradesco,
     24,
     82,
     matrix::QteLPP::Seis,
     {
         {2, 1, "Campinas"},
         {1, 68, "01/04/2026", kBold12},
         {5, 1, "02/03/2026"},
         {5, 13, "001001-1"},
         {5, 43, "02/03/2026"},
         {8, 1, "R$ 24,69"},
         {8, 23, "25/03/2026"},
         {8, 35, "R$ 1,23"},
         {6, 70, "1.234,56"},  // last column 77
         {10, 1, "500"},
         {11, 1, "CNPJ cedente: 11.222.333/0001-81"},
         {12, 1, kProtestar},
         {13, 1, "Taxa Adicional: 3,50"},  // minimum 2000 > 1234.56
         {14, 1, "COBRANCA SIMPLES"},
         {15, 5, kCliente + " - " + kCnpjCliente},
         {16, 5, kEndereco},
         {17, 5, "13015-001 - Campinas - SP"},
         {17, 73, "101/7"},  // last column 77
     }},
    {"credinosp",
     ex_imprime_boletos_nota_saida_credinosp,
     32,
     82,
     matrix::QteLPP::Oito,
     {
         {3, 62, "01/04/2026", kBold12},
         {7, 1, "02/03/2026"},
         {7, 13, "001001-1"},
         {7, 44, "02/03/2026", kComp17},
         {9, 62, "1.234,56"},  // last column 69
         {12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", kPlain12},
         {13, 1, "DE 5% AO MES", kPlain12},
         {15, 1, "Nota Fiscal: 1001/1002", kComp20},
         {21, 3, kCliente + " - " + kCnpjCliente, kComp20},
         {22, 3, kEndereco, kComp20},
         {23, 3, "13015-001 - Campinas - SP", kComp20},
     }},
    {"real",
     ex_imprime_boletos_nota_saida_real,
     24,
     82,
     matrix::QteLPP::Seis,
     {
         {2, 1, "Campinas"},
         {2, 68, "01/04/2026", kBold12},
         {6, 1, "02/03/2026"},
         {6, 13, "001001-1"},
         {6, 47, "02/03/2026"},
         {7, 70, "1.234,56"},  // last column 77
         {9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"},
         {10, 1, "AO MES"},
         {12, 1, "Nota Fiscal: 1001/1002", kComp20},
         {15, 5, kCliente + " - " + kCnpjCliente, kComp20},
         {16, 5, kEndereco, kComp20},
         {17, 5, "13015-001 - Campinas - SP", kComp20},
     }},
    // Morvane prints on the page set-up the host left: here 20 lines of 75 columns at 10 cpi.
    {"morvane",
     ex_impressao_boleto_morvane,
     20,
     75,
     matrix::QteLPP::Seis,
     {
         {2, 2, "Campinas", {10, false}},
         {2, 62, "01/04/2026", {10, false}},
         {6, 2, "02/03/2026", {10, false}},
         {6, 14, "001001-1", {10, false}},
         {6, 30, "DUPL.", {10, false}},
         {6, 39, "N", {10, false}},
         {9, 36, "R$ 4,07", {10, false}},   // 0.0033 x 1234.56 = 4.074048
         {7, 64, "1.234,56", {10, false}},  // last column 71
         {11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO", {10, false}},
         {12, 2, "NAO EFETUAR DEPOSITOS", {10, false}},
         {16, 9, kCliente + ", " + kCnpjCliente, {10, false}},
         {17, 9, kEndereco, {10, false}},
         {18, 9, "13015-001 - Campinas", {10, false}},
     }},
};

class BoletoLayouts : public BoletoFixture {};

TEST_F(BoletoLayouts, EveryItemAtItsLineAndColumnWithItsStyle) {
  // Two observations belong to receivable 1 and make the "Nota Fiscal: 1001/1002" lines of
  // Credinosp and Real; the third belongs to receivable 2, which is never printed here, so '9999'
  // must show on no page.
  exec(
      "INSERT INTO zelqa_fin.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
      "SEQUENCIAL_TITULO_RECEBER, "
      "OBSERVACAO2) VALUES (1, 1, '1001'), (2, 1, '1002'), (3, 2, '9999')");
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    // Every form prints from the same single receivable, rebuilt so that no row from the previous
    // form is left.
    rows.clearRows();
    addRow(standardRow(1));
    rows.first();
    // The host's own set-up, which only the Morvane form keeps.
    printer.FonteTamanhoPadrao = matrix::FonteTamanho::S10cpp;
    printer.TamanhoQteLinhas = 20;
    printer.TamanhoQteColunas = 75;
    printer.TamanhoQteLPP = matrix::QteLPP::Seis;
    print(form.routine);

    const matrix::Document& document = printer.document();
    EXPECT_EQ(document.lines, form.lines);
    EXPECT_EQ(document.columns, form.columns);
    EXPECT_EQ(document.spacing, form.spacing);
    // ASSERT ends this form's checks here, since everything below reads that one page.
    ASSERT_EQ(document.pages.size(), 1);
    const QStringList lines = expectedLines(form);
    // A blank expected line is compared with a null string, because the page reports a line with
    // nothing written on it as empty.
    for (int line = 1; line <= form.lines; ++line)
      EXPECT_EQ(page().text(line), lines[line - 1].trimmed().isEmpty() ? QString() : lines[line - 1])
          << "line " << line;
    // Style is checked at the first and the last character, so an item whose style changes partway
    // fails.
    for (const Item& item : form.items) {
      EXPECT_EQ(page().textAt(item.line, item.column, int(item.text.size())), item.text);
      EXPECT_EQ(page().styleAt(item.line, item.column), item.style) << item.line << "/" << item.column;
      EXPECT_EQ(page().styleAt(item.line, item.column + int(item.text.size()) - 1), item.style);
    }
    // After a good print receivable 1 carries boleto number 500 and situation I.
    EXPECT_EQ(mark(1), QStringLiteral("500/I"));
    // Unmarks every receivable so the next form starts from the same database state.
    exec("UPDATE zelqa_fin.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = 'A'");
  }
}

}  // namespace
}  // namespace banking::testing
