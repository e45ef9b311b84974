/*
 * Runs the return screen's actions against the database and the Ui: listing banks, choosing a
 * file, reading it with the bank's reader and explaining a row's occurrences. b_lerClick starts a
 * read. It checks the bank and the file, resolves the reader and resets earlier results, then
 * hands this screen to the reader, which fills grid_ and the file-kind fields. The other methods
 * only read grid_ or query by codigoBanco, so they reflect the last read.
 */
#include "host/screens/return_screen.h"

#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"
#include "platform/ui/ui.h"

namespace banking::host {

TF_Processar_Retorno::TF_Processar_Retorno(QSqlDatabase& db, ui::Ui& ui, ExportResolver resolve)
    : db_(db), ui_(ui), resolve_(std::move(resolve)) {}

QList<TF_Processar_Retorno::Banco> TF_Processar_Retorno::Bancos() {
  QSqlQuery q(db_);
  if (!q.exec(QStringLiteral(
          "SELECT /*PRG# 3756*/ CODIGO_BANCO, NOME FROM zelqa_fin.BANCO ORDER BY CODIGO_BANCO")))
    throw DbError(q.lastError().text());
  QList<Banco> banks;
  while (q.next()) banks << Banco{q.value(0).toLongLong(), q.value(1).toString()};
  return banks;
}

void TF_Processar_Retorno::SpeedButton_ArquivoClick() {
  const std::optional<QString> path =
      ui_.openFile({QStringLiteral("Arquivo Retorno"), Edit_Arquivo, QStringLiteral("RET"),
                    QStringLiteral("Arquivos retorno (*.ret *.RET *.txt *.TXT);;Todos os arquivos (*)")});
  if (path) Edit_Arquivo = *path;
}

bool TF_Processar_Retorno::b_lerClick() {
  // Checks run bank, then file, then reader lookup, so the user hears of the first thing missing;
  // each failure returns false before grid_ is touched, leaving the earlier read on screen.
  if (codigoBanco <= 0) {
    ui_.warning(QStringLiteral("Selecione o banco do arquivo retorno."));
    return false;
  }
  if (Edit_Arquivo.trimmed().isEmpty()) {
    ui_.warning(QStringLiteral("Informe o arquivo retorno."));
    return false;
  }
  ProcessarRetornoFn reader = nullptr;
  try {
    reader = resolveReturnReader(db_, codigoBanco, resolve_);
  } catch (const Error& e) {
    ui_.error(e.message());
    return false;
  }
  // Nothing of an earlier read may look like the result of this one.
  grid_.close();
  fileKindCaption_.clear();
  confirmationKind_ = 0;
  processButtonEnabled_ = false;
  // The grid is already closed here, so if the reader throws, the caller gets an empty, closed
  // grid.
  reader(this);
  return true;
}

void TF_Processar_Retorno::b_processaClick() {
  ui_.information(QStringLiteral(
      "A baixa dos títulos do arquivo retorno é feita pelo ERP; este aplicativo apenas mostra o "
      "resultado da leitura."));
}

QStringList TF_Processar_Retorno::Ocorrencias(int row) {
  QStringList lines;
  // Empty occurrence columns are skipped and each code costs one query; a code with no description
  // reads "code - ocorrência não cadastrada para o banco".
  for (const char* column : {"IR1", "IR2", "IR3", "IR4", "IR5"}) {
    const QString code = grid_.value(row, QLatin1String(column)).toString();
    if (code.isEmpty()) continue;
    const QString description = DescricaoOcorrencia(code);
    lines << code + QStringLiteral(" - ") +
                 (description.isEmpty() ? QStringLiteral("ocorrência não cadastrada para o banco")
                                        : description);
  }
  return lines;
}

int TF_Processar_Retorno::LinhasEmAnaliseSeguranca() const {
  const int occurrence = grid_.column(QStringLiteral("IR1"));
  const int situation = grid_.column(QStringLiteral("SITUACAO"));
  int count = 0;
  for (int r = 0; r < grid_.recordCount(); ++r) {
    const MemoryReturnGrid::Cells row = grid_.cells(r);
    // Texts compare exactly, so the placeholder's 26 spaces in SITUACAO are not empty and it is
    // never counted; each row is looked up once for both columns.
    if (row.text(occurrence) == u"BS" && row.text(situation).isEmpty()) ++count;
  }
  return count;
}

QString TF_Processar_Retorno::AvisoAnaliseSeguranca() const {
  const int count = LinhasEmAnaliseSeguranca();
  if (count == 0) return QString();
  // One line gets the singular sentence; two or more get the plural with the count filled in.
  return count == 1 ? QStringLiteral(
                          "1 pagamento aguarda a análise de segurança do banco (ocorrência BS) e está sem "
                          "situação: confira o extrato antes de pagá-lo novamente.")
                    : QStringLiteral(
                          "%1 pagamentos aguardam a análise de segurança do banco (ocorrência BS) e estão "
                          "sem situação: confira o extrato antes de pagá-los novamente.")
                          .arg(count);
}

QString TF_Processar_Retorno::DescricaoOcorrencia(const QString& code) {
  QSqlQuery q(db_);
  q.prepare(
      QStringLiteral("SELECT /*PRG# 3756*/ DESCRICAO FROM zelqa_fin.OCORRENCIA_RETORNO\n"
                     " WHERE CODIGO_BANCO = :codigo_banco AND DIGITO_BANCARIO = :digito_bancario"));
  q.bindValue(QStringLiteral(":codigo_banco"), codigoBanco);
  q.bindValue(QStringLiteral(":digito_bancario"), code);
  if (!q.exec()) throw DbError(q.lastError().text());
  // Without a row the empty string sends Ocorrencias to its fallback text.
  return q.next() ? q.value(0).toString() : QString();
}

QVariant TF_Processar_Retorno::Q_LocalizaPagamento(qint64 idTituloPagarModalidade) {
  QSqlQuery q(db_);
  q.prepare(
      QStringLiteral("select i.sequencial_item_pagamento \n"
                     " from zelqa_fin.item_pagamento_eletronico i\n"
                     "where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"));
  q.bindValue(QStringLiteral(":id_titulo_pagar_modalidade"), idTituloPagarModalidade);
  if (!q.exec()) throw DbError(q.lastError().text());
  // Returns the first matching item's sequence number, or an invalid QVariant when no item carries
  // that id.
  return q.next() ? q.value(0) : QVariant();
}

void TF_Processar_Retorno::repaint() {
  // Does nothing when no callback is set.
  if (onRepaint) onRepaint();
}

}  // namespace banking::host
