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

// The charges by expenses (E), fine or interest (M), rebate or fixed discount (A) and daily discount (D)
// of a payable at the payment date; a transfer ("TIPO" T) has none:
//   E = DESPESAS;
//   when the payable is late (DIAS_ATRASO > 0): without expenses E = MULTA and M = VALOR_MORA, otherwise
//   M = MULTA when there is one, else VALOR_MORA when the payable has a daily interest (MORA_DIARIA);
//   A = ABATIMENTO when positive; without one, A = the discount (an amount, or a percentage of the payment
//   when TIPO_DESCONTO is "P") while its date (DATA_DESCONTO1) is on or after the payment date, and D the
//   daily discount; with a rebate, D = the discount while its date holds, else the daily discount.
// The daily discount counts the days from `hoje` to the original due date while that date is on or after
// the payment date and still ahead (never a negative discount). A missing date never qualifies; a missing
// amount is 0. acrescimos = E + M, descontos = A + D, valorDocumento = payment - acrescimos + descontos.
Cargas cargasEmad(const PaymentRow& row, const QDate& dataPagamento, const QDate& hoje);

}  // namespace banking::remessa
