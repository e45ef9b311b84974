#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/db/query.h"
#include "remessa/payment_row.h"

namespace banking::db {
class Database;
}
namespace banking::ui {
class Ui;
}

namespace banking::remessa {

class Run;
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
struct RemessaState;

// What a remessa layout adds to the steps every generator shares: its tag, its file's extension, its
// checks of a payment row and its records.
class Layout {
 public:
  virtual ~Layout() = default;
  // The number in the tag comment of the layout's statements ("7863").
  virtual QString tag() const = 0;
  // The file's extension, with its dot (".REM").
  virtual QString extensao() const = 0;
  // Whether the layout writes its payments lote by lote: then the rows come in the lotes' order (modality
  // and service type, see lotes.h), for the checks and for the writing alike, so that one reading of the
  // batch serves both.
  virtual bool porLote() const { return false; }
  // Right after the rows were opened (the run state the layout keeps, e.g. total_pagamento).
  virtual void iniciar(Run& run) { (void)run; }
  // The checks of one payment row, in the layout's order; each failure logs a line (Run::registrar).
  virtual void verificar(Run& run, const PaymentRow& row) = 0;
  // Writes the records (Run::gravar). An exception ends the writing: the file is closed, the error is
  // reported and the batch stays approved.
  virtual void escrever(Run& run) = 0;
  // The message that tells the user the file was written and the batch sent.
  virtual QString mensagemGerado(const QString& caminho) const {
    return QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado !");
  }
};

// One generator run over the send screen's current batch: the batch, the account's parameters, the payment
// rows, the remessa log, the file, and the run state of the password dialog.
class Run {
 public:
  Run(Layout& layout, TF_Enviar_Pagamento_Banco& tela, TF_Enviar_Pagamento_Banco_Senha& senha);

  Layout& layout;
  TF_Enviar_Pagamento_Banco& tela;
  TF_Enviar_Pagamento_Banco_Senha& senha;

  db::Database& db() const;
  ui::Ui& ui() const;
  RemessaState& estado() const;

  // "/*PRG #7863*/" for the layout's statements.
  QString tagSql() const;

  // A column of the batch (the current row of Q_Pagamento).
  QVariant pagamento(const QString& column) const;
  qint64 sequencialPagamento() const;
  QDate dataPagamento() const;
  // A column of the account's parameters (Q_Parametro); null when there are none.
  QVariant parametro(const QString& column) const;
  // Its text (see PaymentRow::variantText).
  QString parametroTexto(const QString& column) const;
  // The workstation's date and time when the run started (the generation date of the file).
  const QDateTime& agora() const { return agora_; }
  QDate hoje() const { return agora_.date(); }

  // Q_Arquivo reopened from the screen's design text in the order of the file's records, with the batch's
  // key and payment date bound.
  void abrirPagamentos();
  // Back on the first payment row of the rows the checks read, for the writing.
  void voltarAoPrimeiroPagamento();
  bool fimPagamentos() const;
  void proximoPagamento();
  // The current payment row.
  const PaymentRow& linha() const { return linha_; }

  // Appends a line to the remessa log for a payment row (its supplier and payable) or for a given pair.
  void registrar(const QString& mensagem, const PaymentRow& row);
  void registrar(const QString& mensagem, qint64 codigoFornecedor, qint64 sequencialTituloPagar);

  // The shared checks of the validation pass; both look at payables ("TIPO" D) only.
  // The payable was settled already.
  void verificarTituloLiquidado(const PaymentRow& row);
  // The supplier's CPF or CNPJ, in the layouts that switch it on.
  void verificarDocumentoFornecedor(const PaymentRow& row);

  // Writes one record to the remessa file.
  void gravar(const QString& registro);

  // The file's path and its name without folder and extension (known from the naming step on).
  const QString& caminho() const { return caminho_; }
  const QString& nomeArquivo() const { return nome_; }

  // The steps, in order; executar() runs them all.
  void executar();

 private:
  // The steps, in their order.
  void abrirLinhas();
  void validar();
  void conferirLog();
  QString conferirPasta();
  void nomearArquivo(const QString& pasta);
  void escreverArquivo();
  // Moves an automatic file name on to the day's next number; false for a name the user chose or past 99.
  bool proximoNumero();
  // Ends a writing that failed: the problem flag is set, the file closed and removed.
  void abandonarArquivo();
  void confirmar();

  QDateTime agora_;
  QDate dataPagamento_;
  PaymentRow linha_;
  // The batch's settled payables (payable -> supplier), read once per run.
  std::optional<QHash<qint64, qint64>> liquidados_;
  std::optional<db::Query> pessoaFornecedor_;
  QHash<qint64, QString> pessoas_;  // person type by supplier code, read once per run
  QString caminho_;
  QString nome_;
  QString pasta_;
  qint64 contador_ = -1;  // the number ending an automatic file name; -1 for a name the user chose
};

// Runs a layout's generator for the batch of the screen held in the module variable `tela`, with the
// password dialog `senha`: what every generator export does.
void executarGerador(Layout& layout, TF_Enviar_Pagamento_Banco** tela,
                     TF_Enviar_Pagamento_Banco_Senha* senha);

// The path a remessa file is written to: the folder as given, the file name upper-cased (a to z).
QString caminhoMaiusculo(const QString& caminho);

}  // namespace banking::remessa
