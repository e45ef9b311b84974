#include "remessa/generators/bradesco_cnab240.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"

namespace banking::testing {
namespace {

// The demo database with bank 237's row naming Bradesco's CNAB240 layout, so that the batches of the demo's
// Bradesco CNAB240 account (61) go out in it.
class BradescoCnab240Test : public RemessaFixture {
 protected:
  void SetUp() override {
    RemessaFixture::SetUp();
    exec(QStringLiteral(
        "UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = "
        "'ex_gera_pagamento_eletronico_bradescocnab240', "
        "RETORNO_PAGAMENTO_ELETRONICO = 'ex_processar_retorno_bradescocnab240', LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 237"));
  }

  QStringList send(qint64 batch) {
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_TRUE(result.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString()
                                << log().join(u'\n').toStdString();
    return result.enviado ? readLines(result.arquivo) : QStringList();
  }

  // A batch of the Bradesco account: a copy of the given demo modalities (see addBatch) with the changes.
  void addBradescoBatch(qint64 batch, const QList<qint64>& templates, const QVariantMap& changes = {}) {
    addBatchOfAccount(batch, 61, templates, changes);
  }
};

// Demo batch 240 (account 61: agency 2856-3, account 77001-8, agreement 448812; pays Monday 21/12/2026, sent
// on 16/12/2026 at 10:30:15, a PIX batch). Its lotes in the order of their modality: 1 (20,01) credit, 2
// (22,11) FGTS, 3 (98,11) bill, 4 (22,16) DARF, 5 (22,17) GPS, 6 (22,18) DARF Simples, 7 (22,21) DARJ, 8
// (22,22) GARE, 9 (20,30) boleto of the own bank, 10 (20,31) Bradesco boleto, 11 (20,41) TED, 12 (20,45) PIX
// by key, 13 (20,47) PIX by bank data. Every value is worked out by hand from the record tables and the rows
// of host/db/demo/061_bradesco_cnab240.sql.
const QString kEmpresa = QStringLiteral("COMeRCIO DE GRaOS SERRA AZUL L");
const QString kPixJose = QStringLiteral("0005299822472560746948CC");  // CPF to 14, ISPB of 237, account type
const QString kPixIpe = QStringLiteral("4567890100017560701190CC");   // CNPJ, ISPB of 341, account type
const QString kChave = QStringLiteral("Jose.Davila@exemplo.com.br");  // as stored: a key is case-sensitive

const QList<Expected> kBatch61{
    // File header: Bradesco's name, layout version and density instead of the bank row's.
    {0, 1, 8, "23700000"},
    {0, 18, 15, "211222333000181"},
    {0, 33, 20, "448812" + blanks(14)},
    {0, 53, 18, "028563000000077001"},
    {0, 71, 2, "8 "},
    {0, 73, 30, kEmpresa},
    {0, 103, 30, "BANCO BRADESCO" + blanks(16)},
    {0, 143, 15, "116122026103015"},
    {0, 158, 6, "000001"},
    {0, 164, 8, "08901600"},
    {0, 172, 20, "PIX" + blanks(17)},
    // Lote header of the credit: the agreement cut to 9 without zeros, "01" at 223-224.
    {1, 1, 17, "23700011C2001045 "},
    {1, 33, 20, "448812" + blanks(14)},
    {1, 223, 18, "01" + blanks(16)},
    // Segment A of the credit to Bradesco: clearing code 000, no DOC or TED fields.
    {2, 1, 20, "2370001300001A000000"},
    {2, 21, 23, "2370285630000000543217 "},
    {2, 44, 30, "AGROPECUaRIA SaO JOaO LTDA    "},
    {2, 74, 20, "D24001" + blanks(14)},
    {2, 94, 41, "21122026BRL" + zeros(15) + "000000000184000"},
    {2, 135, 43, blanks(20) + zeros(23)},
    {2, 178, 63, blanks(52) + "0" + blanks(10)},
    // Its Segment B: the generic address and amounts, then 14 blanks.
    {3, 1, 33, "2370001300002B   212345678000195R"},
    {3, 33, 30, "RODOVIA ANHANGUERA KM 98 S/N  "},
    {3, 63, 20, blanks(20)},
    {3, 83, 45, "DISTRITO INDUSTSUMARE              13170000SP"},
    {3, 128, 8, "21122026"},
    {3, 136, 75, "000000000184000" + zeros(60)},
    {3, 211, 30, blanks(15) + "0" + blanks(14)},
    // Lote trailer of the credit.
    {4, 1, 41, "23700015" + blanks(9) + "000004000000000000184000"},
    // FGTS: Segment O as the generic one, then Bradesco's Segment W.
    {5, 12, 5, "11012"},
    {6, 1, 14, "2370002300001O"},
    {7, 1, 16, "2370002300002W11"},
    {7, 17, 160, blanks(160)},
    {7, 177, 64,
     "010181  0111222333000181"
     "0001112202611   "
     "12345678901" +
         blanks(13)},
    // DARF lote header: "01" at 223-224 for every modality.
    {12, 12, 5, "16012"},
    {12, 223, 2, "01"},
    // DARJ (21).
    {22, 1, 14, "2370007300001N"},
    {22, 18, 20, "D24012" + blanks(14)},
    {22, 58, 53, kEmpresa + "21122026" + "000000000152000"},
    {22, 111, 46,
     "0310  0211222333000181"
     "12345678"
     "0000000000202611"},
    {22, 157, 74,
     "000000000152000" + zeros(30) +
         "000000000000850"
         "21122026"
         "112026"},
    {22, 231, 10, blanks(10)},
    // GARE ICMS (22).
    {25, 111, 32,
     "0462  021122233300018122"
     "21122026"},
    {25, 143, 44,
     "244111222333"
     "1234567890123"
     "112026"
     "0000000000042"},
    {25, 187, 54,
     "000000000348000"
     "00000000000200"
     "00000000000410"
     " " +
         blanks(10)},
    // Boleto of the account's own bank (30): Segment J with 237 and the barcode's computed check digit.
    {27, 12, 5, "30040"},
    {28, 1, 61,
     "2370009300001J000"
     "23798168200000410002856090000000034000770010"},
    {29, 1, 19, "2370009300002J 0052"},
    // Bradesco boleto (31).
    {32, 18, 44, "23799166500000867002372090001234567800123450"},
    // TED to another bank: clearing code 018, the TED's purpose at 220-224, a savings account.
    {36, 1, 43, "2370011300001A0000183410432100000000987652 "},
    {36, 218, 13, "  00020PP   0"},
    // PIX by key (45): Segment A without the payee's bank data, clearing code 009, the PIX data at 178-217.
    {39, 12, 5, "45045"},
    {40, 1, 20, "2370012300001A000009"},
    {40, 21, 23, blanks(23)},
    {40, 44, 30, "JOSe D AVILA CONCEIcaO" + blanks(8)},
    {40, 74, 20, "D24003" + blanks(14)},
    {40, 120, 15, "000000000072000"},
    {40, 178, 63, kPixJose + blanks(16) + blanks(9) + blanks(3) + "0" + blanks(10)},
    // Segment B: the key type, the payee's street, the PIX data and the key.
    {41, 1, 62, "2370012300002B02 100052998224725RUA CORACAO DE MARIA 77       "},
    {41, 63, 65, kPixJose + blanks(41)},
    {41, 128, 113, kChave + blanks(99 - 26) + blanks(14)},
    // Segment J, PIX form: 44 zeros in place of the barcode; Segment A's own reference.
    {42, 1, 61, "2370012300003J000" + zeros(44)},
    {42, 62, 30, "JOSe D AVILA CONCEIcaO" + blanks(8)},
    {42, 92, 8, "21122026"},
    {42, 100, 45, "000000000072000" + zeros(30)},
    {42, 145, 23, "21122026000000000072000"},
    {42, 183, 20, "D24003" + blanks(14)},
    // Segment J-52, PIX form: "01" at 016-017, the QR code (none) and the key.
    {43, 1, 20, "2370012300004J 01522"},
    {43, 21, 15, zeros(15)},
    {43, 76, 56, "1000052998224725JOSE D AVILA CONCEICAO" + blanks(18)},
    {43, 132, 79, blanks(79)},
    {43, 211, 30, kChave + blanks(4)},
    {44, 18, 24, "000006000000000000072000"},
    // PIX by bank data (47): the PIX data of the payee's bank 341 and its QR code (none) in Segment B.
    {46, 18, 26, "009" + blanks(23)},
    {46, 178, 40, kPixIpe + blanks(16)},
    {47, 15, 3, "05 "},
    {47, 33, 30, blanks(30)},
    {47, 63, 65, kPixIpe + blanks(41)},
    {47, 128, 99, blanks(99)},
    {48, 18, 44, zeros(44)},
    {48, 183, 20, "D24004" + blanks(14)},
    // File trailer: 13 lotes, 52 records.
    {51, 1, 35, "23799999" + blanks(9) + "000013000052000000"},
};

TEST_F(BradescoCnab240Test, WritesEveryRecordKindAndModalityOfTheDemoBatchAtItsPositions) {
  const QStringList lines = send(240);
  EXPECT_EQ(kinds(lines),
            QStringLiteral("0 1 3A 3B 5 1 3O 3W 5 1 3O 5 1 3N 5 1 3N 5 1 3N 5 1 3N 5 1 3N 5 "
                           "1 3J 3J52 5 1 3J 3J52 5 1 3A 3B 5 1 3A 3B 3J 3J52 5 1 3A 3B 3J 3J52 5 9"));
  for (const QString& line : lines) EXPECT_EQ(line.size(), 240) << line.toStdString();
  for (const Expected& e : kBatch61)
    EXPECT_EQ(at(lines.value(e.line), e.start, e.width), e.value)
        << "line " << e.line + 1 << ", positions " << e.start << "-" << e.start + e.width - 1;
  // Every record is Bradesco's; each detail record of a lote has its own sequence number; every lote trailer
  // counts its records and adds up its payments.
  int sequence = 0;
  int records = 0;
  qint64 cents = 0;
  qint64 lote = 0;
  QString modality;
  for (const QString& l : lines) {
    EXPECT_EQ(at(l, 1, 3), QStringLiteral("237"));
    const QString type = at(l, 8, 1);
    if (type == QLatin1String("1")) {
      EXPECT_EQ(at(l, 4, 4).toInt(), ++lote);
      modality = at(l, 12, 2);
      sequence = 0;
      records = 1;
      cents = 0;
    } else if (type == QLatin1String("3")) {
      EXPECT_EQ(at(l, 9, 5).toInt(), ++sequence) << l.toStdString();
      ++records;
      // The payment's value, from the first record of each payment.
      const QString segment = at(l, 14, 1);
      if (segment == QLatin1String("A")) cents += at(l, 120, 15).toLongLong();
      if (segment == QLatin1String("O")) cents += at(l, 108, 15).toLongLong();
      if (segment == QLatin1String("N")) cents += at(l, 96, 15).toLongLong();
      if (segment == QLatin1String("J") && at(l, 18, 2) != QLatin1String("52") &&
          (modality == QLatin1String("30") || modality == QLatin1String("31")))
        cents += at(l, 153, 15).toLongLong();
    } else if (type == QLatin1String("5")) {
      EXPECT_EQ(at(l, 18, 6).toInt(), records + 1) << "lote " << lote;
      EXPECT_EQ(at(l, 24, 18).toLongLong(), cents) << "lote " << lote;
    }
  }
  EXPECT_EQ(batchState(240), QStringLiteral("E"));
}

// The checks in their order, each with its message; a row that passes goes out.
TEST_F(BradescoCnab240Test, LogsEachCheckWithItsMessageBeforeAnyFileExists) {
  const QString agenciaConta =
      QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
  const QString contaSemDigitoAgencia =
      QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
  const QString codigoBarras = QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
  const struct Case {
    qint64 modality;  // demo row copied: 24101 credit, 24102 TED, 24103 PIX, 24105 Bradesco boleto
    QVariantMap changes;
    QStringList messages;  // empty: the batch goes out
  } cases[] = {
      {24101, {{"M.MODALIDADE_PAGAMENTO", " "}}, {"Modalidade de pagamento inválida ou não preenchida!"}},
      // Modality 05 is checked for its account but has no record in this layout.
      {24101, {{"M.MODALIDADE_PAGAMENTO", "05"}}, {"Modalidade de pagamento inválida ou não preenchida!"}},
      {24102, {{"M.CODIGO_BANCO_FORNECEDOR", QVariant()}}, {"Código banco fornecedor incorreto!"}},
      {24105, {{"M.DIGITO_CONTA_CORRENTE", " "}}, {agenciaConta}},
      {24101,
       {{"M.MODALIDADE_PAGAMENTO", "02"}, {"M.DIGITO_AGENCIA_FORNECEDOR", QVariant()}},
       {"Verifique a Agencia e dígito da Agência!"}},
      {24101, {{"M.CONTA_CORRENTE", QVariant()}}, {agenciaConta}},
      {24102, {{"M.CONTA_CORRENTE", QVariant()}}, {contaSemDigitoAgencia}},
      {24102, {{"M.DIGITO_AGENCIA_FORNECEDOR", QVariant()}}, {}},  // a TED needs no agency digit
      {24105,
       {{"M.CARTEIRA", QVariant()}},
       {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
      {24105,
       {{"M.NOSSO_NUMERO", QVariant()}},
       {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
        codigoBarras}},
      {24101,
       {{"T.NUMERO_TITULO", "NF-A/12"}},
       {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
        "válido!"}},
      {24105, {{"M.CODIGO_BANCO_FORNECEDOR", "341"}, {"M.CAMPO_LIVRE", "1234"}}, {codigoBarras}},
      {24105,
       {{"M.FATOR_VENCIMENTO", QVariant()}},
       {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
      // A stored check digit that does not match the barcode.
      {24105, {{"M.VALOR_DOCUMENTO", 867}, {"M.DIGITO_CODIGO_BARRA", 3}}, {codigoBarras}},
      {24102,
       {{"M.MODALIDADE_PAGAMENTO", "03"}},
       {"Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!"}},
      {24102, {{"M.FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
      {24103, {}, {}},
  };
  qint64 batch = 80;
  for (const Case& c : cases) {
    ++batch;
    SCOPED_TRACE(QStringLiteral("batch %1").arg(batch).toStdString());
    addBradescoBatch(batch, {c.modality}, c.changes);
    ui.clear();
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_EQ(log(), c.messages);
    EXPECT_EQ(result.enviado, c.messages.isEmpty());
    EXPECT_EQ(batchState(batch), c.messages.isEmpty() ? QStringLiteral("E") : QStringLiteral("A"));
  }
}

// Demo batch 241 stops at the log: a TED without the payee's account and a Bradesco boleto without its
// "Nosso Número" (whose barcode then lacks its free field).
TEST_F(BradescoCnab240Test, DemoBatchWithInconsistenciesStopsAtTheLog) {
  const remessa::ResultadoRemessa result = remessa::gerarRemessa(241, ui);
  EXPECT_FALSE(result.enviado);
  EXPECT_EQ(log(),
            (QStringList{
                QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade "
                               "pagamento 31!"),
                QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não "
                               "ficou correto!"),
                QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"),
            }));
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_EQ(batchState(241), QStringLiteral("A"));
}

// The layout's own version and density are constants: an empty version in the bank's row stops nothing.
TEST_F(BradescoCnab240Test, DoesNotNeedTheBanksLayoutVersion) {
  exec(
      QStringLiteral("UPDATE zelqa_fin.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = NULL, "
                     "DENSIDADE_GRAVACAO_PAGFOR = NULL WHERE CODIGO_BANCO = 237"));
  addBradescoBatch(90, {24102});
  const QStringList lines = send(90);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(at(lines[0], 164, 8), QStringLiteral("08901600"));
}

// A PIX key is written exactly as stored in both places: e-mail and random keys are case-sensitive, and an
// upper-cased key would be another key, or none, at the bank. A key longer than the 30 positions of the
// J-52 makes that record longer and the file check refuses the file.
TEST_F(BradescoCnab240Test, WritesThePixKeyAsStored) {
  const QString random = QStringLiteral("1f0e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b");
  addBradescoBatch(91, {24103}, {{"M.TIPO_CHAVE", "04"}, {"M.CHAVE_PIX", random.left(30)}});
  const QStringList lines = send(91);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(at(lines[3], 128, 30), random.left(30));
  EXPECT_EQ(at(lines[5], 211, 30), random.left(30));

  addBradescoBatch(92, {24103}, {{"M.CHAVE_PIX", random}});
  ui.clear();
  EXPECT_FALSE(remessa::gerarRemessa(92, ui).enviado);
  EXPECT_EQ(batchState(92), QStringLiteral("A"));
}

TEST(BradescoCnab240Tables, ClearingCodeAndLoteVersion) {
  using remessa::bradesco240::camaraCentralizadora;
  const struct {
    const char* bank;
    const char* modality;
    const char* code;
  } codes[] = {{"237", "45", "009"}, {"237", "47", "009"}, {"237", "41", "000"}, {"237", "03", "000"},
               {"341", "03", "700"}, {"341", "45", "009"}, {"341", "47", "009"}, {"341", "41", "018"},
               {"341", "43", "018"}, {"341", "44", "018"}, {"341", "01", "000"}, {"341", "02", "000"}};
  for (const auto& c : codes)
    EXPECT_EQ(camaraCentralizadora(QLatin1String(c.bank), QLatin1String(c.modality)), QLatin1String(c.code))
        << c.bank << " " << c.modality;

  using remessa::bradesco240::versaoLote;
  for (const char* m : {"01", "02", "03", "41", "43", "44", "45", "47"})
    EXPECT_EQ(versaoLote(QLatin1String(m), true), QStringLiteral("045")) << m;
  EXPECT_EQ(versaoLote(QStringLiteral("31"), true), QStringLiteral("040"));
  for (const char* m : {"11", "16", "17", "18", "21", "22", "23", "24"})
    EXPECT_EQ(versaoLote(QLatin1String(m), false), QStringLiteral("012")) << m;
  EXPECT_EQ(versaoLote(QStringLiteral("05"), false), QString());
  EXPECT_EQ(versaoLote(QStringLiteral("05"), true), QStringLiteral("012"));
}

TEST(BradescoCnab240Tables, EveryRecordIsTiledByItsFields) {
  for (const remessa::RecordShape& shape : remessa::bradesco240::recordShapes())
    EXPECT_EQ(remessa::tilingError(shape), QString()) << shape.name.toStdString();
}

}  // namespace
}  // namespace banking::testing
