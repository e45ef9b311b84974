// The records of Itaú's 240-position payment file, field by field as the bank's record tables give them, and
// which records a payment of each form writes: the layout the CNAB240 lote machinery runs.
#include "remessa/generators/itau_records.h"

#include "platform/text/normalise.h"
#include "platform/text/padding.h"
#include "remessa/generators/itau.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"

namespace banking::remessa::itau {

using namespace cnab240;

namespace {

// Names of the payment-row columns that the field sources below read. Each one is looked up by
// name on the row.
const Column kLinhaDigitavel("LINHA_DIGITAVEL_BOLETO");
const Column kBancoFornecedor("CODIGO_BANCO_FORNECEDOR");
const Column kAgenciaFornecedor("CODIGO_AGENCIA_FORNECEDOR");
const Column kContaCorrente("CONTA_CORRENTE");
const Column kDigitoContaCorrente("DIGITO_CONTA_CORRENTE");
const Column kDigitoCodigoBarra("DIGITO_CODIGO_BARRA");
const Column kFatorVencimento("FATOR_VENCIMENTO");
const Column kValorDocumento("VALOR_DOCUMENTO");
const Column kCampoLivre("CAMPO_LIVRE");
const Column kCodigoIspb("CODIGO_ISPB");
const Column kMulta("MULTA");
const Column kValorMora("VALOR_MORA");
const Column kReceitaBruta("VALOR_RECEITA_BRUTA_ACUMULADA");
const Column kTipoContribuinte("TIPO_CONTRIBUINTE");

// Itaú's bank code. bancoItau compares the payee's bank with it, and the layout writes it as the
// bank code of every record.
const char* const kItau = "341";

// ---- Field sources of this layout -------------------------------------------------------------------------

FieldValue dataGeracao(const Ctx& c) {
  // Only the date part of the run's clock is used here. The header formats it DDMMYYYY at 144-151.
  return c.run->agora().date();
}

// Six digits with no separators fill the header's 152-157. For example, 14:05:09 is written
// "140509".
FieldValue horaGeracao(const Ctx& c) {
  return c.run->agora().time().toString(QStringLiteral("HHmmss"));
}

bool bancoItau(const Ctx& c) {
  // The comparison is numeric, so "341", "0341" and " 341 " all count as Itaú. An empty or
  // non-numeric code converts to 0, so it is treated as another bank.
  return c.row->text(kBancoFornecedor).trimmed().toInt() == QString::fromLatin1(kItau).toInt();
}

// Clearing code: "009" (PIX) for a PIX transfer by key.
FieldValue camara(const Ctx& c) {
  // This depends only on the lote's form, since every row of a lote shares it. Any form other than
  // "45" gets "000", PIX QR code ("47") included.
  return c.lote->modalidade == QLatin1String("45") ? QStringLiteral("009") : QStringLiteral("000");
}

// The payee's account block (024-043) field by field. At Itaú: "0" and the agency in 4 (024-028), a blank,
// seven zeros and the account in 5 (030-041), a blank and the account digit (042-043); forms 02 and 10
// (cheque, payment order) carry no account. At another bank: the agency in 5, a blank, the account in 12 and
// a two-character digit, or a blank and a one-character one.
FieldValue agenciaFavorecido(const Ctx& c) {
  const QString agencia = c.row->text(kAgenciaFornecedor);
  // The left cut works on the raw text, before any padding. So at Itaú a stored "12345" is written
  // from "1234", and at another bank only characters past the fifth are dropped.
  return bancoItau(c) ? text::RetZero(agencia.left(4), 4) : text::RetZero(agencia.left(5), 5);
}

FieldValue contaFavorecido(const Ctx& c) {
  // At another bank the stored account fills the whole 12 positions, and anything past the twelfth
  // character is cut.
  if (!bancoItau(c)) return text::RetZero(c.row->text(kContaCorrente).left(12), 12);
  if (in(c.lote->modalidade, {"02", "10"})) return QStringLiteral("000000000000");
  // No cut is made here, unlike the other-bank branch. A stored account longer than five
  // characters makes the value longer than the 12-position field, which the overflow check in the
  // generator refuses.
  return QStringLiteral("0000000") + text::RetZero(c.row->text(kContaCorrente), 5);
}

// The trim comes before every branch, so blanks around the stored digit never take one of the two
// positions.
FieldValue digitoContaFavorecido(const Ctx& c) {
  const QString digito = c.row->text(kDigitoContaCorrente).trimmed();
  if (bancoItau(c)) {
    if (in(c.lote->modalidade, {"02", "10"})) return QStringLiteral(" 0");
    // Only the first character is kept at Itaú. A stored "1X" is written " 1", and an empty digit
    // gives a blank followed by RetSpace's filling of one position.
    return QLatin1Char(' ') + text::RetSpace(digito.left(1), 1);
  }
  // At another bank a digit of two or more characters keeps its first two ("1X" stays "1X"). A
  // single character is written with a leading blank, as "7" becomes " 7".
  if (digito.size() >= 2) return digito.left(2);
  return QLatin1Char(' ') + text::RetSpace(digito.left(1), 1);
}

// PIX routing (105-119): the payee bank's ISPB, "04" and five zeros, for PIX payments only.
FieldValue roteamentoPix(const Ctx& c) {
  // For any form other than 45 or 47 this returns an empty text, so the field's padding alone
  // fills 105-119.
  if (!in(c.lote->modalidade, {"45", "47"})) return QString();
  // The ISPB is padded to 8 positions and a fixed 7 are appended, making the 15 the field holds.
  // An ISPB longer than 8 would overflow it.
  return text::RetZero(c.row->text(kCodigoIspb).trimmed(), 8) + QStringLiteral("0400000");
}

// A boleto's 44-position barcode as the payer typed it: the payee's bank, currency 9, the stored check digit,
// the due-date factor, the document value and the free field.
QString codigoBarrasBoleto(const Ctx& c) {
  // The code is built from stored parts in the order 3+1+1+4+10+25 = 44 positions. Nothing here
  // computes the check digit, so the generator's checks verify the one the payer typed through
  // codigoBarras.
  const PaymentRow& r = *c.row;
  // The value uses the same cents formatting as the amount fields, with 10 digits. For example,
  // 1.234,56 becomes "0000123456". The free field is upper-cased, stripped of accents and
  // blank-padded to 25.
  return text::RetZero(r.text(kBancoFornecedor).trimmed(), 3) + QLatin1Char('9') +
         text::RetZero(r.text(kDigitoCodigoBarra).trimmed().left(1), 1) +
         text::RetZero(r.text(kFatorVencimento).trimmed(), 4) +
         fieldText(r.decimal(kValorDocumento), {cents(10)}, 10, N) +
         text::RetSpace(text::UpperAZ(text::RemoveAcentos(r.text(kCampoLivre))), 25);
}

// This adapts the barcode to a field source for Segment J's 018-061. The generator's check reads
// the same text through codigoBarras, so the checked code is the written one.
FieldValue codigoBarrasJ(const Ctx& c) {
  return codigoBarrasBoleto(c);
}

// A bill's digitable line as the bank reads it: its digits (a line stored with its dots and blanks would
// otherwise lose its last digits to the cut), the first 48.
FieldValue linhaDigitavel(const Ctx& c) {
  // The digits are taken first and cut second. For example, a 48-digit line stored with 8
  // separators is 56 characters long, and cutting it before stripping would lose its last 8
  // digits.
  return text::ApenasNumeros(c.row->text(kLinhaDigitavel)).left(48);
}

// The title value of Segment J (100-114, and the paid value 153-167): the payment value of a PIX QR code,
// the document value of a boleto.
FieldValue valorTituloJ(const Ctx& c) {
  // A QR code lote ("47") has no document value of its own to show. Both the title and the paid
  // fields of Segment J therefore follow this choice.
  return c.lote->modalidade == QLatin1String("47") ? c.cargas.valorPagamento : c.cargas.valorDocumento;
}

// The fine and the interest are added into one amount for Segment J's 130-144.
FieldValue multaMora(const Ctx& c) {
  return c.row->decimal(kMulta) + c.row->decimal(kValorMora);
}

// The taxpayer's kind as one digit: "1" or "2" for the stored "01" or "02".
FieldValue tipoContribuinte(const Ctx& c) {
  // The trim keeps blanks from making the conversion fail.
  const QString tipo = c.row->text(kTipoContribuinte).trimmed();
  bool ok = false;
  const int n = tipo.toInt(&ok);
  // A number is written without its leading zeros, so "01" gives "1" and "2" stays "2". A
  // non-numeric text keeps its first character, and an empty one stays empty.
  return ok ? QString::number(n) : tipo.left(1);
}

// The DARF Simples percentage: document value / gross revenue x 10000, rounded, at least four digits. A row
// without a gross revenue is refused by the checks; its field is left at zero meanwhile.
FieldValue percentualSimples(const Ctx& c) {
  const text::Decimal receita = c.row->decimal(kReceitaBruta);
  // A zero or negative revenue would divide by zero or give a negative percentage, so 0 is written
  // instead.
  if (receita <= text::Decimal()) return qint64(0);
  // For example, a document of 1.000,00 over a revenue of 100.000,00 gives 1000 x 10000 / 100000 =
  // 100, written "0100" in the four positions at 056-059.
  return (c.cargas.valorDocumento * text::Decimal::fromInt(10000) / receita).roundedInteger();
}

// The lote's count, its sum, its surcharges and its discounts below come ready-made in the context
// from the lote machinery. They are passed through unchanged for the trailers to format.
FieldValue registrosLote(const Ctx& c) {
  return c.registrosLote;
}
FieldValue somaLote(const Ctx& c) {
  return c.somaLote;
}
FieldValue somaAcrescimos(const Ctx& c) {
  return c.somaAcrescimosLote;
}
// The tribute trailer's second amount: the discounts of an IPVA lote, the lote sum of a GPS lote, zeros for
// the other tributes (a DPVAT lote has no IPVA discounts).
FieldValue segundoValorTributo(const Ctx& c) {
  // The choice goes by the form of the lote being written: IPVA is 25 and GPS is 17. The DARF,
  // DARF Simples, GARE and DPVAT lotes get zero.
  if (c.modalidadeEscrita == QLatin1String("25")) return c.somaDescontosLote;
  if (c.modalidadeEscrita == QLatin1String("17")) return c.somaLote;
  return text::Decimal();
}

// ---- Records ---------------------------------------------------------------------------------------------

// The payer as the file header writes it at 018-102 (the lote header repeats it).
const Fields& pagador() {
  // This is one static list, shared by the file header and the lote header. It covers exactly
  // 018-102, 85 positions.
  static const Fields f{
      {18, 1, N, tipoInscricao},
      {19, 14, N, param("CNPJ_EMPRESA"), {document(), cut(14)}},
      {33, 20, A, blanks()},
      {53, 5, N, param("CODIGO_AGENCIA"), {cut(5)}},
      {58, 1, A, blanks()},
      {59, 12, N, param("NUMERO_CONTA"), {cut(12)}},
      {71, 1, A, blanks()},
      {72, 1, N, param("DIGITO_CONTA"), {trim(), first(), upper()}},
      {73, 30, A, param("RAZAO_SOCIAL_EMPRESA"), {cut(30), upper(), normalised()}},
  };
  return f;
}

// The file header is joined from three lists, 001-017, the payer at 018-102 and 103-240. They must
// leave no gap or overlap in the 240 positions.
const Registro& headerArquivoItau() {
  static const Fields inicio{
      {1, 3, N, banco},    {4, 4, N, fixed("0000")}, {8, 1, N, fixed("0")},
      {9, 6, A, blanks()}, {15, 3, N, fixed("080")},
  };
  static const Fields fim{
      {103, 30, A, fixed("BANCO ITAU SA")},
      {133, 10, A, blanks()},
      {143, 1, N, fixed("1")},
      {144, 8, N, dataGeracao, {date("DDMMYYYY")}},
      {152, 6, N, horaGeracao},
      {158, 14, N, zeros()},
      {172, 69, A, blanks()},
  };
  // The record is built once, at the first call, and reused by every file afterwards.
  static const Registro r =
      Registro::join(QStringLiteral("Header de arquivo"), 240, {&inicio, &pagador(), &fim});
  return r;
}

const Registro& headerLoteItau() {
  // The generic CNAB240 lote header is kept, and only the payer's block and the two fields given
  // here are swapped in.
  static const Registro r =
      headerLote().replacing(QStringLiteral("Header de lote"), pagador() + Fields{
                                                                               {173, 5, N, fixed("00000")},
                                                                               {223, 18, A, blanks()},
                                                                           });
  return r;
}

// 001-014 of every detail segment.
Fields prefixo(const char* segmento) {
  // This builds a fresh list on every call, so each segment gets its own copy with its own letter
  // at 014. The letter is the only part that differs between them.
  return {
      {1, 3, N, banco},
      {4, 4, N, numeroLote},
      {8, 1, N, fixed("3")},
      {9, 5, N, sequencia},
      {14, 1, A, fixed(QString::fromLatin1(segmento))},
  };
}

// Fields from 015 to 240 follow one another without gaps. The payee's bank, agency, account and
// digit occupy 021-043, the span the PIX variant blanks.
const Registro& segmentoAItau() {
  static const Registro r{
      QStringLiteral("Segmento A"), 240,
      prefixo("A") + Fields{
                         {15, 3, N, fixed("000")},
                         {18, 3, N, camara},
                         {21, 3, N, row("CODIGO_BANCO_FORNECEDOR")},
                         {24, 5, N, agenciaFavorecido},
                         {29, 1, A, blanks()},
                         {30, 12, N, contaFavorecido},
                         {42, 2, A, digitoContaFavorecido},
                         {44, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30), upper(), normalised()}},
                         {74, 20, A, referencia},
                         // DATA_PAGAMENTO_SEM_FORMATO is the batch's payment date.
                         {94, 8, N, dataPagamento, {date("DDMMYYYY")}},
                         {102, 3, A, fixed("009")},
                         {105, 15, N, roteamentoPix},
                         {120, 15, N, valorPagamento, {cents(15)}},
                         {135, 20, A, blanks()},
                         {155, 8, N, fixed("00000000")},
                         {163, 15, N, zeros()},
                         {178, 20, A, blanks()},
                         {198, 6, N, fixed("000000")},
                         {204, 14, N, row("CNPJ_FAVORECIDO"), {document(), cut(14)}},
                         {218, 12, A, blanks()},
                         {230, 1, N, fixed("0")},
                         {231, 10, A, blanks()},
                     }};
  return r;
}

// PIX by key: no payee bank or account; the bank finds the payee by the key of Segment B.
const Registro& segmentoAPix() {
  // The 23 blanks from 021 cover the bank code, agency, separator, account and digit fields of
  // Segment A. Everything else stays as in the ordinary Segment A, including the "009" clearing
  // that camara gives form 45.
  static const Registro r =
      segmentoAItau().replacing(QStringLiteral("Segmento A (PIX)"), {{21, 23, A, blanks()}});
  return r;
}

// The payee's address of Segment B (033-127).
const Fields& enderecoFavorecido() {
  // The 95 positions 033-127 are shared by the ordinary Segment B and the tribute ones. Names are
  // normalised before the cut, so removing accents cannot change which characters survive it.
  static const Fields f{
      {33, 30, A, row("ENDERECO_FORNECEDOR"), {normalised(), cut(30), upper()}},
      {63, 20, A, blanks()},
      {83, 15, A, row("BAIRRO_FORNECEDOR"), {normalised(), cut(15), upper()}},
      {98, 20, A, row("CIDADE_FORNECEDOR"), {normalised(), cut(20), upper()}},
      {118, 8, N, row("CEP_FORNECEDOR"), {zeros8()}},
      {126, 2, A, row("UF_FORNECEDOR"), {upper()}},
  };
  return f;
}

// The prefix runs to 014, then 015-032 hold the person type and document, the address runs to 127,
// and the e-mail and blanks end at 240.
const Registro& segmentoBItau() {
  static const Registro r{QStringLiteral("Segmento B"), 240,
                          prefixo("B") +
                              Fields{
                                  {15, 3, A, blanks()},
                                  {18, 1, N, pessoa("TIPO_PESSOA_FAVORECIDO")},
                                  {19, 14, N, row("CNPJ_FAVORECIDO"), {document(), cut(14)}},
                              } +
                              enderecoFavorecido() +
                              Fields{
                                  {128, 100, A, row("EMAIL_FORNECEDOR"), {normalised(), cut(100), upper()}},
                                  {228, 13, A, blanks()},
                              }};
  return r;
}

// PIX by key: the key's type and the key, written as stored (a key is case-sensitive: an e-mail or random
// key upper-cased would be another key at the bank).
const Registro& segmentoBPix() {
  // Only 015-017 and 128-227 are replaced. No transforms are given to the key, unlike the e-mail
  // field it takes the place of.
  static const Registro r =
      segmentoBItau().replacing(QStringLiteral("Segmento B (PIX)"), {
                                                                        {15, 3, A, row("TIPO_CHAVE")},
                                                                        {128, 100, A, row("CHAVE_PIX")},
                                                                    });
  return r;
}

// The Segment B after a tribute's Segment N: the payee's address, and for GARE the phone, the surcharges and
// the fees.
Registro segmentoBTributo(QString nome, const Fields& complemento) {
  // The block 015-032 is left blank, so a tribute's Segment B carries no payee document. The
  // complement must fill exactly 128-166, because the closing blanks start at 167.
  return Registro(std::move(nome), 240,
                  prefixo("B") + Fields{{15, 18, A, blanks()}} + enderecoFavorecido() + complemento +
                      Fields{{167, 74, A, blanks()}});
}

// For the tributes other than GARE, the 39 positions 128-166 are blank.
const Registro& segmentoBTributoItau() {
  static const Registro r =
      segmentoBTributo(QStringLiteral("Segmento B (tributo)"), {{128, 39, A, blanks()}});
  return r;
}

// The fields add up to 11 + 14 + 14 = 39 positions, filling 128-166 as the shared builder needs.
// Digits are kept before the cut, so a phone stored with punctuation keeps its digits.
const Registro& segmentoBGare() {
  static const Registro r =
      segmentoBTributo(QStringLiteral("Segmento B (GARE)"),
                       {
                           {128, 11, A, row("FONE_FORNECEDOR"), {digits(), normalised(), cut(11), upper()}},
                           {139, 14, N, acrescimos, {cents(14)}},
                           {153, 14, N, rowAmount("VALOR_HONORARIO"), {cents(14)}},
                       });
  return r;
}

// The generic Segment J is kept outside the fields replaced here. The title value is written
// twice, at 100-114 and at 153-167, both from valorTituloJ.
const Registro& segmentoJItau() {
  static const Registro r =
      segmentoJ().replacing(QStringLiteral("Segmento J"),
                            {
                                {15, 3, N, fixed("000")},
                                {18, 44, N, codigoBarrasJ},
                                {92, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                                {100, 15, N, valorTituloJ, {cents(15)}},
                                {130, 15, N, multaMora, {cents(15)}},
                                {153, 15, N, valorTituloJ, {cents(15)}},
                                {183, 20, A, referencia, {cut(20), upper(), normalised()}},
                                {203, 28, A, blanks()},
                            });
  return r;
}

// The PIX QR code's Segment J: no barcode.
const Registro& segmentoJPix() {
  // The 44 barcode positions are written as zeros, because a QR code payment has no barcode to
  // copy.
  static const Registro r =
      segmentoJItau().replacing(QStringLiteral("Segmento J (PIX QR Code)"), {{18, 44, N, zeros()}});
  return r;
}

// Only 015-017 differ from the generic Segment J-52.
const Registro& segmentoJ52Itau() {
  static const Registro r =
      segmentoJ52().replacing(QStringLiteral("Segmento J-52"), {{15, 3, N, fixed("000")}});
  return r;
}

// The PIX QR code's Segment J-52: payer and payee, then the QR code and the key in place of the drawer.
const Registro& segmentoJ52Pix() {
  // The PIX variant is built field by field rather than by replacing fields, so it owns all of
  // 015-240. The QR code (77) and the key (32) get no upper-casing or normalising, so they reach
  // the bank as stored.
  static const Registro r{
      QStringLiteral("Segmento J-52 (PIX QR Code)"), 240,
      prefixo("J") + Fields{
                         {15, 3, N, fixed("000")},
                         {18, 2, N, fixed("52")},
                         {20, 1, N, pessoa("TIPO_PESSOA_PAGADOR")},
                         {21, 15, N, row("CNPJ_CPF_PAGADOR"), {document(), cut(15)}},
                         {36, 40, A, row("RAZAO_SOCIAL_PAGADOR"), {normalised(), cut(40), upper()}},
                         {76, 1, N, pessoa("TIPO_PESSOA_FAVORECIDO")},
                         {77, 15, N, row("CNPJ_FAVORECIDO"), {document(), cut(15)}},
                         {92, 40, A, row("RAZAO_SOCIAL_FAVORECIDO"), {normalised(), cut(40), upper()}},
                         {132, 77, A, row("PIX_QRCODE")},
                         {209, 32, A, row("CHAVE_PIX")},
                     }};
  return r;
}

// The line from linhaDigitavel fills 018-065. The document value is written twice, at 107 and 122.
// The payment date comes from the batch, and the reference is the same own reference Segment A
// carries.
const Registro& segmentoOItau() {
  static const Registro r{
      QStringLiteral("Segmento O"), 240,
      prefixo("O") + Fields{
                         {15, 3, N, fixed("000")},
                         {18, 48, A, linhaDigitavel},
                         {66, 30, A, row("NOME_CONTRIBUINTE"), {cut(30)}},
                         {96, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                         {104, 3, A, fixed("REA")},
                         {107, 15, N, valorDocumento, {cents(15)}},
                         {122, 15, N, valorDocumento, {cents(15)}},
                         {137, 8, N, dataPagamento, {date("DDMMYYYY")}},
                         {145, 15, N, zeros()},
                         {160, 15, A, blanks()},
                         {175, 20, A, referencia},
                         {195, 36, A, blanks()},
                         {231, 10, A, blanks()},
                     }};
  return r;
}

// Segment N: movement "000", the tribute block (018-195), the own reference and blanks.
Registro segmentoNItau(QString nome, const Fields& bloco) {
  // The bloco given must span exactly 018-195: Segment N writes the reference from 196, and the
  // prefix and movement end at 017.
  return Registro(std::move(nome), 240,
                  prefixo("N") + Fields{{15, 3, N, fixed("000")}} + bloco +
                      Fields{{196, 20, A, referencia}, {216, 15, A, blanks()}, {231, 10, A, blanks()}});
}

// The pieces the tribute blocks share.
F nome() {
  // The taxpayer's name closes every tribute block at 166-195, which is why each block's fields
  // run up to 165.
  return {166, 30, A, row("NOME_CONTRIBUINTE"), {cut(30), upper(), normalised()}};
}
F receita() {
  return {20, 4, A, row("CODIGO_RECEITA_TRIBUTO"), {cut(4)}};
}
F tipo() {
  return {24, 1, N, tipoContribuinte};
}
// The identifier's start differs by tribute, 030 for GPS and 025 for the others, while its width
// stays 14.
F id(int inicio) {
  return {inicio, 14, N, row("ID_CONTRIBUINTE"), {document(), cut(14)}};
}
// The helpers take the start and the source, so each tribute block lists its amounts at its own
// positions with the same 14-digit cents format.
F valor14(int inicio, Fonte fonte) {
  return {inicio, 14, N, std::move(fonte), {cents(14)}};
}
F data(int inicio, Fonte fonte) {
  return {inicio, 8, N, std::move(fonte), {date("DDMMYYYY")}};
}
F vencimento(int inicio) {
  return data(inicio, rowDate("DATA_VENCIMENTO_SEM_FORMATO"));
}

// In GPS the payment value, surcharges and document value sit at 044, 058 and 086, with zeros at
// 072.
const Registro& segmentoNGpsItau() {
  static const Registro r = segmentoNItau(QStringLiteral("Segmento N (GPS)"),
                                          {
                                              {18, 2, N, fixed("01")},
                                              {20, 4, N, row("CODIGO_PARAMETRO_PAG_INSS"), {cut(4)}},
                                              {24, 6, N, row("EXERCICIO"), {cut(6)}},
                                              id(30),
                                              valor14(44, valorPagamento),
                                              valor14(58, acrescimos),
                                              {72, 14, N, zeros()},
                                              valor14(86, valorDocumento),
                                              data(100, dataPagamento),
                                              {108, 58, A, blanks()},
                                              nome(),
                                          });
  return r;
}

// DARF carries a 17-digit reference at 047 and zeros at 078.
const Registro& segmentoNDarfItau() {
  static const Registro r = segmentoNItau(QStringLiteral("Segmento N (DARF)"),
                                          {
                                              {18, 2, N, fixed("02")},
                                              receita(),
                                              tipo(),
                                              id(25),
                                              {39, 8, N, row("EXERCICIO"), {cut(8)}},
                                              {47, 17, N, row("NUMERO_REFERENCIA_TRIBUTO"), {cut(17)}},
                                              valor14(64, valorPagamento),
                                              {78, 14, N, zeros()},
                                              valor14(92, acrescimos),
                                              valor14(106, valorDocumento),
                                              vencimento(120),
                                              data(128, dataPagamento),
                                              {136, 30, A, blanks()},
                                              nome(),
                                          });
  return r;
}

// Unlike the ordinary DARF, the fine and the interest are written apart, at 078 and 092. The gross
// revenue at 047 is 9 cents digits, from which percentualSimples derives 056-059.
const Registro& segmentoNDarfSimplesItau() {
  static const Registro r =
      segmentoNItau(QStringLiteral("Segmento N (DARF Simples)"),
                    {
                        {18, 2, N, fixed("03")},
                        receita(),
                        tipo(),
                        id(25),
                        {39, 8, N, row("EXERCICIO"), {cut(8)}},
                        {47, 9, N, rowAmount("VALOR_RECEITA_BRUTA_ACUMULADA"), {cents(9)}},
                        {56, 4, N, percentualSimples},
                        {60, 4, A, blanks()},
                        valor14(64, valorPagamento),
                        valor14(78, rowAmount("MULTA")),
                        valor14(92, rowAmount("VALOR_MORA")),
                        valor14(106, valorDocumento),
                        vencimento(120),
                        data(128, dataPagamento),
                        {136, 30, A, blanks()},
                        nome(),
                    });
  return r;
}

// Here the interest is at 097 and the fine at 111. This is the reverse of the DARF Simples order.
const Registro& segmentoNGareItau() {
  static const Registro r =
      segmentoNItau(QStringLiteral("Segmento N (GARE-SP ICMS)"),
                    {
                        {18, 2, N, fixed("05")},
                        receita(),
                        tipo(),
                        id(25),
                        {39, 12, N, row("INSCRICAO_ESTADUAL_TRIBUTO"), {digits(), cut(12)}},
                        {51, 13, N, row("CODIGO_DIVIDA_ATIVA"), {digits(), cut(13)}},
                        {64, 6, N, row("EXERCICIO"), {cut(6)}},
                        {70, 13, N, row("NUMERO_PARCELA_NOTIFICACAO"), {digits(), cut(13)}},
                        valor14(83, valorPagamento),
                        valor14(97, rowAmount("VALOR_MORA")),
                        valor14(111, rowAmount("MULTA")),
                        valor14(125, valorDocumento),
                        vencimento(139),
                        data(147, dataPagamento),
                        {155, 11, A, blanks()},
                        nome(),
                    });
  return r;
}

// IPVA ("07") and DPVAT ("08").
Registro segmentoNVeiculo(QString nome_, const char* tributo) {
  // The block writes its own tribute code, "07" or "08". This is not the payment form, 25 or 27,
  // that chooses it. The document value fills both 067 and 095, with the discounts between them.
  return segmentoNItau(std::move(nome_), {
                                             {18, 2, N, fixed(QString::fromLatin1(tributo))},
                                             {20, 4, A, blanks()},
                                             tipo(),
                                             id(25),
                                             {39, 4, N, row("EXERCICIO"), {cut(4)}},
                                             {43, 9, N, row("RENAVAM"), {digits(), cut(9)}},
                                             {52, 2, A, row("UNIDADE_FEDERATIVA"), {cut(2)}},
                                             {54, 5, N, row("CODIGO_MUNICIPIO"), {digits(), cut(5)}},
                                             {59, 7, N, row("PLACA"), {digits(), cut(7)}},
                                             {66, 1, A, row("NUMERO_PARCELA_NOTIFICACAO"), {first()}},
                                             valor14(67, valorDocumento),
                                             valor14(81, descontos),
                                             valor14(95, valorDocumento),
                                             vencimento(109),
                                             data(117, dataPagamento),
                                             {125, 41, A, blanks()},
                                             nome(),
                                         });
}

// IPVA and DPVAT share one block, built twice with only the name and the code at 018-019 changed.
const Registro& segmentoNIpva() {
  static const Registro r = segmentoNVeiculo(QStringLiteral("Segmento N (IPVA)"), "07");
  return r;
}

const Registro& segmentoNDpvat() {
  static const Registro r = segmentoNVeiculo(QStringLiteral("Segmento N (DPVAT)"), "08");
  return r;
}

// Lote trailers: by the kind of the lote's payments (credits and boletos, bills, tributes).
const Registro& trailerLoteAJ() {
  // For credit and boleto lotes, 060-230 are blank and the generic trailer's first fields are
  // kept. This is also the trailer the layout holds before any payment chooses one.
  static const Registro r =
      trailerLote().replacing(QStringLiteral("Trailer de lote (A, J)"), {{60, 171, A, blanks()}});
  return r;
}

// The first 23 positions, including the count of records, are shared by the bill and tribute
// trailers.
Fields inicioTrailerLote() {
  return {
      {1, 3, N, banco},    {4, 4, N, numeroLote},     {8, 1, N, fixed("5")},
      {9, 9, A, blanks()}, {18, 6, N, registrosLote},
  };
}

// The same lote sum is written twice, in 18 digits at 024 and in 15 at 042.
const Registro& trailerLoteO() {
  static const Registro r{QStringLiteral("Trailer de lote (O)"), 240,
                          inicioTrailerLote() + Fields{
                                                    {24, 18, N, somaLote, {cents(18)}},
                                                    {42, 15, N, somaLote, {cents(15)}},
                                                    {57, 174, A, blanks()},
                                                    {231, 10, A, blanks()},
                                                }};
  return r;
}

// The lote sum appears at 024 and again at 066. The second amount varies by tribute, and the
// surcharges come from the lote's totals.
const Registro& trailerLoteN() {
  static const Registro r{QStringLiteral("Trailer de lote (N)"), 240,
                          inicioTrailerLote() + Fields{
                                                    valor14(24, somaLote),
                                                    valor14(38, segundoValorTributo),
                                                    valor14(52, somaAcrescimos),
                                                    valor14(66, somaLote),
                                                    {80, 151, A, blanks()},
                                                    {231, 10, A, blanks()},
                                                }};
  return r;
}

// Everything after 029 in the generic trailer becomes blanks.
const Registro& trailerArquivoItau() {
  static const Registro r =
      trailerArquivo().replacing(QStringLiteral("Trailer de arquivo"), {{30, 211, A, blanks()}});
  return r;
}

// ---- Which records a payment writes ----------------------------------------------------------------------

Segmentos segmentos(const QString& m, bool) {
  // The order of these tests matters. Forms 45 and 47 are also in credito, so testing credito
  // first would give PIX by key the ordinary account fields and the QR code no Segment J.
  if (m == QLatin1String("45")) return {&segmentoAPix(), &segmentoBPix()};
  // A QR code payment writes four records: A and B, then J with zeros for a barcode, then J-52
  // with the code and key.
  if (m == QLatin1String("47"))
    return {&segmentoAItau(), &segmentoBItau(), &segmentoJPix(), &segmentoJ52Pix()};
  if (credito(m)) return {&segmentoAItau(), &segmentoBItau()};
  if (concessionaria(m)) return {&segmentoOItau()};
  if (m == QLatin1String("17")) return {&segmentoNGpsItau(), &segmentoBTributoItau()};
  if (m == QLatin1String("16")) return {&segmentoNDarfItau(), &segmentoBTributoItau()};
  if (m == QLatin1String("18")) return {&segmentoNDarfSimplesItau(), &segmentoBTributoItau()};
  if (m == QLatin1String("22")) return {&segmentoNGareItau(), &segmentoBGare()};
  if (m == QLatin1String("25")) return {&segmentoNIpva(), &segmentoBTributoItau()};
  if (m == QLatin1String("27")) return {&segmentoNDpvat(), &segmentoBTributoItau()};
  // A boleto writes J, J-52 and then a Segment B, three records per payment.
  if (boleto(m)) return {&segmentoJItau(), &segmentoJ52Itau(), &segmentoBItau()};
  // An unlisted or empty form gets no records, and formaConhecida reports it as unknown from this
  // emptiness.
  return {};
}

// The lote amount of a row: the payment value of a Segment A payment (a PIX QR code included), the document
// value of a bill, a tribute or a boleto.
text::Decimal valorLote(const Ctx& c) {
  // Form 47 is in credito, so a QR code lote adds payment values even though its Segment J shows
  // them as title values too.
  return credito(c.lote->modalidade) ? c.cargas.valorPagamento : c.cargas.valorDocumento;
}

// The lote trailer follows the kind of the last payment written (a lote without payments keeps the kind of
// the lote before it).
const Registro* trailerLotePara(const Ctx& c) {
  // The four groups below hold disjoint codes, so each form selects exactly one trailer. Any form
  // in neither tributo nor concessionaria, boletos included, gets the A/J trailer.
  if (tributo(c.modalidadeEscrita)) return &trailerLoteN();
  if (concessionaria(c.modalidadeEscrita)) return &trailerLoteO();
  return &trailerLoteAJ();
}

const Leiaute240& leiauteItau() {
  // The entries are positional, so their order must match Leiaute240's. The bank code and the
  // "040" text are returned the same for every run and every form.
  static const Leiaute240 l{
      [](Run&) { return QString::fromLatin1(kItau); },
      &headerArquivoItau(),
      &headerLoteItau(),
      &trailerLoteAJ(),
      &trailerArquivoItau(),
      segmentos,
      [](Run&, const QString&, bool) { return QStringLiteral("040"); },
      cargasEmad,
      valorLote,
      trailerLotePara,
      false,  // every lote writes its header and trailer
      true,   // valor_pagar adds up the payments written
  };
  return l;
}

}  // namespace

// These four sets share no code. trailerLotePara and the generator's checks rely on that, since a
// form in two sets would be classed by whichever test runs first.
bool credito(const QString& m) {
  return in(m, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "45", "47"});
}
bool boleto(const QString& m) {
  return in(m, {"30", "31"});
}
bool concessionaria(const QString& m) {
  return in(m, {"13", "19", "28"});
}
bool tributo(const QString& m) {
  return in(m, {"16", "17", "18", "22", "25", "27"});
}

// This gives the generator the same 44 positions Segment J writes, so the check digit it verifies
// is the one in the file.
QString codigoBarras(const Ctx& c) {
  return codigoBarrasBoleto(c);
}

QString linhaDigitavelEscrita(const Ctx& c) {
  // linhaDigitavel always returns a QString, so the variant holds that alternative here and the
  // get does not throw.
  return std::get<QString>(linhaDigitavel(c));
}

// These wrappers give the generator the records and layout built once in the anonymous namespace,
// without exposing the builders.
const Registro& registroHeaderArquivo() {
  return headerArquivoItau();
}

const Registro& registroHeaderLote() {
  return headerLoteItau();
}

// A single static layout is shared by every run.
const Leiaute240& leiaute() {
  return leiauteItau();
}

Segmentos registros(const QString& modalidade) {
  return segmentos(modalidade, false);
}

// A form counts as known exactly when segmentos lists at least one record for it, so the check and
// the writer cannot disagree.
bool formaConhecida(const QString& modalidade) {
  return !segmentos(modalidade, false).empty();
}

// The list covers all 23 records built in this file, so a record added above without being added
// here escapes the tiling check.
std::vector<RecordShape> recordShapes() {
  return {headerArquivoItau().shape(),    headerLoteItau().shape(),
          segmentoAItau().shape(),        segmentoAPix().shape(),
          segmentoBItau().shape(),        segmentoBPix().shape(),
          segmentoBTributoItau().shape(), segmentoBGare().shape(),
          segmentoJItau().shape(),        segmentoJPix().shape(),
          segmentoJ52Itau().shape(),      segmentoJ52Pix().shape(),
          segmentoOItau().shape(),        segmentoNGpsItau().shape(),
          segmentoNDarfItau().shape(),    segmentoNDarfSimplesItau().shape(),
          segmentoNGareItau().shape(),    segmentoNIpva().shape(),
          segmentoNDpvat().shape(),       trailerLoteAJ().shape(),
          trailerLoteO().shape(),         trailerLoteN().shape(),
          trailerArquivoItau().shape()};
}

}  // namespace banking::remessa::itau
