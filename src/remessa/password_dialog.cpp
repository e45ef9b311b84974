/*
 * Runs the two paths of the password dialog once the password is confirmed. The current batch is
 * either handed to its bank's remessa generator, looked up by export name in this module's own
 * loaded image, or set back from sent ('E') to approved ('A'). Both paths first refuse a user
 * without the send permission by throwing Abort. Remessa log rows are keyed by sessaoLog(): the
 * dialog deletes them when shown, and the pipeline appends lines through Gravar_Log_Remessa.
 * Verifica_Arquivo passes the run counters kept on the dialog to the file check and sets the
 * shared problem flag when the check fails.
 */
#include "remessa/password_dialog.h"

#include <dlfcn.h>

#include <QRegularExpression>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/text/cpf_cnpj.h"
#include "platform/text/padding.h"
#include "remessa/concurrent_change.h"
#include "remessa/file_check.h"
#include "remessa/payment_row.h"
#include "remessa/queries.h"
#include "remessa/remessa_state.h"
#include "remessa/send_screen.h"

namespace banking::remessa {

namespace {

// No generator for the bank: its name is blank, of another family, or not exported by this module.
class ErroCarregandoDll : public Error {
 public:
  // Thrown and caught only inside Gerar_Arquivo, so this text never reaches the user, who sees the
  // generic generation message instead.
  ErroCarregandoDll() : Error(QStringLiteral("erro tratado")) {}
};

}  // namespace

// Returns nullptr at the first step that fails: a name outside the family, no path for this image,
// the image not already loaded, no symbol, or a symbol that lives in another image.
GeradorRemessa resolverGerador(const QString& nomeExportado) {
  // Anchored at both ends with lowercase letters, digits and underscores only after the prefix. A
  // blank name, an uppercase suffix or a bare prefix all fail here.
  static const QRegularExpression familia(QStringLiteral("^ex_gera_pagamento_eletronico_[a-z0-9_]+$"));
  if (!familia.match(nomeExportado).hasMatch()) return nullptr;
  // The module's own image: the file this function lives in, already loaded (never loaded again here).
  Dl_info self{};
  // dladdr on a function of this file gives the path and base address of the image that holds it.
  if (!dladdr(reinterpret_cast<void*>(&resolverGerador), &self) || !self.dli_fname) return nullptr;
  // RTLD_NOLOAD returns a handle only for an image already loaded and adds a reference, which the
  // dlclose below gives back.
  void* handle = dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;
  // The regex allows only ASCII characters, so converting to Latin-1 loses nothing.
  void* symbol = dlsym(handle, nomeExportado.toLatin1().constData());
  // Only a routine defined in this module counts, not one a library it depends on happens to have.
  Dl_info owner{};
  // dlsym through a handle also searches the image's dependencies, so a same-named symbol found
  // there has a different dli_fbase and is refused.
  const bool own = symbol && dladdr(symbol, &owner) && owner.dli_fbase == self.dli_fbase;
  dlclose(handle);
  return own ? reinterpret_cast<GeradorRemessa>(symbol) : nullptr;
}

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(frame::TDataModule_Library& dm,
                                                                 TF_Enviar_Pagamento_Banco& tela)
    : dm_(dm), tela_(tela), confirmacao_(dm) {}

void TF_Enviar_Pagamento_Banco_Senha::FormShow() {
  edit1_.clear();
  // Cleared so that the view sees a result only from an OK in this showing.
  ModalResult.reset();
  Limpar_Log_Remessa();
}

void TF_Enviar_Pagamento_Banco_Senha::Limpar_Log_Remessa() {
  // Deletes only this session's rows; logs kept under other sessions are untouched.
  db::Query limpar(dm_.Database1,
                   {QStringLiteral("DELETE FROM ZELQA_FIN.LOG_REMESSA_PAGFOR WHERE SESSAO = :sessao")});
  limpar.bind(QStringLiteral("sessao"), sessaoLog());
  limpar.execute();
}

void TF_Enviar_Pagamento_Banco_Senha::B_OKClick() {
  senhaConfirmada = confirmacao_.Confirmar_Senha(edit1_);
  if (!senhaConfirmada) {
    // A connection failure is reported with its own text instead of as a wrong password.
    const std::optional<QString>& falha = confirmacao_.falhaDeConexao();
    frame::moduleUi().error(falha ? *falha : QStringLiteral("Senha inválida !"));
    return;
  }
  // Any status other than "E", blank included, takes the cancel path.
  if (status == QLatin1String("E"))
    Enviar_Banco();
  else
    Cancelar_Envio();
  // Reached only when nothing above threw: an Abort from the permission check, the cancel or the
  // generator leaves ModalResult empty and the dialog open.
  ModalResult = ui::Answer::Ok;
}

void TF_Enviar_Pagamento_Banco_Senha::conferirPermissao() {
  if (dm_.Usuario_Envia_Banco()) return;
  frame::moduleUi().error(
      QStringLiteral("Usuário sem permissão para enviar ou cancelar pagamentos eletrônicos!"));
  throw Abort();
}

void TF_Enviar_Pagamento_Banco_Senha::Enviar_Banco() {
  conferirPermissao();
  // With no current batch nothing is generated and no error is shown, yet B_OKClick still closes
  // with Ok.
  if (!tela_.Q_Pagamento.eof()) Gerar_Arquivo();
}

void TF_Enviar_Pagamento_Banco_Senha::Cancelar_Envio() {
  conferirPermissao();
  if (tela_.Q_Pagamento.eof()) return;
  db::Query q(dm_.Database1, {QStringLiteral("UPDATE ZELQA_FIN.PAGAMENTO_ELETRONICO "),
                              QStringLiteral("   SET SITUACAO = 'A' "),
                              QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"),
                              QStringLiteral("   AND SITUACAO = 'E'")});
  const QVariant lote = tela_.Q_Pagamento.value(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
  q.bind(QStringLiteral("sequencial_pagamento"), lote);
  // Only while the batch is still sent: another workstation may have cancelled or changed it meanwhile.
  if (q.execute() != 1) {
    frame::moduleUi().error(lotePorOutroUsuario(lote));
    throw Abort();
  }
  frame::moduleUi().information(QStringLiteral("Operação de envio cancelada !"));
}

void TF_Enviar_Pagamento_Banco_Senha::Gerar_Arquivo() {
  try {
    db::Query Q_Banco(dm_.Database1);
    Q_Banco.setSql(sql::banco());
    // The bank row's REMESSA_PAGAMENTO_ELETRONICO column holds the generator's export name; no
    // bank row gives an empty name, which resolverGerador rejects.
    Q_Banco.bind(QStringLiteral("codigo_banco"), tela_.Q_Pagamento.value(QStringLiteral("CODIGO_BANCO")));
    Q_Banco.open();
    const QString nome =
        Q_Banco.eof() ? QString() : Q_Banco.text(QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO"));
    Q_Banco.close();
    // Trimmed so that blanks stored around the name do not fail the anchored match.
    const GeradorRemessa gerador = resolverGerador(nome.trimmed());
    if (!gerador) throw ErroCarregandoDll();
    // Only ErroCarregandoDll is caught here: an Abort or other error raised by the generator
    // propagates to B_OKClick.
    gerador(&F_Enviar_Pagamento_Banco, this);
  } catch (const ErroCarregandoDll&) {
    frame::moduleUi().error(QStringLiteral("Não foi possível gerar o arquivo de remessa!"));
  }
}

void TF_Enviar_Pagamento_Banco_Senha::Gravar_Log_Remessa(const QString& mensagem, qint64 codigoFornecedor,
                                                         qint64 sequencialTituloPagar) {
  // One statement, committed at once (the connection is in auto-commit mode outside a transaction).
  db::Query q(dm_.Database1,
              {QStringLiteral("INSERT INTO ZELQA_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, "
                              "CODIGO_FORNECEDOR, OBSERVACAO, SESSAO) "),
               QStringLiteral(" VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM, :SESSAO) ")});
  q.bind(QStringLiteral("sessao"), sessaoLog());
  q.bind(QStringLiteral("sequencial"), sequencialTituloPagar);
  q.bind(QStringLiteral("codigo"), codigoFornecedor);
  q.bind(QStringLiteral("mensagem"), mensagem);
  q.execute();
}

void TF_Enviar_Pagamento_Banco_Senha::Verifica_Arquivo() {
  RemessaState& estado = remessaState();
  FileCheckInput in;
  in.path = estado.caminho;
  // The bank code is read as an integer, so a null or non-numeric value becomes 0.
  in.banco = int(tela_.Q_Pagamento.value(QStringLiteral("CODIGO_BANCO")).toLongLong());
  in.leiaute = tela_.Q_Pagamento.text(QStringLiteral("LEIAUTE_PAGFOR"));
  in.qtdeLinhas = qtde_linhas;
  in.headerTrailler = header_trailler;
  in.detalhes = estado.detalhes;
  in.valorPagar = valor_pagar;
  in.totalPagamento = total_pagamento;
  try {
    if (!checkRemessaFile(in, frame::moduleUi())) estado.problema = 1;
  } catch (...) {
    estado.problema = 1;
    throw;
  }
}

// Thin delegates to the platform text helpers, so code holding only the dialog (such as the
// pipeline's supplier checks) can reach them.
QString TF_Enviar_Pagamento_Banco_Senha::RetZero(const QString& text, int width) const {
  return text::RetZero(text, width);
}

QString TF_Enviar_Pagamento_Banco_Senha::RetSpace(const QString& text, int width) const {
  return text::RetSpace(text, width);
}

bool TF_Enviar_Pagamento_Banco_Senha::CheckCPF1(const QString& numero) const {
  return text::CpfValido(numero);
}

bool TF_Enviar_Pagamento_Banco_Senha::CheckCGC1(const QString& numero) const {
  return text::CnpjValido(numero);
}

}  // namespace banking::remessa
