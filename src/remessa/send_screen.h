#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/ui.h"

namespace banking::frame {
class TDataModule_Library;
}

namespace banking::remessa {

// "Enviar Pagamento Eletrônico para o Banco": the approved or the sent electronic batches; an authorised
// user sends the current batch to its bank's generator or cancels a sent one, after confirming the
// database password. The screen also carries the queries the generators run (Q_Parametro, Q_Arquivo,
// Q_Lote, Q_Remessa) and the design text of Q_Arquivo (select_arquivo).
class TF_Enviar_Pagamento_Banco : public ui::ModalForm {
 public:
  explicit TF_Enviar_Pagamento_Banco(frame::TDataModule_Library& dm);
  ~TF_Enviar_Pagamento_Banco() override;

  frame::TDataModule_Library& dataModule() { return dm_; }

  db::Dataset Q_Pagamento;
  db::Dataset Q_Parametro;
  db::Query Q_Arquivo;
  db::Dataset Q_Lote;
  db::Query Q_Remessa;
  QStringList select_arquivo;

  // The option "Opção": 0 "Aprovados" (the default), 1 "Enviados".
  int RadioGroup1ItemIndex = 0;
  bool b_enviarEnabled = false;
  bool b_cancelarEnabled = false;

  struct GridColumn {
    QString caption;
    QString field;
  };
  // Chave, Banco, Conta, Data Criação, Usuário, Data Pagamento, Valor Total.
  static const QList<GridColumn>& gridColumns();
  // A grid cell as the grid shows it (dates dd/mm/yyyy, the total as ##,###,##0.00).
  QString cell(int row, const QString& field) const;

  // The screen's show step: applies the option and keeps the design text of Q_Arquivo.
  void FormShow();
  // Reopens the batches of the chosen option, then enables the buttons by the user's right.
  void RadioGroup1Click();
  // Sorts the grid by one of its columns (a grid field name); the sort stays for later reopenings.
  void DBGrid1TitleClick(const QString& fieldName);
  // "&Enviar": the account's remessa folder must exist; then the password dialog confirms the send.
  void b_enviarClick();
  // "&Cancelar": the password dialog confirms the cancellation of the current (sent) batch.
  void b_cancelarClick();

  // Opens Q_Parametro for the current batch's account.
  void abrirParametro();
  // Makes the batch with this key the current row; false when the list does not hold it.
  bool localizar(qint64 sequencialPagamento);

  QString formName() const override { return QStringLiteral("TF_Enviar_Pagamento_Banco"); }
  QString caption() const;
  std::unique_ptr<QWidget> createView(QWidget* parent) override;
  QStringList describe() const override;

 private:
  // Refuses, with a message, a user without the right to send and cancel batches.
  bool conferirPermissao();
  void abrirSenha(const QString& status, const QString& caption);
  void reabrirPagamentos();

  frame::TDataModule_Library& dm_;
};

}  // namespace banking::remessa
