/*
 * Builds the text pieces of the lookup statements: quoted column identifiers, a name resolved to
 * the list's spelling, the search predicate with its bound value, and line-level replacement of
 * the sections after the WHERE and ORDER BY markers. colunaCitada quotes each column name these
 * helpers put into statement text. colunaCitada, colunaDaLista and Predicado report bad input by
 * raising banking::Error rather than by returning an empty result.
 */
#include "frame/lookup_sql.h"

#include <QRegularExpression>

#include "platform/error.h"

namespace banking::frame {

QString parametroWordSearch(const QString& texto, ModoPesquisa modo) {
  // Example: " abc " with IniciadoPor gives "ABC%". The final return is reached only for a value
  // outside the enumerators.
  const QString valor = texto.trimmed().toUpper();
  switch (modo) {
    case ModoPesquisa::Conteudo:
      return QLatin1Char('%') + valor + QLatin1Char('%');
    case ModoPesquisa::IniciadoPor:
      return valor + QLatin1Char('%');
    case ModoPesquisa::FinalizadoPor:
      return QLatin1Char('%') + valor;
  }
  return valor;
}

QString colunaCitada(const QString& coluna) {
  // The pattern accepts any text free of double quotes and of characters 0x00 to 0x1f. Nome do
  // Banco, for example, comes back wrapped in double quotes, which the name itself cannot close
  // early.
  static const QRegularExpression nome(QStringLiteral("^[^\"\\x00-\\x1f]+$"));
  if (coluna.trimmed().isEmpty() || !nome.match(coluna).hasMatch()) {
    throw Error(QStringLiteral("Coluna inválida para a pesquisa: %1").arg(coluna));
  }
  return QLatin1Char('"') + coluna + QLatin1Char('"');
}

QString colunaDaLista(const QStringList& campos, const QString& coluna) {
  for (const QString& campo : campos) {
    // Only the requested name is trimmed, not the list entries, and the first case-insensitive
    // match wins.
    if (campo.compare(coluna.trimmed(), Qt::CaseInsensitive) == 0) return campo;
  }
  throw Error(QStringLiteral("Coluna desconhecida: %1").arg(coluna));
}

QString ordenarPorTitulo(const QString& sql, const QString& coluna) {
  const QString citada = colunaCitada(coluna);
  static const QRegularExpression where(QStringLiteral("\\bwhere\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  QString resto = sql;
  QString ordem;
  // The ORDER BY is split off first, so the WHERE search runs only on the text before it.
  const QRegularExpressionMatch o = orderBy.match(resto);
  if (o.hasMatch()) {
    ordem = resto.mid(o.capturedEnd()).trimmed();
    resto = resto.left(o.capturedStart());
  }
  QString base = resto;
  QString condicao;
  bool temCondicao = false;
  const QRegularExpressionMatch w = where.match(resto);
  if (w.hasMatch()) {
    temCondicao = true;
    base = resto.left(w.capturedStart());
    condicao = resto.mid(w.capturedEnd()).trimmed();
  }

  QString novo = base.trimmed();
  if (temCondicao) novo += QStringLiteral(" where ") + condicao;
  // An existing ascending order on this column, comment included, becomes descending; any other
  // existing order, descending included, becomes ascending.
  if (ordem != citada) {
    const QString ascendente = citada + QStringLiteral(" ASC /* ORDER ASC */");
    novo += QStringLiteral(" order by ") +
            (ordem == ascendente ? citada + QStringLiteral(" DESC /* ORDER DESC */") : ascendente);
  }
  return novo;
}

QStringList trocarClausulaWhere(const QStringList& linhas, const QString& clausula) {
  const QString marcaWhere = QString::fromLatin1(kMarcaWhere);
  const QString marcaOrder = QString::fromLatin1(kMarcaOrderBy);
  QStringList novas;
  bool dentro = false;
  for (const QString& linha : linhas) {
    // Lines after the WHERE marker are dropped up to the ORDER BY marker, and both markers are
    // kept. Example: select, WHERE marker, old clause, ORDER marker, ORDER BY x with clause C
    // gives select, WHERE marker, C, ORDER marker, ORDER BY x.
    if (linha.trimmed() == marcaWhere) {
      novas.append(marcaWhere);
      if (!clausula.isEmpty()) novas.append(clausula);
      dentro = true;
      continue;
    }
    if (linha.trimmed() == marcaOrder) dentro = false;
    if (!dentro) novas.append(linha);
  }
  return novas;
}

QStringList trocarClausulaOrderBy(const QStringList& linhas, const QString& coluna) {
  const QString marcaOrder = QString::fromLatin1(kMarcaOrderBy);
  QStringList novas;
  for (const QString& linha : linhas) {
    // Everything from the marker on is dropped; a list without the marker gets it appended at the
    // end.
    if (linha.trimmed() == marcaOrder) break;
    novas.append(linha);
  }
  novas.append(marcaOrder);
  // colunaCitada raises banking::Error here for an unusable name, before any list is returned.
  novas.append(QStringLiteral("ORDER BY ") + colunaCitada(coluna));
  return novas;
}

CondicaoPesquisa Predicado(const QString& operador, const QString& valor) {
  const QString parametro = QLatin1Char(':') + QString::fromLatin1(kParametroPesquisa);
  // Operators must match exactly, case included, and the value always goes to the :pesquisa
  // parameter. Example: Finalizado with abc binds %abc.
  if (operador == QStringLiteral("Contendo")) {
    return {QStringLiteral("LIKE ") + parametro, QLatin1Char('%') + valor + QLatin1Char('%')};
  }
  if (operador == QStringLiteral("Iniciado"))
    return {QStringLiteral("LIKE ") + parametro, valor + QLatin1Char('%')};
  if (operador == QStringLiteral("Finalizado"))
    return {QStringLiteral("LIKE ") + parametro, QLatin1Char('%') + valor};
  static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                       QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
  if (comparacoes.contains(operador)) return {operador + QLatin1Char(' ') + parametro, valor};
  throw Error(QStringLiteral("Operador de pesquisa desconhecido: %1").arg(operador));
}

}  // namespace banking::frame
