#pragma once

#include <QString>

namespace banking::text {

// Whether the text is a CPF (11 digits) whose two check digits are right. Only the digits count, so
// "529.982.247-25" and "52998224725" are the same; any other character except '.', '-', '/' and blanks
// makes the text invalid. A sequence of one repeated digit ("111.111.111-11") passes the check digits but is
// not a real number and is rejected.
bool CpfValido(const QString& text);

// The same for a CNPJ: 12 characters, each a digit or a letter A-Z (the alphanumeric form issued since July
// 2026; lower-case letters count as upper-case), followed by 2 check digits, which are always digits.
// Every character counts as its ASCII code minus 48 ("0" is 0, "9" is 9, "A" is 17, "Z" is 42) in the usual
// modulo-11 weights, so a numeric CNPJ ("11.222.333/0001-81") is checked exactly as before and an
// alphanumeric one ("12.ABC.345/01DE-35") the same way. Punctuation as for the CPF.
bool CnpjValido(const QString& text);

// Whether the text has the shape of an alphanumeric CNPJ: once '.', '-', '/' and blanks are left out, 12
// digits or letters with at least one letter, then 2 digits. The check digits are not checked here.
bool CnpjAlfanumerico(const QString& text);

// A CPF or CNPJ as a bank file's field holds it: the 14 characters of an alphanumeric CNPJ, upper-cased,
// without punctuation ("12.abc.345/01de-35" gives "12ABC34501DE35"); for anything else its digits alone, as
// always. Its letters are part of the company's number: dropping them would name another company.
QString DocumentoBancario(const QString& text);

}  // namespace banking::text
