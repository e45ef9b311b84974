/*
 * Reads the receipts of chosen checks and lays them out as report pages. lerRecibos runs one UNION
 * query over the checks' movement keys, maps each row to a Recibo, adds the list of titles of each
 * check and sorts by check number. TF_Recibo_Cheque keeps those receipts and fills the report's
 * table with one row each. Its layout stacks them in bands of kAlturaRecibo down each page, where
 * colocarRecibo places every text and line through Faixa, converting form pixels to millimetres.
 */
#include "printing/checks/check_receipts.h"

#include <QStringList>
#include <algorithm>

#include "platform/db/query.h"
#include "platform/report/text_fit.h"
#include "platform/text/amount_words.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"
#include "printing/checks/check_verso.h"

namespace banking::printing::checks {

using text::Decimal;

namespace {

// The columns both parts of the receipt statement deliver, in this order.
const QStringList kGrupo{QStringLiteral("M.SEQUENCIAL_MOVIMENTO_BANCARIO"),
                         QStringLiteral("M.CODIGO_ESPECIE_MOVIMENTO"),
                         QStringLiteral("M.DOCUMENTO"),
                         QStringLiteral("M.DATA"),
                         QStringLiteral("M.VALOR"),
                         QStringLiteral("M.NOMINAL"),
                         QStringLiteral("F.RAZAO_SOCIAL"),
                         QStringLiteral("C.RAZAO_SOCIAL"),
                         QStringLiteral("F.ENDERECO"),
                         QStringLiteral("F.NUMERO"),
                         QStringLiteral("F.UF"),
                         QStringLiteral("F.CIDADE"),
                         QStringLiteral("F.CGC"),
                         QStringLiteral("E.RAZAO_SOCIAL"),
                         QStringLiteral("E.CIDADE"),
                         QStringLiteral("B.CODIGO_BANCO"),
                         QStringLiteral("B.NOME")};

// The first part sums the payments of each check per group of kGrupo, so a check that paid the
// titles of two creditors gives two rows. The second part gives the checks without a payment of a
// title, with the check's own amount as gross, net and words amount; its creditor columns are
// NULL, cast to text so the column types of both parts match.
QStringList sqlRecibos(const QString& chaves, bool somenteComBanco) {
  QStringList sql{
      QStringLiteral(
          "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA,"),
      QStringLiteral("       SUM(P.VALOR_BRUTO) VALOR_BRUTO, SUM(P.ACRESCIMO1) ACRESCIMO1, SUM(P.ACRESCIMO2) "
                     "ACRESCIMO2,"),
      QStringLiteral("       SUM(P.DESCONTO1) DESCONTO1, SUM(P.DESCONTO2) DESCONTO2, SUM(P.VALOR_LIQUIDO) "
                     "VALOR_LIQUIDO,"),
      QStringLiteral("       M.VALOR LIQUIDO, M.NOMINAL, F.RAZAO_SOCIAL RAZAO_FORNECEDOR, C.RAZAO_SOCIAL "
                     "RAZAO_CLIENTE,"),
      QStringLiteral("       F.ENDERECO, F.NUMERO, F.UF, F.CIDADE, F.CGC,"),
      QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA, B.CODIGO_BANCO, "
                     "B.NOME NOME_BANCO"),
      QStringLiteral("  FROM ZELQA_FIN.MOVIMENTO_BANCARIO M"),
      QStringLiteral("  JOIN ZELQA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                     "M.SEQUENCIAL_MOVIMENTO_BANCARIO"),
      QStringLiteral(
          "  JOIN ZELQA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
      QStringLiteral("  LEFT JOIN ZELQA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
      QStringLiteral("  LEFT JOIN ZELQA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
      QStringLiteral("  JOIN ZELQA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = "
                     "T.SEQUENCIAL_ESPECIE_TITULO"),
      QStringLiteral("  JOIN ZELQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
      QStringLiteral("  JOIN ZELQA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                     "M.SEQUENCIAL_CONTA_CORRENTE"),
      QStringLiteral("  JOIN ZELQA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
      QStringLiteral("  JOIN ZELQA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
      QStringLiteral(" WHERE 1 = 1")};
  // With this setting, titles without a paying bank drop out of the sums. A check whose titles all
  // lack one gives no row in either part, because the second part also excludes checks that have
  // title payments.
  if (somenteComBanco) sql << QStringLiteral("   AND T.CODIGO_BANCO IS NOT NULL");
  // A title of origin 'F' counts whatever its species; a title of any other origin counts unless
  // its species is 'REC'.
  sql << QStringLiteral("   AND ((ES.CODIGO_ESPECIE <> 'REC' AND T.ORIGEM <> 'F') OR (T.ORIGEM = 'F'))")
      << QStringLiteral("   AND T.CODIGO_EMPRESA = :empresa")
      << QStringLiteral("   AND M.SEQUENCIAL_CONTA_CORRENTE = :conta")
      << QStringLiteral("   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (") + chaves + QLatin1Char(')')
      << QStringLiteral(" GROUP BY ") + kGrupo.join(QStringLiteral(", ")) << QStringLiteral("UNION ALL")
      << QStringLiteral(
             "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, "
             "M.DATA,")
      << QStringLiteral(
             "       M.VALOR VALOR_BRUTO, 0 ACRESCIMO1, 0 ACRESCIMO2, 0 DESCONTO1, 0 DESCONTO2, "
             "M.VALOR VALOR_LIQUIDO,")
      << QStringLiteral(
             "       M.VALOR LIQUIDO, M.NOMINAL, CAST(NULL AS VARCHAR(100)) RAZAO_FORNECEDOR, "
             "CAST(NULL AS VARCHAR(100)) RAZAO_CLIENTE,")
      << QStringLiteral(
             "       CAST(NULL AS VARCHAR(60)) ENDERECO, CAST(NULL AS VARCHAR(10)) NUMERO, "
             "CAST(NULL AS VARCHAR(2)) UF,")
      << QStringLiteral("       CAST(NULL AS VARCHAR(40)) CIDADE, CAST(NULL AS VARCHAR(20)) CGC,")
      << QStringLiteral(
             "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA, "
             "B.CODIGO_BANCO, B.NOME NOME_BANCO")
      << QStringLiteral("  FROM ZELQA_FIN.MOVIMENTO_BANCARIO M")
      << QStringLiteral(
             "  JOIN ZELQA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
             "M.SEQUENCIAL_CONTA_CORRENTE")
      << QStringLiteral("  JOIN ZELQA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA")
      << QStringLiteral("  JOIN ZELQA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO")
      << QStringLiteral("  CROSS JOIN ZELQA_FIS.EMPRESA E")
      << QStringLiteral(" WHERE M.SEQUENCIAL_CONTA_CORRENTE = :conta")
      << QStringLiteral("   AND E.CODIGO_EMPRESA = :empresa")
      << QStringLiteral("   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (") + chaves + QLatin1Char(')')
      << QStringLiteral("   AND NOT EXISTS (SELECT P.VALOR_LIQUIDO FROM ZELQA_FIN.PAGAMENTO_TITULO P")
      << QStringLiteral(
             "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = "
             "M.SEQUENCIAL_MOVIMENTO_BANCARIO")
      << QStringLiteral("                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)")
      << QStringLiteral(" ORDER BY 1");
  return sql;
}

// Joins two address parts with one space after trimming both: ("Rua A ", "12") gives "Rua A 12",
// and an empty part adds no space.
QString juntar(const QString& a, const QString& b) {
  if (a.trimmed().isEmpty()) return b.trimmed();
  if (b.trimmed().isEmpty()) return a.trimmed();
  return a.trimmed() + QLatin1Char(' ') + b.trimmed();
}

// Check numbers compare as numbers; an unnumbered check ("-") comes first.
qint64 ordemDocumento(const QString& documento) {
  bool ok = false;
  const qint64 n = documento.trimmed().toLongLong(&ok);
  // Any document that toLongLong cannot read, not only "-", takes −1 and sorts before every
  // number.
  return ok ? n : -1;
}

}  // namespace

QList<Recibo> lerRecibos(db::Database& database, const PedidoRecibos& pedido) {
  // Returning here keeps the SQL from ever carrying an empty IN ().
  if (pedido.movimentos.isEmpty()) return {};
  // The key list is made of integers only.
  QStringList chaves;
  for (qint64 m : pedido.movimentos) chaves << QString::number(m);
  db::Query q(database);
  // The same key list goes into the IN of both parts; company and account are bound, and both
  // parts filter on them.
  q.setSql(sqlRecibos(chaves.join(QLatin1Char(',')), pedido.somenteComBanco));
  q.bind(QStringLiteral("empresa"), pedido.empresa);
  q.bind(QStringLiteral("conta"), pedido.conta);
  q.open();

  QList<Recibo> recibos;
  for (; !q.eof(); q.next()) {
    Recibo r;
    r.movimento = q.integer(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"));
    r.especie = q.text(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"));
    r.documento = q.text(QStringLiteral("DOCUMENTO"));
    r.data = q.date(QStringLiteral("DATA"));
    r.valorBruto = Decimal::fromVariant(q.value(QStringLiteral("VALOR_BRUTO")));
    r.acrescimo1 = Decimal::fromVariant(q.value(QStringLiteral("ACRESCIMO1")));
    r.acrescimo2 = Decimal::fromVariant(q.value(QStringLiteral("ACRESCIMO2")));
    r.desconto1 = Decimal::fromVariant(q.value(QStringLiteral("DESCONTO1")));
    r.desconto2 = Decimal::fromVariant(q.value(QStringLiteral("DESCONTO2")));
    r.valorLiquido = Decimal::fromVariant(q.value(QStringLiteral("VALOR_LIQUIDO")));
    // VALOR_LIQUIDO is the sum of the payments to this creditor, while LIQUIDO is the whole amount
    // of the check. For a check split between two creditors, the amount in words is the same on
    // both receipts while the sums differ.
    r.liquido = Decimal::fromVariant(q.value(QStringLiteral("LIQUIDO")));
    // The creditor of the titles: the supplier, or the customer a title refunds; the payee otherwise.
    r.razaoSocial = q.text(QStringLiteral("RAZAO_FORNECEDOR"));
    if (r.razaoSocial.isEmpty()) r.razaoSocial = q.text(QStringLiteral("RAZAO_CLIENTE"));
    if (r.razaoSocial.isEmpty()) r.razaoSocial = q.text(QStringLiteral("NOMINAL"));
    r.endereco = juntar(q.text(QStringLiteral("ENDERECO")), q.text(QStringLiteral("NUMERO")));
    r.uf = q.text(QStringLiteral("UF"));
    r.cidade = q.text(QStringLiteral("CIDADE"));
    r.cgc = q.text(QStringLiteral("CGC"));
    r.razaoSocialEmpresa = q.text(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    r.cidadeEmpresa = q.text(QStringLiteral("CIDADE_EMPRESA"));
    r.nomeBanco =
        q.text(QStringLiteral("CODIGO_BANCO")) + QStringLiteral(" - ") + q.text(QStringLiteral("NOME_BANCO"));
    recibos.append(r);
  }
  // titulosDoCheque is given only the movement, so two receipts of the same check get the same
  // list.
  for (Recibo& r : recibos) r.relacaoTitulos = listaTitulos(titulosDoCheque(database, r.movimento));
  // stable_sort keeps the query's ORDER BY 1 (the movement key) among receipts with the same
  // number and date, such as the creditors of one check. For example, "-", "999" and "1000" come
  // out in that order.
  std::stable_sort(recibos.begin(), recibos.end(), [](const Recibo& a, const Recibo& b) {
    const qint64 na = ordemDocumento(a.documento);
    const qint64 nb = ordemDocumento(b.documento);
    if (na != nb) return na < nb;
    return a.data < b.data;
  });
  return recibos;
}

// The day always has two digits and the year four; the month name comes from text::NomeMes and is
// upper-cased like the city.
QString linhaCidadeData(const QString& cidade, const QDate& data) {
  return cidade.toUpper() + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) +
         QStringLiteral(" de ") + text::NomeMes(data.month()).toUpper() + QStringLiteral(" de ") +
         data.toString(QStringLiteral("yyyy"));
}

namespace {

constexpr double kMmPorPixel = 25.4 / 96;  // the receipt's places are screen pixels at 96 per inch

// The one mask for every amount on the receipt and in the receipts' table.
QString valorRecibo(const Decimal& v) {
  return text::FormatFloat(QStringLiteral("##,###,##0.00"), v);
}

// Places the items of one receipt whose band starts `topo` millimetres down the sheet.
class Faixa {
 public:
  // topo is in millimetres and every other place is in form pixels: texto and linha add topo after
  // converting with kMmPorPixel.
  Faixa(report::Page& page, double topo) : page_(page), topo_(topo) {}

  // A text at (left, top) in pixels of the band; without a width it takes the room it needs.
  void texto(double left, double top, const QString& text, double pointSize = 10, bool bold = false,
             double width = 0, report::Align align = report::Align::Left) {
    // A given width is in form pixels and is converted. A measured width is used as textWidth
    // returns it, plus 1, without conversion.
    const double largura =
        width > 0 ? width * kMmPorPixel : report::textWidth(text, report::reportFont(pointSize, bold)) + 1;
    report::Item item;
    // The height is one line at the item's point size, whatever the text.
    item.rect = QRectF(left * kMmPorPixel, topo_ + top * kMmPorPixel, largura, report::lineHeight(pointSize));
    item.text = text;
    item.pointSize = pointSize;
    item.bold = bold;
    item.align = align;
    page_.items.append(item);
  }
  // The boxes of the amounts are wider than the form's 81 pixels: "99.999.999,99" must never be cut.
  void valor(double left, double top, double width, const Decimal& v) {
    // The minimum widens the box to the right of a right-aligned amount: at left 247, a width of
    // 150 pixels ends at 397 pixels (about 105 mm) instead of 328.
    width = qMax(width, 150.0);
    texto(left, top, valorRecibo(v), 10, false, width, report::Align::Right);
  }
  void linha(double left, double top, double width) {
    report::Item item;
    item.kind = report::Item::Kind::Line;
    // A zero-height rect is a horizontal line; 773 pixels come to about 204.5 mm.
    item.rect = QRectF(left * kMmPorPixel, topo_ + top * kMmPorPixel, width * kMmPorPixel, 0);
    page_.items.append(item);
  }

 private:
  report::Page& page_;
  double topo_;
};

// Every place is fixed to the receipt form. Texts without a width, such as the labels, take only
// the room they need.
void colocarRecibo(report::Page& page, double topo, const Recibo& r) {
  Faixa f(page, topo);
  f.texto(33, 40, QStringLiteral("R E C I B O"), 16, true);
  f.texto(192, 49, QStringLiteral("NUMERO DO CHEQUE:"), 10, true);
  // The check number is right-aligned in 73 pixels after its label; a check still unnumbered
  // prints its "-".
  f.texto(336, 49, r.documento, 10, true, 73, report::Align::Right);
  f.texto(458, 49, QStringLiteral("Banco: "), 9, true);
  f.texto(512, 49, r.nomeBanco, 9, true, 268);
  f.linha(8, 69, 773);

  f.texto(48, 89, QStringLiteral("VALOR............... R$"));
  f.valor(247, 88, 81, r.valorBruto);
  f.texto(48, 113, QStringLiteral("ACRÉSCIMOS.......... R$"));
  f.valor(246, 112, 82, r.acrescimo1);
  f.texto(48, 134, QStringLiteral(".....................R$"), 10, false, 184, report::Align::Right);
  f.valor(246, 133, 82, r.acrescimo2);
  f.texto(48, 155, QStringLiteral("DESCONTOS........... R$"));
  f.valor(246, 154, 82, r.desconto1);
  f.texto(48, 176, QStringLiteral(".....................R$"), 10, false, 184, report::Align::Right);
  f.valor(246, 175, 82, r.desconto2);
  f.texto(48, 199, QStringLiteral("LÍQUIDO............. R$"));
  f.valor(247, 198, 81, r.valorLiquido);
  f.linha(8, 224, 768);

  // The creditor signs below that it received the amount from the company, whose name is
  // upper-cased here.
  f.texto(26, 241, QStringLiteral("Recebemos de ") + r.razaoSocialEmpresa.toUpper(), 10, false, 760);
  f.texto(26, 264, QStringLiteral("A Importância de :"));
  // The amount in words fills a box of 609 x 54 pixels: up to three lines.
  const QFont fonte = report::reportFont(10);
  const QStringList palavras =
      report::wrapText(text::ValorPorExtenso(r.liquido).toUpper(), fonte, 609 * kMmPorPixel, 3);
  // lineHeight is in millimetres, as its use as a rect height shows. Dividing by kMmPorPixel turns
  // it into form pixels for texto, which converts back, so each wrapped line starts one line
  // height below the one before, from 264 pixels.
  const double passo = report::lineHeight(10) / kMmPorPixel;
  for (qsizetype i = 0; i < palavras.size(); ++i)
    f.texto(185, 264 + passo * double(i), palavras[i], 10, false, 609);

  f.texto(26, 327, QStringLiteral("Referente a:"));
  f.texto(134, 327, r.relacaoTitulos, 10, false, 650);
  f.texto(353, 350, linhaCidadeData(r.cidadeEmpresa, r.data), 10, false, 401);
  f.linha(355, 396, 422);
  // The creditor's name, address, city, state and CNPJ/CPF stand under the signature line drawn
  // just above.
  f.texto(380, 414, r.razaoSocial, 10, false, 400);
  f.texto(381, 436, r.endereco, 10, false, 400);
  f.texto(381, 457, r.cidade, 10, false, 245);
  f.texto(632, 457, r.uf, 10, false, 40);
  f.texto(381, 479, QStringLiteral("CNPJ/CPF"));
  f.texto(459, 479, r.cgc, 10, false, 320);
}

}  // namespace

TF_Recibo_Cheque::TF_Recibo_Cheque(QList<Recibo> recibos) : recibos_(std::move(recibos)) {
  title = QStringLiteral("Recibos");
  columns = {
      {QStringLiteral("Cheque"), 20}, {QStringLiteral("Favorecido"), 100}, {QStringLiteral("Líquido"), 30}};
  // Each receipt is one row of the preview table: document, creditor and net amount.
  for (const Recibo& r : recibos_) rows.append({r.documento, r.razaoSocial, valorRecibo(r.valorLiquido)});
  emptyText = QStringLiteral("Nenhum cheque foi selecionado.");
}

QList<report::Page> TF_Recibo_Cheque::layout() {
  prepare();
  QList<report::Page> pages;
  // porFolha is how many whole bands fit kPageHeight. With 2, receipts 0 and 1 share a page at
  // tops 0 and 133.6 mm, and receipt 2 opens the next page at top 0.
  const int porFolha = int(kPageHeight / kAlturaRecibo);
  for (qsizetype i = 0; i < recibos_.size(); ++i) {
    if (i % porFolha == 0) pages.append(report::Page());
    colocarRecibo(pages.last(), kAlturaRecibo * double(i % porFolha), recibos_[i]);
  }
  return pages;
}

}  // namespace banking::printing::checks
