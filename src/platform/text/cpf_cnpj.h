#pragma once

#include <QString>

namespace banking::text {

// Whether the text is a CPF (11 digits) whose two check digits are right. Only the digits count, so
// "529.982.247-25" and "52998224725" are the same; any other character except '.', '-', '/' and blanks
// makes the text invalid. A sequence of one repeated digit ("111.111.111-11") passes the check digits but is
// not a real number and is rejected.
bool CpfValido(const QString& text);

// The same for a CNPJ (14 digits), "11.222.333/0001-81".
bool CnpjValido(const QString& text);

}  // namespace banking::text
