// The FEBRABAN CNAB240 payment file: a file header, one lote per pair of service type and payment
// modality (lote header, the payments' segments, lote trailer) and a file trailer, every record 240
// characters long. Statements carry the tag 7863; the file's extension is ".REM".
#include "remessa/generators/cnab240.h"

#include "frame/exports.h"
#include "frame/remessa_exports.h"
#include "platform/text/barcode.h"
#include "platform/text/normalise.h"
#include "platform/text/padding.h"
#include "remessa/boleto.h"
#include "remessa/charges.h"
#include "remessa/checks.h"
#include "remessa/lotes.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/pipeline.h"
#include "remessa/remessa_state.h"

namespace banking::remessa::cnab240 {

namespace {

// ---- What the records read -----------------------------------------------------------------------------

struct Ctx {
  Run* run = nullptr;
  const Lote* lote = nullptr;
  const PaymentRow* row = nullptr;
  Cargas cargas;
  qint64 sequencia = 0;      // record sequence number of the lote (009-013)
  qint64 registrosLote = 1;  // lote record count (header, details, trailer)
  text::Decimal somaLote;    // sum of the lote's payment values
  QString versao;            // the lote's layout version
  qint64 quantidadeLotes = 0;
};

const Column kTipo("TIPO");
const Column kSequencialItem("SEQUENCIAL_ITEM_PAGAMENTO");
const Column kModalidade("MODALIDADE_PAGAMENTO");
const Column kFinalidade("FINALIDADE_DOC");
const Column kBancoFornecedor("CODIGO_BANCO_FORNECEDOR");
const Column kAgenciaFornecedor("CODIGO_AGENCIA_FORNECEDOR");
const Column kDigitoAgenciaFornecedor("DIGITO_AGENCIA_FORNECEDOR");
const Column kContaCorrente("CONTA_CORRENTE");
const Column kDigitoContaCorrente("DIGITO_CONTA_CORRENTE");
const Column kCarteira("CARTEIRA");
const Column kCampoLivre("CAMPO_LIVRE");
const Column kNossoNumero("NOSSO_NUMERO");
const Column kDigitoCodigoBarra("DIGITO_CODIGO_BARRA");
const Column kCodigoIndice("CODIGO_INDICE");
const Column kFatorVencimento("FATOR_VENCIMENTO");
const Column kTipoDocumento("TIPO_DOCUMENTO");
const Column kNumeroTitulo("NUMERO_TITULO");
const Column kPagamentoFgts("PAGAMENTO_FGTS");
const Column kValorDocumento("VALOR_DOCUMENTO");
const Column kVencimentoOriginal("DATA_VENCIMENTO_ORIGINAL");
const Column kTipoContaTitulo("TIPO_CONTA_TITULO_PAGAR");
const Column kValorMora("VALOR_MORA");
const Column kOutrasEntidades("VALOR_OUTRAS_ENTIDADES");
const Column kReceitaBruta("VALOR_RECEITA_BRUTA_ACUMULADA");
const Column kCodigoBarraBoleto("CODIGO_BARRA_BOLETO");
const Column kCompensacao("CODIGO_COMPENSACAO");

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
auto rowAmount(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue { return c.row->decimal(column); };
}
// "1" when the person type is "F" (a person), "2" otherwise.
auto pessoa(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue {
    return c.row->text(column) == QLatin1String("F") ? QStringLiteral("1") : QStringLiteral("2");
  };
}

FieldValue numeroLote(const Ctx& c) {
  return c.lote->numero;
}
FieldValue sequencia(const Ctx& c) {
  return c.sequencia;
}
FieldValue valorPagamento(const Ctx& c) {
  return c.cargas.valorPagamento;
}
FieldValue dataPagamento(const Ctx& c) {
  return c.run->dataPagamento();
}
// TIPO followed by SEQUENCIAL_ITEM_PAGAMENTO: what the return reader finds the payment by.
FieldValue referencia(const Ctx& c) {
  return (c.row->text(kTipo) + c.row->text(kSequencialItem)).trimmed();
}
// TIPO_INSCRICAO_EMPRESA read as a number: 2 for a company, 1 otherwise.
FieldValue tipoInscricao(const Ctx& c) {
  return QString::number(c.run->parametroTexto(QStringLiteral("TIPO_INSCRICAO_EMPRESA")).trimmed().toInt());
}

// ---- Records ---------------------------------------------------------------------------------------------

using F = Field<Ctx>;
using Fields = std::vector<F>;

const Record<Ctx>& headerArquivo() {
  static const Record<Ctx> r{
      "Header de arquivo",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, fixed("0000")},
          {8, 1, N, fixed("0")},
          {9, 9, A, blanks()},
          {18, 1, N, tipoInscricao},
          {19, 14, N, param("CNPJ_EMPRESA"), {document(), cut(14)}},
          {33, 20, A, param("CODIGO_CONVENIO_PAGAMENTO")},
          {53, 5, N, param("CODIGO_AGENCIA"), {cut(5)}},
          {58, 1, A, param("DIGITO_AGENCIA"), {cut(1)}},
          {59, 12, N, param("NUMERO_CONTA"), {cut(12)}},
          {71, 1, A, param("DIGITO_CONTA"), {first(), upper()}},
          {72, 1, A, param("DIGITO_CONTA"), {second(), upper()}},
          {73, 30, A, param("RAZAO_SOCIAL_EMPRESA"), {cut(30), upper(), normalised()}},
          {103, 30, A, param("BANCO"), {cut(30), upper(), normalised()}},
          {133, 10, A, blanks()},
          {143, 1, N, fixed("1")},
          {144, 8, N, [](const Ctx& c) -> FieldValue { return c.run->agora().date(); }, {date("DDMMYYYY")}},
          {152, 6, N,
           [](const Ctx& c) -> FieldValue {
             return c.run->agora().time().toString(QStringLiteral("HHmmss"));
           }},
          {158, 6, N, batch("NUMERO_PAGAMENTO")},
          {164, 3, N, param("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")},
          {167, 5, N, param("DENSIDADE_GRAVACAO_PAGFOR")},
          {172, 20, A,
           [](const Ctx& c) -> FieldValue {
             return c.run->pagamento(QStringLiteral("REMESSA_PIX")).toInt() == 1 ? QStringLiteral("PIX")
                                                                                 : QString();
           }},
          {192, 20, A, blanks()},
          {212, 29, A, blanks()},
      }};
  return r;
}

const Record<Ctx>& headerLote() {
  static const Record<Ctx> r{
      "Header de lote",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("1")},
          {9, 1, A, fixed("C")},
          {10, 2, N, [](const Ctx& c) -> FieldValue { return c.lote->finalidade; }},
          {12, 2, N, [](const Ctx& c) -> FieldValue { return c.lote->modalidade; }},
          {14, 3, N, [](const Ctx& c) -> FieldValue { return c.versao; }},
          {17, 1, A, blanks()},
          {18, 1, N, tipoInscricao},
          {19, 14, N, param("CNPJ_EMPRESA"), {document(), cut(14)}},
          {33, 20, A,
           [](const Ctx& c) -> FieldValue {
             return text::RetZero(c.run->parametroTexto(QStringLiteral("CODIGO_CONVENIO_PAGAMENTO")).left(9),
                                  9);
           }},
          {53, 5, N, param("CODIGO_AGENCIA"), {cut(5)}},
          {58, 1, A, param("DIGITO_AGENCIA"), {cut(1)}},
          {59, 12, N, param("NUMERO_CONTA"), {cut(12)}},
          {71, 1, A, param("DIGITO_CONTA"), {first(), upper()}},
          {72, 1, A, param("DIGITO_CONTA"), {second(), upper()}},
          {73, 30, A, param("RAZAO_SOCIAL_EMPRESA"), {cut(30), upper(), normalised()}},
          {103, 40, A, blanks()},
          {143, 30, A, param("ENDERECO"), {cut(30), upper(), normalised()}},
          {173, 5, A, blanks()},
          {178, 15, A, blanks()},
          {193, 20, A, param("CIDADE"), {cut(20), upper(), normalised()}},
          {213, 5, N, param("CEP")},
          {218, 3, N, param("COMPLEMENTO_CEP")},
          {221, 2, A, param("UF"), {cut(2), upper(), normalised()}},
          {223, 2, N,
           [](const Ctx& c) -> FieldValue {
             static const QStringList credito{"01", "02", "03", "05", "41", "43", "44", "45", "47"};
             return credito.contains(c.lote->modalidade) ? QStringLiteral("01") : QStringLiteral("  ");
           }},
          {225, 16, A, blanks()},
      }};
  return r;
}

const Record<Ctx>& segmentoA() {
  static const Record<Ctx> r{
      "Segmento A",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("3")},
          {9, 5, N, sequencia},
          {14, 1, A, fixed("A")},
          {15, 1, N, fixed("0")},
          {16, 2, N, fixed("00")},
          {18, 3, N, row("CODIGO_COMPENSACAO")},
          {21, 3, N, row("CODIGO_BANCO_FORNECEDOR")},
          {24, 5, N, row("CODIGO_AGENCIA_FORNECEDOR")},
          {29, 1, A, row("DIGITO_AGENCIA_FORNECEDOR"), {cut(1)}},
          {30, 12, N, row("CONTA_CORRENTE")},
          {42, 1, A, row("DIGITO_CONTA_CORRENTE"), {trim(), first()}},
          {43, 1, A, row("DIGITO_CONTA_CORRENTE"), {trim(), second()}},
          {44, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30), upper(), normalised()}},
          {74, 20, A, referencia},
          {94, 8, N, dataPagamento, {date("DDMMYYYY")}},
          {102, 3, A, fixed("BRL")},
          {105, 15, N, zeros()},
          {120, 15, N, valorPagamento, {cents(15)}},
          {135, 20, A, blanks()},
          {155, 8, N, fixed("00000000")},
          {163, 15, N, zeros()},
          {178, 40, A, blanks()},
          {218, 2, N, row("COMP_TIPO_SERVICO")},
          {220, 5, N, row("FINALIDADE_DOC")},
          {225, 2, A,
           [](const Ctx& c) -> FieldValue {
             if (c.lote->modalidade != QLatin1String("41") && c.lote->modalidade != QLatin1String("43"))
               return QString();
             const QString tipo = c.row->text(kTipoContaTitulo);
             return tipo == QLatin1String("02") || tipo == QLatin1String("12") ? QStringLiteral("PP")
                                                                               : QStringLiteral("CC");
           }},
          {227, 3, A, blanks()},
          {230, 1, N, fixed("0")},
          {231, 10, A, blanks()},
      }};
  return r;
}

const Record<Ctx>& segmentoB() {
  static const Record<Ctx> r{
      "Segmento B",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("3")},
          {9, 5, N, sequencia},
          {14, 1, A, fixed("B")},
          {15, 3, A, blanks()},
          {18, 1, N, pessoa("TIPO_PESSOA_FAVORECIDO")},
          {19, 14, N, row("CNPJ_FAVORECIDO"), {document(), cut(14)}},
          {33, 30, A, row("ENDERECO_FORNECEDOR"), {normalised(), cut(30), upper()}},
          {63, 5, A, blanks()},
          {68, 15, A, blanks()},
          {83, 15, A, row("BAIRRO_FORNECEDOR"), {normalised(), cut(15), upper()}},
          {98, 20, A, row("CIDADE_FORNECEDOR"), {normalised(), cut(20), upper()}},
          {118, 5, N, row("CEP_FORNECEDOR"), {zeros8(), chars(1, 5)}},
          {123, 3, A, row("CEP_FORNECEDOR"), {zeros8(), chars(6, 8)}},
          {126, 2, A, row("UF_FORNECEDOR"), {upper()}},
          {128, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
          {136, 15, N, valorPagamento, {cents(15)}},
          {151, 15, N, rowAmount("ABATIMENTO"), {cents(15)}},
          {166, 15, N, [](const Ctx& c) -> FieldValue { return c.cargas.descontos; }, {cents(15)}},
          {181, 15, N, rowAmount("VALOR_MORA"), {cents(15)}},
          {196, 15, N, zeros()},
          {211, 15, A, blanks()},
          {226, 1, N, fixed("0")},
          {227, 6, N, fixed("000000")},
          {233, 8, A, blanks()},
      }};
  return r;
}

// The boleto's barcode as Segment J writes it (018-061): composed, normalised, upper.
QString codigoBarrasSegmentoJ(const Ctx& c) {
  const PaymentRow& row = *c.row;
  return text::UpperAZ(text::RemoveAcentos(
      codigoBarras({row.text(kBancoFornecedor), row.text(kDigitoCodigoBarra), row.text(kFatorVencimento),
                    row.decimal(kValorDocumento).cents(), c.cargas.valorPagamento.cents(),
                    row.date(kVencimentoOriginal), row.text(kCampoLivre)})));
}

// The bill's barcode as Segment O writes it (018-061): cut to 44, normalised, upper.
QString codigoBarrasSegmentoO(const Ctx& c) {
  return text::UpperAZ(text::RemoveAcentos(c.row->text(kCodigoBarraBoleto).left(44)));
}

const Record<Ctx>& segmentoJ() {
  static const Record<Ctx> r{
      "Segmento J",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("3")},
          {9, 5, N, sequencia},
          {14, 1, A, fixed("J")},
          {15, 1, N, fixed("0")},
          {16, 2, N, fixed("00")},
          {18, 44, N, codigoBarrasSegmentoJ},
          {62, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30), upper(), normalised()}},
          {92, 8, N, rowDate("DATA_VENCIMENTO_ORIGINAL"), {date("DDMMYYYY")}},
          {100, 15, N, [](const Ctx& c) -> FieldValue { return c.cargas.valorDocumento; }, {cents(15)}},
          {115, 15, N, [](const Ctx& c) -> FieldValue { return c.cargas.descontos; }, {cents(15)}},
          {130, 15, N, [](const Ctx& c) -> FieldValue { return c.cargas.acrescimos; }, {cents(15)}},
          {145, 8, N, dataPagamento, {date("DDMMYYYY")}},
          {153, 15, N, valorPagamento, {cents(15)}},
          {168, 15, N, zeros()},
          {183, 20, A, referencia},
          {203, 20, A, blanks()},
          {223, 2, N, row("CODIGO_INDICE")},
          {225, 6, A, blanks()},
          {231, 10, A, blanks()},
      }};
  return r;
}

const Record<Ctx>& segmentoJ52() {
  static const Record<Ctx> r{
      "Segmento J-52",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("3")},
          {9, 5, N, sequencia},
          {14, 1, A, fixed("J")},
          {15, 1, A, blanks()},
          {16, 2, N, fixed("00")},
          {18, 2, N, fixed("52")},
          {20, 1, N, pessoa("TIPO_PESSOA_PAGADOR")},
          {21, 15, N, row("CNPJ_CPF_PAGADOR"), {document(), cut(15)}},
          {36, 40, A, row("RAZAO_SOCIAL_PAGADOR"), {normalised(), cut(40), upper()}},
          {76, 1, N, pessoa("TIPO_PESSOA_FAVORECIDO")},
          {77, 15, N, row("CNPJ_FAVORECIDO"), {document(), cut(15)}},
          {92, 40, A, row("RAZAO_SOCIAL_FAVORECIDO"), {normalised(), cut(40), upper()}},
          {132, 1, N, pessoa("TIPO_PESSOA_SACADOR")},
          {133, 15, N, row("CNPJ_CPF_SACADOR"), {document(), cut(15)}},
          {148, 40, A, row("RAZAO_SOCIAL_SACADOR"), {normalised(), cut(40), upper()}},
          {188, 53, A, blanks()},
      }};
  return r;
}

// Segment N: its common part (001-110, 231-240) and the tribute block of each modality (111-230).
const Fields& inicioSegmentoN() {
  static const Fields f{
      {1, 3, N, param("CODIGO_BANCO")},
      {4, 4, N, numeroLote},
      {8, 1, N, fixed("3")},
      {9, 5, N, sequencia},
      {14, 1, A, fixed("N")},
      {15, 1, N, fixed("0")},
      {16, 2, N, fixed("00")},
      {18, 20, A, referencia},
      {38, 20, A, blanks()},
      {58, 30, A, row("NOME_CONTRIBUINTE"), {cut(30), upper(), normalised()}},
      {88, 8, N, dataPagamento, {date("DDMMYYYY")}},
      {96, 15, N, valorPagamento, {cents(15)}},
  };
  return f;
}

const Fields& fimSegmentoN() {
  static const Fields f{{231, 10, A, blanks()}};
  return f;
}

// Interest and charges of a tribute: VALOR_MORA + VALOR_OUTRAS_ENTIDADES.
FieldValue moraOutrasEntidades(const Ctx& c) {
  return c.row->decimal(kValorMora) + c.row->decimal(kOutrasEntidades);
}

// The contributor part every tribute block starts with, and the tribute identifier.
Fields contribuinte(const char* tributo) {
  return {
      {111, 6, A, row("CODIGO_RECEITA_TRIBUTO"), {cut(6)}},
      {117, 2, N, row("TIPO_CONTRIBUINTE"), {cut(2)}},
      {119, 14, N, row("ID_CONTRIBUINTE"), {document(), cut(14)}},
      {133, 2, A, fixed(QString::fromLatin1(tributo))},
  };
}

Fields operator+(Fields a, const Fields& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Fields& blocoDarf() {
  static const Fields f =
      contribuinte("16") + Fields{
                               {135, 8, N, row("EXERCICIO"), {cut(8)}},
                               {143, 17, A, row("NUMERO_REFERENCIA_TRIBUTO"), {cut(17)}},
                               {160, 15, N, valorPagamento, {cents(15)}},
                               {175, 15, N, rowAmount("MULTA"), {cents(15)}},
                               {190, 15, N, moraOutrasEntidades, {cents(15)}},
                               {205, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                               {213, 18, A, blanks()},
                           };
  return f;
}

const Fields& blocoGps() {
  static const Fields f =
      contribuinte("17") + Fields{
                               {135, 6, N, row("EXERCICIO"), {cut(6)}},
                               {141, 15, N, valorPagamento, {cents(15)}},
                               {156, 15, N, rowAmount("VALOR_OUTRAS_ENTIDADES"), {cents(15)}},
                               {171, 15, N, zeros()},
                               {186, 45, A, blanks()},
                           };
  return f;
}

// The share of the payment in the gross revenue, in hundredths of a percent (payment / revenue x 10000).
FieldValue percentualSimples(const Ctx& c) {
  const text::Decimal receita = c.row->decimal(kReceitaBruta);
  return (c.cargas.valorPagamento * text::Decimal::fromInt(10000) / receita).roundedInteger();
}

const Fields& blocoDarfSimples() {
  static const Fields f =
      contribuinte("18") + Fields{
                               {135, 8, N, row("EXERCICIO"), {cut(8)}},
                               {143, 15, N, rowAmount("VALOR_RECEITA_BRUTA_ACUMULADA"), {cents(15)}},
                               {158, 7, N, percentualSimples},
                               {165, 15, N, valorPagamento, {cents(15)}},
                               {180, 15, N, rowAmount("MULTA"), {cents(15)}},
                               {195, 15, N, moraOutrasEntidades, {cents(15)}},
                               {210, 21, A, blanks()},
                           };
  return f;
}

const Record<Ctx>& segmentoNDarf() {
  static const Record<Ctx> r =
      Record<Ctx>::join("Segmento N (DARF)", 240, {&inicioSegmentoN(), &blocoDarf(), &fimSegmentoN()});
  return r;
}

const Record<Ctx>& segmentoNGps() {
  static const Record<Ctx> r =
      Record<Ctx>::join("Segmento N (GPS)", 240, {&inicioSegmentoN(), &blocoGps(), &fimSegmentoN()});
  return r;
}

const Record<Ctx>& segmentoNDarfSimples() {
  static const Record<Ctx> r = Record<Ctx>::join("Segmento N (DARF Simples)", 240,
                                                 {&inicioSegmentoN(), &blocoDarfSimples(), &fimSegmentoN()});
  return r;
}

const Record<Ctx>& segmentoO() {
  static const Record<Ctx> r{
      "Segmento O",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("3")},
          {9, 5, N, sequencia},
          {14, 1, A, fixed("O")},
          {15, 1, N, fixed("0")},
          {16, 2, N, fixed("00")},
          {18, 44, A, codigoBarrasSegmentoO},
          {62, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30), upper(), normalised()}},
          {92, 8, N, rowDate("DATA_VENCIMENTO_BOLETO"), {date("DDMMYYYY")}},
          {100, 8, N, rowDate("DATA_PAGAMENTO_BOLETO"), {date("DDMMYYYY")}},
          {108, 15, N, valorPagamento, {cents(15)}},
          {123, 20, A, referencia},
          {143, 20, A, row("NOSSO_NUMERO"), {cut(20)}},
          {163, 68, A, blanks()},
          {231, 10, A, blanks()},
      }};
  return r;
}

const Record<Ctx>& segmentoW() {
  static const Record<Ctx> r{"Segmento W",
                             240,
                             {
                                 {1, 3, N, batch("CODIGO_BANCO"), {chars(1, 3)}},
                                 {4, 4, N, numeroLote},
                                 {8, 1, N, fixed("3")},
                                 {9, 5, N, sequencia},
                                 {14, 1, A, fixed("W")},
                                 {15, 1, N, fixed("1")},
                                 {16, 1, N, fixed("1")},
                                 {17, 80, A, blanks()},
                                 {97, 80, A, blanks()},
                                 {177, 2, N, fixed("01")},
                                 {179, 9, N, row("NUMERO_LACRE_CONECT_SOCIAL"), {cut(9)}},
                                 {188, 2, N, row("DIGITO_LACRE_CONECT_SOCIAL"), {cut(2)}},
                                 {190, 39, A, blanks()},
                                 {229, 2, A, blanks()},
                                 {231, 10, A, blanks()},
                             }};
  return r;
}

const Record<Ctx>& trailerLote() {
  static const Record<Ctx> r{
      "Trailer de lote",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, numeroLote},
          {8, 1, N, fixed("5")},
          {9, 9, A, blanks()},
          {18, 6, N, [](const Ctx& c) -> FieldValue { return c.registrosLote; }},
          {24, 18, N, [](const Ctx& c) -> FieldValue { return c.somaLote; }, {cents(18)}},
          {42, 18, N, zeros()},
          {60, 6, N, fixed("000000")},
          {66, 165, A, blanks()},
          {231, 10, A, blanks()},
      }};
  return r;
}

const Record<Ctx>& trailerArquivo() {
  static const Record<Ctx> r{
      "Trailer de arquivo",
      240,
      {
          {1, 3, N, param("CODIGO_BANCO")},
          {4, 4, N, fixed("9999")},
          {8, 1, N, fixed("9")},
          {9, 9, A, blanks()},
          {18, 6, N, [](const Ctx& c) -> FieldValue { return c.quantidadeLotes; }},
          {24, 6, N, [](const Ctx& c) -> FieldValue { return c.run->senha.qtde_linhas; }},
          {30, 6, N, fixed("000000")},
          {36, 205, A, blanks()},
      }};
  return r;
}

// ---- Which records a payment writes ----------------------------------------------------------------------

struct Segmentos {
  const Record<Ctx>* primeiro = nullptr;
  const Record<Ctx>* segundo = nullptr;
};

bool in(const QString& value, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (value == QLatin1String(item)) return true;
  return false;
}

// The records of a payment of a modality (and, for "11", whether it is an FGTS payment).
Segmentos segmentos(const QString& modalidade, bool fgts) {
  if (in(modalidade, {"01", "03", "05", "41", "43"})) return {&segmentoA(), &segmentoB()};
  if (in(modalidade, {"30", "31"})) return {&segmentoJ(), &segmentoJ52()};
  if (modalidade == QLatin1String("11")) return {&segmentoO(), fgts ? &segmentoW() : nullptr};
  if (modalidade == QLatin1String("16")) return {&segmentoNDarf()};
  if (modalidade == QLatin1String("17")) return {&segmentoNGps()};
  if (modalidade == QLatin1String("18")) return {&segmentoNDarfSimples()};
  return {};
}

bool temRegistro(const QString& modalidade) {
  return segmentos(modalidade, false).primeiro != nullptr;
}

// A payment goes to the bank as a DOC when its modality is the DOC's ("03"), or when its Segment A names
// the DOC's clearing house (018-020: 700) whatever its modality.
bool enviadoComoDoc(const QString& modalidade, const PaymentRow& row) {
  if (modalidade == QLatin1String("03")) return true;
  return segmentos(modalidade, false).primeiro == &segmentoA() &&
         verificacao::camaraDoc(row.text(kCompensacao));
}

// The amounts that the records of a payment write (its segments; the lote trailer adds up the payment
// values, which the segments write as well).
std::vector<text::Decimal> valoresEscritos(const Ctx& c, const QString& modalidade, bool fgts) {
  std::vector<text::Decimal> valores;
  const Segmentos s = segmentos(modalidade, fgts);
  for (const Record<Ctx>* registro : {s.primeiro, s.segundo}) {
    if (!registro) continue;
    const std::vector<text::Decimal> escritos = registro->amounts(c);
    valores.insert(valores.end(), escritos.begin(), escritos.end());
  }
  return valores;
}

// ---- The generator ---------------------------------------------------------------------------------------

class Cnab240 : public Layout {
 public:
  QString tag() const override { return QStringLiteral("7863"); }
  QString extensao() const override { return QStringLiteral(".REM"); }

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
      const QString chave = (bradesco ? r.text(kNossoNumero) : r.text(kCampoLivre)).trimmed();
      if (chave.size() <= 4 || r.blank(kDigitoCodigoBarra) || r.blank(kCodigoIndice)) {
        run.registrar(mensagem::codigoBarras(), r);
        partesCodigoBarras = false;
      }
      if (r.blank(kFatorVencimento)) {
        run.registrar(mensagem::fatorVencimento(), r);
        partesCodigoBarras = false;
      }
    }
    Ctx c;
    c.run = &run;
    c.row = &r;
    c.cargas = cargasAditivas(r, run.dataPagamento(), run.hoje());
    if (in(modalidade, {"30", "31"}) && partesCodigoBarras)
      verificacao::codigoBarras(run, r, text::RetZero(codigoBarrasSegmentoJ(c), 44));
    if (modalidade == QLatin1String("11")) verificacao::codigoBarras(run, r, codigoBarrasSegmentoO(c));
    if (titulo && modalidade == QLatin1String("01") && in(r.text(kTipoDocumento), {"01", "03"}) &&
        !numeroTituloValido(r.text(kNumeroTitulo)))
      run.registrar(mensagem::numeroTitulo(), r);
    if (run.parametroTexto(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")).isEmpty() ||
        run.parametroTexto(QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR")).isEmpty())
      run.registrar(mensagem::versaoDensidade(run.parametroTexto(QStringLiteral("CODIGO_BANCO"))), r);
    // The DARF Simples percentage needs a gross revenue to divide by.
    if (modalidade == QLatin1String("18") && r.decimal(kReceitaBruta) <= text::Decimal())
      run.registrar(mensagem::receitaBrutaZerada(), r);
    verificacao::valoresNegativos(run, r, valoresEscritos(c, modalidade, fgtsUltimaLinha_));
  }

  void escrever(Run& run) override {
    RemessaState& estado = run.estado();
    TF_Enviar_Pagamento_Banco_Senha& senha = run.senha;
    const QList<Lote> lotes = abrirLotes(run);
    Ctx c;
    c.run = &run;
    c.quantidadeLotes = lotes.isEmpty() ? 0 : lotes.first().quantidade;
    const QString bancoConta = run.parametroTexto(QStringLiteral("CODIGO_BANCO"));
    const QString versaoBanco = run.parametroTexto(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"));
    bool primeiro = true;
    for (const Lote& lote : lotes) {
      c.lote = &lote;
      if (primeiro) {
        run.gravar(headerArquivo().build(c));
        ++senha.header_trailler;
        ++senha.qtde_linhas;
        primeiro = false;
      }
      c.versao = versaoLote(lote.modalidade, fgtsUltimaLinha_, bancoConta, versaoBanco);
      run.gravar(headerLote().build(c));
      ++c.registrosLote;
      ++senha.header_trailler;
      ++senha.qtde_linhas;

      abrirPagamentosDoLote(run, lote);
      if (!run.fimPagamentos()) {
        c.sequencia = 0;
        for (; !run.fimPagamentos(); run.proximoPagamento()) {
          const PaymentRow& r = run.linha();
          c.row = &r;
          ++c.sequencia;
          c.cargas = cargasAditivas(r, run.dataPagamento(), run.hoje());
          fgtsUltimaLinha_ = r.integer(kPagamentoFgts) == 1;
          const Segmentos s = segmentos(lote.modalidade, fgtsUltimaLinha_);
          if (s.primeiro) run.gravar(s.primeiro->build(c));
          if (s.segundo) {
            ++c.sequencia;
            ++estado.detalhes;
            ++c.registrosLote;
            ++senha.qtde_linhas;
            run.gravar(s.segundo->build(c));
          }
          ++estado.detalhes;
          ++c.registrosLote;
          ++senha.qtde_linhas;
          c.somaLote += c.cargas.valorPagamento;
        }
      }
      c.row = nullptr;
      run.gravar(trailerLote().build(c));
      ++senha.qtde_linhas;
      ++senha.header_trailler;
      c.registrosLote = 1;
      c.somaLote = text::Decimal();
    }
    ++senha.qtde_linhas;
    ++senha.header_trailler;
    run.gravar(trailerArquivo().build(c));
  }

 private:
  // The first 10 characters of the title number, without their first "-" and then their first "/", must be
  // a whole number.
  static bool numeroTituloValido(const QString& numero) {
    QString n = numero.left(10);
    const int hifen = n.indexOf(QLatin1Char('-'));
    if (hifen >= 0) n.remove(hifen, 1);
    const int barra = n.indexOf(QLatin1Char('/'));
    if (barra >= 0) n.remove(barra, 1);
    bool ok = false;
    n.trimmed().toLongLong(&ok);
    return ok;
  }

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
