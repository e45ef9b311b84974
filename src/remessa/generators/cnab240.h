#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "remessa/record.h"

namespace banking::remessa::cnab240 {

// Where the fields of every record of the layout lie (file header, lote header, Segments A, B, J, J-52, O,
// W, N with each tribute block, lote trailer, file trailer), for the check that they tile their records.
std::vector<RecordShape> recordShapes();

// The lote layout version (lote header 014-016) of a modality; `fgts` is PAGAMENTO_FGTS of the current
// payment row; `bancoConta` the account's bank, whose own version applies for bank 41.
QString versaoLote(const QString& modalidade, bool fgts, const QString& bancoConta,
                   const QString& versaoBanco);

// The 44-position barcode of a boleto (Segment J, 018-061) before the field's own transforms: with a
// document value the stored check digit and factor; without one the factor of the original due date and
// the check digit computed over the composed code.
struct DadosCodigoBarras {
  QString bancoFornecedor;   // CODIGO_BANCO_FORNECEDOR
  QString digito;            // DIGITO_CODIGO_BARRA
  QString fator;             // FATOR_VENCIMENTO
  qint64 centavosDocumento;  // VALOR_DOCUMENTO x 100
  qint64 centavosPagamento;  // VALOR_BRUTO x 100
  QDate vencimentoOriginal;  // DATA_VENCIMENTO_ORIGINAL
  QString campoLivre;        // CAMPO_LIVRE
};
QString codigoBarras(const DadosCodigoBarras& dados);

}  // namespace banking::remessa::cnab240
