// Bradesco's CNAB240 payment file: the generic CNAB240 file (records, lote machinery, charges, barcode) with
// Bradesco's differences. Every record carries 237 at 001-003; the file header names the bank and its own
// layout version and density; Segments A and B and W are Bradesco's; a PIX payment writes Segments A and B
// and then a PIX form of Segments J and J-52; Segment N has the tribute blocks of modalities 21 to 24 besides
// the generic ones. Statements carry the tag 7863; the file's extension is ".REM".
#include "remessa/generators/bradesco_cnab240.h"

#include "frame/exports.h"
#include "frame/remessa_exports.h"
#include "platform/text/padding.h"
#include "remessa/checks.h"
#include "remessa/generators/cnab240_checks.h"
#include "remessa/generators/cnab240_lotes.h"
#include "remessa/generators/cnab240_records.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"

namespace banking::remessa::bradesco240 {

using namespace cnab240;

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
const Column kNossoNumero("NOSSO_NUMERO");
const Column kFatorVencimento("FATOR_VENCIMENTO");
const Column kTipoDocumento("TIPO_DOCUMENTO");
const Column kNumeroTitulo("NUMERO_TITULO");
const Column kPagamentoFgts("PAGAMENTO_FGTS");
const Column kTipoContaTitulo("TIPO_CONTA_TITULO_PAGAR");
const Column kIdContribuinte("ID_CONTRIBUINTE");

const char* const kBradesco = "237";

// ---- Messages of this layout ------------------------------------------------------------------------------

QString mensagemAgenciaContaSemDigitoAgencia() {
  return QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
}

QString mensagemNossoNumero() {
  return QStringLiteral(
      "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

// ---- Field sources of this layout -------------------------------------------------------------------------

bool pix(const QString& modalidade) {
  return in(modalidade, {"45", "47"});
}

bool bancoBradesco(const QString& banco) {
  return banco.trimmed() == QLatin1String(kBradesco);
}

FieldValue camara(const Ctx& c) {
  return camaraCentralizadora(c.row->text(kBancoFornecedor), c.lote->modalidade);
}

// A field the row fills only for some modalities of the lote, blanks for the others; `largura` zero-fills an
// N field's value (blanks stay blanks).
Fonte soPara(std::initializer_list<const char*> modalidades, const char* coluna, int largura = 0) {
  const QStringList lista = [&] {
    QStringList l;
    for (const char* m : modalidades) l << QString::fromLatin1(m);
    return l;
  }();
  return [lista, coluna = Column(coluna), largura](const Ctx& c) -> FieldValue {
    if (!lista.contains(c.lote->modalidade)) return QString();
    const QString valor = c.row->text(coluna);
    return largura > 0 ? text::RetZero(valor, largura) : valor;
  };
}

// "PP" for a savings account ("02" or "12"), "CC" otherwise, for DOCs and TEDs; blanks for the others.
FieldValue tipoConta(const Ctx& c) {
  if (!in(c.lote->modalidade, {"03", "41", "43", "44"})) return QString();
  const QString tipo = c.row->text(kTipoContaTitulo);
  return tipo == QLatin1String("02") || tipo == QLatin1String("12") ? QStringLiteral("PP")
                                                                    : QStringLiteral("CC");
}

// The letters and digits of the taxpayer's number (Segment W keeps an alphanumeric CNPJ as it is written).
FieldValue letrasDigitosContribuinte(const Ctx& c) {
  QString out;
  for (const QChar ch : c.row->text(kIdContribuinte))
    if ((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')) out += ch;
  return out;
}

// ---- Records ---------------------------------------------------------------------------------------------

const Registro& headerArquivoBradesco() {
  static const Registro r = headerArquivo().replacing(
      QStringLiteral("Header de arquivo"), {
                                               {103, 30, A, fixed(QStringLiteral("BANCO BRADESCO"))},
                                               {164, 3, N, fixed(QStringLiteral("089"))},
                                               {167, 5, N, fixed(QStringLiteral("01600"))},
                                           });
  return r;
}

const Registro& headerLoteBradesco() {
  static const Registro r = headerLote().replacing(
      QStringLiteral("Header de lote"), {
                                            {33, 20, A, param("CODIGO_CONVENIO_PAGAMENTO"), {cut(9)}},
                                            {223, 2, N, fixed(QStringLiteral("01"))},
                                        });
  return r;
}

const Registro& segmentoABradesco() {
  static const Registro r = segmentoA().replacing(
      QStringLiteral("Segmento A"), {
                                        {18, 3, N, camara},
                                        {178, 40, A, soPara({"45", "47"}, "INFORMACAO_PIX")},
                                        {218, 2, A, soPara({"03"}, "FINALIDADE_DOC", 2)},
                                        {220, 5, A, soPara({"41", "43", "44"}, "FINALIDADE_DOC", 5)},
                                        {225, 2, A, tipoConta},
                                    });
  return r;
}

// PIX: no payee bank, agency or account (021-043); the bank finds the payee by the key or the PIX data.
const Registro& segmentoAPix() {
  static const Registro r =
      segmentoABradesco().replacing(QStringLiteral("Segmento A (PIX)"), {{21, 23, A, blanks()}});
  return r;
}

const Registro& segmentoBBradesco() {
  static const Registro r = segmentoB().replacing(QStringLiteral("Segmento B"), {{227, 14, A, blanks()}});
  return r;
}

// PIX by key: the key type, the PIX data and the key, written as stored (a key is case-sensitive: an e-mail
// or random key upper-cased would be another key at the bank).
const Registro& segmentoBPixChave() {
  static const Registro r = segmentoBBradesco().replacing(QStringLiteral("Segmento B (PIX por chave)"),
                                                          {
                                                              {15, 3, A, row("TIPO_CHAVE")},
                                                              {63, 65, A, row("INFORMACAO_PIX")},
                                                              {128, 99, A, row("CHAVE_PIX")},
                                                          });
  return r;
}

// PIX by bank data: as by key, with the QR code in place of the payee's street.
const Registro& segmentoBPixDados() {
  static const Registro r = segmentoBPixChave().replacing(
      QStringLiteral("Segmento B (PIX por dados bancários)"), {{33, 30, A, row("PIX_QRCODE")}});
  return r;
}

// The PIX form of Segment J: no barcode.
const Registro& segmentoJPix() {
  static const Registro r = segmentoJ().replacing(QStringLiteral("Segmento J (PIX)"), {{18, 44, N, zeros()}});
  return r;
}

const Registro& segmentoJ52Pix() {
  static const Registro r{QStringLiteral("Segmento J-52 (PIX)"),
                          240,
                          {
                              {1, 3, N, banco},
                              {4, 4, N, numeroLote},
                              {8, 1, N, fixed("3")},
                              {9, 5, N, sequencia},
                              {14, 1, A, fixed("J")},
                              {15, 1, A, blanks()},
                              {16, 2, N, fixed("01")},
                              {18, 2, N, fixed("52")},
                              {20, 1, N, pessoa("TIPO_PESSOA_PAGADOR")},
                              {21, 15, N, row("CNPJ_CPF_PAGADOR"), {document(), cut(15)}},
                              {36, 40, A, row("RAZAO_SOCIAL_PAGADOR"), {normalised(), cut(40), upper()}},
                              {76, 1, N, pessoa("TIPO_PESSOA_FAVORECIDO")},
                              {77, 15, N, row("CNPJ_FAVORECIDO"), {document(), cut(15)}},
                              {92, 40, A, row("RAZAO_SOCIAL_FAVORECIDO"), {normalised(), cut(40), upper()}},
                              {132, 79, A, row("PIX_QRCODE")},
                              {211, 30, A, row("CHAVE_PIX")},
                          }};
  return r;
}

const Registro& segmentoWBradesco() {
  static const Registro r{QStringLiteral("Segmento W"),
                          240,
                          {
                              {1, 3, N, banco},
                              {4, 4, N, numeroLote},
                              {8, 1, N, fixed("3")},
                              {9, 5, N, sequencia},
                              {14, 1, A, fixed("W")},
                              {15, 1, N, fixed("1")},
                              {16, 1, N, fixed("1")},
                              {17, 80, A, blanks()},
                              {97, 80, A, blanks()},
                              {177, 2, N, fixed("01")},
                              {179, 6, A, row("CODIGO_RECEITA_TRIBUTO"), {cut(6)}},
                              {185, 2, A, row("TIPO_CONTRIBUINTE"), {cut(2)}},
                              {187, 14, A, letrasDigitosContribuinte, {cut(14)}},
                              {201, 16, A, row("ID_FGTS"), {cut(16)}},
                              {217, 9, N, row("NUMERO_LACRE_CONECT_SOCIAL"), {cut(9)}},
                              {226, 2, N, row("DIGITO_LACRE_CONECT_SOCIAL"), {cut(2)}},
                              {228, 1, A, blanks()},
                              {229, 2, A, blanks()},
                              {231, 10, A, blanks()},
                          }};
  return r;
}

// Tribute block of modality 21 (DARJ).
const Fields& blocoDarj() {
  static const Fields f =
      contribuinte() + Fields{
                           {133, 8, N, row("INSCRICAO_ESTADUAL_TRIBUTO"), {digits(), normalised(), cut(8)}},
                           {141, 16, N, row("NUMERO_TITULO"), {digits(), normalised(), cut(16)}},
                           {157, 15, N, valorPagamento, {cents(15)}},
                           {172, 15, N, zeros()},
                           {187, 15, N, rowAmount("VALOR_MORA"), {cents(15)}},
                           {202, 15, N, rowAmount("MULTA"), {cents(15)}},
                           {217, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                           {225, 6, N, row("EXERCICIO"), {cut(6)}},
                       };
  return f;
}

const Registro& segmentoNDarj() {
  static const Registro r = segmentoN(QStringLiteral("Segmento N (DARJ)"), blocoDarj());
  return r;
}

const Registro& segmentoNGare() {
  static const Registro r = segmentoN(QStringLiteral("Segmento N (GARE)"), blocoGare());
  return r;
}

// ---- Which records a payment writes ----------------------------------------------------------------------

Segmentos segmentos(const QString& modalidade, bool fgts) {
  if (in(modalidade, {"01", "02", "03", "41", "43", "44"}))
    return {&segmentoABradesco(), &segmentoBBradesco()};
  if (modalidade == QLatin1String("45"))
    return {&segmentoAPix(), &segmentoBPixChave(), &segmentoJPix(), &segmentoJ52Pix()};
  if (modalidade == QLatin1String("47"))
    return {&segmentoAPix(), &segmentoBPixDados(), &segmentoJPix(), &segmentoJ52Pix()};
  if (in(modalidade, {"30", "31"})) return {&segmentoJ(), &segmentoJ52()};
  if (modalidade == QLatin1String("11")) {
    if (fgts) return {&segmentoO(), &segmentoWBradesco()};
    return {&segmentoO()};
  }
  if (modalidade == QLatin1String("16")) return {&segmentoNDarf()};
  if (modalidade == QLatin1String("17")) return {&segmentoNGps()};
  if (modalidade == QLatin1String("18")) return {&segmentoNDarfSimples()};
  if (modalidade == QLatin1String("21")) return {&segmentoNDarj()};
  if (in(modalidade, {"22", "23", "24"})) return {&segmentoNGare()};
  return {};
}

const Leiaute240& leiaute() {
  static const Leiaute240 l{
      [](Run&) { return QString::fromLatin1(kBradesco); },
      &headerArquivoBradesco(),
      &headerLoteBradesco(),
      &trailerLote(),
      &trailerArquivo(),
      segmentos,
      [](Run&, const QString& modalidade, bool fgts) { return versaoLote(modalidade, fgts); },
  };
  return l;
}

// ---- The generator ---------------------------------------------------------------------------------------

class BradescoCnab240 : public Layout {
 public:
  QString tag() const override { return QStringLiteral("7863"); }
  QString extensao() const override { return QStringLiteral(".REM"); }
  bool porLote() const override { return true; }

  void iniciar(Run& run) override { run.senha.total_pagamento = text::Decimal(); }

  void verificar(Run& run, const PaymentRow& r) override {
    const QString modalidade = r.text(kModalidade).trimmed();
    const bool titulo = r.text(kTipo) == QLatin1String("D");
    const bool bradesco = bancoBradesco(r.text(kBancoFornecedor));
    const bool boletoBradesco = modalidade == QLatin1String("31") && bradesco;
    fgtsUltimaLinha_ = r.integer(kPagamentoFgts) == 1;
    const bool semAgencia = r.blank(kAgenciaFornecedor) || r.blank(kDigitoAgenciaFornecedor);
    const bool semConta = r.blank(kContaCorrente) || r.blank(kDigitoContaCorrente);

    run.verificarTituloLiquidado(r);
    // A modality without a record of this layout would be counted but never written.
    if (modalidade.isEmpty() || segmentos(modalidade, false).empty())
      run.registrar(mensagem::modalidadeInvalida(), r);
    // DOCs ended on 29/02/2024: the bank would refuse the payment days after the file went out. Only the DOC
    // modality gets the DOC's clearing code (700) in this layout.
    verificacao::docExtinto(run, r, modalidade == QLatin1String("03"));
    // A payment without its service type belongs to no lote and would be left out of the file.
    if (r.blank(kFinalidade)) run.registrar(mensagem::tipoServicoInvalido(), r);
    if (in(modalidade, {"03", "41", "43", "44", "31"}) && r.blank(kBancoFornecedor))
      run.registrar(mensagem::bancoFornecedor(), r);
    if (boletoBradesco && (semAgencia || semConta)) run.registrar(mensagem::agenciaConta(), r);
    if (modalidade == QLatin1String("02") && semAgencia) run.registrar(mensagem::agencia(), r);
    if (in(modalidade, {"01", "05"}) && (semAgencia || semConta)) run.registrar(mensagem::agenciaConta(), r);
    if (in(modalidade, {"03", "41", "43", "44"}) && (r.blank(kAgenciaFornecedor) || semConta))
      run.registrar(mensagemAgenciaContaSemDigitoAgencia(), r);
    if (boletoBradesco && r.blank(kCarteira)) run.registrar(mensagem::carteira(), r);
    if (boletoBradesco && r.blank(kNossoNumero)) run.registrar(mensagemNossoNumero(), r);
    if (titulo && modalidade == QLatin1String("01") && in(r.text(kTipoDocumento), {"01", "03"}) &&
        !numeroTituloValido(r.text(kNumeroTitulo)))
      run.registrar(mensagem::numeroTitulo(), r);
    // The barcode's own check digit is judged only once its parts are there (one message per fault).
    bool partesCodigoBarras = !r.blank(kBancoFornecedor);
    if (modalidade == QLatin1String("31")) {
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

QString versaoLote(const QString& modalidade, bool fgts) {
  if (in(modalidade, {"01", "02", "03", "41", "43", "44", "45", "47"})) return QStringLiteral("045");
  if (in(modalidade, {"30", "31"})) return QStringLiteral("040");
  if (modalidade == QLatin1String("11") || fgts || in(modalidade, {"16", "17", "18", "21", "22", "23", "24"}))
    return QStringLiteral("012");
  return QString();
}

QString camaraCentralizadora(const QString& bancoFornecedor, const QString& modalidade) {
  if (pix(modalidade)) return QStringLiteral("009");
  if (bancoBradesco(bancoFornecedor)) return QStringLiteral("000");
  if (modalidade == QLatin1String("03")) return QString::fromLatin1(verificacao::kCamaraDoc);
  if (in(modalidade, {"41", "43", "44"})) return QString::fromLatin1(verificacao::kCamaraTed);
  return QStringLiteral("000");
}

std::vector<RecordShape> recordShapes() {
  return {headerArquivoBradesco().shape(), headerLoteBradesco().shape(), segmentoABradesco().shape(),
          segmentoAPix().shape(),          segmentoBBradesco().shape(),  segmentoBPixChave().shape(),
          segmentoBPixDados().shape(),     segmentoJPix().shape(),       segmentoJ52Pix().shape(),
          segmentoWBradesco().shape(),     segmentoNDarj().shape(),      segmentoNGare().shape()};
}

}  // namespace banking::remessa::bradesco240

using namespace banking::remessa;

void ex_gera_pagamento_eletronico_bradescocnab240(TF_Enviar_Pagamento_Banco** tela,
                                                  TF_Enviar_Pagamento_Banco_Senha* senha) {
  bradesco240::BradescoCnab240 layout;
  executarGerador(layout, tela, senha);
}
