// The records of Santander's payment file, each as the bank's record table gives it.
#include "remessa/generators/santander_records.h"

#include "remessa/payment_row.h"
#include "remessa/pipeline.h"

namespace banking::remessa::santander {

using namespace cnab240;

namespace {

// Column handles read by the field sources below: kSequencialItem feeds referencia, kReceitaBruta
// the DARF Simples percentage, and kNumeroParcela the IPVA payment option.
const Column kSequencialItem("SEQUENCIAL_ITEM_PAGAMENTO");
const Column kReceitaBruta("VALOR_RECEITA_BRUTA_ACUMULADA");
const Column kNumeroParcela("NUMERO_PARCELA_NOTIFICACAO");

// Positions 001-017 of a detail record other than Segment B: bank, lote, record type "3", sequence number,
// the segment's letter, movement type "0" and movement instruction "00".
Fields inicioDetalhe(const char* segmento) {
  // A fresh list is returned on each call so that each segment can append its own positions with
  // "+". Positions 1 to 17 are contiguous, so the appended list must start at 18.
  return {
      {1, 3, N, banco},
      {4, 4, N, numeroLote},
      {8, 1, N, fixed("3")},
      {9, 5, N, sequencia},
      {14, 1, A, fixed(QString::fromLatin1(segmento))},
      {15, 1, N, fixed("0")},
      {16, 2, N, fixed("00")},
  };
}

// The company's document number of Segments J, N and O: the item key cut to 20, upper, normalised.
F documentoEmpresa(int inicio) {
  // The transforms run in the order listed: cut first, then upper, then normalised. The field
  // covers inicio to inicio+19, which is 183-202 in Segment J, 123-142 in Segment O and 18-37 in
  // Segment N.
  return {inicio, 20, A, row("SEQUENCIAL_ITEM_PAGAMENTO"), {cut(20), upper(), normalised()}};
}

// The company's identification at the bank (Q_Parametro), 20 digits.
F identificacaoEmpresa(int inicio) {
  // The field covers 203-222 in Segment J, 143-162 in Segment O and 38-57 in Segment N, directly
  // after the company's document number.
  return {inicio, 20, N, param("IDENTIFICACAO_EMPRESA")};
}

// The check digit of the account's agency or account, as a one-position number ("0" when there is none).
F digitoConta(int inicio, const char* coluna) {
  // Trimming comes before the cut, so a stored " x" yields "X" rather than a blank digit.
  return {inicio, 1, N, param(coluna), {trim(), cut(1), upper()}};
}

// Vehicle tributes: the payment option (162) is the first character of the instalment for IPVA ("25") and
// "5" for licensing and DPVAT; 163 is "1" for licensing only.
FieldValue opcaoPagamento(const Ctx& c) {
  // The test reads the lote's modality, not the row's. For "25" an instalment of "3/5" gives "3",
  // and an empty instalment gives an empty value. The other modalities of segmentoNVeiculo ("26",
  // "27") get "5".
  if (c.lote->modalidade == QLatin1String("25")) return c.row->text(kNumeroParcela).left(1);
  return QStringLiteral("5");
}
// Returns an empty value for IPVA ("25") and DPVAT ("27").
FieldValue indicadorLicenciamento(const Ctx& c) {
  return c.lote->modalidade == QLatin1String("26") ? QStringLiteral("1") : QString();
}

}  // namespace

// Only trimmed here: no cut is applied, unlike the other text sources.
FieldValue referencia(const Ctx& c) {
  return c.row->text(kSequencialItem).trimmed();
}

// A revenue of zero or below gives an empty value instead of a division. The multiplication comes
// before the division. Example: a document value of 1500.00 over a revenue of 300000.00 gives 1500
// x 10000 / 300000 = 50. Half-even rounding sends 12.5 to 12 and 13.5 to 14.
FieldValue percentualSimples(const Ctx& c) {
  const text::Decimal receita = c.row->decimal(kReceitaBruta);
  if (receita <= text::Decimal()) return QString();
  return (c.cargas.valorDocumento * text::Decimal::fromInt(10000) / receita)
      .roundedInteger(text::Rounding::HalfEven);
}

// Uses the run's clock in 24-hour form, so 14:05 becomes "1405".
FieldValue horaMinuto(const Ctx& c) {
  return c.run->agora().time().toString(QStringLiteral("HHmm"));
}

// ---- Headers and trailers --------------------------------------------------------------------------------

const Registro& headerArquivo() {
  // A function-local static, built once on the first call and then returned by reference.
  // replacing keeps the generic header's fields and overwrites only the listed ranges: 33-52, the
  // digits at 58 and 71, 72, 103-132, and 164-240.
  static const Registro r = cnab240::headerArquivo().replacing(
      QStringLiteral("Header de arquivo"), {
                                               {33, 20, N, param("CODIGO_CONVENIO_SANTANDER")},
                                               digitoConta(58, "DIGITO_AGENCIA"),
                                               digitoConta(71, "DIGITO_CONTA"),
                                               {72, 1, A, blanks()},
                                               {103, 30, A, fixed("Banco Santander")},
                                               {164, 3, N, fixed("060")},
                                               {167, 5, N, fixed("00000")},
                                               {172, 69, A, blanks()},
                                           });
  return r;
}

// The same pattern as the file header. The generic lote header keeps every position outside 33-52,
// 58, 71-72, 173-177 and 223-240.
const Registro& headerLote() {
  static const Registro r = cnab240::headerLote().replacing(
      QStringLiteral("Header de lote"), {
                                            {33, 20, N, param("CODIGO_CONVENIO_SANTANDER")},
                                            digitoConta(58, "DIGITO_AGENCIA"),
                                            digitoConta(71, "DIGITO_CONTA"),
                                            {72, 1, A, blanks()},
                                            {173, 5, N, fixed("00000")},
                                            {223, 18, A, blanks()},
                                        });
  return r;
}

// The generic trailer is returned unchanged. recordShapes still lists it like the bank's own
// records.
const Registro& trailerLote() {
  return cnab240::trailerLote();
}

// A single blank field covers 30 to 240 (211 positions), replacing everything the generic trailer
// has after 029.
const Registro& trailerArquivo() {
  static const Registro r =
      cnab240::trailerArquivo().replacing(QStringLiteral("Trailer de arquivo"), {{30, 211, A, blanks()}});
  return r;
}

// ---- Credits: Segments A and B ---------------------------------------------------------------------------

const Registro& segmentoA() {
  // The agency is cut to 5 digits (24-28), 29 is left blank, and the account is cut to 12 (30-41).
  // At 163-177 the payment value is written in cents, so 1234.56 becomes 123456 in 15 positions.
  // Positions from 230 on stay generic.
  static const Registro r = cnab240::segmentoA().replacing(
      QStringLiteral("Segmento A"), {
                                        {24, 5, N, row("CODIGO_AGENCIA_FORNECEDOR"), {cut(5)}},
                                        {29, 1, A, blanks()},
                                        {30, 12, N, row("CONTA_CORRENTE"), {cut(12)}},
                                        {74, 20, A, referencia},
                                        {135, 20, N, row("NOSSO_NUMERO")},
                                        {163, 15, N, valorPagamento, {cents(15)}},
                                        {178, 40, A, row("OBSERVACAO_PAGFOR"), {cut(40)}},
                                        {218, 12, A, blanks()},
                                    });
  return r;
}

// After every Segment A and every Segment N: the payee's registration and address, and the amounts.
const Registro& segmentoB() {
  // Built whole rather than by replacing, with fields that run contiguously from 1 to 240. Address
  // texts are normalised before the cut, then upper-cased. Positions 136-210 hold five 15-digit
  // amounts in cents, and 211-214 take the write time from horaMinuto.
  static const Registro r{"Segmento B",
                          240,
                          {
                              {1, 3, N, banco},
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
                              {118, 8, N, row("CEP_FORNECEDOR"), {zeros8(), cut(8)}},
                              {126, 2, A, row("UF_FORNECEDOR"), {upper()}},
                              {128, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                              {136, 15, N, valorDocumento, {cents(15)}},
                              {151, 15, N, rowAmount("ABATIMENTO"), {cents(15)}},
                              {166, 15, N, rowAmount("DESCONTO"), {cents(15)}},
                              {181, 15, N, rowAmount("VALOR_MORA"), {cents(15)}},
                              {196, 15, N, rowAmount("MULTA"), {cents(15)}},
                              {211, 4, N, horaMinuto},
                              {215, 11, A, blanks()},
                              {226, 4, N, fixed("0183")},
                              {230, 1, N, fixed("0")},
                              {231, 10, A, blanks()},
                          }};
  return r;
}

// ---- Boletos: Segments J and J-52 -------------------------------------------------------------------------

// The boleto's barcode as stored; the beneficiary's name as stored (neither upper-cased nor normalised).
const Registro& segmentoJ() {
  // Starts from inicioDetalhe("J") and appends from 18. The document value is written twice, at
  // 100 and at 168, and the payment value at 153. Positions 115-144 are zeros.
  static const Registro r{
      QStringLiteral("Segmento J"), 240,
      inicioDetalhe("J") + Fields{
                               {18, 44, N, row("CODIGO_BARRA_BOLETO"), {cut(44)}},
                               {62, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30)}},
                               {92, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                               {100, 15, N, valorDocumento, {cents(15)}},
                               {115, 15, N, zeros()},
                               {130, 15, N, zeros()},
                               {145, 8, N, dataPagamento, {date("DDMMYYYY")}},
                               {153, 15, N, valorPagamento, {cents(15)}},
                               {168, 15, N, valorDocumento, {cents(15)}},
                               documentoEmpresa(183),
                               identificacaoEmpresa(203),
                               {223, 2, A, blanks()},
                               {225, 16, A, blanks()},
                           }};
  return r;
}

// The generic J-52, with the account's bank code (Q_Parametro) at 001-003.
const Registro& segmentoJ52() {
  // Only 1-3 are replaced, taking the bank code from the account parameter instead of the generic
  // source. All other J-52 fields stay generic.
  static const Registro r =
      cnab240::segmentoJ52().replacing(QStringLiteral("Segmento J-52"), {{1, 3, N, param("CODIGO_BANCO")}});
  return r;
}

// ---- Utility bills: Segment O ----------------------------------------------------------------------------

const Registro& segmentoO() {
  // The fields run 18-240 after inicioDetalhe("O"), with the company's document at 123 and its
  // identification at 143.
  static const Registro r{
      QStringLiteral("Segmento O"), 240,
      inicioDetalhe("O") + Fields{
                               {18, 44, N, row("CODIGO_BARRA_BOLETO"), {cut(44)}},
                               {62, 30, A, row("NOME_CONTRIBUINTE"), {cut(30)}},
                               {92, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                               {100, 8, N, dataPagamento, {date("DDMMYYYY")}},
                               {108, 15, N, valorPagamento, {cents(15)}},
                               documentoEmpresa(123),
                               identificacaoEmpresa(143),
                               {163, 78, A, blanks()},
                           }};
  return r;
}

// ---- Tributes: Segment N ---------------------------------------------------------------------------------

const Fields& inicioSegmentoN() {
  // The lengths 17+20+20+30+8+15 add up to 110, which ends the common part at 110. It is a static
  // so that every Segment N can join it by pointer.
  static const Fields f = inicioDetalhe("N") + Fields{
                                                   documentoEmpresa(18),
                                                   identificacaoEmpresa(38),
                                                   {58, 30, A, row("NOME_CONTRIBUINTE"), {cut(30)}},
                                                   {88, 8, N, dataPagamento, {date("DDMMYYYY")}},
                                                   {96, 15, N, valorPagamento, {cents(15)}},
                                               };
  return f;
}

namespace {

// join assembles the three blocks into one 240-position record: the common 001-110, the modality's
// complement and the generic end. inicioSegmentoN and fimSegmentoN hand out statics.
Registro segmentoSantanderN(QString name, const Fields& complemento) {
  return Registro::join(std::move(name), 240, {&inicioSegmentoN(), &complemento, &fimSegmentoN()});
}

// Positions 135 to 230 of the vehicle tributes (the contributor and the modality before them).
const Fields& complementoVeiculo() {
  // The contributor block is followed by the lote's modality at 133-134. RENAVAM, municipality and
  // plate keep only their digits before the cut. The new RENAVAM takes 164-175, and 176-230 is
  // blank so the generic end starts at 231.
  static const Fields f = contribuinte() + Fields{
                                               {133, 2, N, modalidadeLote},
                                               {135, 4, N, row("EXERCICIO"), {cut(4)}},
                                               {139, 9, N, row("RENAVAM"), {digits(), cut(9)}},
                                               {148, 2, A, row("UNIDADE_FEDERATIVA"), {cut(2)}},
                                               {150, 5, N, row("CODIGO_MUNICIPIO"), {digits(), cut(5)}},
                                               {155, 7, N, row("PLACA"), {digits(), cut(7)}},
                                               {162, 1, A, opcaoPagamento},
                                               {163, 1, A, indicadorLicenciamento},
                                               {164, 12, N, row("NOVO_RENAVAM"), {digits(), cut(12)}},
                                               {176, 55, A, blanks()},
                                           };
  return f;
}

}  // namespace

// DARF: the generic block with the assessment period of the payment date, the reference as a number, no
// fine and the surcharges as interest and charges.
const Registro& segmentoNDarf() {
  // The generic DARF complement is joined first and then overwritten. The assessment period comes
  // from the payment date (135-142), the reference is numeric (143-159), 175-189 holds zeros, and
  // the surcharges sit at 190-204.
  static const Registro r = segmentoSantanderN(QStringLiteral("Segmento N (DARF)"), blocoDarf())
                                .replacing(QStringLiteral("Segmento N (DARF)"),
                                           {
                                               {135, 8, N, dataPagamento, {date("DDMMYYYY")}},
                                               {143, 17, N, row("NUMERO_REFERENCIA_TRIBUTO"), {cut(17)}},
                                               {175, 15, N, zeros()},
                                               {190, 15, N, acrescimos, {cents(15)}},
                                           });
  return r;
}

// GPS: the taxpayer's kind as digits, the surcharges as the other entities' amount.
const Registro& segmentoNGps() {
  // Only the taxpayer's kind (117-118, digits only) and the surcharges (156-170) differ from the
  // generic GPS complement.
  static const Registro r = segmentoSantanderN(QStringLiteral("Segmento N (GPS)"), blocoGps())
                                .replacing(QStringLiteral("Segmento N (GPS)"),
                                           {
                                               {117, 2, N, row("TIPO_CONTRIBUINTE"), {digits(), cut(2)}},
                                               {156, 15, N, acrescimos, {cents(15)}},
                                           });
  return r;
}

// DARF Simples: the assessment period of the payment date, the percentage of the document value, the
// interest alone.
const Registro& segmentoNDarfSimples() {
  // The percentage fills 158-164 as 7 digits. Interest alone goes to 195-209, taken from
  // VALOR_MORA rather than from the computed surcharges.
  static const Registro r =
      segmentoSantanderN(QStringLiteral("Segmento N (DARF Simples)"), blocoDarfSimples())
          .replacing(QStringLiteral("Segmento N (DARF Simples)"),
                     {
                         {135, 8, N, dataPagamento, {date("DDMMYYYY")}},
                         {158, 7, N, percentualSimples},
                         {195, 15, N, rowAmount("VALOR_MORA"), {cents(15)}},
                     });
  return r;
}

// GARE: the generic block with the interest alone.
const Registro& segmentoNGare() {
  // Interest goes to 202-215 in 14 positions, so it is cut with cents(14) instead of the usual 15.
  static const Registro r = segmentoSantanderN(QStringLiteral("Segmento N (GARE)"), blocoGare())
                                .replacing(QStringLiteral("Segmento N (GARE)"),
                                           {{202, 14, N, rowAmount("VALOR_MORA"), {cents(14)}}});
  return r;
}

// No replacing step is needed, since complementoVeiculo is already the bank's own table.
const Registro& segmentoNVeiculo() {
  static const Registro r =
      segmentoSantanderN(QStringLiteral("Segmento N (IPVA, licenciamento, DPVAT)"), complementoVeiculo());
  return r;
}

// Calling each accessor also builds every static record on first use. It returns 14 shapes,
// ordered as headers, then details, then trailers.
std::vector<RecordShape> recordShapes() {
  return {headerArquivo().shape(), headerLote().shape(),
          segmentoA().shape(),     segmentoB().shape(),
          segmentoJ().shape(),     segmentoJ52().shape(),
          segmentoO().shape(),     segmentoNDarf().shape(),
          segmentoNGps().shape(),  segmentoNDarfSimples().shape(),
          segmentoNGare().shape(), segmentoNVeiculo().shape(),
          trailerLote().shape(),   trailerArquivo().shape()};
}

}  // namespace banking::remessa::santander
