#include "remessa/generators/itau.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"

namespace banking::testing {
namespace {

// The demo database: bank 341's row names Itaú's layout, and the demo's Itaú account (70) sends its batches.
class ItauTest : public RemessaFixture {
 protected:
  QStringList send(qint64 batch) {
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_TRUE(result.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString()
                                << log().join(u'\n').toStdString();
    return result.enviado ? readLines(result.arquivo) : QStringList();
  }

  // A batch of the Itaú account: a copy of the given demo modalities (see addBatch) with the changes.
  void addItauBatch(qint64 batch, const QList<qint64>& templates, const QVariantMap& changes = {}) {
    addBatchOfAccount(batch, 70, templates, changes);
  }
};

// Demo batch 700 (account 70: agency 1500, account 45123-9; pays Monday 21/12/2026, sent on 16/12/2026 at
// 10:30:15). Its lotes in the order of their payment form: 1 (20,01) credit at Itaú, 2 (20,02) cheque, 3
// (98,13) bill, 4 (22,16) DARF, 5 (22,17) GPS, 6 (22,18) DARF Simples, 7 (22,22) GARE, 8 (22,25) IPVA, 9
// (22,27) DPVAT, 10 (20,30) Itaú boleto, 11 (20,31) Bradesco boleto, 12 (20,41) TED, 13 (20,43) transfer, 14
// (20,45) PIX by key, 15 (20,47) PIX QR code. Every value is worked out by hand from the record tables and
// the rows of host/db/demo/070_itau.sql.
const QString kEmpresa = QStringLiteral("COMeRCIO DE GRaOS SERRA AZUL L");
const QString kPagador = QStringLiteral("211222333000181") + blanks(20) + "01500 000000045123 9" + kEmpresa;
const QString kFornecedorIpe = QStringLiteral("DISTRIBUIDORA IPe AMARELO LTDA");
const QString kContribuinte = QStringLiteral("11222333000181");

const QList<Expected> kBatch700{
    // File header.
    {0, 1, 17, "34100000      080"},
    {0, 18, 85, kPagador},
    {0, 103, 40, "BANCO ITAU SA" + blanks(27)},
    {0, 143, 29, "116122026103015" + zeros(14)},
    {0, 172, 69, blanks(69)},
    // Lote header of the credit: the payer as in the file header, the company's address.
    {1, 1, 17, "34100011C2001040 "},
    {1, 18, 85, kPagador},
    {1, 103, 40, blanks(40)},
    {1, 143, 80, "AVENIDA DAS PALMEIRAS 1500    00000" + blanks(15) + "CAMPINAS" + blanks(12) + "13010100SP"},
    {1, 223, 18, blanks(18)},
    // Segment A of the credit to an Itaú account: "0", agency in 4, a blank, seven zeros, account in 5, a
    // blank and the digit.
    {2, 1, 43,
     "3410001300001A000000"
     "34100761 000000012345 6"},
    {2, 44, 30, "AGROPECUaRIA SaO JOaO LTDA    "},
    {2, 74, 20, "D70001" + blanks(14)},
    {2, 94, 41, "21122026009" + zeros(15) + "000000000184000"},
    {2, 135, 43, blanks(20) + zeros(23)},
    {2, 178, 63, blanks(20) + "000000" + "12345678000195" + blanks(12) + "0" + blanks(10)},
    // Its Segment B: the payee's address, CEP in 8 and e-mail.
    {3, 1, 32, "3410001300002B   212345678000195"},
    {3, 33, 95,
     "RODOVIA ANHANGUERA KM 98 S/N  " + blanks(20) + "DISTRITO INDUSTSUMARE" + blanks(14) + "13170000SP"},
    {3, 128, 113, "FINANCEIRO@SAOJOAO.EXAMPLE" + blanks(74) + blanks(13)},
    // Lote trailer of a Segment A lote: records, sum, 18 zeros.
    {4, 1, 59, "34100015" + blanks(9) + "000004" + "000000000000184000" + zeros(18)},
    {4, 60, 181, blanks(181)},
    // Cheque to an Itaú payee: no account.
    {6, 21, 23, "34100761 000000000000 0"},
    // Utility bill: Segment O with the digits of the stored digitable line, and its trailer.
    {10, 1, 65,
     "3410003300001O000"
     "836200000187743300481004012345678903120261120154"},
    {10, 66, 30, "Companhia Paulista de Força e "},
    {10, 96, 49,
     "21122026REA000000000187433000000000187433"
     "21122026"},
    {10, 145, 96, zeros(15) + blanks(15) + "D70008" + blanks(14) + blanks(46)},
    {11, 1, 56, "34100035" + blanks(9) + "000003" + "000000000000187433" + "000000000187433"},
    {11, 57, 184, blanks(184)},
    // DARF, late: fine 12,34 and interest 1,50 (surcharges 13,84) on a payment of 2.763,84.
    {13, 1, 24,
     "3410004300001N00002"
     "05612"},
    {13, 25, 39, kContribuinte + "30112026" + "10203040506070809"},
    {13, 64, 72,
     "00000000276384" + zeros(14) + "00000000001384" + "00000000275000" + "18122026" + "21122026"},
    {13, 136, 105, blanks(30) + kEmpresa + "D70010" + blanks(14) + blanks(25)},
    // Its Segment B: the payee's address, nothing else.
    {14, 1, 62, "3410004300002B" + blanks(18) + "ESPLANADA DOS MINISTERIOS BLOC"},
    {14, 128, 113, blanks(113)},
    // Tribute trailer: sum, zeros (DARF), surcharges, sum.
    {15, 18, 62,
     "000004"
     "00000000275000" +
         zeros(14) + "00000000001384" + "00000000275000"},
    {15, 80, 161, blanks(161)},
    // GPS.
    {17, 15, 93,
     "000010001112026" + kContribuinte + "00000000630000" + zeros(28) + "00000000630000" + "21122026"},
    {17, 108, 88, blanks(58) + kEmpresa},
    {19, 24, 56,
     "00000000630000"
     "00000000630000" +
         zeros(14) + "00000000630000"},
    // DARF Simples: revenue in 9, percentage 19.200,00 / 480.000,00 = 4,00%.
    {21, 18, 118,
     "0333332" + kContribuinte + "30112026" + "048000000" + "0400" + blanks(4) + "00000001920000" +
         zeros(28) + "00000001920000" + "21122026" + "21122026"},
    // GARE-SP ICMS and its Segment B with the phone's digits and the fees.
    {25, 18, 148,
     "0504622" + kContribuinte + "244111222333" + "1234567890123" + "112026" + "0000000000042" +
         "00000000348000" + zeros(28) + "00000000348000" + "21122026" + "21122026" + blanks(11)},
    {26, 33, 95,
     "AVENIDA RANGEL PESTANA 300    " + blanks(20) + "SE" + blanks(13) + "SAO PAULO" + blanks(11) +
         "01017911SP"},
    {26, 128, 113, "1132433400 " + zeros(14) + "00000000002500" + blanks(74)},
    // IPVA with a rebate of 15,00: document value 1.200,00; its trailer carries the rebate.
    {29, 18, 148,
     "07    2" + kContribuinte + "2026" + "123456789" + "SP" + "06291" + "0000123" + "1" + "00000000120000" +
         "00000000001500" + "00000000120000" + "21122026" + "21122026" + blanks(41)},
    {31, 24, 56,
     "00000000120000"
     "00000000001500" +
         zeros(14) + "00000000120000"},
    // DPVAT: no IPVA discounts in its trailer.
    {33, 18, 7, "08    2"},
    {35, 24, 56, "00000000010565" + zeros(14) + zeros(14) + "00000000010565"},
    // Itaú boleto: Segment J with the barcode of its parts, J-52 with payer, payee and drawer, Segment B.
    {37, 1, 61,
     "3410010300001J000"
     "34196165600003200501090012345678123456789012"},
    {37, 62, 30, kFornecedorIpe},
    {37, 92, 91, "21122026000000000320050" + zeros(30) + "21122026000000000320050" + zeros(15)},
    {37, 183, 58, "D70006" + blanks(14) + blanks(38)},
    {38, 1, 35, "3410010300002J000522011222333000181"},
    {38, 36, 40, "COMERCIO DE GRAOS SERRA AZUL LTDA" + blanks(7)},
    {38, 76, 56, "2045678901000175DISTRIBUIDORA IPE AMARELO LTDA" + blanks(10)},
    {38, 132, 109, "2056789012000100BANCO FOMENTO MERCANTIL S.A." + blanks(12) + blanks(53)},
    {39, 1, 32, "3410010300003B   245678901000175"},
    {39, 128, 20, "COBRANCA@IPE.EXAMPLE"},
    {40, 18, 24, "000005000000000000320050"},
    // Bradesco boleto with a rebate: the document value as title and paid value, the rebate as discount.
    {42, 18, 44, "23799166500000867002372090001234567800123450"},
    {42, 100, 68, "000000000086700000000000002000" + zeros(15) + "21122026000000000086700"},
    {45, 18, 24, "000005000000000000086700"},
    // TED to Bradesco: agency in 5, account in 12, a one-character digit after a blank.
    {47, 18, 26,
     "000"
     "23702856 000000054321 7"},
    // Transfer to the company's own account at Banco do Brasil: a two-character digit; the reference "T".
    {51, 18, 76,
     "000"
     "00101234 0000000987654X" +
         kEmpresa + "T70501" + blanks(14)},
    {51, 120, 15, "000000000500000"},
    {53, 18, 24, "000004000000000000500000"},
    // PIX by key: clearing code 009, no bank or account, the PIX routing; the key as stored in Segment B.
    {55, 1, 43, "3410014300001A000009" + blanks(23)},
    {55, 105, 30,
     "607469480400000"
     "000000000072000"},
    {56, 1, 32, "3410014300002B02 100052998224725"},
    {56, 128, 100, "Jose.Davila@exemplo.com.br" + blanks(74)},
    // PIX QR code: Segments A, B, J without barcode and J-52 with the QR code and the key, numbered 1 to 4.
    {59, 1, 43,
     "3410015300001A000000"
     "23702856 000000011223 9"},
    {59, 105, 30,
     "607469480400000"
     "000000000133333"},
    {60, 1, 14, "3410015300002B"},
    {61, 1, 61, "3410015300003J000" + zeros(44)},
    {61, 100, 15, "000000000133333"},
    {61, 153, 15, "000000000133333"},
    {61, 183, 20, "D70005" + blanks(14)},
    {62, 1, 19, "3410015300004J00052"},
    {62, 132, 109,
     "00020126360014BR.GOV.BCB.PIX0114456789010001755204000053039865406133333" + blanks(6) +
         "45678901000175" + blanks(18)},
    {63, 18, 24, "000006000000000000133333"},
    // File trailer: 15 lotes and every record of the file.
    {64, 1, 240, "34199999" + blanks(9) + "000015" + "000065" + blanks(211)},
};

TEST_F(ItauTest, WritesEveryRecordKindOfTheDemoBatchAtItsPositions) {
  const QStringList lines = send(700);
  EXPECT_EQ(kinds(lines),
            QStringLiteral("0 1 3A 3B 5 1 3A 3B 5 1 3O 5 1 3N 3B 5 1 3N 3B 5 1 3N 3B 5 1 3N 3B 5 "
                           "1 3N 3B 5 1 3N 3B 5 1 3J 3J52 3B 5 1 3J 3J52 3B 5 1 3A 3B 5 1 3A 3B 5 "
                           "1 3A 3B 5 1 3A 3B 3J 3J52 5 9"));
  for (const QString& line : lines) EXPECT_EQ(line.size(), 240) << line.toStdString();
  for (const Expected& e : kBatch700)
    EXPECT_EQ(at(lines.value(e.line), e.start, e.width), e.value)
        << "line " << e.line + 1 << ", positions " << e.start << "-" << e.start + e.width - 1;
  // Every record is Itaú's; each detail record of a lote has its own sequence number from 1.
  int sequence = 0;
  qint64 lote = 0;
  for (const QString& l : lines) {
    EXPECT_EQ(at(l, 1, 3), QStringLiteral("341"));
    const QString type = at(l, 8, 1);
    if (type == QLatin1String("1")) {
      EXPECT_EQ(at(l, 4, 4).toInt(), ++lote);
      sequence = 0;
    } else if (type == QLatin1String("3")) {
      EXPECT_EQ(at(l, 4, 4).toInt(), lote);
      EXPECT_EQ(at(l, 9, 5).toInt(), ++sequence) << l.toStdString();
    }
  }
  EXPECT_EQ(batchState(700), QStringLiteral("E"));
}

// Demo batch 701 stops at the log, every check with its message in the checks' order: the payable without
// a payment form logs both payment-form messages.
TEST_F(ItauTest, DemoBatchWithInconsistenciesStopsAtTheLog) {
  const remessa::ResultadoRemessa result = remessa::gerarRemessa(701, ui);
  EXPECT_FALSE(result.enviado);
  EXPECT_EQ(log(),
            (QStringList{
                "Modalidade/Lançamento de pagamento inválida ou não preenchida!",
                "Modalidade de pagamento inválida ou não preenchida!",
                "Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!",
                "\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
                "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
            }));
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_EQ(batchState(701), QStringLiteral("A"));
}

// The checks and their messages; a row that passes goes out.
TEST_F(ItauTest, LogsEachCheckWithItsMessageBeforeAnyFileExists) {
  const QString codigoBarras = QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
  const QString excedido =
      QStringLiteral("O valor das posições %1 a %2 do registro \"%3\" é maior que o campo!");
  const struct Case {
    qint64 modality;  // demo row copied: 70101 credit, 70105 PIX QR code, 70107 boleto, 70108 bill, 70111
                      // DARF Simples
    QVariantMap changes;
    QStringList messages;  // empty: the batch goes out
  } cases[] = {
      {70101, {{"M.MODALIDADE_PAGAMENTO", "99"}}, {"Modalidade de pagamento inválida ou não preenchida!"}},
      {70101, {{"M.FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
      {70101,
       {{"M.MODALIDADE_PAGAMENTO", "07"}},
       {"Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!"}},
      // An account at Itaú has five positions.
      {70101, {{"M.CONTA_CORRENTE", "123456"}}, {excedido.arg(30).arg(41).arg("Segmento A")}},
      {70107, {{"M.DIGITO_CODIGO_BARRA", 3}}, {codigoBarras}},
      {70107, {{"M.CAMPO_LIVRE", "23720900012345678001234"}}, {codigoBarras}},
      // A utility bill's digitable line whose block digit is wrong.
      {70108,
       {{"M.LINHA_DIGITAVEL_BOLETO", "836200000188743300481004012345678903120261120154"}},
       {codigoBarras}},
      {70111,
       {{"M.VALOR_RECEITA_BRUTA_ACUMULADA", 0}},
       {"O campo \"Receita Bruta Acumulada\" precisa ser maior que zero para calcular o percentual do DARF "
        "Simples!"}},
      // A PIX key longer than the J-52's 32 positions is refused, never cut into another key.
      {70105,
       {{"M.CHAVE_PIX", "financeiro.contas.a.receber@ipe.example"}},
       {excedido.arg(209).arg(240).arg("Segmento J-52 (PIX QR Code)")}},
      {70101, {{"M.VALOR", -10}}, {"O pagamento tem valor negativo e não pode ser enviado ao banco!"}},
      {70105, {}, {}},
  };
  qint64 batch = 80;
  for (const Case& c : cases) {
    ++batch;
    SCOPED_TRACE(QStringLiteral("batch %1").arg(batch).toStdString());
    addItauBatch(batch, {c.modality}, c.changes);
    ui.clear();
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_EQ(log(), c.messages);
    EXPECT_EQ(result.enviado, c.messages.isEmpty());
    EXPECT_EQ(batchState(batch), c.messages.isEmpty() ? QStringLiteral("E") : QStringLiteral("A"));
  }
}

// The file check compares what was written with the batch's total: a batch whose rows are all written
// passes; the record count of the file trailer counts every record.
TEST_F(ItauTest, CountsRecordsAndComparesTheAmountWithTheBatchTotal) {
  addItauBatch(95, {70105, 70110});
  const QStringList lines = send(95);
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(at(lines.last(), 18, 12), QStringLiteral("000002000012"));
}

TEST(ItauTables, EveryRecordIsTiledByItsFields) {
  for (const remessa::RecordShape& shape : remessa::itau::recordShapes())
    EXPECT_EQ(remessa::tilingError(shape), QString()) << shape.name.toStdString();
}

}  // namespace
}  // namespace banking::testing
