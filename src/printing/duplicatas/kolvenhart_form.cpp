/*
 * Lays out Kolvenhart duplicatas as 36 fixed text lines and renders a batch either as a printer
 * file with condensed-print codes or as readable pages. linhasKolvenhart places each field at its
 * column by prefixing blanks. arquivoKolvenhart and paginasKolvenhart both take the list of these
 * line sets, one per duplicata, in print order.
 */
#include "printing/duplicatas/kolvenhart_form.h"

#include <algorithm>

#include "platform/matrix/escp_writer.h"
#include "platform/matrix/page.h"
#include "platform/matrix/text_writer.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"
#include "platform/text/padding.h"

namespace banking::printing::duplicatas {

namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;
constexpr char DC2 = 0x12;

using text::Brancos;

}  // namespace

QStringList linhasKolvenhart(const DuplicataKolvenhart& d, const QStringList& extenso) {
  QStringList linhas(kLinhasKolvenhart);
  // Form lines are numbered from 1, so linha(6) is index 5.
  auto linha = [&linhas](int numero) -> QString& { return linhas[numero - 1]; };
  linha(6) = Brancos(90) + text::DateToStr(d.dataEmissao);
  // The invoice number is zero-padded to six digits, e.g. 1234 gives 001234.
  linha(10) = Brancos(38) + text::FormatFloat(QStringLiteral("000000"), d.notaSaida) + Brancos(17) +
              text::FormatFloat(QStringLiteral("###,###,##0.00"), d.valor) + Brancos(17) + d.numeroTitulo +
              Brancos(9) + text::DateToStr(d.dataVencimento);
  linha(17) = Brancos(47) + d.razaoSocial;
  linha(18) = Brancos(47) + d.endereco;
  linha(19) = Brancos(47) + text::TrimBrancos(d.cidade) + Brancos(54) + d.uf;
  linha(20) = Brancos(47) + d.cidade + QStringLiteral(" - ") + d.uf + Brancos(43) + d.cep;
  linha(21) = Brancos(47) + d.endereco;
  linha(22) = Brancos(47) + d.cgc + Brancos(43) + d.inscricaoEstadual;
  // extenso.value gives an empty string for a missing index, so fewer than three lines leave the
  // rest blank after the indent.
  for (int i = 0; i < 3; ++i) linha(25 + i) = Brancos(47) + extenso.value(i);
  return linhas;
}

QByteArray arquivoKolvenhart(const QList<QStringList>& duplicatas) {
  QByteArray out;
  for (const QStringList& linhas : duplicatas) {
    out.append(ESC).append(SI).append("\r\n");
    for (qsizetype i = 1; i < linhas.size(); ++i) out.append(matrix::printerText(linhas[i])).append("\r\n");
  }
  // Condensed print is switched off once, after the whole batch, even when the list is empty.
  out.append(ESC).append(DC2).append("\r\n");
  return out;
}

QByteArray paginasKolvenhart(const QList<QStringList>& duplicatas) {
  matrix::Document document;
  document.lines = kLinhasKolvenhart;
  document.columns = 1;
  // The page width is the longest line of any duplicata and at least 1, so every page has the same
  // width.
  for (const QStringList& linhas : duplicatas)
    for (const QString& l : linhas) document.columns = std::max(document.columns, int(l.size()));
  const matrix::CharStyle estilo{document.defaultPitch(), false};
  for (const QStringList& linhas : duplicatas) {
    matrix::Page page(document.lines, document.columns, document.defaultPitch());
    // Lines past 36 are not drawn, and empty lines are left untouched on the page.
    for (qsizetype i = 0; i < linhas.size() && i < kLinhasKolvenhart; ++i)
      if (!linhas[i].isEmpty()) page.write(int(i) + 1, 1, linhas[i], estilo);
    document.pages.append(page);
  }
  return matrix::plainText(document);
}

}  // namespace banking::printing::duplicatas
