#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frame/host_return_screen.h"
#include "platform/text/decimal.h"

namespace banking::host {

// The columns of the return grid, in order, with their kind, (for texts) their width and the caption the
// screen shows over them.
struct ReturnGridColumn {
  enum Kind { Number, Text, Date };
  const char* name;
  Kind kind;
  int width;            // texts longer than this are cut
  const char* caption;  // Portuguese source text of the translation catalogue (context "banking")
};

inline constexpr std::array<ReturnGridColumn, 28> kReturnGridColumns{{
    {"ID", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Nº")},
    {"SITUACAO", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Situação")},
    {"CGC", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "CPF/CNPJ")},
    {"FORNECEDOR", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Fornecedor")},
    {"BANCO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Banco")},
    {"AGENCIA", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Agência")},
    {"DIGITO_AGENCIA", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Dígito Agência")},
    {"CONTA_CORRENTE", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Conta Corrente")},
    {"DIGITO_CONTA_CORRENTE", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Dígito Conta")},
    {"CAMPO_TOTAL", ReturnGridColumn::Text, 51, QT_TRANSLATE_NOOP("banking", "Banco/Agência/Conta")},
    {"NUMERO_PAGAMENTO", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Nº Pagamento")},
    {"VALOR_DOCUMENTO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Valor Documento")},
    {"VALOR_PAGAMENTO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Valor Pago")},
    {"TIPO_DOCUMENTO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Tipo Documento")},
    {"FORMA_PAGAMENTO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Forma Pagamento")},
    {"DATA_VENCIMENTO", ReturnGridColumn::Date, 0, QT_TRANSLATE_NOOP("banking", "Vencimento")},
    {"DATA_PAGAMENTO", ReturnGridColumn::Date, 0, QT_TRANSLATE_NOOP("banking", "Data Pagamento")},
    {"IR1", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Ocorrência 1")},
    {"IR2", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Ocorrência 2")},
    {"IR3", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Ocorrência 3")},
    {"IR4", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Ocorrência 4")},
    {"IR5", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Ocorrência 5")},
    {"NUMERO_TITULO", ReturnGridColumn::Text, 26, QT_TRANSLATE_NOOP("banking", "Nº Título")},
    {"TIPO", ReturnGridColumn::Text, 1, QT_TRANSLATE_NOOP("banking", "Tipo")},
    {"CODIGO_BANCO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Banco do Retorno")},
    {"ID_TITULO_PAGAR_MODALIDADE", ReturnGridColumn::Number, 0,
     QT_TRANSLATE_NOOP("banking", "Modalidade do Título")},
    {"PROCESSAR", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Processar")},
    {"AGENDAMENTO", ReturnGridColumn::Number, 0, QT_TRANSLATE_NOOP("banking", "Agendamento")},
}};

// The caption of a column in the language the host application chose (the Portuguese text when its
// catalogue has no translation).
inline QString returnGridCaption(const ReturnGridColumn& column) {
  return QCoreApplication::translate("banking", column.caption);
}

// The return screen's grid Q_Retorno: rows kept in memory (its "cached updates"), with the columns above.
// Opening it gives the placeholder row of its design (zeros and blank texts of the columns' widths, no
// dates), which the readers delete. Rows are stored compactly (numbers and dates as 64-bit values, the texts
// of a row one after another in large blocks shared by the rows), so a grid of many rows costs a few hundred
// bytes a row and no allocation of its own.
class MemoryReturnGrid final : public frame::ReturnGrid {
 public:
  MemoryReturnGrid();
  MemoryReturnGrid(const MemoryReturnGrid&) = delete;
  MemoryReturnGrid& operator=(const MemoryReturnGrid&) = delete;

  // frame::ReturnGrid
  int column(const QString& name) const override;
  void close() override;
  void open() override;
  bool isEmpty() const override { return rowCount_ == 0; }
  int recordCount() const override { return rowCount_; }
  void deleteRow() override;
  void first() override { current_ = rowCount_ == 0 ? -1 : 0; }
  void append() override;
  void post() override;
  void cancel() override;
  void setText(int column, const QString& value) override;
  void setNumber(int column, text::Decimal value) override;
  void setDate(int column, const QDate& value) override;
  void clear(int column) override;
  QString asString(int column) const override;

  bool isOpen() const { return open_; }
  bool isEditing() const { return editing_.has_value(); }
  static int columnCount() { return int(kReturnGridColumns.size()); }
  static const ReturnGridColumn& columnInfo(int column) { return kReturnGridColumns.at(std::size_t(column)); }
  // The current row (0-based); -1 when there is none.
  int recNo() const { return current_; }
  void setRecNo(int row);

  class Cells;
  // The stored row (0-based), to read many of its columns.
  Cells cells(int row) const;

  // The stored rows, by row and column.
  bool isNull(int row, int column) const;
  std::optional<text::Decimal> number(int row, int column) const;
  QString text(int row, int column) const;
  // The text without a copy, valid while the row is unchanged.
  QStringView textView(int row, int column) const;
  QDate date(int row, int column) const;
  // The value by column name: a number as qlonglong when whole and as double otherwise, a text as QString,
  // a date as QDate; null when empty.
  QVariant value(int row, const QString& column) const;

 private:
  static constexpr int kNumbers = 11;
  static constexpr int kTexts = 15;
  static constexpr int kDates = 2;
  static constexpr qsizetype kTextBlock = 1 << 20;

  struct Row {
    std::array<qint64, kNumbers> numbers{};  // decimal units
    std::array<qint64, kDates> dates{};      // Julian days
    quint32 nulls = 0;                       // one bit per column
    std::array<quint8, kTexts> lengths{};    // texts are at most 51 characters
    const char16_t* texts = nullptr;         // the texts one after another, in a block of texts_
  };
  struct Editing {
    std::array<std::optional<text::Decimal>, kNumbers> numbers;
    std::array<QDate, kDates> dates;
    std::array<QString, kTexts> texts;
  };

  // The row, or an error when there is no such row.
  const Row& row(int index) const;
  // The row at an index known to be in range.
  const Row& at(int index) const {
    return chunks_[std::size_t(index / kChunkRows)][std::size_t(index % kChunkRows)];
  }
  Row& at(int index) { return const_cast<Row&>(std::as_const(*this).at(index)); }
  void pushBack(const Row& r);
  Editing& editing(int column, ReturnGridColumn::Kind kind);
  Row pack(const Editing& values);
  // Room for `length` characters of texts, in the last block or a new one.
  char16_t* textRoom(qsizetype length);
  static QString numberText(text::Decimal value);

  // Rows live in chunks of kChunkRows that never move: growing costs no copy, and a row costs no
  // allocation of its own.
  static constexpr int kChunkRows = 4096;

  std::array<int, kReturnGridColumns.size()> slot_{};  // index among the columns of the same kind
  std::vector<std::unique_ptr<Row[]>> chunks_;
  int rowCount_ = 0;
  std::vector<std::unique_ptr<char16_t[]>> texts_;  // blocks of kTextBlock characters
  qsizetype textsUsed_ = 0;                         // characters used in the last block
  std::optional<Editing> editing_;
  int current_ = -1;
  bool open_ = false;
};

// One stored row of the grid, read column by column without looking the row up again. Valid while the
// grid's rows are unchanged.
class MemoryReturnGrid::Cells {
 public:
  bool isNull(int column) const { return (row_.nulls >> column) & 1u; }
  // The number (decimal units) or the Julian day of a number or date column that is not null.
  qint64 units(int column) const { return row_.numbers[slot(column)]; }
  qint64 julianDay(int column) const { return row_.dates[slot(column)]; }
  // The text of a text column, without a copy.
  QStringView text(int column) const {
    const std::size_t s = slot(column);
    qsizetype from = 0;
    for (std::size_t i = 0; i < s; ++i) from += row_.lengths[i];
    return QStringView(row_.texts + from, row_.lengths[s]);
  }

 private:
  friend class MemoryReturnGrid;
  Cells(const MemoryReturnGrid& grid, const Row& row) : grid_(grid), row_(row) {}
  std::size_t slot(int column) const { return std::size_t(grid_.slot_[std::size_t(column)]); }

  const MemoryReturnGrid& grid_;
  const Row& row_;
};

}  // namespace banking::host
