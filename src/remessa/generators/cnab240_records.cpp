// The records of the FEBRABAN CNAB240 payment file (the generic layout) and the pieces the banks' own
// CNAB240 layouts build theirs from.
#include "remessa/generators/cnab240_records.h"

#include "platform/text/barcode.h"
#include "platform/text/normalise.h"
#include "platform/text/padding.h"
#include "remessa/generators/cnab240.h"
#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"
#include "remessa/remessa_state.h"

namespace banking::remessa::cnab240 {

namespace {

const Column kTipo("TIPO");
const Column kSequencialItem("SEQUENCIAL_ITEM_PAGAMENTO");
const Column kBancoFornecedor("CODIGO_BANCO_FORNECEDOR");
const Column kCampoLivre("CAMPO_LIVRE");
const Column kDigitoCodigoBarra("DIGITO_CODIGO_BARRA");
const Column kFatorVencimento("FATOR_VENCIMENTO");
const Column kValorDocumento("VALOR_DOCUMENTO");
const Column kVencimentoOriginal("DATA_VENCIMENTO_ORIGINAL");
const Column kTipoContaTitulo("TIPO_CONTA_TITULO_PAGAR");
const Column kValorMora("VALOR_MORA");
const Column kOutrasEntidades("VALOR_OUTRAS_ENTIDADES");
const Column kReceitaBruta("VALOR_RECEITA_BRUTA_ACUMULADA");
const Column kCodigoBarraBoleto("CODIGO_BARRA_BOLETO");

}  // namespace

// Takes the left list by value so the caller's list is left untouched and the copy is returned
// with b's fields appended after a's, order kept. This is how contribuinte() plus a block gives
// positions 111-134 followed by 135 onward. Nothing is merged or de-duplicated, so two fields at
// the same position would both stay in the list.
Fields operator+(Fields a, const Fields& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Compares value with each item read as Latin-1, exactly and case-sensitively, and stops at the
// first match. An empty list gives false, and "01" does not match "1".
bool in(const QString& value, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (value == QLatin1String(item)) return true;
  return false;
}

// Passes the common start (001-110), the modality's block and the common end (231-240) to
// Registro::join in that order, with a width of 240. Each block below begins at 111 and ends at
// 230, so the three parts line up end to end.
Registro segmentoN(QString name, const Fields& bloco) {
  return Registro::join(std::move(name), 240, {&inicioSegmentoN(), &bloco, &fimSegmentoN()});
}

// The column name is turned into a QString once, when the field table is built, and kept in the
// lambda. The parameter itself is read only when the record is written, so c.run must be set by
// then.
Fonte param(const char* name) {
  return
      [name = QString::fromLatin1(name)](const Ctx& c) -> FieldValue { return c.run->parametroTexto(name); };
}
// Reads the batch value as a variant and turns it into text through PaymentRow::variantText. The
// value is fetched at write time, like param.
Fonte batch(const char* name) {
  return [name = QString::fromLatin1(name)](const Ctx& c) -> FieldValue {
    return PaymentRow::variantText(c.run->pagamento(name));
  };
}
Fonte row(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue { return c.row->text(column); };
}
// Same as row, but the value stays a date, so a date("DDMMYYYY") transform can format it.
Fonte rowDate(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue { return c.row->date(column); };
}
// Same as row, but the value is a decimal, so a cents(n) transform can write it.
Fonte rowAmount(const char* name) {
  return [column = Column(name)](const Ctx& c) -> FieldValue { return c.row->decimal(column); };
}
// "1" when the person type is "F" (a person), "2" otherwise.
Fonte pessoa(const char* name) {
  // Only an exact "F" gives "1"; a lowercase "f", an empty value or any other text gives "2".
  return [column = Column(name)](const Ctx& c) -> FieldValue {
    return c.row->text(column) == QLatin1String("F") ? QStringLiteral("1") : QStringLiteral("2");
  };
}

// These accessors hand back what the writer has put in Ctx for the record being written. They hold
// no state of their own, so Ctx must be filled before each record is written.
FieldValue banco(const Ctx& c) {
  return c.banco;
}
FieldValue descontos(const Ctx& c) {
  return c.cargas.descontos;
}
FieldValue acrescimos(const Ctx& c) {
  return c.cargas.acrescimos;
}
FieldValue valorDocumento(const Ctx& c) {
  return c.cargas.valorDocumento;
}
// Dereferences c.lote, so every record that uses it needs a current lote.
FieldValue numeroLote(const Ctx& c) {
  return c.lote->numero;
}
// Returns the sequence number exactly as the writer set it in Ctx; nothing here counts or
// increments it.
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
  // The two columns are joined first and only the ends are trimmed. For example, TIPO "PG" and
  // SEQUENCIAL_ITEM_PAGAMENTO "00012" give "PG00012", while spaces between the two parts would
  // stay.
  return (c.row->text(kTipo) + c.row->text(kSequencialItem)).trimmed();
}
// TIPO_INSCRICAO_EMPRESA read as a number: 2 for a company, 1 otherwise.
FieldValue tipoInscricao(const Ctx& c) {
  // Passing through toInt drops leading zeros and whitespace, so "02" is written as "2". An empty
  // or non-numeric parameter becomes 0, which is written as "0".
  return QString::number(c.run->parametroTexto(QStringLiteral("TIPO_INSCRICAO_EMPRESA")).trimmed().toInt());
}

// ---- Records ---------------------------------------------------------------------------------------------

using F = Field<Ctx>;
using Fields = std::vector<F>;

// Each entry gives a start position, a width, a kind (N or A), a source and, optionally,
// transforms. Each start equals the previous start plus its width, and the last field ends at 240.
// The table is a function-local static, so it is built once on the first call. This record reads
// only banco, the run, its parameters and the batch, so it needs no lote or row.
const Registro& headerArquivo() {
  static const Registro r{
      "Header de arquivo",
      240,
      {
          {1, 3, N, banco},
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
             // Formats the run's current time as six digits; for example, 14:05:09 is written as
             // "140509".
             return c.run->agora().time().toString(QStringLiteral("HHmmss"));
           }},
          {158, 6, N, batch("NUMERO_PAGAMENTO")},
          {164, 3, N, param("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")},
          {167, 5, N, param("DENSIDADE_GRAVACAO_PAGFOR")},
          {172, 20, A,
           [](const Ctx& c) -> FieldValue {
             // REMESSA_PIX is read as an integer. Only 1 gives "PIX"; any other value, including a
             // missing one, gives an empty string.
             return c.run->pagamento(QStringLiteral("REMESSA_PIX")).toInt() == 1 ? QStringLiteral("PIX")
                                                                                 : QString();
           }},
          {192, 20, A, blanks()},
          {212, 29, A, blanks()},
      }};
  // Hands back the one static instance, so every caller shares the same table.
  return r;
}

// Uses the same position layout as the file header for 001-102. It differs in 009, which is fixed
// "C", in 010-016, which hold the lote's finalidade, modalidade and layout version, and in the
// address fields from 143 on. numeroLote makes it depend on c.lote.
const Registro& headerLote() {
  static const Registro r{
      "Header de lote",
      240,
      {
          {1, 3, N, banco},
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
             // Only the first nine characters of the agreement code reach this 20-wide field,
             // unlike the file header, which writes the whole parameter. The result is passed
             // through text::RetZero with width 9.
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
             // The list is built once. If the lote's modality is in it, the field holds "01"; for
             // example, modality "41" gives "01", while "30" gives two blanks.
             static const QStringList credito{"01", "02", "03", "05", "41", "43", "44", "45", "47"};
             return credito.contains(c.lote->modalidade) ? QStringLiteral("01") : QStringLiteral("  ");
           }},
          {225, 16, A, blanks()},
      }};
  return r;
}

// A detail record driven by the payment row: supplier bank, agency and account come from the row,
// and the value comes from c.cargas. The account check digit is trimmed and then split, with its
// first character at 042 and its second at 043.
const Registro& segmentoA() {
  static const Registro r{
      "Segmento A",
      240,
      {
          {1, 3, N, banco},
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
             // Only modalities 41 and 43 write an account type; every other modality leaves the
             // field empty.
             if (c.lote->modalidade != QLatin1String("41") && c.lote->modalidade != QLatin1String("43"))
               return QString();
             // For 41 or 43, "02" or "12" gives "PP". Any other value, including an empty one,
             // gives "CC".
             const QString tipo = c.row->text(kTipoContaTitulo);
             return tipo == QLatin1String("02") || tipo == QLatin1String("12") ? QStringLiteral("PP")
                                                                               : QStringLiteral("CC");
           }},
          {227, 3, A, blanks()},
          {230, 1, N, fixed("0")},
          {231, 10, A, blanks()},
      }};
  // Shared static instance, built on the first call.
  return r;
}

// This is the companion of Segment A and uses the same sequencia and lote. It takes the favoured
// party's document, address and due date from the row. The value fields mix c.cargas (payment,
// discounts) with raw row amounts (ABATIMENTO, VALOR_MORA). CEP_FORNECEDOR is read twice: its
// first five characters go to 118-122 and characters 6-8 to 123-125.
const Registro& segmentoB() {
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
                              {118, 5, N, row("CEP_FORNECEDOR"), {zeros8(), chars(1, 5)}},
                              {123, 3, A, row("CEP_FORNECEDOR"), {zeros8(), chars(6, 8)}},
                              {126, 2, A, row("UF_FORNECEDOR"), {upper()}},
                              {128, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                              {136, 15, N, valorPagamento, {cents(15)}},
                              {151, 15, N, rowAmount("ABATIMENTO"), {cents(15)}},
                              {166, 15, N, descontos, {cents(15)}},
                              {181, 15, N, rowAmount("VALOR_MORA"), {cents(15)}},
                              {196, 15, N, zeros()},
                              {211, 15, A, blanks()},
                              {226, 1, N, fixed("0")},
                              {227, 6, N, fixed("000000")},
                              {233, 8, A, blanks()},
                          }};
  // Shared static instance, built on the first call.
  return r;
}

// The boleto's barcode as Segment J writes it (018-061): composed, normalised, upper.
QString codigoBarrasSegmentoJ(const Ctx& c) {
  // The barcode is composed from the row's bank, check digit, due-date factor, free field and
  // original due date, plus two amounts in cents: the row's document value and the charge-adjusted
  // payment value. Because of the second amount, c.cargas must already hold this row's charges.
  const PaymentRow& row = *c.row;
  return text::UpperAZ(text::RemoveAcentos(
      codigoBarras({row.text(kBancoFornecedor), row.text(kDigitoCodigoBarra), row.text(kFatorVencimento),
                    row.decimal(kValorDocumento).cents(), c.cargas.valorPagamento.cents(),
                    row.date(kVencimentoOriginal), row.text(kCampoLivre)})));
}

// The bill's barcode as Segment O writes it (018-061): cut to 44, normalised, upper.
QString codigoBarrasSegmentoO(const Ctx& c) {
  // The stored code is cut to 44 characters before accents are removed and letters are uppercased.
  // A shorter code is not padded here.
  return text::UpperAZ(text::RemoveAcentos(c.row->text(kCodigoBarraBoleto).left(44)));
}

// A boleto detail record. The 44-character composed barcode fills 018-061, the row's original due
// date fills 092, and the document value, discounts, surcharges and payment value all come from
// c.cargas. The payment date at 145 comes from the batch.
const Registro& segmentoJ() {
  static const Registro r{"Segmento J",
                          240,
                          {
                              {1, 3, N, banco},
                              {4, 4, N, numeroLote},
                              {8, 1, N, fixed("3")},
                              {9, 5, N, sequencia},
                              {14, 1, A, fixed("J")},
                              {15, 1, N, fixed("0")},
                              {16, 2, N, fixed("00")},
                              {18, 44, N, codigoBarrasSegmentoJ},
                              {62, 30, A, row("RAZAO_SOCIAL_FAVORECIDO"), {cut(30), upper(), normalised()}},
                              {92, 8, N, rowDate("DATA_VENCIMENTO_ORIGINAL"), {date("DDMMYYYY")}},
                              {100, 15, N, valorDocumento, {cents(15)}},
                              {115, 15, N, descontos, {cents(15)}},
                              {130, 15, N, acrescimos, {cents(15)}},
                              {145, 8, N, dataPagamento, {date("DDMMYYYY")}},
                              {153, 15, N, valorPagamento, {cents(15)}},
                              {168, 15, N, zeros()},
                              {183, 20, A, referencia},
                              {203, 20, A, blanks()},
                              {223, 2, N, row("CODIGO_INDICE")},
                              {225, 6, A, blanks()},
                              {231, 10, A, blanks()},
                          }};
  // Shared static instance, built on the first call.
  return r;
}

// This follows a Segment J with the same fixed "J" at 014. It is told apart by "52" at 018-019 and
// by a blank rather than "0" at 015. It carries three parties (payer, favoured party, drawer),
// each with a pessoa code, a document 15 wide and a name cut to 40.
const Registro& segmentoJ52() {
  static const Registro r{"Segmento J-52",
                          240,
                          {
                              {1, 3, N, banco},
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
  // Shared static instance, built on the first call.
  return r;
}

// Segment N: its common part (001-110, 231-240) and the tribute block of each modality (111-230).
const Fields& inicioSegmentoN() {
  // Covers 001-110 and ends with the payment value at 096-110. Every tribute block therefore
  // starts at 111. The vector is static, so all Segment N records built from it share the same
  // fields.
  static const Fields f{
      {1, 3, N, banco},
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
  // Closes Segment N with ten blanks at 231-240, directly after a block that ends at 230.
  static const Fields f{{231, 10, A, blanks()}};
  return f;
}

// Interest and charges of a tribute: VALOR_MORA + VALOR_OUTRAS_ENTIDADES.
FieldValue moraOutrasEntidades(const Ctx& c) {
  // Adds the two row amounts as decimals. For example, 12.34 + 5.00 = 17.34, which a cents
  // transform writes as 1734.
  return c.row->decimal(kValorMora) + c.row->decimal(kOutrasEntidades);
}

// Used by blocoGare as the tribute identifier, so that block's 133-134 changes with the lote.
FieldValue modalidadeLote(const Ctx& c) {
  return c.lote->modalidade;
}

// The contributor part every tribute block starts with, and the tribute identifier.
Fields contribuinte() {
  // Returns a fresh vector on every call rather than a static one, so callers can append their own
  // fields to it. The document is cut to 14 after the document() transform.
  return {
      {111, 6, A, row("CODIGO_RECEITA_TRIBUTO"), {cut(6)}},
      {117, 2, N, row("TIPO_CONTRIBUINTE"), {cut(2)}},
      {119, 14, N, row("ID_CONTRIBUINTE"), {document(), cut(14)}},
  };
}

Fields contribuinte(const char* tributo) {
  // Appends the tribute identifier at 133-134 as fixed text; for example, "16" for DARF.
  return contribuinte() + Fields{{133, 2, A, fixed(QString::fromLatin1(tributo))}};
}

const Fields& blocoDarf() {
  // Built once from contribuinte("16") plus the DARF fields at 135-230. The penalty comes from
  // MULTA, and interest is VALOR_MORA plus VALOR_OUTRAS_ENTIDADES.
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
  // The GPS block uses a 6-wide EXERCICIO and writes VALOR_OUTRAS_ENTIDADES on its own, not added
  // to mora as DARF does. It ends with 45 blanks up to 230.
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
namespace {
FieldValue percentualSimples(const Ctx& c) {
  const text::Decimal receita = c.row->decimal(kReceitaBruta);
  // Multiplies before dividing and then rounds to an integer. For example, a payment of 150.00
  // against a gross revenue of 100000.00 gives 150 × 10000 / 100000 = 15, which is written in the
  // 7-wide field at 158-164.
  return (c.cargas.valorPagamento * text::Decimal::fromInt(10000) / receita).roundedInteger();
}
}  // namespace

const Fields& blocoDarfSimples() {
  // Like DARF, but it writes the accumulated gross revenue and the percentage from
  // percentualSimples where DARF has its reference number and due date.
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

// Tribute block of modalities 22, 23 and 24 (GARE): the modality is the tribute identifier.
const Fields& blocoGare() {
  // Built from contribuinte() without the fixed identifier, so 133-134 comes from the lote's
  // modality. Its interest and penalty amounts are 14 wide, not 15. The state registration, debt
  // code and installment number are reduced to digits before cutting.
  static const Fields f =
      contribuinte() + Fields{
                           {133, 2, N, modalidadeLote},
                           {135, 8, N, rowDate("DATA_VENCIMENTO_SEM_FORMATO"), {date("DDMMYYYY")}},
                           {143, 12, N, row("INSCRICAO_ESTADUAL_TRIBUTO"), {digits(), normalised(), cut(12)}},
                           {155, 13, N, row("CODIGO_DIVIDA_ATIVA"), {digits(), normalised(), cut(13)}},
                           {168, 6, N, row("EXERCICIO"), {cut(6)}},
                           {174, 13, N, row("NUMERO_PARCELA_NOTIFICACAO"), {digits(), normalised(), cut(13)}},
                           {187, 15, N, valorPagamento, {cents(15)}},
                           {202, 14, N, moraOutrasEntidades, {cents(14)}},
                           {216, 14, N, rowAmount("MULTA"), {cents(14)}},
                           {230, 1, A, blanks()},
                       };
  return f;
}

const Registro& segmentoNDarf() {
  // Both this record and blocoDarf are statics, so the block is built once and the record is
  // joined from it on the first call.
  static const Registro r = segmentoN(QStringLiteral("Segmento N (DARF)"), blocoDarf());
  return r;
}

const Registro& segmentoNGps() {
  // Joined once from the GPS block on the first call.
  static const Registro r = segmentoN(QStringLiteral("Segmento N (GPS)"), blocoGps());
  return r;
}

const Registro& segmentoNDarfSimples() {
  // Joined once from the DARF Simples block on the first call.
  static const Registro r = segmentoN(QStringLiteral("Segmento N (DARF Simples)"), blocoDarfSimples());
  return r;
}

const Registro& segmentoO() {
  // The bill's due date and payment date come from the row (DATA_VENCIMENTO_BOLETO,
  // DATA_PAGAMENTO_BOLETO), not from the batch's payment date as in A and J. NOSSO_NUMERO is cut
  // to 20 and written at 143-162.
  static const Registro r{"Segmento O",
                          240,
                          {
                              {1, 3, N, banco},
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
  // Shared static instance, built on the first call.
  return r;
}

// Unlike the other records, 001-003 here come from the batch's CODIGO_BANCO (its first three
// characters), not from Ctx::banco. The only row data is the lacre number (cut to 9) and its digit
// (cut to 2), at 179-189.
const Registro& segmentoW() {
  static const Registro r{"Segmento W",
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
  // Shared static instance, built on the first call.
  return r;
}

const Registro& trailerLote() {
  // The record count and the lote sum are read from Ctx, so the writer must have counted the
  // header, details and trailer and added up the payment values before writing this record. The
  // sum is written in cents across 18 digits.
  static const Registro r{"Trailer de lote",
                          240,
                          {
                              {1, 3, N, banco},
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
  // Shared static instance, built on the first call.
  return r;
}

const Registro& trailerArquivo() {
  // It reads only banco, quantidadeLotes and the run's senha.qtde_linhas, so no lote or row needs
  // to be set. 004-007 are fixed "9999" and 008 is "9" in place of a lote number and record type.
  static const Registro r{"Trailer de arquivo",
                          240,
                          {
                              {1, 3, N, banco},
                              {4, 4, N, fixed("9999")},
                              {8, 1, N, fixed("9")},
                              {9, 9, A, blanks()},
                              {18, 6, N, [](const Ctx& c) -> FieldValue { return c.quantidadeLotes; }},
                              {24, 6, N, [](const Ctx& c) -> FieldValue { return c.run->senha.qtde_linhas; }},
                              {30, 6, N, fixed("000000")},
                              {36, 205, A, blanks()},
                          }};
  // Shared static instance, built on the first call.
  return r;
}

}  // namespace banking::remessa::cnab240
