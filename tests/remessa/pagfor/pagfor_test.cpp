#include "remessa/generators/pagfor.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"

namespace banking::testing {
namespace {

class PagforTest : public RemessaFixture {
 protected:
  // Sends a batch and returns its file's lines.
  QStringList send(qint64 batch) {
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_TRUE(result.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString()
                                << logLines().join(u'\n').toStdString();
    return result.enviado ? readLines(result.arquivo) : QStringList();
  }

  // A batch of the Bradesco account (60) with one payment copied from each demo modality (6101-6115).
  void addBradescoBatch(qint64 batch, const QList<qint64>& templates, const QVariantMap& changes = {}) {
    addBatch(batch, templates, changes);
    exec(QStringLiteral("UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET SEQUENCIAL_CONTA_CORRENTE = 60 "
                        "WHERE SEQUENCIAL_PAGAMENTO = ?"),
         {batch});
  }

  QStringList logLines() {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT OBSERVACAO FROM zelqa_fin.LOG_REMESSA_PAGFOR")));
    QStringList log;
    while (q.next()) log << q.value(0).toString();
    return log;
  }
};

TEST(PagforRecords, FieldsTileEveryRecord) {
  for (const remessa::RecordShape& shape : remessa::pagfor::recordShapes())
    EXPECT_EQ(remessa::tilingError(shape), QString()) << shape.name.toStdString();
}

TEST(PagforRecords, DocTedAccountTypeAndDocumentNumber) {
  using remessa::pagfor::numeroDocumento;
  using remessa::pagfor::tipoContaDocTed;
  EXPECT_EQ(tipoContaDocTed(QStringLiteral("CC")), QStringLiteral("01"));
  EXPECT_EQ(tipoContaDocTed(QStringLiteral("PP")), QStringLiteral("02"));
  EXPECT_EQ(tipoContaDocTed(QStringLiteral("2")), QStringLiteral("02"));
  EXPECT_EQ(numeroDocumento(QStringLiteral("88-1/2")), QStringLiteral("8812"));
  EXPECT_EQ(numeroDocumento(QStringLiteral("12345-6789/01")), QStringLiteral("123456789"));  // first 10
  EXPECT_EQ(numeroDocumento(QStringLiteral("1-2-3")), QString());  // only the first "-" goes
  EXPECT_EQ(numeroDocumento(QStringLiteral("NF-1")), QString());
}

// The demo batch 600 (payment date Monday 21/12/2026, generated on 16/12/2026 at 10:30:15), one detail per
// payment in the order of the items, the transfer last. Every value below is worked out from the record
// tables and the rows of host/db/demo/060_bradesco_pagfor.sql.
const QList<Expected> kDemoFields{
    // Header.
    {0, 1, 1, "0"},
    {0, 2, 8, "00417392"},
    {0, 10, 1, "2"},
    {0, 11, 15, "011222333000181"},
    {0, 26, 40, "COMeRCIO DE GRaOS SERRA AZUL LTDA       "},  // cut to 40, a-z upper, normalised
    {0, 66, 2, "20"},
    {0, 68, 1, "1"},
    {0, 69, 5, "00007"},  // the account's sixth file was the last one
    {0, 74, 5, "00000"},
    {0, 79, 8, "20261216"},
    {0, 87, 6, "103015"},
    {0, 93, 13, blanks(13)},
    {0, 106, 1, "0"},
    {0, 107, 388, blanks(388)},
    {0, 495, 6, "000001"},
    // 6201: credit at Bradesco (01), document type 01 with a title number of digits, "-" and "/".
    {1, 1, 1, "1"},
    {1, 2, 1, "2"},
    {1, 3, 15, "012345678000195"},
    {1, 18, 30, "AGROPECUaRIA SaO JOaO LTDA    "},
    {1, 48, 40, "RODOVIA ANHANGUERA KM 98 S/N            "},
    {1, 88, 8, "13170000"},
    {1, 96, 3, "237"},
    {1, 99, 5, "01234"},
    {1, 104, 1, "5"},
    {1, 105, 13, "0000000054321"},
    {1, 118, 2, "1 "},
    {1, 120, 16, "D60201          "},
    {1, 136, 3, "000"},
    {1, 139, 12, "000000000000"},
    {1, 151, 15, blanks(15)},
    {1, 166, 8, "20261221"},
    {1, 174, 8, "20261120"},
    {1, 182, 8, "00000000"},
    {1, 190, 1, "0"},
    {1, 191, 4, "0000"},
    {1, 195, 10, "0000152075"},
    {1, 205, 15, "000000000152075"},
    {1, 220, 15, "000000000000000"},
    {1, 235, 15, "000000000000000"},
    {1, 250, 2, "01"},
    {1, 252, 10, "0000008812"},
    {1, 262, 2, "  "},
    {1, 264, 2, "01"},
    {1, 266, 8, "20261221"},
    {1, 274, 3, "   "},
    {1, 277, 2, "01"},
    {1, 279, 10, blanks(10)},
    {1, 289, 1, "0"},
    {1, 290, 2, "00"},
    {1, 292, 4, "0945"},
    {1, 296, 78, blanks(78)},
    {1, 374, 40, blanks(40)},
    {1, 414, 2, "00"},
    {1, 416, 35, QStringLiteral("88-1/2").leftJustified(35)},
    {1, 451, 22, blanks(22)},
    {1, 473, 5, "00298"},  // a payable of origin "L"
    {1, 478, 1, " "},
    {1, 479, 1, "1"},  // current account
    {1, 480, 7, "0004567"},
    {1, 487, 8, blanks(8)},
    {1, 495, 6, "000002"},
    // 6202: payment order (02) to a person, 11 days late at 0.80 a day (8.80) with a rebate of 15.00: only
    // the discount is written, the document value is 850.00 - 8.80 + 15.00, the discount date is the due
    // date.
    {2, 2, 1, "1"},
    {2, 3, 15, "529982247000025"},
    {2, 18, 30, "JOSe D AVILA CONCEIcaO        "},
    {2, 48, 40, "RUA CORACAO DE MARIA 77                 "},
    {2, 96, 3, "237"},
    {2, 99, 21, "0234570000000000000  "},
    {2, 120, 16, "D60202          "},
    {2, 166, 24, "202612102026112520261210"},
    {2, 195, 10, "0000085620"},
    {2, 205, 15, "000000000085000"},
    {2, 220, 15, "000000000001500"},
    {2, 235, 15, "000000000000000"},
    {2, 250, 12, "040000000000"},
    {2, 264, 2, "02"},
    {2, 292, 4, "    "},
    {2, 374, 40, "PAGAR NO CAIXA APOS CONFERENCIA DA IDENT"},
    {2, 416, 35, QStringLiteral("RPA-77").leftJustified(35)},
    {2, 473, 5, "00000"},
    {2, 479, 1, "0"},
    {2, 495, 6, "000003"},
    // 6203: real-time credit (05) to a savings account, 10 % discount until 31/12/2026, two-digit account
    // digit.
    {3, 96, 3, "237"},
    {3, 99, 21,
     "01234500000000770011"
     "0"},
    {3, 182, 8, "20261231"},
    {3, 195, 10, "0000254144"},
    {3, 205, 15, "000000000231040"},
    {3, 220, 15, "000000000023104"},
    {3, 264, 2, "05"},
    {3, 374, 40, blanks(40)},
    {3, 479, 1, "2"},
    // 6204: TED CIP (07) at bank 341, account type "PP" stored as letters.
    {4, 96, 3, "341"},
    {4, 99, 21, "04321000000000987652 "},
    {4, 250, 2, "04"},
    {4, 264, 2, "07"},
    {4, 374, 40, QStringLiteral("C0000000102") + blanks(29)},
    {4, 479, 1, "0"},
    // 6205: TED STR (08) at bank 1 without an agency digit, account digit " 67"; 7 days late with expenses
    // 5.00 and a fine 20.00: the surcharges are written.
    {5, 96, 3, "001"},
    {5, 99, 21, "01234 000000001122367"},
    {5, 166, 8, "20261214"},
    {5, 195, 10, "0000297500"},
    {5, 205, 15, "000000000300000"},
    {5, 220, 15, "000000000000000"},
    {5, 235, 15, "000000000002500"},
    {5, 374, 40, QStringLiteral("C0000000501") + blanks(29)},
    // 6206: tracked bill (30) at Bradesco: the tracking code as own reference, no account, no barcode.
    {6, 96, 3, "237"},
    {6, 99, 21, "00000 0000000000000  "},
    {6, 120, 16, "2026121600000001"},
    {6, 136, 15, "000000000000000"},
    {6, 191, 4, "0000"},
    {6, 264, 2, "30"},
    {6, 289, 1, "5"},
    {6, 374, 40, blanks(40)},
    // 6207: tracked bill (30) at bank 341: its barcode parts.
    {7, 96, 3, "341"},
    {7, 120, 16, "2026121600000002"},
    {7, 289, 1, "5"},
    {7, 374, 40,
     QStringLiteral("1090012345678123456789012"
                    "5"
                    "9"
                    "S "
                    "0001") +
         blanks(7)},
    // 6208: boleto (31) at Bradesco: wallet, number, the boleto's account, factor and value.
    {8, 96, 3, "237"},
    {8, 99, 21, "01234500000000076543 "},
    {8, 120, 16, "D60208          "},
    {8, 136, 3, "009"},
    {8, 139, 12, "000012345678"},
    {8, 166, 8, "20261219"},
    {8, 191, 4, "1665"},
    {8, 195, 10, "0000086700"},
    {8, 205, 15, "000000000086700"},
    {8, 250, 2, "04"},
    {8, 264, 2, "31"},
    {8, 289, 1, "0"},
    {8, 374, 40,
     QStringLiteral("1234090001234567800123450"
                    "5"
                    "9") +
         blanks(13)},
    // 6209: boleto (31) at bank 341 with its own value 3200.50, paid 3280.81 after expenses 5.00 and a fine
    // 64.01.
    {9, 96, 3, "341"},
    {9, 99, 21, "00000 0000000000000  "},
    {9, 136, 15, "000000000000000"},
    {9, 195, 10, "0000320050"},
    {9, 205, 15, "000000000328081"},
    {9, 220, 15, "000000000000000"},
    {9, 235, 15, "000000000006901"},
    {9, 374, 27,
     "1090012345678123456789012"
     "5"
     "9"},
    // 6210: boleto (31) without a value of its own: no document value, and its rebate is not written.
    {10, 96, 3, "033"},
    {10, 191, 4, "1666"},
    {10, 195, 10, "0000000000"},
    {10, 205, 15, "000000000045000"},
    {10, 220, 30, QString(30, u'0')},
    // The transfer to the company's own account at Banco do Brasil, by TED STR.
    {11, 2, 1, "2"},
    {11, 3, 15, "011222333000181"},
    {11, 96, 3, "001"},
    {11, 99, 21, "01234500000000987654X"},
    {11, 120, 16, "T6301           "},
    {11, 166, 16, "2026122100000000"},
    {11, 182, 8, "00000000"},
    {11, 195, 10, "0000000000"},
    {11, 205, 15, "000000000500000"},
    {11, 220, 30, QString(30, u'0')},
    {11, 250, 12, "010000000000"},
    {11, 264, 2, "08"},
    {11, 374, 40, QStringLiteral("C0000001001") + blanks(29)},
    {11, 416, 35, QStringLiteral("TRF-2026-12B/Reserva de caixa").leftJustified(35)},
    {11, 495, 6, "000012"},
    // Trailer: 11 details, 13 records, the batch's total 32293.29.
    {12, 1, 1, "9"},
    {12, 2, 6, "000013"},
    {12, 8, 17, "00000000003229329"},
    {12, 25, 470, blanks(470)},
    {12, 495, 6, "000013"},
};

TEST_F(PagforTest, WritesEveryRecordKindOfTheDemoBatchAtItsPositions) {
  const QStringList lines = send(600);
  ASSERT_EQ(lines.size(), 13);
  for (const QString& line : lines) EXPECT_EQ(line.size(), 500) << line.toStdString();
  for (const Expected& e : kDemoFields)
    EXPECT_EQ(at(lines.value(e.line), e.start, e.width), e.value)
        << "line " << e.line + 1 << ", positions " << e.start << "-" << e.start + e.width - 1;
  // Every detail numbers itself after the header.
  for (int i = 1; i < 12; ++i) EXPECT_EQ(at(lines[i], 495, 6).toInt(), i + 1);
  // Sent: the batch, its file name and the account's file counter (of this account only).
  EXPECT_EQ(batchState(600), QStringLiteral("E"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO FROM zelqa_fin.PAGAMENTO_ELETRONICO "
                                  "WHERE SEQUENCIAL_PAGAMENTO = 600"))
                .toString(),
            QStringLiteral("PG161200"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM "
                            "zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = ?"),
             {60})
          .toInt(),
      7);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM "
                            "zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = ?"),
             {1})
          .toInt(),
      0);
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Arquivo ") + folder + QStringLiteral("PG161200.REM gerado !")});
}

// Each row fault logs the layout's message for the row, and the batch stops before any file exists. Every
// case is one payment copied from a demo modality with the changes given.
TEST_F(PagforTest, EachInconsistencyLogsItsMessageAndStopsTheBatch) {
  const QString agenciaConta =
      QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
  const QString codigoBarras = QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
  const QString modalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
  const struct Case {
    const char* name;
    qint64 modality;
    QVariantMap changes;
    QStringList log;
  } cases[] = {
      {"modality blank", 6101, {{"M.MODALIDADE_PAGAMENTO", " "}}, {modalidade}},
      {"modality the layout does not know", 6115, {}, {modalidade}},
      {"TED without the payee's bank",
       6104,
       {{"M.CODIGO_BANCO_FORNECEDOR", QVariant()}},
       {"Código banco fornecedor incorreto!"}},
      {"Bradesco boleto without its account digit", 6108, {{"M.DIGITO_CONTA_CORRENTE", " "}}, {agenciaConta}},
      {"payment order without its agency digit",
       6102,
       {{"M.DIGITO_AGENCIA_FORNECEDOR", QVariant()}},
       {"Verifique a Agencia e dígito da Agência!"}},
      {"real-time credit without its account", 6103, {{"M.CONTA_CORRENTE", QVariant()}}, {agenciaConta}},
      {"TED without its account digit",
       6105,
       {{"M.DIGITO_CONTA_CORRENTE", QVariant()}},
       {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
      {"Bradesco boleto without its wallet",
       6108,
       {{"M.CARTEIRA", QVariant()}},
       {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
      {"Bradesco boleto without its number",
       6108,
       {{"M.NOSSO_NUMERO", ""}},
       {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
        codigoBarras}},
      {"credit with a title number that is not a number",
       6101,
       {{"T.NUMERO_TITULO", "NF-88/1"}},
       {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
        "válido!"}},
      {"boleto with a free field too short", 6109, {{"M.CAMPO_LIVRE", "1234"}}, {codigoBarras}},
      {"boleto without its currency index", 6109, {{"M.CODIGO_INDICE", QVariant()}}, {codigoBarras}},
      {"boleto without its due-date factor",
       6109,
       {{"M.FATOR_VENCIMENTO", QVariant()}},
       {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
      // The parts are there, but the check digit does not match the barcode they make.
      {"boleto whose check digit does not match", 6109, {{"M.DIGITO_CODIGO_BARRA", 6}}, {codigoBarras}},
      {"boleto whose value does not match its check digit",
       6109,
       {{"M.VALOR_DOCUMENTO", 3200.51}},
       {codigoBarras}},
      {"DOC",
       6111,
       {},
       {"Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!"}},
      {"tracked bill without its tracking code",
       6106,
       {{"M.CODIGO_RASTREAMENTO", " "}},
       {"O campo \"Código de Rastreamento\" precisa ser preenchido para títulos com modalidade pagamento "
        "30!"}},
      {"payable settled already", 6101, {{"T.DATA_BAIXA", "2026-12-10"}}, {"Título já está liquidado!"}},
      // Expenses above the payment: the document value would go out negative.
      {"negative document value",
       6101,
       {{"T.DESPESAS", 2000}},
       {"O pagamento tem valor negativo e não pode ser enviado ao banco!"}},
      // Padding never cuts: a number longer than its field is refused, not cut.
      {"nosso número longer than its field",
       6108,
       {{"M.NOSSO_NUMERO", "0001234567890"}},
       {"O valor das posições 139 a 150 do registro \"Detalhe\" é maior que o campo!"}},
      {"tracking code longer than the own reference",
       6106,
       {{"M.CODIGO_RASTREAMENTO", "20261216000000019"}},
       {"O valor das posições 120 a 135 do registro \"Detalhe\" é maior que o campo!"}},
  };
  qint64 batch = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++batch;
    addBradescoBatch(batch, {c.modality}, c.changes);
    ui.clear();
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_FALSE(result.enviado);
    EXPECT_EQ(logLines(), c.log);
    EXPECT_EQ(ui.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    EXPECT_EQ(batchState(batch), QStringLiteral("A"));
  }
  EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(PagforTest, DemoBatchOfInconsistenciesStopsAtTheLog) {
  const remessa::ResultadoRemessa result = remessa::gerarRemessa(601, ui);
  EXPECT_FALSE(result.enviado);
  EXPECT_EQ(logLines().size(), 5) << logLines().join(u'\n').toStdString();
  EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(PagforTest, TheCommunicationCodeLongerThanItsFieldStopsTheBatch) {
  exec(
      QStringLiteral("UPDATE zelqa_fin.CONTA_CORRENTE SET IDENTIFICACAO_EMPRESA = '123456789' "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 60"));
  EXPECT_FALSE(remessa::gerarRemessa(600, ui).enviado);
  EXPECT_EQ(logLines(),
            QStringList{QStringLiteral("O valor das posições 2 a 9 do registro \"Header\" é maior "
                                       "que o campo!")});
}

TEST_F(PagforTest, CpfAndCnpjAreCheckedOnlyWhenTheConfigurationSaysSo) {
  exec(QStringLiteral(
      "UPDATE zelqa_mat.FORNECEDOR SET CGC = '12.345.678/0001-00' WHERE CODIGO_FORNECEDOR = 101"));
  addBradescoBatch(71, {6101});
  EXPECT_FALSE(remessa::gerarRemessa(71, ui).enviado);
  EXPECT_EQ(logLines(), QStringList{QStringLiteral("CNPJ 12.345.678/0001-00 está inválido!")});
  exec(QStringLiteral("UPDATE zelqa.CONFIG_ZELQA SET VALIDAR_CNPJ_CPF = 0"));
  ui.clear();
  EXPECT_TRUE(remessa::gerarRemessa(71, ui).enviado);
}

TEST_F(PagforTest, BatchWithoutPaymentsEndsQuietly) {
  exec(
      QStringLiteral("INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CONTA_CORRENTE, DATA, DATA_PAGAMENTO, SITUACAO, TIPO) "
                     "VALUES (70, 1, 60, '2026-12-15', '2026-12-21', 'A', 'E')"));
  EXPECT_FALSE(remessa::gerarRemessa(70, ui).enviado);
  EXPECT_TRUE(ui.texts(QStringLiteral("information")).isEmpty());
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_EQ(batchState(70), QStringLiteral("A"));
}

// An alphanumeric CNPJ keeps its letters (upper-cased, zero-filled to 15) in the payer's and the payee's
// document fields.
TEST_F(PagforTest, AlphanumericCnpjKeepsItsLetters) {
  exec(QStringLiteral("UPDATE zelqa_fis.EMPRESA SET CGC = '12.ABC.345/01DE-35' WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral(
      "UPDATE zelqa_mat.FORNECEDOR SET CGC = '12.abc.345/01de-35' WHERE CODIGO_FORNECEDOR = 102"));
  addBradescoBatch(71, {6104});
  const QStringList lines = send(71);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(at(lines[0], 11, 15), QStringLiteral("012ABC34501DE35"));
  EXPECT_EQ(at(lines[1], 3, 15), QStringLiteral("012ABC34501DE35"));
}

// The charges at the payment date (Monday 21/12/2026, the file made on 16/12/2026): which of them the
// detail writes, and the document value they make.
TEST_F(PagforTest, ChargesDecideTheDiscountAndSurchargeFields) {
  const struct Case {
    const char* name;
    QVariantMap changes;
    const char* documentValue;  // 195-204
    const char* discount;       // 220-234
    const char* surcharge;      // 235-249
    const char* discountDate;   // 182-189
  } cases[] = {
      {"nothing", {}, "0000152075", "000000000000000", "000000000000000", "00000000"},
      // A fixed discount until the payment date, with its date.
      {"fixed discount",
       {{"T.DESCONTO", 20}, {"T.DATA_DESCONTO", "2026-12-21"}},
       "0000154075",
       "000000000002000",
       "000000000000000",
       "20261221"},
      // A discount whose date passed before the payment date counts nothing.
      {"discount date passed",
       {{"T.DESCONTO", 20}, {"T.DATA_DESCONTO", "2026-12-18"}},
       "0000152075",
       "000000000000000",
       "000000000000000",
       "20261218"},
      // 0.50 a day from today to the original due date 26/12/2026: 10 days.
      {"daily discount",
       {{"T.DESCONTO_DIARIO", 0.50}, {"T.DATA_VENCIMENTO_ORIGINAL", "2026-12-26"}},
       "0000152575",
       "000000000000500",
       "000000000000000",
       "20261221"},
      // A rebate and a discount still valid: both deducted.
      {"rebate and discount",
       {{"T.ABATIMENTO", 10}, {"T.DESCONTO", 5}, {"T.DATA_DESCONTO", "2026-12-22"}},
       "0000153575",
       "000000000001500",
       "000000000000000",
       "20261222"},
      // Late (due 11/12/2026) without expenses: the fine and the interest of 10 days at 0.30.
      {"late",
       {{"T.DATA_VENCIMENTO_ORIGINAL", "2026-12-11"}, {"T.MULTA", 12.5}, {"T.MORA_DIARIA", 0.30}},
       "0000150525",
       "000000000000000",
       "000000000001550",
       "00000000"},
      // Late with expenses: the expenses and the fine, no interest.
      {"late with expenses",
       {{"T.DATA_VENCIMENTO_ORIGINAL", "2026-12-11"},
        {"T.DESPESAS", 4},
        {"T.MULTA", 12.5},
        {"T.MORA_DIARIA", 0.30}},
       "0000150425",
       "000000000000000",
       "000000000001650",
       "00000000"},
      // Late with expenses and interest but no fine: the interest.
      {"late with expenses and interest",
       {{"T.DATA_VENCIMENTO_ORIGINAL", "2026-12-11"}, {"T.DESPESAS", 4}, {"T.MORA_DIARIA", 0.30}},
       "0000151375",
       "000000000000000",
       "000000000000700",
       "00000000"},
  };
  qint64 batch = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++batch;
    addBradescoBatch(batch, {6101}, c.changes);
    ui.clear();
    const QStringList lines = send(batch);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(at(lines[1], 195, 10), QLatin1String(c.documentValue));
    EXPECT_EQ(at(lines[1], 205, 15), QStringLiteral("000000000152075"));
    EXPECT_EQ(at(lines[1], 220, 15), QLatin1String(c.discount));
    EXPECT_EQ(at(lines[1], 235, 15), QLatin1String(c.surcharge));
    EXPECT_EQ(at(lines[1], 182, 8), QLatin1String(c.discountDate));
  }
}

}  // namespace
}  // namespace banking::testing
