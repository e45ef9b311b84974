#pragma once

#include <QString>

#include "remessa/generators/cnab240_lotes.h"
#include "remessa/generators/cnab240_records.h"

// The records of Itaú's 240-position payment file and the layout the CNAB240 lote machinery runs with them:
// Itaú's file and lote headers, Segments A and B (the payee's account written Itaú's way; PIX by key with its
// key), J and J-52 (boletos, and the PIX QR code without barcode), O (bills by their digitable line), N with
// Itaú's tribute blocks followed by a Segment B, and the lote trailers of credits and boletos, bills and
// tributes; the E/M/A/D charges, the lote amounts and the file's amount check.
namespace banking::remessa::itau {

// The payment forms, by the records they write: Segment A (credits, cheques, TEDs, PIX), boletos, bills
// (utility, IPTU, GR-PR) and tributes.
bool credito(const QString& modalidade);
bool boleto(const QString& modalidade);
bool concessionaria(const QString& modalidade);
bool tributo(const QString& modalidade);

// A boleto's 44-position barcode as Segment J writes it (018-061).
QString codigoBarras(const cnab240::Ctx& c);
// A bill's digitable line as Segment O writes it (018-065): its digits, the first 48.
QString linhaDigitavelEscrita(const cnab240::Ctx& c);

const cnab240::Registro& registroHeaderArquivo();
const cnab240::Registro& registroHeaderLote();
// The records a payment of the form writes, in order; none for a form the layout does not know.
cnab240::Segmentos registros(const QString& modalidade);
// The layout for escreverLotes.
const cnab240::Leiaute240& leiaute();

}  // namespace banking::remessa::itau
