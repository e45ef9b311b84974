/*
 * Sends one batch without the screen's buttons. The module's UI is set for the length of the run,
 * and the send screen is built on the shared data module. The batch is made the current row among
 * the approved ones, and its account parameters are read. The password dialog's send step is then
 * called directly, and the batch's state is read back from the database to tell whether it is now
 * sent.
 */
#include "remessa/remessa_api.h"

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "platform/error.h"
#include "remessa/password_dialog.h"
#include "remessa/remessa_state.h"
#include "remessa/send_screen.h"

namespace banking::remessa {

namespace {

// The module's user interface for the length of one run.
class UiDaExecucao {
 public:
  // The previous UI is restored on destruction, also when an exception leaves gerarRemessa.
  explicit UiDaExecucao(ui::Ui& ui) : anterior_(frame::library().hostUi) { frame::setModuleUi(&ui); }
  ~UiDaExecucao() { frame::setModuleUi(anterior_); }
  UiDaExecucao(const UiDaExecucao&) = delete;
  UiDaExecucao& operator=(const UiDaExecucao&) = delete;

 private:
  ui::Ui* anterior_;
};

}  // namespace

ResultadoRemessa gerarRemessa(qint64 sequencialPagamento, ui::Ui& ui) {
  UiDaExecucao execucao(ui);
  frame::TDataModule_Library& dm = frame::dataModule();
  TF_Enviar_Pagamento_Banco tela(dm);
  tela.FormShow();
  if (!tela.localizar(sequencialPagamento))
    throw Error(
        QStringLiteral("O pagamento %1 não está entre os pagamentos aprovados.").arg(sequencialPagamento));
  tela.abrirParametro();

  TF_Enviar_Pagamento_Banco_Senha senha(dm, tela);
  senha.status = QStringLiteral("E");
  senha.FormShow();
  try {
    senha.Enviar_Banco();
  } catch (const Abort&) {
    // An Abort from the send step ends the run with the default result: not sent and no path.
    return {};
  }

  db::Query situacao(dm.Database1, {QStringLiteral("SELECT SITUACAO FROM ZELQA_FIN.PAGAMENTO_ELETRONICO"),
                                    QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial")});
  situacao.bind(QStringLiteral("sequencial"), sequencialPagamento);
  situacao.open();
  ResultadoRemessa resultado;
  // A batch that is missing, or in any state but "E", counts as not sent, and only a sent batch
  // returns the file's path.
  resultado.enviado = !situacao.eof() && situacao.text(QStringLiteral("SITUACAO")) == QLatin1String("E");
  if (resultado.enviado) resultado.arquivo = remessaState().caminho;
  return resultado;
}

}  // namespace banking::remessa
