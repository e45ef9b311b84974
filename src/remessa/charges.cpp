/*
 * Works out a payment row's amount, surcharges and deductions at a payment date in two ways:
 * cargasAditivas adds up every charge, while cargasEmad keeps at most one fee and one discount of
 * each kind by an order of cases. Both leave a row whose TIPO is not "D" without charges, and both
 * derive the face value as payment minus surcharges plus deductions.
 */
#include "remessa/charges.h"

#include "remessa/payment_row.h"

namespace banking::remessa {

namespace {
const Column kTipo("TIPO");
const Column kValorBruto("VALOR_BRUTO");
const Column kDespesas("DESPESAS");
const Column kTaxaBoleto("TAXA_BOLETO");
const Column kValorMora("VALOR_MORA");
const Column kMulta("MULTA");
const Column kAbatimento("ABATIMENTO");
const Column kDataDesconto("DATA_DESCONTO1");
const Column kTipoDesconto("TIPO_DESCONTO");
const Column kDesconto("DESCONTO");
const Column kVencimentoOriginal("DATA_VENCIMENTO_ORIGINAL");
const Column kDescontoDiario("DESCONTO_DIARIO");
const Column kDiasAtraso("DIAS_ATRASO");
const Column kMoraDiaria("MORA_DIARIA");
}  // namespace

Cargas cargasAditivas(const PaymentRow& row, const QDate& dataPagamento, const QDate& hoje) {
  Cargas c;
  c.valorPagamento = row.decimal(kValorBruto);
  if (row.text(kTipo) == QLatin1String("D")) {
    c.acrescimos =
        row.decimal(kDespesas) + row.decimal(kTaxaBoleto) + row.decimal(kValorMora) + row.decimal(kMulta);
    c.descontos = row.decimal(kAbatimento);
    const QDate dataDesconto = row.date(kDataDesconto);
    if (dataDesconto.isValid() && dataDesconto >= dataPagamento) {
      // A "P" discount is a percentage of the payment, so DESCONTO 5 on 200.00 deducts 10.00; any
      // other type deducts DESCONTO as an amount.
      if (row.text(kTipoDesconto) != QLatin1String("P"))
        c.descontos += row.decimal(kDesconto);
      else
        c.descontos += c.valorPagamento * row.decimal(kDesconto) / text::Decimal::fromInt(100);
    }
    const QDate vencimento = row.date(kVencimentoOriginal);
    // Requiring `hoje` before the due date keeps the day count positive: DESCONTO_DIARIO 0.50 with
    // four days left deducts 2.00.
    if (vencimento.isValid() && vencimento >= dataPagamento && hoje < vencimento)
      c.descontos += row.decimal(kDescontoDiario) * text::Decimal::fromInt(hoje.daysTo(vencimento));
  }
  // For example, payment 100.00 with surcharges 3.00 and deductions 5.00 gives a face value of
  // 102.00.
  c.valorDocumento = c.valorPagamento - c.acrescimos + c.descontos;
  return c;
}

Cargas cargasEmad(const PaymentRow& row, const QDate& dataPagamento, const QDate& hoje) {
  Cargas c;
  c.valorPagamento = row.decimal(kValorBruto);
  if (row.text(kTipo) == QLatin1String("D")) {
    const text::Decimal zero;
    text::Decimal e, m, a, d;
    if (row.decimal(kDespesas) != zero) e = row.decimal(kDespesas);
    if (row.integer(kDiasAtraso) > 0) {
      // Without expenses, the fine fills the E slot and the interest the M slot; with expenses,
      // only one of fine or interest is kept, the fine first.
      if (e == zero) {
        e = row.decimal(kMulta);
        m = row.decimal(kValorMora);
      } else if (row.decimal(kMulta) > zero) {
        m = row.decimal(kMulta);
      } else if (row.decimal(kMoraDiaria) > zero) {
        m = row.decimal(kValorMora);
      }
    }
    if (row.decimal(kAbatimento) > zero) a = row.decimal(kAbatimento);
    const QDate dataDesconto = row.date(kDataDesconto);
    const bool descontoVale = dataDesconto.isValid() && dataDesconto >= dataPagamento;
    const text::Decimal desconto =
        row.text(kTipoDesconto) == QLatin1String("P")
            ? c.valorPagamento * row.decimal(kDesconto) / text::Decimal::fromInt(100)
            : row.decimal(kDesconto);
    const QDate vencimento = row.date(kVencimentoOriginal);
    const bool diarioVale = vencimento.isValid() && vencimento >= dataPagamento && hoje < vencimento &&
                            row.decimal(kDescontoDiario) > zero;
    const text::Decimal diario =
        diarioVale ? row.decimal(kDescontoDiario) * text::Decimal::fromInt(hoje.daysTo(vencimento)) : zero;
    // Without a rebate, the fixed discount and the daily discount may both apply; with one, the
    // fixed discount wins when its date holds and it is positive, else the daily discount.
    if (a == zero) {
      if (descontoVale) a = desconto;
      d = diario;
    } else if (descontoVale && row.decimal(kDesconto) > zero) {
      d = desconto;
    } else {
      d = diario;
    }
    c.acrescimos = e + m;
    c.descontos = a + d;
  }
  c.valorDocumento = c.valorPagamento - c.acrescimos + c.descontos;
  return c;
}

}  // namespace banking::remessa
