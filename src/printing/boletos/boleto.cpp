/*
 * Reads the columns of the host row set's current row as print text, dates and decimals, and
 * passes each item to the matrix printer at a line and column. Boleto holds only references, so
 * every read sees whatever row the row set is on at the time of the call. The free helpers format
 * numbers for the layouts. LinhasNotaFiscal queries the receivable's observation rows, but only
 * when the configured cooperative code is a number above zero.
 */
#include "printing/boletos/boleto.h"

#include "frame/datamodule.h"
#include "frame/host_row_set.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"

namespace banking::printing {

using text::Decimal;

namespace {

// Invalid, null, or a string of only spaces counts as blank. A numeric 0 is not blank.
bool isBlank(const QVariant& value) {
  return !value.isValid() || value.isNull() ||
         (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

}  // namespace

QString numero2(const Decimal& value) {
  return text::FloatToStrF(value, text::FloatFormat::Number, 18, 2);
}

QString numero0(const Decimal& value) {
  return text::FloatToStrF(value, text::FloatFormat::Number, 18, 0);
}

QString moeda2(const Decimal& value) {
  return text::FloatToStrF(value, text::FloatFormat::Currency, 18, 2);
}

Boleto::Boleto(frame::HostRowSet& rows, matrix::MatrixPrinter& printer, db::Database& db,
               const Decimal& numero)
    : rows_(rows), printer_(printer), db_(db), numero_(numero) {}

// Unlike data and valor, a string of spaces is returned as it is here. Integer columns fall to the
// default branch and print through toString.
QString Boleto::texto(const QString& column) const {
  const QVariant value = rows_.value(column);
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
      return text::DateToStr(db::storedDate(value));
    case QMetaType::Float:
    case QMetaType::Double:
      // A number column's text: no decimals for a whole number, the decimal comma otherwise.
      return text::FormatFloat(QString(), Decimal::fromDouble(value.toDouble()));
    default:
      return value.toString();
  }
}

QString Boleto::data(const QString& column) const {
  const QVariant value = rows_.value(column);
  // A string column is also tried as a date through storedDate. If it does not parse, its own text
  // is printed.
  if (isBlank(value)) return QString();
  const QDate date = db::storedDate(value);
  // A value that is no date prints as the row set holds it.
  return date.isValid() ? text::DateToStr(date) : value.toString();
}

QString Boleto::juntos(std::initializer_list<QString> columns) const {
  QStringList texts;
  for (const QString& column : columns) texts << texto(column);
  // Empty columns still take their place, so an empty ENDERECO with BAIRRO "Centro" prints " -
  // Centro".
  return texts.join(QStringLiteral(" - "));
}

Decimal Boleto::valor(const QString& column) const {
  const QVariant value = rows_.value(column);
  // A blank value yields a default Decimal, which reads as 0, so a missing amount prints as zero
  // instead of failing.
  return isBlank(value) ? Decimal() : Decimal::fromVariant(value);
}

void Boleto::Imp(int linha, int coluna, const QString& texto) {
  printer_.Imp(linha, coluna, texto);
}

void Boleto::ImpF(int linha, int coluna, const QString& texto, matrix::Fontes fontes) {
  printer_.ImpF(linha, coluna, texto, fontes);
}

void Boleto::ImpDireita(int linha, int ultimaColuna, const QString& texto) {
  // With ultimaColuna 80 and "1.234,50" (8 characters), printing starts at column 73, so the last
  // character lands on 80.
  printer_.Imp(linha, ultimaColuna + 1 - int(texto.size()), texto);
}

bool Boleto::cooperativa() const {
  // The configuration is read again on each call. LinhasNotaFiscal calls this once per boleto.
  const QVariant codigo = frame::dataModule().Valor_Configuracao(QStringLiteral("CODIGO_COOPERATIVA"));
  if (isBlank(codigo)) return false;
  // A code that is not a number is not greater than 0.
  const std::optional<Decimal> number = codigo.typeId() == QMetaType::QString
                                            ? Decimal::parse(codigo.toString())
                                            : Decimal::fromVariant(codigo);
  // A text that does not parse (nullopt), zero, or a negative code all give false.
  return number && *number > Decimal();
}

void Boleto::LinhasNotaFiscal(int primeiraLinha, int segundaLinha) {
  if (!cooperativa()) return;
  db::Query q(db_, {QStringLiteral("Select Observacao2 from Zelqa_Fin.Titulo_Receber_Observacao "),
                    QStringLiteral(" where sequencial_titulo_receber = :seq ")});
  // The receivable's sequence is truncated toward zero to an integer before it is bound.
  q.bind(QStringLiteral("seq"),
         valor(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).roundedInteger(text::Rounding::TowardZero));
  q.open();
  // With no observation rows, neither invoice line is printed.
  if (q.eof()) return;
  QString notas = QStringLiteral("Nota Fiscal: ") + q.text(QStringLiteral("Observacao2"));
  // Each further row is appended after a "/", for example "Nota Fiscal: 123/456".
  for (q.next(); !q.eof(); q.next()) notas += QLatin1Char('/') + q.text(QStringLiteral("Observacao2"));
  const matrix::Fontes comp20{matrix::Fonte::comp20};
  printer_.ImpF(primeiraLinha, 1, notas.mid(0, 55), comp20);
  // Text past the 166th character is dropped. A shorter text leaves the second line partial or
  // empty.
  printer_.ImpF(segundaLinha, 1, notas.mid(55, 111), comp20);
}

}  // namespace banking::printing
