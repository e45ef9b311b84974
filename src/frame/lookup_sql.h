#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace banking::frame {

// How the search text of the lookup dialog matches: contains it, begins with it, ends with it.
enum class ModoPesquisa { Conteudo, IniciadoPor, FinalizadoPor };

// The value of the WordSearch parameter: the text trimmed and upper-cased, with "%" where the mode leaves
// the text open ("%ITAU%", "ITAU%", "%ITAU"). An empty text in "Conteúdo" matches every row.
QString parametroWordSearch(const QString& texto, ModoPesquisa modo);

// The statement re-ordered by a clicked column title: the text is split at its first WHERE and its first
// ORDER BY (words, any case); the column, quoted, orders ascending, or descending when the statement
// already held its ascending order. The column is quoted by colunaCitada, which refuses a name that could
// leave its quotes.
QString ordenarPorTitulo(const QString& sql, const QString& coluna);

// The quoted identifier of a column of the list (a title such as "Nome do Banco" included); raises
// banking::Error for an empty text or one holding a double quote or a control character.
QString colunaCitada(const QString& coluna);

// The column of the list a name means, spelt as the database engine labels it (names compare without
// regard to case: one engine labels an unquoted column in capitals, the other in small letters); raises
// banking::Error when the list has no such column.
QString colunaDaLista(const QStringList& campos, const QString& coluna);

// The marker lines of the filtered lookups' statements.
inline constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";

// The lines between the WHERE and the ORDER BY markers replaced by one line (none when empty).
QStringList trocarClausulaWhere(const QStringList& linhas, const QString& clausula);
// Every line from the ORDER BY marker on replaced by the marker and "ORDER BY" + the quoted column.
QStringList trocarClausulaOrderBy(const QStringList& linhas, const QString& coluna);

// The operators of the filtered lookups.
inline const QStringList& operadoresPesquisa2() {
  static const QStringList list{
      QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
      QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
      QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
  return list;
}
inline const QStringList& operadoresPesquisa5() {
  static const QStringList list{
      QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
      QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
      QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
  return list;
}

// A search condition: the text after the column expression, and the value bound to its parameter
// (:pesquisa). The typed value never becomes statement text.
struct CondicaoPesquisa {
  QString condicao;
  QVariant valor;
};
inline constexpr const char* kParametroPesquisa = "pesquisa";
// "Contendo", "Iniciado", "Finalizado" match a pattern with "%" added to the value; the comparison
// operators compare with the value. Raises banking::Error for an operator not in the lists.
CondicaoPesquisa Predicado(const QString& operador, const QString& valor);

}  // namespace banking::frame
