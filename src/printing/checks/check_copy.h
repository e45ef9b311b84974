#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/text/decimal.h"

namespace banking::printing::checks {

// A title paid by a check, as its text copy lists it.
struct TituloCopia {
  QString especie;
  QString numeroTitulo;
  QString razaoSocial;
  text::Decimal valorLiquido;
};

// What the text copy of a check shows.
struct CopiaCheque {
  QString nomeBanco;
  QString agencia;
  QDate data;
  QString documento;
  text::Decimal valor;
  QString nominal;
  QList<TituloCopia> titulos;
};

// The lines of the text copy numbered `numero`: the head (copy number and page, bank, agency and date, the
// check number and amount, the amount in words on two lines of 65 and 100 characters, the payee, a rule),
// one line per title, then blank lines to the end of the form. 14 titles fit a page; from the 15th on,
// every 14 titles continue on a new page with its own head ("Copia: N/2" ...). Raises banking::Error when
// the amount in words does not fit its two lines.
QStringList linhasCopia(const CopiaCheque& copia, int numero);

}  // namespace banking::printing::checks
