/*
 * Fills the return grid one row at a time by column name. GridColumns turns each Col into the
 * grid's column index once, and GridRow holds the grid and that index table by reference. GridRow
 * appends a row when it is built and writes each column through the table. It then either posts
 * the row or cancels it in its destructor. The GridColumns object must therefore outlive every
 * GridRow built on it. account and payeeWithoutAccount read back columns that must already be set.
 */
#include "retorno/grid_row.h"

#include <QStringBuilder>

namespace banking::retorno {

namespace {

// The grid's names of the columns, in the order of Col.
constexpr const char* kNames[] = {"ID",
                                  "SITUACAO",
                                  "CGC",
                                  "FORNECEDOR",
                                  "BANCO",
                                  "AGENCIA",
                                  "DIGITO_AGENCIA",
                                  "CONTA_CORRENTE",
                                  "DIGITO_CONTA_CORRENTE",
                                  "CAMPO_TOTAL",
                                  "NUMERO_PAGAMENTO",
                                  "VALOR_DOCUMENTO",
                                  "VALOR_PAGAMENTO",
                                  "TIPO_DOCUMENTO",
                                  "FORMA_PAGAMENTO",
                                  "DATA_VENCIMENTO",
                                  "DATA_PAGAMENTO",
                                  "IR1",
                                  "IR2",
                                  "IR3",
                                  "IR4",
                                  "IR5",
                                  "NUMERO_TITULO",
                                  "TIPO",
                                  "CODIGO_BANCO",
                                  "ID_TITULO_PAGAR_MODALIDADE",
                                  "PROCESSAR",
                                  "AGENDAMENTO"};
// The assert fails the build when a Col is added without its name, though the order of the two
// lists is still matched by hand.
static_assert(std::size(kNames) == std::size_t(Col::Count));

}  // namespace

GridColumns::GridColumns(const frame::ReturnGrid& grid) {
  for (std::size_t i = 0; i < std::size(kNames); ++i) index_[i] = grid.column(QLatin1String(kNames[i]));
}

GridRow::GridRow(frame::ReturnGrid& grid, const GridColumns& columns) : grid_(grid), columns_(columns) {
  grid_.append();
}

GridRow::~GridRow() {
  // Only a row that was never posted is cancelled, so the append from the constructor is undone.
  if (posted_) return;
  // The destructor may run during unwinding from a conversion error; an exception escaping it
  // would call std::terminate, so any error from cancel is swallowed.
  try {
    grid_.cancel();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the error that stopped the row is the one to report
  }
}

void GridRow::number(Col column, std::optional<text::Decimal> value) {
  // nullopt clears the column instead of writing a zero.
  if (value)
    grid_.setNumber(columns_[column], *value);
  else
    grid_.clear(columns_[column]);
}

void GridRow::date(Col column, const QDate& value) {
  if (value.isValid())
    grid_.setDate(columns_[column], value);
  else
    grid_.clear(columns_[column]);
}

void GridRow::account(const QString& agencia, const QString& digitoAgencia,
                      std::optional<text::Decimal> conta, const QString& digitoConta) {
  text(Col::AGENCIA, agencia);
  text(Col::DIGITO_AGENCIA, digitoAgencia);
  number(Col::CONTA_CORRENTE, conta);
  text(Col::DIGITO_CONTA_CORRENTE, digitoConta);
  // banco/agência-dígito/conta-dígito, as the grid holds each: `%` builds it in one text (every payment line
  // has one).
  text(Col::CAMPO_TOTAL, asString(Col::BANCO) % u'/' % asString(Col::AGENCIA) % u'-' %
                             asString(Col::DIGITO_AGENCIA) % u'/' % asString(Col::CONTA_CORRENTE) % u'-' %
                             asString(Col::DIGITO_CONTA_CORRENTE));
}

void GridRow::payeeWithoutAccount() {
  text(Col::CAMPO_TOTAL, asString(Col::BANCO) + u'/' + asString(Col::FORNECEDOR));
}

void GridRow::post() {
  grid_.post();
  // The flag is set only after post returns, so a post that throws still leaves the row for the
  // destructor to cancel.
  posted_ = true;
}

}  // namespace banking::retorno
