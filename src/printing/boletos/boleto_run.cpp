#include "printing/boletos/boleto_run.h"

#include <QList>

#include "frame/datamodule.h"
#include "frame/host_row_set.h"
#include "frame/library.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/matrix/matrix_printer.h"

namespace banking::printing {

using text::Decimal;

namespace {

// A receivable whose boleto is on the report, and the number it got.
struct Numbered {
  Decimal key;
  Decimal numero;
};

// The value bound for a number that the statement takes as a floating-point value: a whole number as an
// integer, so a text column stores "500", not "500.0".
QVariant boundNumber(const Decimal& value) {
  if (value.units() % Decimal::kScale == 0) return QVariant(value.units() / Decimal::kScale);
  return QVariant(value.toDouble());
}

void Marcar_Boleto(db::Database& db, const Numbered& boleto) {
  db::Transaction transaction(db);
  db::Query q(db, {QStringLiteral("update ZELQA_FIN.TITULO_RECEBER"),
                   QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"),
                   QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber")});
  q.bind(QStringLiteral("numero_titulo_banco"), boundNumber(boleto.numero));
  q.bind(QStringLiteral("sequencial_titulo_receber"), boundNumber(boleto.key));
  q.execute();
  transaction.commit();
}

}  // namespace

void Imprimir_Boletos(frame::HostRowSet& rows, matrix::MatrixPrinter& printer, const BoletoLayout& layout) {
  db::Database& db = frame::dataModule().Database1;

  rows.open();
  // The first row carries the number of the first boleto; an empty row set numbers nothing.
  rows.first();
  Decimal numero;
  if (!rows.eof()) numero = Boleto(rows, printer, db, {}).valor(QStringLiteral("numero_primeiro_boleto"));

  if (layout.pageSetup) layout.pageSetup(printer);
  printer.Abrir();

  QList<Numbered> printed;
  while (!rows.eof()) {
    Boleto boleto(rows, printer, db, numero);
    layout.items(boleto);
    printed.append({boleto.valor(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")), numero});
    rows.next();
    if (rows.eof()) break;
    printer.Novapagina();
    numero += Decimal::fromInt(1);
  }

  // Nothing is written before the user confirmed the print and the printer took the pages.
  const bool confirmed = printer.Setup();
  const bool delivered = printer.Fechar();
  if (!confirmed || !delivered) return;
  for (const Numbered& boleto : printed) Marcar_Boleto(db, boleto);
}

}  // namespace banking::printing
