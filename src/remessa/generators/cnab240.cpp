// The FEBRABAN CNAB240 payment file: a file header, one lote per pair of service type and payment
// modality (lote header, the payments' segments, lote trailer) and a file trailer, every record 240
// characters long. Statements carry the tag 7863; the file's extension is ".REM". The records and the lote
// machinery live in cnab240_records and cnab240_lotes, which the banks' own CNAB240 layouts share.
#include "remessa/generators/cnab240.h"

#include "frame/exports.h"
#include "frame/remessa_exports.h"
#include "platform/text/barcode.h"
#include "platform/text/normalise.h"
#include "platform/text/padding.h"
#include "remessa/boleto.h"
#include "remessa/checks.h"
#include "remessa/generators/cnab240_checks.h"
#include "remessa/generators/cnab240_lotes.h"
#include "remessa/generators/cnab240_records.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"

namespace banking::remessa::cnab240 {

namespace {

const Column kTipo("TIPO");
const Column kModalidade("MODALIDADE_PAGAMENTO");
const Column kFinalidade("FINALIDADE_DOC");
const Column kBancoFornecedor("CODIGO_BANCO_FORNECEDOR");
const Column kAgenciaFornecedor("CODIGO_AGENCIA_FORNECEDOR");
const Column kDigitoAgenciaFornecedor("DIGITO_AGENCIA_FORNECEDOR");
const Column kContaCorrente("CONTA_CORRENTE");
const Column kDigitoContaCorrente("DIGITO_CONTA_CORRENTE");
const Column kCarteira("CARTEIRA");
const Column kFatorVencimento("FATOR_VENCIMENTO");
const Column kTipoDocumento("TIPO_DOCUMENTO");
const Column kNumeroTitulo("NUMERO_TITULO");
const Column kPagamentoFgts("PAGAMENTO_FGTS");
const Column kCompensacao("CODIGO_COMPENSACAO");

// ---- Which records a payment writes ----------------------------------------------------------------------

// The records of a payment of a modality (and, for "11", whether it is an FGTS payment).
Segmentos segmentos(const QString& modalidade, bool fgts) {
  if (in(modalidade, {"01", "03", "05", "41", "43"})) return {&segmentoA(), &segmentoB()};
  if (in(modalidade, {"30", "31"})) return {&segmentoJ(), &segmentoJ52()};
  if (modalidade == QLatin1String("11")) {
    if (fgts) return {&segmentoO(), &segmentoW()};
    return {&segmentoO()};
  }
  if (modalidade == QLatin1String("16")) return {&segmentoNDarf()};
  if (modalidade == QLatin1String("17")) return {&segmentoNGps()};
  if (modalidade == QLatin1String("18")) return {&segmentoNDarfSimples()};
  return {};
}

bool temRegistro(const QString& modalidade) {
  return !segmentos(modalidade, false).empty();
}

// A payment goes to the bank as a DOC when its modality is the DOC's ("03"), or when its Segment A names
// the DOC's clearing house (018-020: 700) whatever its modality.
bool enviadoComoDoc(const QString& modalidade, const PaymentRow& row) {
  if (modalidade == QLatin1String("03")) return true;
  const Segmentos s = segmentos(modalidade, false);
  return !s.empty() && s.front() == &segmentoA() && verificacao::camaraDoc(row.text(kCompensacao));
}

const Leiaute240& leiaute() {
  static const Leiaute240 l{
      [](Run& run) { return run.parametroTexto(QStringLiteral("CODIGO_BANCO")); },
      &headerArquivo(),
      &headerLote(),
      &trailerLote(),
      &trailerArquivo(),
      segmentos,
      [](Run& run, const QString& modalidade, bool fgts) {
        return versaoLote(modalidade, fgts, run.parametroTexto(QStringLiteral("CODIGO_BANCO")),
                          run.parametroTexto(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")));
      },
  };
  return l;
}

// ---- The generator ---------------------------------------------------------------------------------------

class Cnab240 : public Layout {
 public:
  QString tag() const override { return QStringLiteral("7863"); }
  QString extensao() const override { return QStringLiteral(".REM"); }
  bool porLote() const override { return true; }

  void iniciar(Run& run) override { run.senha.total_pagamento = text::Decimal(); }

  void verificar(Run& run, const PaymentRow& r) override {
    const QString modalidade = r.text(kModalidade).trimmed();
    const bool titulo = r.text(kTipo) == QLatin1String("D");
    fgtsUltimaLinha_ = r.integer(kPagamentoFgts) == 1;

    run.verificarTituloLiquidado(r);
    // A modality without a record of this layout would be counted but never written.
    if (modalidade.isEmpty() || !temRegistro(modalidade)) run.registrar(mensagem::modalidadeInvalida(), r);
    // DOCs ended on 29/02/2024: the bank would refuse the payment days after the file went out.
    verificacao::docExtinto(run, r, enviadoComoDoc(modalidade, r));
    // A payment without its service type belongs to no lote and would be left out of the file.
    if (r.blank(kFinalidade)) run.registrar(mensagem::tipoServicoInvalido(), r);
    if (in(modalidade, {"01", "03", "05", "41", "43", "30", "31"}) && r.blank(kBancoFornecedor))
      run.registrar(mensagem::bancoFornecedor(), r);
    if (modalidade == QLatin1String("02") &&
        (r.blank(kAgenciaFornecedor) || r.blank(kDigitoAgenciaFornecedor)))
      run.registrar(mensagem::agencia(), r);
    if (in(modalidade, {"01", "03", "05", "41", "43"}) &&
        (r.blank(kAgenciaFornecedor) || r.blank(kDigitoAgenciaFornecedor) || r.blank(kContaCorrente) ||
         r.blank(kDigitoContaCorrente)))
      run.registrar(mensagem::agenciaConta(), r);
    // The barcode's own check digit is judged only once its parts are there (one message per fault).
    bool partesCodigoBarras = !r.blank(kBancoFornecedor);
    if (modalidade == QLatin1String("31")) {
      const bool bradesco = r.text(kBancoFornecedor) == QLatin1String("237");
      if (bradesco && r.blank(kCarteira)) run.registrar(mensagem::carteira(), r);
      if (!dadosCodigoBarrasCompletos(r)) {
        run.registrar(mensagem::codigoBarras(), r);
        partesCodigoBarras = false;
      }
      if (r.blank(kFatorVencimento)) {
        run.registrar(mensagem::fatorVencimento(), r);
        partesCodigoBarras = false;
      }
    }
    const Ctx c = contextoVerificacao(run, r);
    verificarCodigoBarrasEscrito(run, r, c, modalidade, partesCodigoBarras);
    if (titulo && modalidade == QLatin1String("01") && in(r.text(kTipoDocumento), {"01", "03"}) &&
        !numeroTituloValido(r.text(kNumeroTitulo)))
      run.registrar(mensagem::numeroTitulo(), r);
    if (run.parametroTexto(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")).isEmpty() ||
        run.parametroTexto(QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR")).isEmpty())
      run.registrar(mensagem::versaoDensidade(run.parametroTexto(QStringLiteral("CODIGO_BANCO"))), r);
    // The DARF Simples percentage needs a gross revenue to divide by.
    verificarReceitaBruta(run, r, modalidade);
    verificacao::valoresNegativos(run, r, valoresEscritos(c, segmentos(modalidade, fgtsUltimaLinha_)));
  }

  void escrever(Run& run) override { escreverLotes(run, leiaute(), fgtsUltimaLinha_); }

 private:
  // PAGAMENTO_FGTS of the payment row read last (the lote header's version looks at it).
  bool fgtsUltimaLinha_ = false;
};

}  // namespace

QString versaoLote(const QString& modalidade, bool fgts, const QString& bancoConta,
                   const QString& versaoBanco) {
  if (in(modalidade, {"01", "02", "03", "05", "41", "43", "44", "45", "47"}))
    return bancoConta.trimmed() == QLatin1String("41") ? text::RetZero(versaoBanco, 3)
                                                       : QStringLiteral("045");
  if (in(modalidade, {"30", "31"})) return QStringLiteral("040");
  if (modalidade == QLatin1String("11") || fgts || in(modalidade, {"16", "17", "18", "21", "22", "23", "24"}))
    return QStringLiteral("012");
  return QString();
}

QString codigoBarras(const DadosCodigoBarras& d) {
  const QString campoLivre = text::RetSpace(text::UpperAZ(text::RemoveAcentos(d.campoLivre)), 25);
  const QString banco = text::RetZero(d.bancoFornecedor, 3) + QLatin1Char('9');
  if (d.centavosDocumento != 0)
    return banco + text::RetZero(d.digito.left(1), 1) + text::RetZero(d.fator, 4) +
           text::RetZero(QString::number(d.centavosDocumento), 10) + campoLivre;
  QString codigo = banco + QLatin1Char('0') +
                   text::RetZero(QString::number(fatorVencimento(d.vencimentoOriginal)), 4) +
                   text::RetZero(QString::number(d.centavosPagamento), 10) + campoLivre;
  codigo[4] = QChar(u'0' + text::DigitoCodigoBarras(codigo));
  return codigo;
}

std::vector<RecordShape> recordShapes() {
  return {headerArquivo().shape(),
          headerLote().shape(),
          segmentoA().shape(),
          segmentoB().shape(),
          segmentoJ().shape(),
          segmentoJ52().shape(),
          segmentoO().shape(),
          segmentoW().shape(),
          segmentoNDarf().shape(),
          segmentoNGps().shape(),
          segmentoNDarfSimples().shape(),
          trailerLote().shape(),
          trailerArquivo().shape()};
}

}  // namespace banking::remessa::cnab240

using namespace banking::remessa;

void ex_gera_pagamento_eletronico_cnab240(TF_Enviar_Pagamento_Banco** tela,
                                          TF_Enviar_Pagamento_Banco_Senha* senha) {
  cnab240::Cnab240 layout;
  executarGerador(layout, tela, senha);
}