// Santander's payment file: the records of santander_records written by the CNAB240 lote machinery, with
// the bank's checks. Statements carry the tag 7990; the file's extension is ".TXT".
#include "remessa/generators/santander.h"

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/remessa_exports.h"
#include "remessa/checks.h"
#include "remessa/generators/cnab240_checks.h"
#include "remessa/generators/santander_records.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"
#include "remessa/send_screen.h"

namespace banking::remessa::santander {

using cnab240::in;
using cnab240::Segmentos;

namespace {

const Column kTipo("TIPO");
const Column kModalidade("MODALIDADE_PAGAMENTO");
const Column kFinalidade("FINALIDADE_DOC");
const Column kLinhaDigitavel("LINHA_DIGITAVEL_BOLETO");
const Column kCodigoBarra("CODIGO_BARRA_BOLETO");
const Column kCompensacao("CODIGO_COMPENSACAO");
const Column kValorTotal("VALOR_TOTAL");

const char* const kSantander = "033";

// ---- Messages of this layout ------------------------------------------------------------------------------

QString mensagemLinhaDigitavel() {
  return QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
}

// Modality 35 is paid by Segment I, whose 9-position agreement field cannot hold the bank's 20-digit
// agreement code: until the bank says which part of it belongs there, such a payment is not sent.
QString mensagemSegmentoI() {
  return QStringLiteral(
      "A modalidade de pagamento 35 (Segmento I) não pode ser enviada ao Santander: o convênio de 20 dígitos "
      "não cabe no campo de 9 posições do segmento. Pague este título por outra modalidade!");
}

// ---- The layout ------------------------------------------------------------------------------------------

const cnab240::Leiaute240& leiaute() {
  static const cnab240::Leiaute240 l = [] {
    cnab240::Leiaute240 l{
        [](Run&) { return QString::fromLatin1(kSantander); },
        &headerArquivo(),
        &headerLote(),
        &trailerLote(),
        &trailerArquivo(),
        [](const QString& modalidade, bool) { return segmentos(modalidade); },
        [](Run&, const QString& modalidade, bool) { return versaoLote(modalidade); },
    };
    l.cargas = cargasEmad;
    l.cabecalhoComPrimeiroPagamento = true;
    l.somaValorPagar = true;
    return l;
  }();
  return l;
}

// ---- The generator ---------------------------------------------------------------------------------------

class Santander : public Layout {
 public:
  QString tag() const override { return QStringLiteral("7990"); }
  QString extensao() const override { return QStringLiteral(".TXT"); }
  bool porLote() const override { return true; }
  QString mensagemGerado(const QString& caminho) const override {
    return QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado!");
  }

  // The total the file must add up to is the batch's, from its first row.
  void iniciar(Run& run) override {
    run.senha.total_pagamento = run.fimPagamentos() ? text::Decimal() : run.linha().decimal(kValorTotal);
    validarDocumento_ =
        run.tela.dataModule().Valor_Configuracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
  }

  void verificar(Run& run, const PaymentRow& r) override {
    const QString modalidade = r.text(kModalidade).trimmed();
    const bool titulo = r.text(kTipo) == QLatin1String("D");
    if (titulo) {
      run.verificarTituloLiquidado(r);
      if (validarDocumento_) run.verificarDocumentoFornecedor(r);
      if (modalidade.isEmpty()) run.registrar(mensagem::modalidadeLancamentoInvalida(), r);
      if (r.blank(kFinalidade)) run.registrar(mensagem::tipoServicoInvalido(), r);
      if (in(modalidade, {"13", "19", "28"}) && r.blank(kLinhaDigitavel))
        run.registrar(mensagemLinhaDigitavel(), r);
    }
    // A modality without a record of this layout would be counted but never written.
    const Segmentos registros = segmentos(modalidade);
    if (modalidade.isEmpty() || (registros.empty() && modalidade != QLatin1String("35")))
      run.registrar(mensagem::modalidadeInvalida(), r);
    // A transfer without its service type belongs to no lote and would be left out of the file.
    if (!titulo && r.blank(kFinalidade)) run.registrar(mensagem::tipoServicoInvalido(), r);
    if (modalidade == QLatin1String("35")) run.registrar(mensagemSegmentoI(), r);
    // DOCs ended on 29/02/2024: the bank would refuse the payment days after the file went out.
    verificacao::docExtinto(run, r, enviadoComoDoc(modalidade, r.text(kCompensacao)));
    // The stored barcode goes out as it is: its own check digit must match, or the bank refuses it later.
    if (in(modalidade, {"11", "30", "31"})) verificacao::codigoBarras(run, r, r.text(kCodigoBarra).left(44));
    // The DARF Simples percentage needs a gross revenue to divide by.
    cnab240::verificarReceitaBruta(run, r, modalidade);

    // What the payment's records write: no negative amount, no value longer than its field.
    const Lote lote{0, r.text(kFinalidade), modalidade, 0};
    cnab240::Ctx c = cnab240::contextoVerificacao(run, r, leiaute());
    c.lote = &lote;
    c.banco = QString::fromLatin1(kSantander);
    verificacao::valoresNegativos(run, r, cnab240::valoresEscritos(c, registros));
    cnab240::verificarTamanhos(run, r, c, registros);
  }

  void escrever(Run& run) override {
    bool fgts = false;
    cnab240::escreverLotes(run, leiaute(), fgts);
  }

 private:
  bool validarDocumento_ = false;
};

}  // namespace

Segmentos segmentos(const QString& m) {
  if (in(m, {"01", "03", "05", "10", "20"})) return {&segmentoA(), &segmentoB()};
  if (in(m, {"30", "31"})) return {&segmentoJ(), &segmentoJ52()};
  if (m == QLatin1String("11")) return {&segmentoO()};
  if (m == QLatin1String("16")) return {&segmentoNDarf(), &segmentoB()};
  if (m == QLatin1String("17")) return {&segmentoNGps(), &segmentoB()};
  if (m == QLatin1String("18")) return {&segmentoNDarfSimples(), &segmentoB()};
  if (in(m, {"22", "23", "24"})) return {&segmentoNGare(), &segmentoB()};
  if (in(m, {"25", "26", "27"})) return {&segmentoNVeiculo(), &segmentoB()};
  return {};
}

QString versaoLote(const QString& m) {
  if (in(m, {"01", "03", "05", "10", "20"})) return QStringLiteral("031");
  if (in(m, {"30", "31", "35"})) return QStringLiteral("030");
  if (in(m, {"11", "16", "17", "18", "22", "23", "24", "25", "26", "27"})) return QStringLiteral("010");
  return QString();
}

bool enviadoComoDoc(const QString& modalidade, const QString& codigoCompensacao) {
  if (!in(modalidade, {"01", "03", "05", "10", "20"})) return false;
  if (verificacao::camaraDoc(codigoCompensacao)) return true;
  bool numero = false;
  const int camara = codigoCompensacao.trimmed().toInt(&numero);
  return modalidade == QLatin1String("03") &&
         !(numero && camara == QString::fromLatin1(verificacao::kCamaraTed).toInt());
}

}  // namespace banking::remessa::santander

using namespace banking::remessa;

void ex_gera_pagamento_eletronico_santander(TF_Enviar_Pagamento_Banco** tela,
                                            TF_Enviar_Pagamento_Banco_Senha* senha) {
  santander::Santander layout;
  executarGerador(layout, tela, senha);
}
