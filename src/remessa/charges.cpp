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
      if (row.text(kTipoDesconto) != QLatin1String("P"))
        c.descontos += row.decimal(kDesconto);
      else
        c.descontos += c.valorPagamento * row.decimal(kDesconto) / text::Decimal::fromInt(100);
    }
    const QDate vencimento = row.date(kVencimentoOriginal);
    if (vencimento.isValid() && vencimento >= dataPagamento && hoje < vencimento)
      c.descontos += row.decimal(kDescontoDiario) * text::Decimal::fromInt(hoje.daysTo(vencimento));
  }
  c.valorDocumento = c.valorPagamento - c.acrescimos + c.descontos;
  return c;
}

}  // namespace banking::remessa
