#pragma once

#include <QDate>

#include "platform/text/decimal.h"

namespace banking::remessa {

class PaymentRow;

// What a payment row pays and the charges around it at the payment date.
struct Cargas {
  text::Decimal valorPagamento;  // VALOR_BRUTO, the amount paid
  text::Decimal acrescimos;      // surcharges: expenses, boleto fee, interest, fine
  text::Decimal descontos;       // deductions: rebate and discounts
  text::Decimal valorDocumento;  // the document's face value: payment - surcharges + deductions
};

// The additive charges (FEBRABAN CNAB240 family): a payable adds DESPESAS, TAXA_BOLETO, VALOR_MORA and
// MULTA; it deducts ABATIMENTO, the discount (an amount, or a percentage of the payment when TIPO_DESCONTO
// is "P") when the discount date is on or after the payment date, and the daily discount for every day from
// `hoje` to the original due date when that date is on or after the payment date and still ahead. A transfer
// ("TIPO" T) has no charges. A missing date never qualifies; a missing amount is 0.
Cargas cargasAditivas(const PaymentRow& row, const QDate& dataPagamento, const QDate& hoje);

}  // namespace banking::remessa
