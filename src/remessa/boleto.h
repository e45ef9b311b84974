#pragma once

#include <QDate>
#include <QString>

namespace banking::remessa {

// The due-date factor of a boleto barcode: the days from 07/10/1997 to the due date while they are at most
// 9999; from then on the count starts again at 1000 every 9000 days (22/02/2025 is 1000), so the factor
// always has four digits.
int fatorVencimento(const QDate& vencimento);

}  // namespace banking::remessa
