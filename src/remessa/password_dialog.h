#pragma once

#include <QString>
#include <optional>

#include "frame/password_confirmation.h"
#include "platform/text/decimal.h"
#include "platform/ui/ui.h"

namespace banking::frame {
class TDataModule_Library;
}

namespace banking::remessa {

class TF_Enviar_Pagamento_Banco;

// The password dialog of the send screen: the user confirms the database password, then the batch is sent
// to its bank's generator (status "E") or its sending is cancelled (status "C"). It carries the run state
// that the generators and the file check share, and the remessa log operations.
class TF_Enviar_Pagamento_Banco_Senha : public ui::ModalForm {
 public:
  TF_Enviar_Pagamento_Banco_Senha(frame::TDataModule_Library& dm, TF_Enviar_Pagamento_Banco& tela);

  QString Caption = QStringLiteral("Confirme a senha para cancelar ...");
  QString status;  // "E" send, "C" cancel
  static constexpr int kMaxSenha = 15;

  // Run state of a remessa.
  text::Decimal valor_pagar;      // sum of the amounts written (generators that keep it)
  text::Decimal total_pagamento;  // the total the file must add up to (generators that keep it)
  qint64 header_trailler = 0;     // header and trailer records written
  qint64 qtde_linhas = 0;         // records written

  // The typed password (at most 15 characters, like the edit box).
  const QString& Edit1() const { return edit1_; }
  void setEdit1(const QString& senha) { edit1_ = senha.left(kMaxSenha); }

  // The dialog's result once it closes; empty while it stays open.
  std::optional<ui::Answer> ModalResult;
  // Whether the last "&OK" confirmed the password.
  bool senhaConfirmada = false;

  // When shown: clears the password and empties the remessa log.
  void FormShow();
  // "&OK": confirms the password, then sends or cancels. A wrong password keeps the dialog open with
  // "Senha inválida !"; a path that aborts keeps it open too.
  void B_OKClick();
  // "&Cancela".
  void B_CancelaClick() { ModalResult = ui::Answer::Cancel; }

  // Empties the remessa log: it holds the lines of the run under way only, so every run starts with it
  // empty (a second try in the same dialog must not see the lines of the first).
  void Limpar_Log_Remessa();
  // Appends one line to the remessa log and commits it.
  void Gravar_Log_Remessa(const QString& mensagem, qint64 codigoFornecedor, qint64 sequencialTituloPagar);
  // Checks the remessa file just closed; sets the problem flag on any failure.
  void Verifica_Arquivo();
  // Dispatches the current batch to its bank's generator.
  void Gerar_Arquivo();
  // The send path (when the screen has a current batch).
  void Enviar_Banco();
  // The cancel path: the current batch goes back to approved.
  void Cancelar_Envio();

  QString RetZero(const QString& text, int width) const;
  QString RetSpace(const QString& text, int width) const;
  // The CPF and CNPJ validation components.
  bool CheckCPF1(const QString& numero) const;
  bool CheckCGC1(const QString& numero) const;

  TF_Enviar_Pagamento_Banco& tela() { return tela_; }
  frame::TDataModule_Library& dataModule() { return dm_; }

  QString formName() const override { return QStringLiteral("TF_Enviar_Pagamento_Banco_Senha"); }
  std::unique_ptr<QWidget> createView(QWidget* parent) override;
  QStringList describe() const override { return {Caption}; }

 private:
  // Refuses, with a message, a user without the right to send and cancel batches.
  void conferirPermissao();

  frame::TDataModule_Library& dm_;
  TF_Enviar_Pagamento_Banco& tela_;
  frame::PasswordConfirmation confirmacao_;
  QString edit1_;
};

// The generator named by an export name: only names of the family "ex_gera_pagamento_eletronico_" that
// this module itself exports; nullptr for any other name.
using GeradorRemessa = void (*)(TF_Enviar_Pagamento_Banco**, TF_Enviar_Pagamento_Banco_Senha*);
GeradorRemessa resolverGerador(const QString& nomeExportado);

}  // namespace banking::remessa
