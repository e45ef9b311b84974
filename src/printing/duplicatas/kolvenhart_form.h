#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/text/decimal.h"

namespace banking::printing::duplicatas {

// One row of the Kolvenhart duplicata query: a receivable of a chosen invoice.
struct DuplicataKolvenhart {
  qint64 chave = 0;  // sequencial_titulo_receber
  QDate dataEmissao;
  text::Decimal notaSaida;
  text::Decimal valor;
  QString numeroTitulo;
  QDate dataVencimento;
  QString razaoSocial;
  QString endereco;
  QString cidade;  // descricao
  QString uf;
  QString cep;
  QString cgc;
  QString inscricaoEstadual;
};

inline constexpr int kLinhasKolvenhart = 36;

// The 36 lines of one duplicata on the Kolvenhart form. Line 1 is the place of the condensed-print code,
// which the printer file adds (empty here); then the issue date (line 6), the numbers line (10: invoice
// number in six digits, amount, title number, due date), the customer (17 to 22) and the amount in words
// (25 to 27, from column 48), each item after the count of blanks the form asks for.
QStringList linhasKolvenhart(const DuplicataKolvenhart& duplicata, const QStringList& extenso);

// The printer file of the duplicatas: each duplicata's first line is ESC SI (condensed print), then its
// other 35 lines; after the last one a line with ESC DC2 (condensed off). Lines end with CR LF; texts are
// bytes of the printer's standard table (accented letters without their accents).
QByteArray arquivoKolvenhart(const QList<QStringList>& duplicatas);

// The same duplicatas as UTF-8 pages a person reads: one page per duplicata, one text line per printed
// line (no control codes), pages separated by form feeds.
QByteArray paginasKolvenhart(const QList<QStringList>& duplicatas);

}  // namespace banking::printing::duplicatas
