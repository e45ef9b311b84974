#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/text/decimal.h"
#include "remessa/charges.h"
#include "remessa/lotes.h"
#include "remessa/record.h"

// The records of the FEBRABAN CNAB240 payment file as the generic layout writes them, and the pieces a bank's
// own CNAB240 layout builds its records from: what a record reads while it is written (Ctx), the field
// sources, the generic record tables and the tribute blocks of Segment N. A bank's layout takes a generic
// record as it is, or writes it "with positions ... holding ..." (Record::replacing), or writes its own
// table from the same sources; positions 001-003 of every record hold Ctx::banco, which the layout sets.
namespace banking::remessa {
class Run;
class PaymentRow;
}  // namespace banking::remessa

namespace banking::remessa::cnab240 {

// What the records of a run read: the run, the current lote and payment row with its charges, and the
// working values of the lote.
struct Ctx {
  Run* run = nullptr;
  const Lote* lote = nullptr;
  const PaymentRow* row = nullptr;
  Cargas cargas;
  qint64 sequencia = 0;      // record sequence number of the lote (009-013)
  qint64 registrosLote = 1;  // lote record count (header, details, trailer)
  text::Decimal somaLote;    // sum of the lote's payment values
  QString versao;            // the lote's layout version (lote header 014-016)
  qint64 quantidadeLotes = 0;
  QString banco;  // the bank code at 001-003 of every record

  // What a layout's lote trailer may write besides the lote sum: the sums of the surcharges and of the
  // discounts of the lote's rows, and the modality of the last payment row written (kept across lotes).
  text::Decimal somaAcrescimosLote;
  text::Decimal somaDescontosLote;
  QString modalidadeEscrita;
};

using F = Field<Ctx>;
using Fields = std::vector<F>;
using Registro = Record<Ctx>;
using Fonte = std::function<FieldValue(const Ctx&)>;

Fields operator+(Fields a, const Fields& b);

// Whether the value is one of the list.
bool in(const QString& value, std::initializer_list<const char*> list);

// ---- Sources of the fields --------------------------------------------------------------------------------

Fonte param(const char* column);      // a column of the account's parameters (Q_Parametro)
Fonte batch(const char* column);      // a column of the batch (Q_Pagamento)
Fonte row(const char* column);        // a column of the payment row, as text
Fonte rowDate(const char* column);    // ... as a date
Fonte rowAmount(const char* column);  // ... as an amount
Fonte pessoa(const char* column);     // "1" when the person type is "F" (a person), "2" otherwise

FieldValue banco(const Ctx& c);                // Ctx::banco
FieldValue numeroLote(const Ctx& c);           // NUMERO_LOTE
FieldValue sequencia(const Ctx& c);            // record sequence number
FieldValue valorPagamento(const Ctx& c);       // payment value
FieldValue descontos(const Ctx& c);            // discounts
FieldValue acrescimos(const Ctx& c);           // surcharges
FieldValue valorDocumento(const Ctx& c);       // document value
FieldValue dataPagamento(const Ctx& c);        // the batch's payment date
FieldValue referencia(const Ctx& c);           // own reference: TIPO + SEQUENCIAL_ITEM_PAGAMENTO, trimmed
FieldValue tipoInscricao(const Ctx& c);        // TIPO_INSCRICAO_EMPRESA read as a number
FieldValue moraOutrasEntidades(const Ctx& c);  // VALOR_MORA + VALOR_OUTRAS_ENTIDADES
FieldValue modalidadeLote(const Ctx& c);       // MODALIDADE_PAGAMENTO of the lote

// The boleto's barcode as Segment J writes it (018-061): composed, normalised, upper.
QString codigoBarrasSegmentoJ(const Ctx& c);
// The bill's barcode as Segment O writes it (018-061): cut to 44, normalised, upper.
QString codigoBarrasSegmentoO(const Ctx& c);

// ---- The generic records ----------------------------------------------------------------------------------

const Registro& headerArquivo();
const Registro& headerLote();
const Registro& segmentoA();
const Registro& segmentoB();
const Registro& segmentoJ();
const Registro& segmentoJ52();
const Registro& segmentoO();
const Registro& segmentoW();
const Registro& trailerLote();
const Registro& trailerArquivo();

// Segment N: its common part (001-110), its end (231-240) and the tribute block of a modality (111-230).
const Fields& inicioSegmentoN();
const Fields& fimSegmentoN();
// A Segment N of a tribute block.
Registro segmentoN(QString name, const Fields& bloco);
// The contributor part every tribute block starts with (111-132: revenue code, taxpayer kind and number).
Fields contribuinte();
// The same followed by the tribute identifier (133-134), as the generic blocks write it.
Fields contribuinte(const char* tributo);
const Fields& blocoDarf();         // "16"
const Fields& blocoGps();          // "17"
const Fields& blocoDarfSimples();  // "18"
// GARE (ICMS, DR, ITCMD: "22", "23", "24"): the modality is the tribute identifier.
const Fields& blocoGare();
const Registro& segmentoNDarf();
const Registro& segmentoNGps();
const Registro& segmentoNDarfSimples();

}  // namespace banking::remessa::cnab240
