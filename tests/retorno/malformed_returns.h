#pragma once

// Return files that must not be taken for a good answer of the bank, as bytes built here, with what the read
// must say about them. The reader tests and the command-line tests run the same table.

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <vector>

#include "retorno/return_test_support.h"

namespace banking::testing {

struct MalformedReturn {
  const char* name;
  QByteArray bytes;
  // Pieces the message must hold.
  QStringList pieces;
  // How many rows stay in the grid: those of the payments read before the fault showed, first then second.
  int rowsKept;
  // Whether the file was recognised as a return (the file kind is then shown).
  bool recognised;
};

// A paid Segment A of `reference` for 150.00, 21/12/2026.
inline Record paidSegmentA(const QString& reference) {
  return detail(u'A')
      .put(21, QStringLiteral("756"))
      .put(44, QStringLiteral("AGROPECUARIA SAO JOAO LTDA"))
      .put(74, reference)
      .put(155, QStringLiteral("21122026"))
      .put(163, QStringLiteral("000000000015000"));
}

inline QByteArray joined(const QStringList& lines, const char* lineEnd = "\r\n") {
  QByteArray bytes;
  for (const QString& line : lines) bytes += text::toWindows1252(line) + lineEnd;
  return bytes;
}

// The table, for two payment items awaiting their return: `first` and `second` are their references as the
// remessa wrote them ("D701"); `paid` makes the paid Segment A of a reference as the layout returns it.
inline std::vector<MalformedReturn> malformedReturns(
    const QString& first, const QString& second,
    const std::function<Record(const QString& reference)>& paid = paidSegmentA) {
  const QString a = paid(first);
  const QString b = paid(second);
  const QStringList whole{fileHeader(), loteHeader(QStringLiteral("41")), a, b, loteTrailer(), fileTrailer()};
  const QString unrecognised = QStringLiteral("não é um arquivo retorno CNAB240");
  const QString nothingRead = QStringLiteral("Nenhuma linha foi lida");

  QByteArray utf16("\xff\xfe", 2);
  for (const QString& line : whole) {
    const QString withEnd = line + QStringLiteral("\r\n");
    utf16.append(reinterpret_cast<const char*>(withEnd.utf16()), withEnd.size() * 2);
  }
  QByteArray noise;
  for (int i = 0; i < 2000; ++i) noise += char(i % 256);

  // A Segment A that ends at 230, just before its first occurrence code; its item is not even awaited:
  // the line is refused whatever the matching would say.
  const QString shortA = paid(QStringLiteral("D999")).text().left(230);

  return {
      {"empty", QByteArray(), {QStringLiteral("está vazio"), nothingRead}, 0, false},
      {"binary noise",
       noise,
       {unrecognised, QStringLiteral("não é um arquivo texto de um byte por caractere"), nothingRead},
       0,
       false},
      {"UTF-16", utf16, {unrecognised, QStringLiteral("UTF-16"), nothingRead}, 0, false},
      {"CR-only line ends",
       joined(whole, "\r"),
       {unrecognised, QStringLiteral("terminam só com CR")},
       0,
       false},
      {"detail lines only",
       joined({a, b}),
       {unrecognised, QStringLiteral("a linha 1 não é o header de arquivo"), nothingRead},
       0,
       false},
      {"not a bank file",
       joined({QStringLiteral("Relatorio de pagamentos do dia 21/12/2026"), QStringLiteral("Total;150,00")}),
       {unrecognised, QStringLiteral("a linha 1 não é o header de arquivo")},
       0,
       false},
      // Without its lote header either: only the file header is not a payment, and the last payment still
      // shows.
      {"cut before its file trailer",
       joined({fileHeader(), a, b}),
       {QStringLiteral("está incompleto"), QStringLiteral("termina na linha 3 sem o trailer de arquivo"),
        QStringLiteral("As linhas lidas estão na grade")},
       2,
       true},
      {"a detail line that ends before its first occurrence code",
       joined({fileHeader(), loteHeader(QStringLiteral("41")), a, shortA, b, loteTrailer(), fileTrailer()}),
       {QStringLiteral("linha 4, posições 231 a 232: a linha termina na posição 230")},
       1,
       true},
      {"lines that end with CR alone after the lote header",
       joined({fileHeader(), loteHeader(QStringLiteral("41"))}) + joined({a, b}, "\r") +
           joined({loteTrailer(), fileTrailer()}),
       {QStringLiteral("linha 3: a linha tem um CR no meio")},
       0,
       true},
      {"a signed amount",
       joined({fileHeader(), loteHeader(QStringLiteral("41")), a,
               paid(second).put(163, QStringLiteral("-00000000015000")), loteTrailer(), fileTrailer()}),
       {QStringLiteral(
           "linha 4, posições 163 a 177: \"-00000000015000\" não é um valor válido: os valores do "
           "arquivo retorno não têm sinal")},
       1,
       true},
      {"a signed number",
       joined({fileHeader(), loteHeader(QStringLiteral("41")), paid(first).put(21, QStringLiteral("+75")), b,
               loteTrailer(), fileTrailer()}),
       {QStringLiteral("linha 3, posições 021 a 023: \"+75\" não é um número válido")},
       0,
       true},
  };
}

}  // namespace banking::testing
