// Itaú's 240-position payment file. It follows the CNAB240 structure and runs on the shared lote machinery
// (file header before the first lote, one lote per pair of service type and payment form, record sequence
// numbers per lote, counts of records), with Itaú's own records: its file header, Segments A and B with the
// payee's account written Itaú's way, Segment J and J-52 for boletos and the PIX QR code, Segment O for bills
// paid by their digitable line, Segment N with Itaú's tribute blocks followed by a Segment B, and a lote
// trailer shaped by the kind of the lote's payments. Charges are the E/M/A/D variant; the lote sum adds the
// payment value of a Segment A payment and the document value of the others. The own reference is the kind
// letter ("D" a payable item, "T" a transfer) and the item key, so that the return tells a transfer from a
// payable of the same number. Statements carry the tag 7990; the file's extension is ".REM". The records and
// the layout the lote machinery runs live in itau_records; this file holds the checks of the payment rows.
#include "remessa/generators/itau.h"

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/remessa_exports.h"
#include "remessa/checks.h"
#include "remessa/generators/cnab240_checks.h"
#include "remessa/generators/cnab240_lotes.h"
#include "remessa/generators/cnab240_records.h"
#include "remessa/generators/itau_records.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"
#include "remessa/send_screen.h"

namespace banking::remessa::itau {

using namespace cnab240;

namespace {

const Column kTipo("TIPO");
const Column kModalidade("MODALIDADE_PAGAMENTO");
const Column kFinalidade("FINALIDADE_DOC");
const Column kLinhaDigitavel("LINHA_DIGITAVEL_BOLETO");
const Column kValorTotal("VALOR_TOTAL");

const char* const kItau = "341";

// ---- Messages of this layout ------------------------------------------------------------------------------

QString mensagemModalidadeLancamento() {
  return QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
}

QString mensagemLinhaDigitavel() {
  return QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
}

// ---- The generator ---------------------------------------------------------------------------------------

class Itau : public Layout {
 public:
  QString tag() const override { return QStringLiteral("7990"); }
  QString extensao() const override { return QStringLiteral(".REM"); }
  bool porLote() const override { return true; }

  // The total the file must add up to is the batch's, from its first row.
  void iniciar(Run& run) override {
    run.senha.total_pagamento = run.fimPagamentos() ? text::Decimal() : run.linha().decimal(kValorTotal);
    validarDocumento_ =
        run.tela.dataModule().Valor_Configuracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    primeiraLinha_ = true;
  }

  void verificar(Run& run, const PaymentRow& r) override {
    const QString modalidade = r.text(kModalidade).trimmed();
    if (r.text(kTipo) == QLatin1String("D")) {
      run.verificarTituloLiquidado(r);
      if (validarDocumento_) run.verificarDocumentoFornecedor(r);
      if (modalidade.isEmpty()) run.registrar(mensagemModalidadeLancamento(), r);
    }
    // A payment without its service type belongs to no lote and would be left out of the file, whatever
    // its kind.
    if (r.blank(kFinalidade)) run.registrar(mensagem::tipoServicoInvalido(), r);
    if (r.text(kTipo) == QLatin1String("D") && concessionaria(modalidade) && r.blank(kLinhaDigitavel))
      run.registrar(mensagemLinhaDigitavel(), r);
    // A form without records of this layout would be counted but never written.
    if (modalidade.isEmpty() || !formaConhecida(modalidade)) run.registrar(mensagem::modalidadeInvalida(), r);
    if (!formaConhecida(modalidade)) return;

    // DOCs ended on 29/02/2024: the bank would refuse the payment days after the file went out.
    verificacao::docExtinto(run, r, in(modalidade, {"03", "07"}));
    const Ctx c = contexto(run, r, modalidade);
    // The barcode the bank reads must carry its own check digit.
    if (boleto(modalidade)) verificacao::codigoBarras(run, r, codigoBarras(c));
    if (concessionaria(modalidade) && !r.blank(kLinhaDigitavel))
      verificacao::linhaDigitavel(run, r, linhaDigitavelEscrita(c));
    // The DARF Simples percentage needs a gross revenue to divide by.
    verificarReceitaBruta(run, r, modalidade);
    const Segmentos escritos = registros(modalidade);
    const std::vector<text::Decimal> valores = valoresEscritos(c, escritos);
    verificacao::valoresNegativos(run, r, valores);
    // Padding never cuts: a value longer than its field would shift the rest of the record (a PIX key or QR
    // code longer than its field is refused, never cut into another key).
    if (!verificacao::algumValorNegativo(valores))
      for (const Registro* registro : escritos) campos(run, r, *registro, c);
    if (primeiraLinha_) {
      primeiraLinha_ = false;
      campos(run, r, registroHeaderArquivo(), c);
      campos(run, r, registroHeaderLote(), c);
    }
  }

  void escrever(Run& run) override {
    bool fgts = false;
    escreverLotes(run, leiaute(), fgts);
  }

 private:
  // The context of a row's checks: its charges and a lote of its own form.
  Ctx contexto(Run& run, const PaymentRow& r, const QString& modalidade) {
    lote_ = Lote{1, r.text(kFinalidade).trimmed(), modalidade, 1};
    Ctx c = contextoVerificacao(run, r, leiaute());
    c.lote = &lote_;
    c.banco = QString::fromLatin1(kItau);
    return c;
  }

  static void campos(Run& run, const PaymentRow& r, const Registro& registro, const Ctx& c) {
    verificacao::camposExcedidos(run, r, registro.name(), registro.overflows(c));
  }

  bool validarDocumento_ = false;
  bool primeiraLinha_ = true;
  Lote lote_;
};

}  // namespace

}  // namespace banking::remessa::itau

using namespace banking::remessa;

void ex_gera_pagamento_eletronico_itau(TF_Enviar_Pagamento_Banco** tela,
                                       TF_Enviar_Pagamento_Banco_Senha* senha) {
  itau::Itau layout;
  executarGerador(layout, tela, senha);
}
