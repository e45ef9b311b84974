#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "platform/text/decimal.h"
#include "printing/checks/check_layout.h"

namespace banking::printing::checks {

// The two words lines of a check face.
struct LinhasExtenso {
  QString linha1;
  QString linha2;
};

// The words lines of a check. `valorTexto` is the amount as printed ("1.234,56"), `extenso` the amount in
// words upper-cased. With `repeteValor` (IMPRIMIR_VALOR_EXTENSO not 0) line 1 starts with "(" + amount +
// ")(", otherwise with "(". The words are cut at fixed positions (55 and 110 counted from the start of the
// words, less the repeated amount on line 1); where they end, the line is filled with "*" and closed with
// ")", and a second line left over is "(" + stars + ")". Words longer than the 110 positions of the two
// lines raise banking::Error: a check never goes out with its amount cut.
LinhasExtenso linhasExtenso(const QString& valorTexto, const QString& extenso, bool repeteValor);

// The payee followed by stars up to 55 characters (none when it has 55 or more).
QString nominalComEstrelas(const QString& nominal);

// The date line: city + ", " + day + four blanks + month name ("Campinas, 05    Março").
QString linhaData(const QString& cidade, const QDate& data);

// One text of a check face at its line and column of the page.
struct ItemFace {
  int linha;
  int coluna;
  QString texto;

  friend bool operator==(const ItemFace&, const ItemFace&) = default;
};

// What a check face prints.
struct DadosCheque {
  text::Decimal valor;
  QString nominal;
  QDate data;
  QString cidade;
  bool repeteValor = false;
};

// The items of one check face as the k-th check of its form row (k from 0): the amount in parentheses,
// the two words lines, the payee with stars, the city and date, the year; every column shifted by the
// check's offset. Raises banking::Error when the amount in words does not fit its lines.
QList<ItemFace> itensFace(const CheckLayout& layout, const DadosCheque& cheque, int k);

}  // namespace banking::printing::checks
