/*
 * Composes the fixed-width text lines of a check copy. It builds a head with the amount in words
 * sliced into two lines, one line per paid title, and a continuation block with a fresh head after
 * every 14 titles. Blank lines then pad the last page to the form's length. The bank,
 * agency-and-date, payee and rule lines are built once and repeated on each continuation head.
 */
#include "printing/checks/check_copy.h"

#include "platform/error.h"
#include "platform/text/amount_words.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"

namespace banking::printing::checks {

namespace {

// A page break is triggered only when a 15th, 29th and so on title exists, so exactly 14 titles
// stay on one page.
constexpr int kTitulosPorPagina = 14;

QString brancos(int n) {
  return QString(n, QLatin1Char(' '));
}

}  // namespace

QStringList linhasCopia(const CopiaCheque& copia, int numero) {
  // The amount in words is uppercased, then split into slices of at most 65 and 100 characters. A
  // nullopt result means it did not fit.
  const std::optional<QStringList> extenso =
      text::FatiasExtenso(text::ValorPorExtenso(copia.valor).toUpper(), {65, 100});
  if (!extenso) {
    throw Error(QStringLiteral("O valor por extenso do cheque %1 não cabe nas linhas da cópia.")
                    .arg(copia.documento));
  }
  // The bank name is cut to 40 characters and the payee to 45. The razaoSocial of each title is
  // not cut.
  const QString banco = brancos(12) + copia.nomeBanco.left(40);
  const QString agenciaData = brancos(12) + copia.agencia + brancos(44) + text::DateToStr(copia.data);
  const QString nominal = brancos(29) + copia.nominal.left(45);
  const QString regua = brancos(5) + QString(69, QLatin1Char('='));

  int pagina = 1;
  QStringList linhas{brancos(46) + QStringLiteral("Copia: %1/%2").arg(numero).arg(pagina),
                     banco,
                     agenciaData,
                     QString(),
                     QString(),
                     brancos(8) + copia.documento.rightJustified(10) + brancos(30) +
                         text::FormatFloat(QStringLiteral("#,###,##0.00"), copia.valor),
                     QString(),
                     brancos(7) + extenso->at(0),
                     brancos(7) + extenso->at(1),
                     QString(),
                     nominal,
                     regua};
  int naPagina = 0;
  for (const TituloCopia& t : copia.titulos) {
    // The footer is four blanks, the "CONTINUA" line, then three blanks. The new head repeats the
    // bank and agency lines, eight blanks, the payee and the rule.
    if (naPagina == kTitulosPorPagina) {
      ++pagina;
      linhas << QString() << QString() << QString() << QString()
             << QStringLiteral("       CONTINUA NA PROXIMA COPIA") << QString() << QString() << QString()
             << QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: %1/%2")
                    .arg(numero)
                    .arg(pagina)
             << banco << agenciaData;
      for (int i = 0; i < 8; ++i) linhas << QString();
      linhas << nominal << regua;
      naPagina = 0;
    }
    // Species, title number and net value are right-justified to 5, 8 and 12 characters.
    // rightJustified only pads and never cuts, so longer values push the rest of the line right.
    linhas << brancos(3) + t.especie.rightJustified(5) + QLatin1Char(' ') + t.numeroTitulo.rightJustified(8) +
                  QLatin1Char(' ') + t.razaoSocial + QLatin1Char(' ') +
                  text::FormatFloat(QStringLiteral("#,###,##0.00"), t.valorLiquido).rightJustified(12);
    ++naPagina;
  }
  // The first page pads to 22 title slots and later pages to 21. For example, 3 titles give 19
  // blank lines, and 20 titles leave 6 on page 2, which gives 15 blank lines.
  const int vazias = pagina == 1 ? 22 - naPagina : 21 - naPagina;
  for (int i = 0; i < vazias; ++i) linhas << QString();
  return linhas;
}

}  // namespace banking::printing::checks
