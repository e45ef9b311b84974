#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "frame/host_return_screen.h"
#include "platform/text/decimal.h"

namespace banking::retorno {

// The columns of the return grid that readers fill, named as the grid names them.
enum class Col {
  ID,
  SITUACAO,
  CGC,
  FORNECEDOR,
  BANCO,
  AGENCIA,
  DIGITO_AGENCIA,
  CONTA_CORRENTE,
  DIGITO_CONTA_CORRENTE,
  CAMPO_TOTAL,
  NUMERO_PAGAMENTO,
  VALOR_DOCUMENTO,
  VALOR_PAGAMENTO,
  TIPO_DOCUMENTO,
  FORMA_PAGAMENTO,
  DATA_VENCIMENTO,
  DATA_PAGAMENTO,
  IR1,
  IR2,
  IR3,
  IR4,
  IR5,
  NUMERO_TITULO,
  TIPO,
  CODIGO_BANCO,
  ID_TITULO_PAGAR_MODALIDADE,
  PROCESSAR,
  AGENDAMENTO,
  Count
};

// The grid's column indexes of every Col, looked up by name once per read.
class GridColumns {
 public:
  explicit GridColumns(const frame::ReturnGrid& grid);
  int operator[](Col column) const { return index_[std::size_t(column)]; }

 private:
  std::array<int, std::size_t(Col::Count)> index_{};
};

// The row being added to the grid: appended when created, posted by post(), dropped when it goes without
// being posted (a conversion error half-way leaves no half-filled row behind).
class GridRow {
 public:
  GridRow(frame::ReturnGrid& grid, const GridColumns& columns);
  ~GridRow();
  GridRow(const GridRow&) = delete;
  GridRow& operator=(const GridRow&) = delete;

  void text(Col column, const QString& value) { grid_.setText(columns_[column], value); }
  // An empty value leaves the column empty.
  void number(Col column, std::optional<text::Decimal> value);
  void number(Col column, qint64 value) { grid_.setNumber(columns_[column], text::Decimal::fromInt(value)); }
  // A null date leaves the column empty.
  void date(Col column, const QDate& value);
  // The column as the grid holds it, as text (numbers without leading zeros).
  QString asString(Col column) const { return grid_.asString(columns_[column]); }
  // The payee's account, and CAMPO_TOTAL made of it ("bank/agency-digit/account-digit"); BANCO set before.
  void account(const QString& agencia, const QString& digitoAgencia, std::optional<text::Decimal> conta,
               const QString& digitoConta);
  // CAMPO_TOTAL of a payee shown without account ("bank/name"); BANCO and FORNECEDOR set before.
  void payeeWithoutAccount();

  void post();

 private:
  frame::ReturnGrid& grid_;
  const GridColumns& columns_;
  bool posted_ = false;
};

}  // namespace banking::retorno
