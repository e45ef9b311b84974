#pragma once

// What the host hands to the boleto exports: its row set of receivables to print (one boleto per row, in
// the row set's order) and its dot-matrix printer component.

#include <QString>
#include <QVariant>

namespace banking::matrix {
class MatrixPrinter;
}

namespace banking::frame {

// The host's row set: a query of its own, opened by the routine that receives it, walked from its first
// row. Columns are matched by name without regard to case; a row set may carry more columns than a
// routine reads. Dates come as dates (or as stored 'YYYY-MM-DD' text), amounts as numbers, null where the
// row has no value.
class HostRowSet {
 public:
  virtual ~HostRowSet() = default;

  // Opens the row set (runs its query) when it is not open yet; an open one stays as it is.
  virtual void open() = 0;
  virtual void first() = 0;
  virtual void next() = 0;
  virtual bool eof() const = 0;
  // The current row's value of a column; null past the last row. Raises banking::Error when the row set
  // has no such column.
  virtual QVariant value(const QString& column) const = 0;
};

}  // namespace banking::frame

#ifndef BANKING_EXPORT
#define BANKING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The boleto exports. Each receives the addresses of the host's variables that hold its row set and its
// printer, prints one boleto per row on the preprinted form of its layout, and numbers and marks the
// receivables whose boletos the printer accepted. Errors are raised to the host as banking::Error.
BANKING_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(banking::frame::HostRowSet** rowSet,
                                                                  banking::matrix::MatrixPrinter** printer);
BANKING_EXPORT void ex_imprime_boletos_nota_saida_bradesco(banking::frame::HostRowSet** rowSet,
                                                           banking::matrix::MatrixPrinter** printer);
BANKING_EXPORT void ex_imprime_boletos_nota_saida_credinosp(banking::frame::HostRowSet** rowSet,
                                                            banking::matrix::MatrixPrinter** printer);
BANKING_EXPORT void ex_imprime_boletos_nota_saida_real(banking::frame::HostRowSet** rowSet,
                                                       banking::matrix::MatrixPrinter** printer);
BANKING_EXPORT void ex_impressao_boleto_morvane(banking::frame::HostRowSet** rowSet,
                                                banking::matrix::MatrixPrinter** printer);

// Signature of the boleto exports, for the hosts that resolve them by name.
using BoletoExportFn = void (*)(banking::frame::HostRowSet**, banking::matrix::MatrixPrinter**);
