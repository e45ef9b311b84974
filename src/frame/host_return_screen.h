#pragma once

// The host's return screen as the return readers see it. The host owns the screen ("Processar Arquivo
// Retorno") and its in-memory grid; it passes the screen to the reader export named in the bank's row, and
// the reader fills the grid, sets the file-kind caption, the confirmation kind and the processing button.
// A reader never writes to the database.

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/text/decimal.h"

namespace banking::frame {

// The return grid Q_Retorno: in-memory rows with the columns of the return contract (ID, SITUACAO, CGC,
// FORNECEDOR, BANCO, ..., PROCESSAR, AGENDAMENTO). Its columns are numbers, texts (cut to the column's
// width by the grid) or dates. Rows are added like a dataset's: append, set the columns, post.
class ReturnGrid {
 public:
  virtual ~ReturnGrid() = default;

  // Index of a column by its name (case-insensitive); raises banking::Error when the grid has none.
  virtual int column(const QString& name) const = 0;

  // Closes the grid; opening it again shows the placeholder row of its design, with nothing else.
  virtual void close() = 0;
  virtual void open() = 0;
  virtual bool isEmpty() const = 0;
  virtual int recordCount() const = 0;
  // Deletes the current row.
  virtual void deleteRow() = 0;
  // Makes the first row current.
  virtual void first() = 0;

  // Starts a new row with every column empty; post() adds it after the last row, cancel() drops it.
  virtual void append() = 0;
  virtual void post() = 0;
  virtual void cancel() = 0;

  // Set a column of the row being appended. Setting a value of the wrong kind raises banking::Error.
  virtual void setText(int column, const QString& value) = 0;
  virtual void setNumber(int column, text::Decimal value) = 0;
  virtual void setDate(int column, const QDate& value) = 0;
  virtual void clear(int column) = 0;
  // A column of the row being appended as the grid holds it, as text: numbers without leading zeros ("341",
  // "12.5"), dates as dd/mm/yyyy, empty when the column is empty.
  virtual QString asString(int column) const = 0;
};

// The return screen TF_Processar_Retorno as the readers see it.
class HostReturnScreen {
 public:
  virtual ~HostReturnScreen() = default;

  // The file-name box: the full path of the return file.
  virtual QString fileName() const = 0;
  // The return grid.
  virtual ReturnGrid& Q_Retorno() = 0;
  // Q_LocalizaPagamento: the key (sequencial_item_pagamento) of the payment item sent for a payable
  // modality; null when there is none.
  virtual QVariant Q_LocalizaPagamento(qint64 idTituloPagarModalidade) = 0;

  // The label that shows the kind of file read ("Confirmação de Pagamentos", "Confirmação de Agendamento").
  virtual QString fileKindCaption() const = 0;
  virtual void setFileKindCaption(const QString& caption) = 0;
  // 1 when the file confirms schedulings; 0 (or another value) when it confirms payments.
  virtual int confirmationKind() const = 0;
  virtual void setConfirmationKind(int kind) = 0;
  // The processing button "&Processa Retorno" (b_processa).
  virtual bool processButtonEnabled() const = 0;
  virtual void setProcessButtonEnabled(bool enabled) = 0;

  // Lets the screen show what changed before a long read.
  virtual void repaint() = 0;
};

}  // namespace banking::frame

// The return readers: ex_processar_retorno_ followed by the layout's name. Each takes the return screen,
// returns nothing, and reports its errors through the module's error form.
using ProcessarRetornoFn = void (*)(banking::frame::HostReturnScreen*);
