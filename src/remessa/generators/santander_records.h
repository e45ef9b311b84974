#pragma once

#include <vector>

#include "remessa/generators/cnab240_records.h"

// The records of Santander's payment file: the FEBRABAN CNAB240 record structure with the bank's own
// contents. What it shares with the generic records (the lote trailer, the J-52, most of the headers and of
// Segment A, the tribute blocks of Segment N) is the generic record written "with positions ... holding ...";
// Segments B, J and O and the common part of Segment N are the bank's own tables. The layouts that follow
// Santander's (Real, HSBC) take what they share from here.
namespace banking::remessa::santander {

using cnab240::Ctx;
using cnab240::Fields;
using cnab240::Registro;

// ---- Sources of the fields --------------------------------------------------------------------------------

// The own reference of Segment A: SEQUENCIAL_ITEM_PAGAMENTO, trimmed (no kind letter: the return is matched
// among payables and transfers).
FieldValue referencia(const Ctx& c);
// The DARF Simples percentage: the document value over the accumulated gross revenue x 10000, rounded half
// to even (the checks refuse a zero revenue before any file exists).
FieldValue percentualSimples(const Ctx& c);
// The time the file is written, HHMM.
FieldValue horaMinuto(const Ctx& c);

// ---- Records ---------------------------------------------------------------------------------------------

const Registro& headerArquivo();
const Registro& headerLote();
const Registro& segmentoA();
const Registro& segmentoB();
const Registro& segmentoJ();
const Registro& segmentoJ52();
const Registro& segmentoO();
const Registro& trailerLote();
const Registro& trailerArquivo();

// Segment N: its common part (001-110) and the tribute complement of each modality (111-230); the end
// (231-240) is the generic one.
const Fields& inicioSegmentoN();
const Registro& segmentoNDarf();         // "16"
const Registro& segmentoNGps();          // "17"
const Registro& segmentoNDarfSimples();  // "18"
const Registro& segmentoNGare();         // "22", "23", "24"
const Registro& segmentoNVeiculo();      // "25" IPVA, "26" licensing, "27" DPVAT

// Where the fields of every record lie, for the check that they tile their records.
std::vector<RecordShape> recordShapes();

}  // namespace banking::remessa::santander
