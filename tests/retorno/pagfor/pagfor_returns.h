/*
 * Builds 500-character PAGFOR return records by placing values at 1-based positions through
 * Record, and adds a fixture that registers bank 237 with its return routine so the host's return
 * screen reads them. pagforHeader, pagforDetail and pagforTrailer give the header, the bank's
 * answer for one reference, and the trailer. malformedPagforReturns combines them into damaged
 * files, each paired with the error texts the screen must show and with a number and a flag, for
 * the shared malformed-returns table. The fixture calls ReturnFixture::SetUp first, so the screen
 * it builds already exists before its bank code is switched from 756 to 237.
 */
#pragma once

// PAGFOR return records built by position, and a host database whose bank 237 reads them.

#include "retorno/malformed_returns.h"
#include "retorno/return_test_support.h"

namespace banking::testing {

// The header of a PAGFOR return: record type 0, the company's communication code, service type 20, the
// confirmation kind at 68 ("1" scheduling, "2" payment) and, at 106, anything but the remessa's "0".
inline Record pagforHeader(const QString& kind = QStringLiteral("2")) {
  // The width is 500 instead of Record's default 240; the six characters put at 495 end exactly at
  // position 500, the record's last.
  return Record(500)
      .put(1, QStringLiteral("000417392"))
      .put(66, QStringLiteral("20"))
      .put(68, kind)
      .put(106, QStringLiteral("1"))
      .put(495, QStringLiteral("000001"));
}
// Record type "9" at position 1 and six digits at 495, which close the line at its 500th position.
inline Record pagforTrailer() {
  return Record(500).put(1, QStringLiteral("9")).put(495, QStringLiteral("000099"));
}
// A detail answered by the bank: the own reference at 120, the modality at 264, the date at 266
// (YYYYMMDD) and the occurrence codes at 279.
inline Record pagforDetail(const QString& reference, const QString& occurrences,
                           const QString& date = QStringLiteral("20261221"),
                           const QString& modality = QStringLiteral("01")) {
  // Every field except the reference, occurrences, date and modality is fixed, so two details
  // differ only where a caller passes different values; the occurrences may hold several
  // two-letter codes, e.g. "BWHF".
  return Record(500)
      .put(1, QStringLiteral("1"))
      .put(2, QStringLiteral("2012345678000195AGROPECUARIA SAO JOAO LTDA"))
      .put(96, QStringLiteral("237012345000000000543211 "))
      .put(120, reference)
      .put(166, QStringLiteral("20261221"))
      .put(195, QStringLiteral("0000015000000000000015000"))
      .put(250, QStringLiteral("04"))
      .put(264, modality)
      .put(266, date)
      .put(279, occurrences);
}

// Reuses ReturnFixture's database, module sync and screen, and makes bank 237 the bank the screen
// reads for.
class PagforReturnFixture : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    // Adds bank 237 beside the 756 row that ReturnFixture inserts, naming its own routine for
    // returns.
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                       "VALUES (237, 'Bradesco', 'ex_processar_retorno_bradesco')"));
    // This must come after ReturnFixture::SetUp, which creates screen and sets it to 756.
    screen->codigoBanco = 237;
  }
};

// The malformed files of the shared table, as PAGFOR returns: `first` and `second` are the references the
// remessa wrote ("D701").
inline std::vector<MalformedReturn> malformedPagforReturns(const QString& first, const QString& second) {
  // Both details carry "BW", so the files differ only in the damage each case adds.
  const QString a = pagforDetail(first, QStringLiteral("BW"));
  const QString b = pagforDetail(second, QStringLiteral("BW"));
  // A well-formed file of header, two details and trailer; the line-end and encoding cases reuse
  // it whole.
  const QStringList whole{pagforHeader(), a, b, pagforTrailer()};
  const QString unrecognised = QStringLiteral("não é um arquivo retorno PAGFOR");
  const QString nothingRead = QStringLiteral("Nenhuma linha foi lida");
  // The bytes FF FE are the UTF-16 little-endian byte-order mark.
  QByteArray utf16("\xff\xfe", 2);
  for (const QString& line : whole) {
    const QString withEnd = line + QStringLiteral("\r\n");
    // Appends each line's UTF-16 code units raw, two bytes per character in the machine's byte
    // order, with CRLF as line end.
    utf16.append(reinterpret_cast<const char*>(withEnd.utf16()), withEnd.size() * 2);
  }
  QByteArray noise;
  // 2000 bytes that cycle through every value from 0 to 255, so the input is neither text nor any
  // record layout.
  for (int i = 0; i < 2000; ++i) noise += char(i % 256);
  // Keeps positions 1 to 287 of a detail, so the line stops inside the occurrence field at 279 to
  // 288; the expected message names 287 as its end.
  const QString shortLine = pagforDetail(QStringLiteral("D999"), QStringLiteral("BW")).text().left(287);
  // Worked example: "letters in the payee's bank" overwrites the "237" at 96 with "2A7", so the
  // message covers positions 096 to 098; "a signed amount" puts 15 characters at 205, giving 205
  // to 219.
  return {
      {"empty", QByteArray(), {QStringLiteral("está vazio"), nothingRead}, 0, false},
      {"binary noise", noise, {unrecognised, nothingRead}, 0, false},
      {"UTF-16", utf16, {unrecognised, QStringLiteral("UTF-16"), nothingRead}, 0, false},
      {"CR-only line ends",
       joined(whole, "\r"),
       {unrecognised, QStringLiteral("terminam só com CR")},
       0,
       false},
      {"detail lines only",
       joined({a, b}),
       {unrecognised, QStringLiteral("a linha 1 não é o header de arquivo")},
       0,
       false},
      // A CNAB240 file given to the PAGFOR reader.
      {"another layout",
       joined({fileHeader(), loteHeader(QStringLiteral("41")), paidSegmentA(first), loteTrailer(),
               fileTrailer()}),
       {unrecognised},
       0,
       false},
      {"cut before its trailer",
       joined({pagforHeader(), a, b}),
       {QStringLiteral("está incompleto"), QStringLiteral("termina na linha 3 sem o trailer de arquivo")},
       2,
       true},
      {"a detail line that ends before its last occurrence code",
       joined({pagforHeader(), a, shortLine, b, pagforTrailer()}),
       {QStringLiteral("linha 3, posições 279 a 288: a linha termina na posição 287")},
       1,
       true},
      {"a signed amount",
       joined({pagforHeader(), a,
               pagforDetail(second, QStringLiteral("BW")).put(205, QStringLiteral("-00000000015000")),
               pagforTrailer()}),
       {QStringLiteral(
           "linha 3, posições 205 a 219: \"-00000000015000\" não é um valor válido: os valores do "
           "arquivo retorno não têm sinal")},
       1,
       true},
      {"letters in the payee's bank",
       joined({pagforHeader(), pagforDetail(first, QStringLiteral("BW")).put(96, QStringLiteral("2A7")), b,
               pagforTrailer()}),
       {QStringLiteral("linha 2, posições 096 a 098: \"2A7\" não é um número válido")},
       0,
       true},
      {"an accepted line whose date is not a date",
       joined({pagforHeader(), a, pagforDetail(second, QStringLiteral("BW"), QStringLiteral("20261332")),
               pagforTrailer()}),
       {QStringLiteral("linha 3, posições 266 a 273: \"20261332\" não é uma data válida (AAAAMMDD)")},
       1,
       true},
      {"a confirmation kind that is not a digit",
       joined({pagforHeader(QStringLiteral("X")), a, b, pagforTrailer()}),
       {QStringLiteral("posição 068: \"X\" não é um tipo de confirmação válido")},
       0,
       false},
  };
}

}  // namespace banking::testing
