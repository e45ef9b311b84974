#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "remessa/generators/cnab240_records.h"

// The lote machinery of the CNAB240 layouts: the file header before the first lote, one lote per pair of
// service type and modality (its header, the records of each payment row, its trailer, also for a lote
// without rows), the file trailer, and the counts and sums around them. A layout says which bank code its
// records carry, which header and trailer records it writes, which records a payment of a modality writes,
// the lote's layout version, the charges of a payment, when the lote header is written and whether the file
// total adds up the payments; the counting is the same for all of them:
//   - the record sequence number starts at 0 in each lote with rows and grows by one for every detail record;
//   - every detail record adds one to the detail counter, the lote record count and qtde_linhas; every
//     header and trailer to qtde_linhas and header_trailler (the lote header also to the lote record count);
//   - the lote sum adds up the payment values of the lote's rows (or the amount the layout says), and the
//     lote's surcharges and discounts are summed beside it.
namespace banking::remessa::cnab240 {

// The records one payment writes, in order.
using Segmentos = std::vector<const Registro*>;

struct Leiaute240 {
  // The bank code of every record (001-003).
  std::function<QString(Run& run)> banco;
  const Registro* headerArquivo = nullptr;
  const Registro* headerLote = nullptr;
  const Registro* trailerLote = nullptr;
  const Registro* trailerArquivo = nullptr;
  // The records of a payment of the modality; `fgts` is PAGAMENTO_FGTS of the payment row. None for a
  // modality the layout does not write (the checks refuse such rows before any file exists).
  std::function<Segmentos(const QString& modalidade, bool fgts)> segmentos;
  // The lote layout version (lote header 014-016); `fgts` is PAGAMENTO_FGTS of the payment row read last.
  std::function<QString(Run& run, const QString& modalidade, bool fgts)> versao;
  // The charges of a payment row at the batch's payment date (`hoje`: the day the file is written).
  std::function<Cargas(const PaymentRow& row, const QDate& dataPagamento, const QDate& hoje)> cargas =
      cargasAditivas;
  // What a payment row adds to the lote sum; none: its payment value.
  std::function<text::Decimal(const Ctx& c)> valorLote = {};
  // The lote trailer of a lote, once its rows were written; none: `trailerLote`.
  std::function<const Registro*(const Ctx& c)> trailerLotePara = {};
  // The lote header is written just before the records of the lote's first payment: a lote that receives no
  // payment then writes neither its header nor its trailer, and the lotes are numbered and counted (file
  // trailer) as they are written. Otherwise every lote of the batch writes its header and trailer.
  bool cabecalhoComPrimeiroPagamento = false;
  // The file total (valor_pagar), which the file check compares with total_pagamento, adds up the payment
  // value of every payment written.
  bool somaValorPagar = false;
};

// Writes the whole file of the run. `fgtsUltimaLinha` is PAGAMENTO_FGTS of the payment row read last (the
// checks read every row before), kept up to date as the rows are written.
void escreverLotes(Run& run, const Leiaute240& leiaute, bool& fgtsUltimaLinha);

// The amounts the records of a payment write, for the check that refuses negative amounts.
std::vector<text::Decimal> valoresEscritos(const Ctx& c, const Segmentos& segmentos);

// A Ctx for the checks of a payment row: the run, the row and its charges (by default the additive ones).
Ctx contextoVerificacao(Run& run, const PaymentRow& row);
Ctx contextoVerificacao(Run& run, const PaymentRow& row, const Leiaute240& leiaute);

}  // namespace banking::remessa::cnab240
