// The Bradesco supplier-payment (PAGFOR) file: a header, one detail per payment row and a trailer, every
// record 500 characters long. The modality of a payment chooses the payee bank written, the account block
// and the complementary information of its detail. Statements carry the tag 7326; the file's extension is
// ".REM".
#include "remessa/generators/pagfor.h"

#include <map>
#include <tuple>

#include "frame/datamodule.h"
#include "frame/exports.h"
#include "frame/remessa_exports.h"
#include "platform/error.h"
#include "platform/text/barcode.h"
#include "platform/text/padding.h"
#include "remessa/charges.h"
#include "remessa/checks.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/pipeline.h"
#include "remessa/remessa_state.h"
#include "remessa/send_screen.h"

namespace banking::remessa::pagfor {

namespace {

// ---- What the records read -----------------------------------------------------------------------------

struct Ctx {
  Run* run = nullptr;
  const PaymentRow* row = nullptr;
  QString modalidade;     // trimmed MODALIDADE_PAGAMENTO
  bool bradesco = false;  // the payee's (bill's, boleto's) bank is 237
  Cargas cargas;
  qint64 contador = 0;  // the record counter: the sequence number of the record being written
  qint64 detalhes = 0;  // detail records written
  text::Decimal total;  // sum of the payment values (valor_pagar)
};

const Column kTipo("TIPO");
const Column kSequencialItem("SEQUENCIAL_ITEM_PAGAMENTO");
const Column kModalidade("MODALIDADE_PAGAMENTO");
const Column kTipoPessoa("TIPO_PESSOA");
const Column kCgcFornecedor("CGC_FORNECEDOR");
const Column kCpfFornecedor("CPF_FORNECEDOR");
const Column kBancoFornecedor("CODIGO_BANCO_FORNECEDOR");
const Column kAgenciaFornecedor("CODIGO_AGENCIA_FORNECEDOR");
const Column kDigitoAgenciaFornecedor("DIGITO_AGENCIA_FORNECEDOR");
const Column kContaCorrente("CONTA_CORRENTE");
const Column kDigitoContaCorrente("DIGITO_CONTA_CORRENTE");
const Column kCarteira("CARTEIRA");
const Column kNossoNumero("NOSSO_NUMERO");
const Column kCampoLivre("CAMPO_LIVRE");
const Column kDigitoCodigoBarra("DIGITO_CODIGO_BARRA");
const Column kCodigoIndice("CODIGO_INDICE");
const Column kFatorVencimento("FATOR_VENCIMENTO");
const Column kValorDocumento("VALOR_DOCUMENTO");
const Column kValorTotal("VALOR_TOTAL");
const Column kTipoDocumento("TIPO_DOCUMENTO");
const Column kNumeroTitulo("NUMERO_TITULO");
const Column kDataDesconto("DATA_DESCONTO1");
const Column kVencimento("DATA_VENCIMENTO_SEM_FORMATO");
const Column kTipoConta("TIPO_CONTA");
const Column kTipoContaTitulo("TIPO_CONTA_TITULO_PAGAR");
const Column kRastreamento("CODIGO_RASTREAMENTO");
const Column kOrigem("ORIGEM");

bool in(const QString& value, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (value == QLatin1String(item)) return true;
  return false;
}

bool titulo(const Ctx& c) {
  return c.row->text(kTipo) == QLatin1String("D");
}

// Sources of the fields.
auto param(const char* name) {
  return
      [name = QString::fromLatin1(name)](const Ctx& c) -> FieldValue { return c.run->parametroTexto(name); };
}
auto batch(const char* name) {
  return [name = QString::fromLatin1(name)](const Ctx& c) -> FieldValue {
    return PaymentRow::variantText(c.run->pagamento(name));
  };
}
auto row(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue { return c.row->text(column); };
}
auto rowDate(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue { return c.row->date(column); };
}
// A text for some modalities, another for the rest.
auto porModalidade(std::initializer_list<const char*> modalidades, FieldValue sim, FieldValue nao) {
  std::vector<QString> lista;
  for (const char* m : modalidades) lista.push_back(QString::fromLatin1(m));
  return [lista, sim, nao](const Ctx& c) -> FieldValue {
    for (const QString& m : lista)
      if (c.modalidade == m) return sim;
    return nao;
  };
}
FieldValue contador(const Ctx& c) {
  return c.contador;
}
FieldValue valorPagamento(const Ctx& c) {
  return c.cargas.valorPagamento;
}
// 'F' (a person): the CPF as the batch query delivers it; otherwise the CNPJ's digits (and the letters of
// an alphanumeric CNPJ) as a 15-digit number.
FieldValue documentoFavorecido(const Ctx& c) {
  if (c.row->text(kTipoPessoa) == QLatin1String("F")) return c.row->text(kCpfFornecedor);
  return text::NumeroZeros15(c.row->text(kCgcFornecedor));
}
// Modality 30: the bill's tracking code; any other: TIPO and the item key (D123456), what the return is
// matched by.
FieldValue referencia(const Ctx& c) {
  if (c.modalidade == QLatin1String("30")) return c.row->text(kRastreamento).trimmed();
  return (c.row->text(kTipo) + c.row->text(kSequencialItem)).trimmed();
}
// A Bradesco boleto's own wallet and number; zeros for anything else.
auto boletoBradesco(const Column& column) {
  return [&column](const Ctx& c) -> FieldValue {
    return c.modalidade == QLatin1String("31") && c.bradesco ? c.row->text(column) : QString();
  };
}
// The payable's discount date; the due date when it has none and the payment has discounts.
FieldValue dataLimiteDesconto(const Ctx& c) {
  if (c.row->isNull(kDataDesconto) && c.cargas.descontos > text::Decimal()) return c.row->date(kVencimento);
  return c.row->date(kDataDesconto);
}
// A payable's face value (a boleto's own, else the payment less its surcharges plus its discounts); no
// value for a transfer.
FieldValue valorDocumento(const Ctx& c) {
  if (!titulo(c)) return text::Decimal();
  if (c.modalidade == QLatin1String("31")) return c.row->decimal(kValorDocumento);
  return c.cargas.valorDocumento;
}
// The discounts when there are any; only without them the surcharges.
FieldValue valorDesconto(const Ctx& c) {
  return c.cargas.descontos > text::Decimal() ? c.cargas.descontos : text::Decimal();
}
FieldValue valorAcrescimo(const Ctx& c) {
  return c.cargas.descontos <= text::Decimal() && c.cargas.acrescimos > text::Decimal() ? c.cargas.acrescimos
                                                                                        : text::Decimal();
}
FieldValue tipoDocumento(const Ctx& c) {
  if (!titulo(c)) return QStringLiteral("01");
  return c.modalidade == QLatin1String("01") ? c.row->text(kTipoDocumento) : QStringLiteral("04");
}
// A credit in account of document type 01 or 03 carries the title's number.
bool levaNumeroDocumento(const Ctx& c) {
  return titulo(c) && c.modalidade == QLatin1String("01") && in(c.row->text(kTipoDocumento), {"01", "03"});
}
FieldValue numeroDocumentoCampo(const Ctx& c) {
  return levaNumeroDocumento(c) ? numeroDocumento(c.row->text(kNumeroTitulo)) : QString();
}

// ---- Records ---------------------------------------------------------------------------------------------

using F = Field<Ctx>;
using Fields = std::vector<F>;

const Record<Ctx>& header() {
  static const Record<Ctx> r{
      "Header",
      500,
      {
          {1, 1, N, fixed("0")},
          {2, 8, N, param("IDENTIFICACAO_EMPRESA")},
          {10, 1, N, fixed("2")},
          {11, 15, N, param("CNPJ_EMPRESA"), {zeros15()}},
          {26, 40, A, param("RAZAO_SOCIAL_EMPRESA"), {cut(40), upper(), normalised()}},
          {66, 2, N, fixed("20")},
          {68, 1, N, fixed("1")},
          {69, 5, N, batch("NUMERO_PAGAMENTO")},
          {74, 5, N, fixed("00000")},
          {79, 8, N, [](const Ctx& c) -> FieldValue { return c.run->hoje(); }, {date("YYYYMMDD")}},
          {87, 6, N,
           [](const Ctx& c) -> FieldValue {
             return c.run->agora().time().toString(QStringLiteral("HHmmss"));
           }},
          {93, 13, A, blanks()},
          {106, 1, N, fixed("0")},
          {107, 388, A, blanks()},
          {495, 6, N, fixed("000001")},
      }};
  return r;
}

// Positions 1-95: the payee.
const Fields& inicioDetalhe() {
  static const Fields f{
      {1, 1, N, fixed("1")},
      {2, 1, N,
       [](const Ctx& c) -> FieldValue {
         return c.row->text(kTipoPessoa) == QLatin1String("F") ? QStringLiteral("1") : QStringLiteral("2");
       }},
      {3, 15, N, documentoFavorecido},
      {18, 30, A, row("RAZAO_SOCIAL_FORNECEDOR"), {cut(30), upper(), normalised()}},
      {48, 40, A, row("ENDERECO_FORNECEDOR"), {normalised(), cut(40), upper()}},
      {88, 8, N, row("CEP_FORNECEDOR"), {zeros8()}},
      {96, 3, N, porModalidade({"01", "02", "05"}, QStringLiteral("237"), QString())},
  };
  return f;
}

// Positions 96-98 for the modalities that pay at the payee's (bill's, boleto's) bank: replaces the last
// field of inicioDetalhe.
const Fields& inicioDetalheBancoFornecedor() {
  static const Fields f = [] {
    Fields all = inicioDetalhe();
    all.back() = F{96, 3, N, row("CODIGO_BANCO_FORNECEDOR")};
    return all;
  }();
  return f;
}

// Positions 99-119, the account block: the whole account (modality 31 at Bradesco, and 01, 03, 05, 07, 08).
const Fields& contaCompleta() {
  static const Fields f{
      {99, 5, N, row("CODIGO_AGENCIA_FORNECEDOR")},
      {104, 1, A, row("DIGITO_AGENCIA_FORNECEDOR")},
      {105, 13, N, row("CONTA_CORRENTE")},
      {118, 2, A,
       [](const Ctx& c) -> FieldValue {
         return (c.row->text(kDigitoContaCorrente).trimmed() + QStringLiteral("  ")).left(2);
       }},
  };
  return f;
}
// The agency alone (modality 02, a payment order).
const Fields& contaAgencia() {
  static const Fields f{
      {99, 5, N, row("CODIGO_AGENCIA_FORNECEDOR")},
      {104, 1, N, row("DIGITO_AGENCIA_FORNECEDOR")},
      {105, 13, N, fixed("0000000000000")},
      {118, 2, A, blanks()},
  };
  return f;
}
// No account (30, and 31 at another bank).
const Fields& semConta() {
  static const Fields f{
      {99, 5, N, fixed("00000")},
      {104, 1, A, blanks()},
      {105, 13, N, fixed("0000000000000")},
      {118, 2, A, blanks()},
  };
  return f;
}

// Positions 120-373.
const Fields& meioDetalhe() {
  static const Fields f{
      {120, 16, A, referencia},
      {136, 3, N, boletoBradesco(kCarteira)},
      {139, 12, N, boletoBradesco(kNossoNumero)},
      {151, 15, A, blanks()},
      {166, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("YYYYMMDD")}},
      {174, 8, N, row("DATA_EMISSAO")},
      {182, 8, N, dataLimiteDesconto, {date("YYYYMMDD")}},
      {190, 1, N, fixed("0")},
      {191, 4, N,
       [](const Ctx& c) -> FieldValue {
         return c.modalidade == QLatin1String("31") ? c.row->text(kFatorVencimento) : QStringLiteral("0000");
       }},
      {195, 10, N, valorDocumento, {cents(10)}},
      {205, 15, N, valorPagamento, {cents(15)}},
      {220, 15, N, valorDesconto, {cents(15)}},
      {235, 15, N, valorAcrescimo, {cents(15)}},
      {250, 2, N, tipoDocumento},
      {252, 10, N, numeroDocumentoCampo, {normalised()}},
      {262, 2, A, blanks()},
      {264, 2, N, [](const Ctx& c) -> FieldValue { return c.modalidade; }},
      {266, 8, N, batch("DATA_PAGAMENTO_ARQUIVO")},
      {274, 3, A, blanks()},
      {277, 2, N, fixed("01")},
      {279, 10, A, blanks()},
      {289, 1, N, porModalidade({"30"}, QStringLiteral("5"), QStringLiteral("0"))},
      {290, 2, N, fixed("00")},
      {292, 4, A, row("HORA_CONSULTA_SALDO")},
      {296, 78, A, blanks()},
  };
  return f;
}

// Positions 374-413, the complementary information: blanks (01, 05, and 30 at Bradesco).
const Fields& complementoBrancos() {
  static const Fields f{{374, 40, A, blanks()}};
  return f;
}
// The payment instruction of a payment order (02).
const Fields& complementoInstrucao() {
  static const Fields f{{374, 40, A, row("INSTRUCAO"), {normalised(), cut(40), upper()}}};
  return f;
}
// The DOC/TED kind, purpose and account type (03, 07, 08).
const Fields& complementoDocTed() {
  static const Fields f{
      {374, 1, A, row("CAMPO_LIVRE"), {first(), normalised(), upper()}},
      {375, 6, N, fixed("000000")},
      {381, 2, N, row("FINALIDADE_DOC")},
      {383, 2, N, [](const Ctx& c) -> FieldValue { return tipoContaDocTed(c.row->text(kTipoContaTitulo)); }},
      {385, 29, A, blanks()},
  };
  return f;
}
// The barcode parts of a boleto (31).
const Fields& complementoBoleto() {
  static const Fields f{
      {374, 25, A, row("CAMPO_LIVRE"), {cut(25), upper()}},
      {399, 1, A, row("DIGITO_CODIGO_BARRA"), {trim(), first()}},
      {400, 1, A, row("CODIGO_INDICE"), {trim(), first()}},
      {401, 13, A, blanks()},
  };
  return f;
}
// The barcode parts of a tracked bill at another bank (30).
const Fields& complementoDda() {
  static const Fields f{
      {374, 25, A, row("CAMPO_LIVRE"), {normalised(), cut(25), upper()}},
      {399, 1, A, row("DIGITO_CODIGO_BARRA"), {trim(), first()}},
      {400, 1, A, row("MOEDA"), {first()}},
      {401, 2, A, row("RECONHECIMENTO_DIVIDA")},
      {403, 4, A, row("CODIGO_MOTIVO_ALEGACAO")},
      {407, 7, A, blanks()},
  };
  return f;
}

// Positions 414-500.
const Fields& fimDetalhe() {
  static const Fields f{
      {414, 2, N, fixed("00")},
      {416, 35, A, row("NUMERO_TITULO"), {normalised(), trim(), cut(35)}},
      {451, 22, A, blanks()},
      {473, 5, N,
       [](const Ctx& c) -> FieldValue {
         return c.row->text(kOrigem) == QLatin1String("L") ? QStringLiteral("00298")
                                                           : QStringLiteral("00000");
       }},
      {478, 1, A, blanks()},
      {479, 1, N,
       [](const Ctx& c) -> FieldValue {
         return in(c.modalidade, {"01", "05"}) ? c.row->text(kTipoConta) : QStringLiteral("0");
       }},
      {480, 7, N, param("CONTA_COMPLEMENTAR")},
      {487, 8, A, blanks()},
      {495, 6, N, contador},
  };
  return f;
}

const Record<Ctx>& trailer() {
  static const Record<Ctx> r{"Trailer",
                             500,
                             {
                                 {1, 1, N, fixed("9")},
                                 {2, 6, N, [](const Ctx& c) -> FieldValue { return c.detalhes + 2; }},
                                 {8, 17, N, [](const Ctx& c) -> FieldValue { return c.total; }, {cents(17)}},
                                 {25, 470, A, blanks()},
                                 {495, 6, N, [](const Ctx& c) -> FieldValue { return c.detalhes + 2; }},
                             }};
  return r;
}

// ---- Which blocks a payment's detail has -----------------------------------------------------------------

enum class Conta { Completa, Agencia, Nenhuma };
enum class Complemento { Brancos, Instrucao, DocTed, Boleto, Dda };

// The modalities the layout knows.
bool modalidadeConhecida(const QString& m) {
  return in(m, {"01", "02", "03", "05", "07", "08", "30", "31"});
}
bool pagaNoBancoFornecedor(const QString& m) {
  return in(m, {"03", "07", "08", "30", "31"});
}
Conta contaDe(const QString& m, bool bradesco) {
  if ((m == QLatin1String("31") && bradesco) || in(m, {"01", "03", "05", "07", "08"})) return Conta::Completa;
  if (m == QLatin1String("02")) return Conta::Agencia;
  return Conta::Nenhuma;
}
Complemento complementoDe(const QString& m, bool bradesco) {
  if (m == QLatin1String("02")) return Complemento::Instrucao;
  if (in(m, {"03", "07", "08"})) return Complemento::DocTed;
  if (m == QLatin1String("31")) return Complemento::Boleto;
  if (m == QLatin1String("30") && !bradesco) return Complemento::Dda;
  return Complemento::Brancos;
}

// The detail record of a modality (at the payee's bank or at Bradesco).
const Record<Ctx>& detalhe(const QString& m, bool bradesco) {
  static std::map<std::tuple<bool, Conta, Complemento>, Record<Ctx>> records;
  const bool bancoFornecedor = pagaNoBancoFornecedor(m);
  const Conta conta = contaDe(m, bradesco);
  const Complemento complemento = complementoDe(m, bradesco);
  const auto key = std::make_tuple(bancoFornecedor, conta, complemento);
  auto found = records.find(key);
  if (found != records.end()) return found->second;

  const Fields& inicio = bancoFornecedor ? inicioDetalheBancoFornecedor() : inicioDetalhe();
  const Fields& blocoConta = conta == Conta::Completa  ? contaCompleta()
                             : conta == Conta::Agencia ? contaAgencia()
                                                       : semConta();
  const Fields* blocoComplemento = &complementoBrancos();
  if (complemento == Complemento::Instrucao) blocoComplemento = &complementoInstrucao();
  if (complemento == Complemento::DocTed) blocoComplemento = &complementoDocTed();
  if (complemento == Complemento::Boleto) blocoComplemento = &complementoBoleto();
  if (complemento == Complemento::Dda) blocoComplemento = &complementoDda();
  Record<Ctx> r = Record<Ctx>::join(QStringLiteral("Detalhe"), 500,
                                    {&inicio, &blocoConta, &meioDetalhe(), blocoComplemento, &fimDetalhe()});
  return records.emplace(key, std::move(r)).first->second;
}

// The charges of a payment row; a boleto without its own value carries none.
Cargas cargasDe(Run& run, const PaymentRow& r, const QString& modalidade) {
  Cargas c = cargasEmad(r, run.dataPagamento(), run.hoje());
  if (modalidade == QLatin1String("31") && r.decimal(kValorDocumento) == text::Decimal()) {
    c.acrescimos = text::Decimal();
    c.descontos = text::Decimal();
  }
  return c;
}

Ctx contexto(Run& run, const PaymentRow& r) {
  Ctx c;
  c.run = &run;
  c.row = &r;
  c.modalidade = r.text(kModalidade).trimmed();
  c.bradesco = r.text(kBancoFornecedor).trimmed().toLongLong() == 237;
  c.cargas = cargasDe(run, r, c.modalidade);
  return c;
}

// The 44-position barcode of a boleto as the detail carries it in parts: bank (096-098), currency
// (400), check digit (399), due-date factor (191-194), value (195-204) and free field (374-398).
QString codigoBarrasBoleto(const Ctx& c) {
  const PaymentRow& r = *c.row;
  return text::RetZero(r.text(kBancoFornecedor).trimmed(), 3) + r.text(kCodigoIndice).trimmed().left(1) +
         r.text(kDigitoCodigoBarra).trimmed().left(1) + text::RetZero(r.text(kFatorVencimento).trimmed(), 4) +
         fieldText(r.decimal(kValorDocumento), {cents(10)}, 10, N) +
         text::RetSpace(text::UpperAZ(r.text(kCampoLivre).left(25)), 25);
}

// ---- The generator ---------------------------------------------------------------------------------------

class Pagfor : public Layout {
 public:
  QString tag() const override { return QStringLiteral("7326"); }
  QString extensao() const override { return QStringLiteral(".REM"); }

  // A batch without rows ends quietly: no file, no message, no update. The total the file must add up to
  // is the batch's, from its first row.
  void iniciar(Run& run) override {
    if (run.fimPagamentos()) throw Abort();
    run.senha.total_pagamento = run.linha().decimal(kValorTotal);
    validarDocumento_ =
        run.tela.dataModule().Valor_Configuracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    primeiraLinha_ = true;
  }

  void verificar(Run& run, const PaymentRow& r) override {
    const Ctx c = contexto(run, r);
    const QString& m = c.modalidade;
    const bool bradesco = c.bradesco;

    run.verificarTituloLiquidado(r);
    if (validarDocumento_) run.verificarDocumentoFornecedor(r);
    // A modality the layout does not know would go out without its bank and account.
    if (m.isEmpty() || !modalidadeConhecida(m)) run.registrar(mensagem::modalidadeInvalida(), r);
    if (in(m, {"03", "07", "08", "31"}) && r.blank(kBancoFornecedor))
      run.registrar(mensagem::bancoFornecedor(), r);
    const bool contaIncompleta = r.blank(kAgenciaFornecedor) || r.blank(kDigitoAgenciaFornecedor) ||
                                 r.blank(kContaCorrente) || r.blank(kDigitoContaCorrente);
    if (m == QLatin1String("31") && bradesco && contaIncompleta) run.registrar(mensagem::agenciaConta(), r);
    if (m == QLatin1String("02") && (r.blank(kAgenciaFornecedor) || r.blank(kDigitoAgenciaFornecedor)))
      run.registrar(mensagem::agencia(), r);
    if (in(m, {"01", "05"}) && contaIncompleta) run.registrar(mensagem::agenciaConta(), r);
    if (in(m, {"03", "07", "08"}) &&
        (r.blank(kAgenciaFornecedor) || r.blank(kContaCorrente) || r.blank(kDigitoContaCorrente)))
      run.registrar(mensagem::agenciaContaSemDigito(), r);
    if (m == QLatin1String("31") && bradesco && r.blank(kCarteira)) run.registrar(mensagem::carteira(), r);
    if (m == QLatin1String("31") && bradesco && r.blank(kNossoNumero))
      run.registrar(mensagem::nossoNumero(), r);
    if (levaNumeroDocumento(c) && numeroDocumento(r.text(kNumeroTitulo)).isEmpty())
      run.registrar(mensagem::numeroTitulo(), r);
    if (m == QLatin1String("31")) {
      const QString chave = (r.text(kBancoFornecedor).trimmed() == QLatin1String("237") ? r.text(kNossoNumero)
                                                                                        : r.text(kCampoLivre))
                                .trimmed();
      const bool partes = chave.size() >= 5 && !r.blank(kDigitoCodigoBarra) && !r.blank(kCodigoIndice);
      if (!partes) run.registrar(mensagem::codigoBarras(), r);
      if (r.blank(kFatorVencimento)) run.registrar(mensagem::fatorVencimento(), r);
      // Once its parts are there, the barcode they make must carry its own check digit (a Bradesco boleto
      // without its free field is composed by the bank from its wallet and number).
      if (partes && !r.blank(kFatorVencimento) && !r.blank(kCampoLivre) && !r.blank(kBancoFornecedor))
        verificacao::codigoBarras(run, r, codigoBarrasBoleto(c));
    }
    // DOCs ended on 29/02/2024: the bank would refuse the payment days after the file went out.
    verificacao::docExtinto(run, r, m == QLatin1String("03"));
    // A tracked bill is found again in the return by its tracking code only.
    if (m == QLatin1String("30") && r.blank(kRastreamento)) run.registrar(mensagem::codigoRastreamento(), r);
    if (modalidadeConhecida(m)) {
      const Record<Ctx>& registro = detalhe(m, bradesco);
      const std::vector<text::Decimal> valores = registro.amounts(c);
      verificacao::valoresNegativos(run, r, valores);
      // Padding never cuts: a value longer than its field would shift the rest of the record (a negative
      // amount, logged already, is not counted twice).
      if (!verificacao::algumValorNegativo(valores))
        verificacao::camposExcedidos(run, r, registro.name(), registro.overflows(c));
    }
    if (primeiraLinha_) {
      primeiraLinha_ = false;
      verificacao::camposExcedidos(run, r, header().name(), header().overflows(c));
    }
  }

  void escrever(Run& run) override {
    RemessaState& estado = run.estado();
    TF_Enviar_Pagamento_Banco_Senha& senha = run.senha;
    Ctx h;
    h.run = &run;
    run.gravar(header().build(h));
    ++senha.header_trailler;
    ++senha.qtde_linhas;
    qint64 contadorRegistros = 1;
    qint64 detalhes = 0;
    text::Decimal total;
    run.voltarAoPrimeiroPagamento();
    for (; !run.fimPagamentos(); run.proximoPagamento()) {
      Ctx c = contexto(run, run.linha());
      ++contadorRegistros;
      c.contador = contadorRegistros;
      run.gravar(detalhe(c.modalidade, c.bradesco).build(c));
      ++detalhes;
      ++estado.detalhes;
      ++senha.qtde_linhas;
      total += c.cargas.valorPagamento;
    }
    senha.valor_pagar = total;
    Ctx t;
    t.run = &run;
    t.detalhes = detalhes;
    t.total = total;
    run.gravar(trailer().build(t));
    ++senha.header_trailler;
    ++senha.qtde_linhas;
  }

 private:
  bool validarDocumento_ = false;
  bool primeiraLinha_ = true;
};

}  // namespace

QString tipoContaDocTed(const QString& tipoConta) {
  const QString t = tipoConta.trimmed().toUpper();
  if (t == QLatin1String("CC")) return QStringLiteral("01");
  if (t == QLatin1String("PP")) return QStringLiteral("02");
  return text::RetZero(t, 2);
}

QString numeroDocumento(const QString& numeroTitulo) {
  QString n = numeroTitulo.left(10);
  const int hifen = n.indexOf(QLatin1Char('-'));
  if (hifen >= 0) n.remove(hifen, 1);
  const int barra = n.indexOf(QLatin1Char('/'));
  if (barra >= 0) n.remove(barra, 1);
  n = n.trimmed();
  bool ok = false;
  n.toLongLong(&ok);
  return ok ? n : QString();
}

std::vector<RecordShape> recordShapes() {
  std::vector<RecordShape> shapes{header().shape(), trailer().shape()};
  for (const char* m : {"01", "02", "03", "05", "07", "08", "30", "31"})
    for (const bool bradesco : {false, true}) {
      RecordShape s = detalhe(QString::fromLatin1(m), bradesco).shape();
      s.name += QStringLiteral(" (modalidade %1%2)").arg(QLatin1String(m), bradesco ? " no 237" : "");
      shapes.push_back(std::move(s));
    }
  return shapes;
}

}  // namespace banking::remessa::pagfor

using namespace banking::remessa;

void ex_gera_pagamento_eletronico_bradesco(TF_Enviar_Pagamento_Banco** tela,
                                           TF_Enviar_Pagamento_Banco_Senha* senha) {
  pagfor::Pagfor layout;
  executarGerador(layout, tela, senha);
}
