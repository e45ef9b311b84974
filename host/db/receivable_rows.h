#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "host/db/memory_row_set.h"

namespace banking::host {

// Which receivables of the session's company get boletos: the keys given, or (none given) every open one
// (neither settled nor with its boleto printed), in key order; and the number of the first boleto.
struct ReceivableSelection {
  QList<qint64> keys;
  qint64 firstNumber = 1;
};

// The host's row set of receivables for the boleto exports, read from ZELQA_FIN.TITULO_RECEBER with its
// customer, collection kind and company when it is opened. Columns: numero_primeiro_boleto,
// SEQUENCIAL_TITULO_RECEBER, DATA_VENCIMENTO, DATA_EMISSAO, NUMERO_TITULO, VALOR, MORA_DIARIA, MORA (the
// daily percentage / 100), VALOR_DESCONTO, DATA_DESCONTO, VALOR_MINIMO_BOLETO, TAXA_ADICIONAL,
// observacao_especie, CNPJ (the company's), NOME_CGC_CLIENTE, RAZAO_SOCIAL, CNPJ_CLIENTE, ENDERECO, BAIRRO,
// CEP, CIDADE, UF (the billing address when the customer has one, else the main one),
// CODIGO_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE. Settled receivables are never
// selected; a key that names none of the company's unsettled receivables is listed by missingKeys().
class ReceivableRowSet : public MemoryRowSet {
 public:
  ReceivableRowSet(QSqlDatabase db, ReceivableSelection selection)
      : db_(std::move(db)), selection_(std::move(selection)) {}

  // The keys asked for that the row set does not hold (after open).
  QList<qint64> missingKeys() const;

 protected:
  void load() override;

 private:
  QSqlDatabase db_;
  ReceivableSelection selection_;
};

// The next boleto number: one more than the highest all-digit boleto number stored on the company's
// receivables, 1 when there is none.
qint64 nextBoletoNumber(QSqlDatabase& db);

// Keys written as "KEY,KEY,...": whole positive numbers, blanks around them allowed, repeats dropped.
// Raises banking::Error naming the first entry that is not one.
QList<qint64> parseReceivableKeys(const QString& text);

}  // namespace banking::host
