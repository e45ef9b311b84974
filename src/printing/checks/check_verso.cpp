/*
 * Builds the back of a check. titulosDoCheque reads the titles one bank movement paid,
 * listaTitulos joins them into one comma-separated text, and itensVerso turns that text into
 * positioned items in the check's place on the form. The three calls run in that order, and each
 * takes the result of the one before.
 */
#include "printing/checks/check_verso.h"

#include <QStringList>

#include "platform/db/query.h"

namespace banking::printing::checks {

QString listaTitulos(const QList<TituloVerso>& titulos) {
  QStringList partes;
  for (const TituloVerso& t : titulos) {
    // A bank number of "." or "-" counts as none, so the title's own number is used instead. For
    // example, kind "NF", number "4520" and bank number "-" give "NF-4520".
    const bool semNumeroBanco = t.numeroBanco == QStringLiteral(".") || t.numeroBanco == QStringLiteral("-");
    partes << t.especie + QLatin1Char('-') + (semNumeroBanco ? t.numero : t.numeroBanco);
  }
  return partes.join(QStringLiteral(", "));
}

QList<TituloVerso> titulosDoCheque(db::Database& database, qint64 movimento) {
  db::Query titulos(
      database,
      {QStringLiteral("SELECT LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo)) NUMERO_TITULO,"),
       QStringLiteral("LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo_Banco)) NUMERO_TITULO_BANCO,"),
       QStringLiteral("LTRIM(RTRIM(Especie_Titulo.Codigo_Especie)) CODIGO_ESPECIE"),
       QStringLiteral("FROM Zelqa_Fin.Pagamento_Titulo,"), QStringLiteral("Zelqa_Fin.Titulo_Pagar,"),
       QStringLiteral("Zelqa_Fin.Movimento_Bancario,"), QStringLiteral("Zelqa_Fin.Especie_Titulo"),
       QStringLiteral(
           "WHERE (Pagamento_Titulo.Sequencial_Titulo_Pagar = Titulo_Pagar.Sequencial_Titulo_Pagar"),
       QStringLiteral("AND Pagamento_Titulo.Sequencial_Movimento_Bancario = "
                      "Movimento_Bancario.Sequencial_Movimento_Bancario"),
       QStringLiteral(
           "AND Especie_Titulo.Sequencial_Especie_Titulo = Titulo_Pagar.Sequencial_Especie_Titulo)"),
       QStringLiteral("AND Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
       QStringLiteral("ORDER BY Movimento_Bancario.Documento, Titulo_Pagar.Sequencial_Titulo_Pagar")});

  // The movement key is bound as a query parameter rather than written into the SQL text.
  titulos.bind(QStringLiteral("seq"), movimento);
  titulos.open();
  QList<TituloVerso> lista;
  for (; !titulos.eof(); titulos.next()) {
    lista.append({titulos.text(QStringLiteral("CODIGO_ESPECIE")),
                  titulos.text(QStringLiteral("NUMERO_TITULO")),
                  titulos.text(QStringLiteral("NUMERO_TITULO_BANCO"))});
  }
  return lista;
}

QList<ItemFace> itensVerso(const CheckLayout& layout, const QString& titulos, int i) {
  if (titulos.isEmpty()) return {};
  // With largura 80, the second check (i = 1) starts at column 85.
  const int coluna = i * layout.largura + 5;
  const int linha = layout.linhaExtenso1;
  QList<ItemFace> itens{{linha, coluna, QStringLiteral("Este cheque destina-se ao pagamento de: ")},
                        {linha, coluna + 41, titulos.left(20)}};
  if (titulos.size() > 20) {
    // Each of the five lines takes the next 60 characters. A 50-character list gives one line of
    // 30 characters and four empty items.
    for (int n = 0; n < 5; ++n) itens.append({linha + 1 + n, coluna, titulos.mid(20 + 60 * n, 60)});
  }
  return itens;
}

}  // namespace banking::printing::checks
