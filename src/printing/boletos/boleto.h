#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/matrix/fonts.h"
#include "platform/text/decimal.h"

namespace banking::db {
class Database;
}
namespace banking::frame {
class HostRowSet;
}
namespace banking::matrix {
class MatrixPrinter;
}

namespace banking::printing {

// A boleto being printed: the current row of the host's row set, the page of the printer it goes on and
// its boleto number. The layouts print their items through it, reading the row's columns as the form
// shows them.
class Boleto {
 public:
  Boleto(frame::HostRowSet& rows, matrix::MatrixPrinter& printer, db::Database& db,
         const text::Decimal& numero);

  // The boleto number of this row.
  const text::Decimal& numero() const { return numero_; }

  // The row's text of a column: empty when null, a date as "dd/mm/yyyy", a whole number without decimals.
  QString texto(const QString& column) const;
  // The row's date in a column as "dd/mm/yyyy" (a date, or a stored 'YYYY-MM-DD' text); empty when null.
  QString data(const QString& column) const;
  // The texts of several columns joined by " - ".
  QString juntos(std::initializer_list<QString> columns) const;
  // The row's number in a column; null or blank reads as 0. Raises banking::Error for a text that is not a
  // number.
  text::Decimal valor(const QString& column) const;

  void Imp(int linha, int coluna, const QString& texto);
  void ImpF(int linha, int coluna, const QString& texto, matrix::Fontes fontes);
  // A text whose last character goes to column `ultimaColuna`: it starts at ultimaColuna + 1 - its length.
  void ImpDireita(int linha, int ultimaColuna, const QString& texto);

  // The two invoice-number lines: when the configuration's CODIGO_COOPERATIVA is greater than 0, the
  // invoice numbers noted on the receivable ("Nota Fiscal: " and the Observacao2 of its observation rows
  // joined by "/") with characters 1-55 on the first line and 56-166 on the second, compressed to 20
  // characters per inch at column 1; both lines stay blank otherwise.
  void LinhasNotaFiscal(int primeiraLinha, int segundaLinha);

 private:
  bool cooperativa() const;

  frame::HostRowSet& rows_;
  matrix::MatrixPrinter& printer_;
  db::Database& db_;
  text::Decimal numero_;
};

// Number formats of the forms, with the Brazilian settings: number(2) "1.234,50", number(0) "12.345",
// currency(2) "R$ 3,30".
QString numero2(const text::Decimal& value);
QString numero0(const text::Decimal& value);
QString moeda2(const text::Decimal& value);

// A boleto form: its page set-up and its items.
struct BoletoLayout {
  void (*pageSetup)(matrix::MatrixPrinter& printer);  // nullptr: the printer is left as the host set it
  void (*items)(Boleto& boleto);
};

extern const BoletoLayout kBoletoBancoDoBrasil;
extern const BoletoLayout kBoletoBradesco;
extern const BoletoLayout kBoletoCredinosp;
extern const BoletoLayout kBoletoReal;
extern const BoletoLayout kBoletoMorvane;

}  // namespace banking::printing
