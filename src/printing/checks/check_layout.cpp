/*
 * Builds a CheckLayout from the current row of a bank query, one integer column per field, and
 * refuses a layout that cannot place a check.
 */
#include "printing/checks/check_layout.h"

#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::printing::checks {

CheckLayout CheckLayout::fromBankRow(const db::Query& banco, const QString& nomeBanco) {
  // Each column passes through toInt, so a null or non-numeric value reads as 0. The size check
  // below rejects that for width, checks per row and lines, and the print loops use
  // quantidadeCheques as a modulus.
  auto n = [&banco](const char* column) { return banco.value(QString::fromLatin1(column)).toInt(); };
  CheckLayout layout;
  layout.oitavos = n("IMPRESSAO_OITAVOS") == 1;
  layout.largura = n("LARGURA");
  layout.quantidadeCheques = n("QUANTIDADE_CHEQUES");
  layout.quantidadeLinhas = n("QUANTIDADE_LINHAS");
  layout.linhaValor = n("LINHA_VALOR");
  layout.colunaValor = n("COLUNA_VALOR");
  layout.linhaExtenso1 = n("LINHA_EXTENSO1");
  layout.colunaExtenso1 = n("COLUNA_EXTENSO1");
  layout.linhaExtenso2 = n("LINHA_EXTENSO2");
  layout.colunaExtenso2 = n("COLUNA_EXTENSO2");
  layout.linhaNominal = n("LINHA_NOMINAL");
  layout.colunaNominal = n("COLUNA_NOMINAL");
  layout.linhaData = n("LINHA_DATA");
  layout.colunaData = n("COLUNA_DATA");
  layout.linhaAno = n("LINHA_ANO");
  layout.colunaAno = n("COLUNA_ANO");
  if (layout.largura <= 0 || layout.quantidadeCheques <= 0 || layout.quantidadeLinhas <= 0) {
    throw Error(QStringLiteral("O banco %1 não tem o leiaute de cheque cadastrado.").arg(nomeBanco));
  }
  return layout;
}

}  // namespace banking::printing::checks
