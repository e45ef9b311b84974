#pragma once

#include <QString>

namespace banking::db {
class Query;
}

namespace banking::printing::checks {

// The check layout of a bank row: where each item of a check face goes on the dot-matrix page (1-based
// lines and columns of the first check of a form row), the page and how many checks stand side by side.
struct CheckLayout {
  bool oitavos = false;  // eight lines per inch; six otherwise
  int largura = 80;      // columns of one check
  int quantidadeCheques = 1;
  int quantidadeLinhas = 66;
  int linhaValor = 0, colunaValor = 0;
  int linhaExtenso1 = 0, colunaExtenso1 = 0;
  int linhaExtenso2 = 0, colunaExtenso2 = 0;
  int linhaNominal = 0, colunaNominal = 0;
  int linhaData = 0, colunaData = 0;
  int linhaAno = 0, colunaAno = 0;

  // The page is as wide as the checks of one form row.
  int colunasPagina() const { return largura * quantidadeCheques; }
  // The column shift of the k-th check of a form row (k from 0).
  int deslocamento(int k) const { return largura * k; }

  // Reads the layout columns of the current row of a bank query. A layout without width, checks per row
  // or lines raises banking::Error: the bank has no check layout.
  static CheckLayout fromBankRow(const db::Query& banco, const QString& nomeBanco);
};

}  // namespace banking::printing::checks
