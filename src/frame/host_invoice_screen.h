#pragma once

// The host's invoice screen as the duplicata exports see it. The host chooses the invoices (key 0) or the
// receivables (key 2) beforehand by writing their keys into ZELQA.CLAUSULA_IN (column NUMERO under CHAVE)
// and hands its screen to the export, which reads and writes the members below.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/matrix/matrix_output.h"

namespace banking::matrix {
class MatrixPrinter;
}

namespace banking::frame {

class HostInvoiceScreen {
 public:
  // The statement of the duplicata query (Q_Impressao_Duplicata) as the export last ran it.
  QStringList Q_Impressao_Duplicata;

  // Kolvenhart: the base statement of the duplicata query, open at its WHERE clause (the export adds the
  // chosen invoices and the order), with the columns data_emissao, nota_saida, valor, numero_titulo,
  // data_vencimento, razao_social, endereco, descricao (city), uf, cep, cgc, inscricao_estadual and
  // sequencial_titulo_receber of alias nf for the invoice; replaced by the alternative when that is used.
  QStringList SQL_Duplicata;
  // The alternative base statement, for invoices whose receivables belong to their delivery list.
  QStringList SQL_Duplicata_Alternativo;
  // The current row of the screen's delivery lists (Q_Romaneio): its SEQUENCIAL_ROMANEIO, null without a row.
  QVariant Q_Romaneio;
  // Q_Quantidade_Romaneio: a statement with the parameter SEQUENCIAL_ROMANEIO and the column QUANTIDADE;
  // a quantity above 0 makes the export use the alternative statement.
  QStringList Q_Quantidade_Romaneio;
  // The file of the Kolvenhart duplicatas (Arquivo_Duplicata): empty for "Dup.txt" in the user's spool
  // folder; the export sets it to the full path it wrote.
  QString Arquivo_Duplicata;
  // What the file holds: printer bytes (condensed print around the lines) or pages a person reads.
  matrix::MatrixFormat formatoArquivo = matrix::MatrixFormat::EscP;
  // The printer queue that gets the file as a raw job (empty: the file is kept and not sent), and the
  // program that sends it.
  QString filaDuplicata;
  QString programaFila = QStringLiteral("lp");

  // The amount in words of the last duplicata and its three slices.
  QString Texto_Extenso;
  QString Extenso_Linha1;
  QString Extenso_Linha2;
  QString Extenso_Linha3;

  // Drovalune: the screen's dot-matrix printer (RDprint_Duplicata), its page set-up as the host left it.
  matrix::MatrixPrinter* RDprint_Duplicata = nullptr;
  // The statement of the observation query (Q_Observacao_Titulo) as the export last set it.
  QStringList Q_Observacao_Titulo;
  // The special-conditions line, asked once per screen and kept between calls.
  QString Condicoes_Especiais;
  bool Condicoes_Informadas = false;

  // A preview: the duplicatas are composed as usual (the Kolvenhart file written, each Drovalune report
  // delivered to the printer's output without a print set-up), nothing goes to a printer queue and nothing is
  // marked.
  bool visualizacao = false;

  // The receivables whose duplicatas the last call printed (the printer or the file accepted them).
  QList<qint64> duplicatasImpressas;
};

}  // namespace banking::frame

#ifndef BANKING_EXPORT
#define BANKING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The duplicata exports. Kolvenhart writes all duplicatas of the chosen invoices into one file and sends it
// to the screen's printer queue; Drovalune prints one duplicata per chosen receivable on the screen's
// printer, each with its print set-up. Only duplicatas that were accepted by the printer (or written to the
// file) have their receivables' duplicata state moved from 'G' to 'I'. Errors are raised to the host as
// banking::Error.
BANKING_EXPORT void ex_impressao_duplicata_kolvenhart(banking::frame::HostInvoiceScreen* screen);
BANKING_EXPORT void ex_impressao_duplicata_drovalune(banking::frame::HostInvoiceScreen* screen);

using ImpressaoDuplicataFn = void (*)(banking::frame::HostInvoiceScreen*);
