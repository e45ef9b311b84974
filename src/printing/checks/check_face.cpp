/*
 * Builds the texts of one check face and the places they print at on the dot-matrix page.
 * linhasExtenso first checks that the upper-cased amount in words fits two lines. It then lets
 * Varredura copy the words position by position, closing them with stars and ")". itensFace adds
 * the bracketed amount, the starred payee, the date line and the year, each at the layout's line
 * and column shifted to the check's slot in its form row.
 */
#include "printing/checks/check_face.h"

#include "platform/error.h"
#include "platform/text/amount_words.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"
#include "platform/text/padding.h"

namespace banking::printing::checks {

namespace {

constexpr int kFimLinha1 = 55;
constexpr int kFimLinha2 = 110;

// The scan that fills one words line from position r (1-based) of the words: characters up to R; once the
// words have ended (at the second position past their end), stars up to F and ")" close the line.
struct Varredura {
  const QString& extenso;
  int r;
  bool terminou = false;

  // Worked run with the words "ABC" and R = F = 10: positions 1 to 3 copy A, B and C, and position
  // 4, the first past the end, adds nothing. At position 5 come 10 − 5 = 5 stars and ")", r jumps
  // to 11 and then to 12, and the loop ends as q reaches 2.
  void preencher(QString& linha, int R, int F) {
    const int L = int(extenso.size());
    int q = 0;
    while (r <= R && q <= 1) {
      if (r <= L) {
        linha += extenso.at(r - 1);
        q = 0;
      } else {
        if (q == 1) {
          if (r + 1 <= F) {
            linha += QString(F - r, QLatin1Char('*'));
            r = F + 1;
          }
          terminou = true;
          linha += QLatin1Char(')');
        }
        ++q;
      }
      ++r;
    }
  }
};

}  // namespace

LinhasExtenso linhasExtenso(const QString& valorTexto, const QString& extenso, bool repeteValor) {
  const int a = int(valorTexto.size());
  const int fimPalavras1 = repeteValor ? kFimLinha1 - (a + 3) : kFimLinha1;
  if (!text::FatiasExtenso(extenso, {fimPalavras1, kFimLinha2 - fimPalavras1})) {
    throw Error(QStringLiteral("O valor por extenso do cheque de %1 não cabe nas duas linhas do cheque.")
                    .arg(valorTexto));
  }

  LinhasExtenso linhas;
  Varredura scan{extenso, 1};
  if (repeteValor) {
    linhas.linha1 = QStringLiteral("(") + valorTexto + QStringLiteral(")(");
    scan.preencher(linhas.linha1, fimPalavras1, fimPalavras1);
    if (scan.terminou) {
      const int estrelas = kFimLinha2 - a - scan.r + 1;
      linhas.linha2 =
          QStringLiteral("(") + QString(qMax(estrelas, 0), QLatin1Char('*')) + QStringLiteral(")");
    } else {
      scan.r = kFimLinha1 + 1 - (a + 3);
      scan.preencher(linhas.linha2, kFimLinha2, kFimLinha2 - (a + 3));
    }
  } else {
    linhas.linha1 = QStringLiteral("(");
    scan.preencher(linhas.linha1, kFimLinha1, kFimLinha1);
    if (scan.terminou) {
      // For example, words that end with r = 57 leave 110 − 57 + 1 = 54 stars; qMax keeps a
      // negative count out of QString.
      const int estrelas = kFimLinha2 - scan.r + 1;
      linhas.linha2 =
          QStringLiteral("(") + QString(qMax(estrelas, 0), QLatin1Char('*')) + QStringLiteral(")");
    } else {
      scan.r = kFimLinha1 + 1;
      scan.preencher(linhas.linha2, kFimLinha2, kFimLinha2);
    }
  }
  return linhas;
}

QString nominalComEstrelas(const QString& nominal) {
  return nominal + text::RepeteCaractere(QLatin1Char('*'), qMax(0, 55 - int(nominal.size())));
}

QString linhaData(const QString& cidade, const QDate& data) {
  // The day and month are cut from DateToStr's text at offsets 0 and 3, and itensFace cuts the
  // year at 6, so this relies on a day, month, year text with one-character separators; the month
  // name is cut to 9 characters.
  const QString texto = text::DateToStr(data);
  return cidade + QStringLiteral(", ") + texto.mid(0, 2) + QStringLiteral("    ") +
         text::NomeMes(texto.mid(3, 2).toInt()).left(9);
}

QList<ItemFace> itensFace(const CheckLayout& layout, const DadosCheque& cheque, int k) {
  // With largura 80, the third check of a row (k = 2) prints every item 160 columns to the right.
  const int d = layout.deslocamento(k);
  const QString valorTexto = text::FormatFloat(QStringLiteral("###,###,##0.00"), cheque.valor);
  const LinhasExtenso extenso =
      linhasExtenso(valorTexto, text::ValorPorExtenso(cheque.valor).toUpper(), cheque.repeteValor);
  const QString dataTexto = text::DateToStr(cheque.data);
  return {
      {layout.linhaValor, layout.colunaValor + d, QStringLiteral("(") + valorTexto + QStringLiteral(")")},
      {layout.linhaExtenso1, layout.colunaExtenso1 + d, extenso.linha1},
      {layout.linhaExtenso2, layout.colunaExtenso2 + d, extenso.linha2},
      {layout.linhaNominal, layout.colunaNominal + d, nominalComEstrelas(cheque.nominal)},
      {layout.linhaData, layout.colunaData + d, linhaData(cheque.cidade, cheque.data)},
      {layout.linhaAno, layout.colunaAno + d, dataTexto.mid(6, 4)},
  };
}

}  // namespace banking::printing::checks
