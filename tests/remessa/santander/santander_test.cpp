#include "remessa/generators/santander.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "remessa/generators/santander_records.h"
#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"

namespace banking::testing {
namespace {

// The demo database; Santander's account is 80 (bank 033, agency 3069-7, account 13000456-1, company
// identification 4321987).
class SantanderTest : public RemessaFixture {
 protected:
  remessa::ResultadoRemessa send(qint64 batch) {
    ui.clear();
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_TRUE(result.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString()
                                << log().join(u'\n').toStdString();
    return result;
  }

  // A batch of the Santander account: a copy of the given demo modalities (see addBatch) with the changes.
  void addSantanderBatch(qint64 batch, const QList<qint64>& templates, const QVariantMap& changes = {}) {
    addBatchOfAccount(batch, 80, templates, changes);
  }
};

// Demo batch 800, sent on Wednesday 16/12/2026 at 10:30:15, paying on Monday 21/12/2026. Its lotes in the
// order of their modality: 1 (20,01) credit and the transfer, 2 (20,03) TED, 3 (20,05) savings, 4 (20,10)
// payment order, 5 (98,11) bill, 6 (22,16) DARF, 7 (22,17) GPS, 8 (22,18) DARF Simples, 9 (20,20) supplier
// payment, 10 (22,22) GARE, 11 (22,25) IPVA, 12 (22,26) licensing, 13 (22,27) DPVAT, 14 (20,30) Santander
// boleto, 15 (20,31) other bank's boleto. Every value is worked out by hand from the record tables and the
// rows of host/db/demo/080_santander.sql.
const QString kEmpresa = QStringLiteral("COMeRCIO DE GRaOS SERRA AZUL L");          // cut, upper, normalised
const QString kContribuinte = QString::fromUtf8("Comércio de Grãos Serra Azul L");  // cut, as stored
const QString kConvenio = QStringLiteral("03303069000004321987");                   // 033 03069 000004321987
const QString kIdentificacao = QStringLiteral("00000000000004321987");

const QList<Expected> kBatch800{
    // File header.
    {0, 1, 17, "03300000" + blanks(9)},
    {0, 18, 15, "211222333000181"},
    {0, 33, 20, kConvenio},
    {0, 53, 20, "0306970000130004561 "},
    {0, 73, 30, kEmpresa},
    {0, 103, 40, "Banco Santander" + blanks(25)},
    {0, 143, 29, "11612202610301500000106000000"},
    {0, 172, 69, blanks(69)},
    // Lote header of the credits: layout version 031.
    {1, 1, 17, "03300011C2001031 "},
    {1, 18, 35, "211222333000181" + kConvenio},
    {1, 53, 50, "0306970000130004561 " + kEmpresa},
    {1, 103, 40, blanks(40)},
    {1, 143, 50, "AVENIDA DAS PALMEIRAS 1500    00000" + blanks(15)},
    {1, 193, 48, "CAMPINAS" + blanks(12) + "13010100SP" + blanks(18)},
    // Segment A of the credit: no agency digit, the account's two digits at 042-043.
    {2, 1, 43,
     "0330001300001A00000003301234 000000054321"
     "7 "},
    {2, 44, 50, "AGROPECUaRIA SaO JOaO LTDA    80001" + blanks(15)},
    {2, 94, 41, "21122026BRL" + zeros(15) + "000000000184000"},
    {2, 135, 43, zeros(20) + zeros(8) + "000000000184000"},
    {2, 178, 63, "Compra de sementes" + blanks(22) + blanks(12) + "0" + blanks(10)},
    // Its Segment B: the next sequence number, blanks at 015-017, the document value and the amounts.
    {3, 1, 32, "0330001300002B   212345678000195"},
    {3, 33, 30, "RODOVIA ANHANGUERA KM 98 S/N  "},
    {3, 63, 20, blanks(20)},
    {3, 83, 45, "DISTRITO INDUSTSUMARE              13170000SP"},
    {3, 128, 83, "21122026000000000184000" + zeros(60)},
    {3, 211, 30, "1030" + blanks(11) + "01830" + blanks(10)},
    // The transfer to the company's own account: its item key, no kind letter.
    {4, 1, 43, "0330001300003A00000003303069 0000130007894 "},
    {4, 44, 50, kEmpresa + "80501" + blanks(15)},
    {4, 120, 15, "000000000500000"},
    {4, 178, 40, blanks(40)},
    {5, 1, 14, "0330001300004B"},
    // Lote trailer: header, four details and trailer; the credit and the transfer.
    {6, 1, 65, "03300015" + blanks(9) + "000006" + "000000000000684000" + zeros(18) + zeros(6)},
    {6, 66, 175, blanks(175)},
    // TED: clearing house 018, six days late: fine 50.00 and interest 6 x 2.50 in Segment B, whose document
    // value is the amount less both.
    {7, 1, 17, "03300021C2003031 "},
    {8, 1, 43, "0330002300001A00001834104321 0000000987652 "},
    {8, 44, 30, QString::fromUtf8("TRANSPORTADORA IRMaOS MüLLER S")},
    {8, 120, 15, "000000000935000"},
    {8, 163, 15, "000000000935000"},
    {9, 128, 83,
     "15122026"
     "000000000928500" +
         zeros(15) + zeros(15) +
         "000000000001500"
         "000000000005000"},
    {10, 18, 24, "000004000000000000935000"},
    // Savings credit to a person: registration type 1, the CPF zero-filled; a discount of 20.00 until the
    // payment date raises the document value.
    {13, 1, 32, "0330003300002B   100052998224725"},
    {13, 136, 45, "000000000074000" + zeros(15) + "000000000002000"},
    // Utility bill: Segment O with the barcode as stored and the taxpayer's name as stored; no Segment B.
    {19, 1, 17, "03300051C9811010 "},
    {20, 1, 61, "0330005300001O00083620000018743300481000123456789012026112015"},
    {20, 62, 30, QString::fromUtf8("Companhia Paulista de Força e ")},
    {20, 92, 31, "2112202621122026000000000187433"},
    {20, 123, 118, "80008" + blanks(15) + kIdentificacao + blanks(78)},
    {21, 18, 24, "000003000000000000187433"},
    // DARF: the assessment period of the payment date, the reference as a number, the expenses (12.34) as
    // interest and charges; Segment B after it.
    {22, 1, 17, "03300061C2216010 "},
    {23, 1, 110,
     "0330006300001N000"
     "80009" +
         blanks(15) + kIdentificacao + kContribuinte + "21122026000000000275000"},
    {23, 111, 130,
     "0561  0211222333000181"
     "16"
     "21122026"
     "10203040506070809"
     "000000000275000" +
         zeros(15) + "000000000001234" + "21122026" + blanks(18) + blanks(10)},
    {24, 1, 14, "0330006300002B"},
    {24, 136, 15, "000000000273766"},
    // GPS.
    {27, 111, 120,
     "2100  0111222333000181"
     "17"
     "112026"
     "000000000630000" +
         zeros(15) + zeros(15) + blanks(45)},
    // DARF Simples: 19,224.00 over 480,000.00 is 400.5 hundredths of a percent, halves to even: 400.
    {31, 111, 120,
     "6106  0211222333000181"
     "18"
     "21122026"
     "000000048000000"
     "0000400"
     "000000001922400" +
         zeros(15) + zeros(15) + blanks(21)},
    // GARE ICMS: interest (none) and fine (4.10) as stored.
    {39, 111, 120,
     "0462  0211222333000181"
     "22"
     "21122026"
     "244111222333"
     "1234567890123"
     "112026"
     "0000000000042"
     "000000000348000"
     "00000000000000"
     "00000000000410"
     " "},
    // IPVA, licensing and DPVAT: base year, vehicle register, state, municipality, plate digits, payment
    // option, the licensing mark and the new register.
    {43, 111, 120,
     "      0211222333000181"
     "25"
     "2027"
     "123456789"
     "SP"
     "06291"
     "0000123"
     "1 "
     "000123456789" +
         blanks(55)},
    {47, 133, 43,
     "26"
     "2027123456789SP062910000123"
     "51"
     "000123456789"},
    {51, 133, 43,
     "27"
     "2027123456789SP062910000123"
     "5 "
     "000123456789"},
    // Santander boleto: Segment J with the barcode as stored and the beneficiary's name as stored, then its
    // J-52 with the account's bank code and the next sequence number.
    {54, 1, 17, "03300141C2030030 "},
    {55, 1, 61, "0330014300001J00003396166700000867009123456700000000123450101"},
    {55, 62, 30, QString::fromUtf8("Distribuidora Ipê Amarelo Ltda")},
    {55, 92, 91,
     "21122026"
     "000000000086700" +
         zeros(30) +
         "21122026"
         "000000000086700"
         "000000000086700"},
    {55, 183, 58, "80006" + blanks(15) + kIdentificacao + blanks(18)},
    {56, 1, 35,
     "0330014300002J 0052"
     "2011222333000181"},
    {56, 36, 40, "COMERCIO DE GRAOS SERRA AZUL LTDA" + blanks(7)},
    {56, 76, 56, "2045678901000175DISTRIBUIDORA IPE AMARELO LTDA" + blanks(10)},
    {56, 132, 109, "2056789012000100BANCO FOMENTO MERCANTIL S.A." + blanks(12) + blanks(53)},
    {57, 18, 24, "000004000000000000086700"},
    // Another bank's boleto, without a drawer.
    {59, 62, 38, QString::fromUtf8("Oficina Mecânica Três Irmãos  ") + "05012027"},
    {60, 132, 56, "2" + zeros(15) + blanks(40)},
    // File trailer: 15 lotes, 63 records, blanks after the count.
    {62, 1, 29, "03399999" + blanks(9) + "000015000063"},
    {62, 30, 211, blanks(211)},
};

TEST_F(SantanderTest, WritesEveryRecordKindModalityAndTributeOfTheDemoBatchAtItsPositions) {
  const remessa::ResultadoRemessa sent = send(800);
  ASSERT_TRUE(sent.enviado);
  EXPECT_EQ(sent.arquivo, folder + QStringLiteral("PG161200.TXT"));
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Arquivo ") + sent.arquivo + QStringLiteral(" gerado!")});
  const QStringList lines = readLines(sent.arquivo);
  EXPECT_EQ(kinds(lines),
            QStringLiteral("0 1 3A 3B 3A 3B 5 1 3A 3B 5 1 3A 3B 5 1 3A 3B 5 1 3O 5 1 3N 3B 5 "
                           "1 3N 3B 5 1 3N 3B 5 1 3A 3B 5 1 3N 3B 5 1 3N 3B 5 1 3N 3B 5 1 3N 3B "
                           "5 1 3J 3J52 5 1 3J 3J52 5 9"));
  for (const QString& line : lines) EXPECT_EQ(line.size(), 240) << line.toStdString();
  for (const Expected& e : kBatch800)
    EXPECT_EQ(at(lines.value(e.line), e.start, e.width), e.value)
        << "line " << e.line + 1 << ", positions " << e.start << "-" << e.start + e.width - 1;

  // Every record is Santander's; each detail record of a lote has its own sequence number, from 1 (a
  // Segment B or J-52 too); every lote trailer counts its records and adds up its payments' values.
  int sequence = 0;
  int records = 0;
  qint64 cents = 0;
  qint64 lote = 0;
  qint64 file = 0;
  for (const QString& l : lines) {
    EXPECT_EQ(at(l, 1, 3), QStringLiteral("033"));
    const QString type = at(l, 8, 1);
    if (type == QLatin1String("1")) {
      EXPECT_EQ(at(l, 4, 4).toInt(), ++lote);
      sequence = 0;
      records = 1;
      cents = 0;
    } else if (type == QLatin1String("3")) {
      EXPECT_EQ(at(l, 4, 4).toInt(), lote);
      EXPECT_EQ(at(l, 9, 5).toInt(), ++sequence) << l.toStdString();
      ++records;
      const QString segment = at(l, 14, 1);
      if (segment == QLatin1String("A")) cents += at(l, 120, 15).toLongLong();
      if (segment == QLatin1String("O")) cents += at(l, 108, 15).toLongLong();
      if (segment == QLatin1String("N")) cents += at(l, 96, 15).toLongLong();
      if (segment == QLatin1String("J") && at(l, 18, 2) != QLatin1String("52"))
        cents += at(l, 153, 15).toLongLong();
    } else if (type == QLatin1String("5")) {
      EXPECT_EQ(at(l, 18, 6).toInt(), records + 1) << "lote " << lote;
      EXPECT_EQ(at(l, 24, 18).toLongLong(), cents) << "lote " << lote;
      file += cents;
    }
  }
  // The payments add up to the batch's total.
  EXPECT_EQ(file, 5496866);
  EXPECT_EQ(batchState(800), QStringLiteral("E"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE "
                                  "SEQUENCIAL_PAGAMENTO = 800"))
                .toString(),
            QStringLiteral("PG161200"));
}

// The surcharges and discounts of a payable make its document value (Segment B, 136-150) from the 1,840.00
// paid, the payment on Monday 21/12/2026 and the file written on 16/12/2026.
TEST_F(SantanderTest, ChargesGiveTheDocumentValue) {
  const struct Case {
    QVariantMap changes;
    const char* documento;
  } cases[] = {
      // Expenses and a late payable with a fine: the fine is the interest.
      {{{"T.DESPESAS", 5},
        {"T.DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 15)},
        {"T.MULTA", 50},
        {"T.MORA_DIARIA", 2.5}},
       "000000000178500"},
      // Expenses and a late payable without a fine: six days of daily interest.
      {{{"T.DESPESAS", 5}, {"T.DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 15)}, {"T.MORA_DIARIA", 2.5}},
       "000000000182000"},
      // Late without expenses: the fine counts as the expenses, the interest besides.
      {{{"T.DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 15)}, {"T.MULTA", 50}, {"T.MORA_DIARIA", 2.5}},
       "000000000177500"},
      // A rebate, and a 10% discount still valid on the payment date.
      {{{"T.ABATIMENTO", 30},
        {"T.DATA_DESCONTO", QDate(2026, 12, 21)},
        {"T.DESCONTO", 10},
        {"T.TIPO_DESCONTO", "P"}},
       "000000000205400"},
      // A rebate and an expired discount: the daily discount to the original due date instead.
      {{{"T.ABATIMENTO", 30},
        {"T.DATA_DESCONTO", QDate(2026, 12, 18)},
        {"T.DESCONTO", 10},
        {"T.DESCONTO_DIARIO", 1},
        {"T.DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 26)}},
       "000000000188000"},
      // A daily discount for the ten days from today to the original due date.
      {{{"T.DESCONTO_DIARIO", 1}, {"T.DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 26)}}, "000000000185000"},
  };
  qint64 batch = 810;
  for (const Case& c : cases) {
    ++batch;
    SCOPED_TRACE(QStringLiteral("batch %1").arg(batch).toStdString());
    addSantanderBatch(batch, {80101}, c.changes);
    const remessa::ResultadoRemessa sent = send(batch);
    const QStringList lines = readLines(sent.arquivo);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(at(lines[2], 120, 15), QStringLiteral("000000000184000"));
    EXPECT_EQ(at(lines[3], 136, 15), QLatin1String(c.documento));
  }
}

// The checks in their order, each with its message; a row that passes goes out.
TEST_F(SantanderTest, LogsEachCheckWithItsMessageBeforeAnyFileExists) {
  const QString modalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
  const QString lancamento = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
  const QString tipoServico = QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
  const QString doc = QStringLiteral(
      "Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!");
  const QString codigoBarras = QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
  const struct Case {
    qint64
        modality;  // demo row copied: 80101 credit, 80102 TED, 80106 boleto, 80108 bill, 80111 DARF Simples
    QVariantMap changes;
    QStringList messages;  // empty: the batch goes out
  } cases[] = {
      // A settled payable without modality and service type: every message, in the layout's order.
      {80101,
       {{"T.DATA_BAIXA", QDate(2026, 12, 10)},
        {"M.MODALIDADE_PAGAMENTO", " "},
        {"M.FINALIDADE_DOC", QVariant()}},
       {"Título já está liquidado!", lancamento, tipoServico, modalidade}},
      // A modality the layout writes no record for.
      {80101, {{"M.MODALIDADE_PAGAMENTO", "41"}}, {modalidade}},
      {80101,
       {{"M.MODALIDADE_PAGAMENTO", "13"}},
       {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!", modalidade}},
      {80101, {{"M.MODALIDADE_PAGAMENTO", "13"}, {"M.LINHA_DIGITAVEL_BOLETO", "8362000001"}}, {modalidade}},
      // DOC/TED goes as a TED only through the TED's clearing house; any credit through the DOC's is a DOC.
      {80102, {{"M.CODIGO_COMPENSACAO", "700"}}, {doc}},
      {80102, {{"M.CODIGO_COMPENSACAO", QVariant()}}, {doc}},
      {80101, {{"M.CODIGO_COMPENSACAO", "700"}}, {doc}},
      {80102, {}, {}},
      // Segment I cannot hold the agreement code.
      {80101,
       {{"M.MODALIDADE_PAGAMENTO", "35"}},
       {"A modalidade de pagamento 35 (Segmento I) não pode ser enviada ao Santander: o convênio de 20 "
        "dígitos "
        "não cabe no campo de 9 posições do segmento. Pague este título por outra modalidade!"}},
      // Barcodes as stored: a wrong check digit, a missing or short barcode.
      {80106, {{"M.CODIGO_BARRA_BOLETO", "03391166700000867009123456700000000123450101"}}, {codigoBarras}},
      {80106, {{"M.CODIGO_BARRA_BOLETO", QVariant()}}, {codigoBarras}},
      {80108, {{"M.CODIGO_BARRA_BOLETO", "83620000018743300481000123456789012026112016"}}, {codigoBarras}},
      {80108, {{"M.CODIGO_BARRA_BOLETO", "8362000001874330048100012345678901202611201"}}, {codigoBarras}},
      {80111,
       {{"M.VALOR_RECEITA_BRUTA_ACUMULADA", 0}},
       {"O campo \"Receita Bruta Acumulada\" precisa ser maior que zero para calcular o percentual do DARF "
        "Simples!"}},
      {80101, {{"M.VALOR", -10}}, {"O pagamento tem valor negativo e não pode ser enviado ao banco!"}},
      // A payee bank of four digits does not fit 021-023.
      {80101,
       {{"M.CODIGO_BANCO_FORNECEDOR", 1234}},
       {"O valor das posições 21 a 23 do registro \"Segmento A\" é maior que o campo!"}},
  };
  qint64 batch = 830;
  for (const Case& c : cases) {
    ++batch;
    SCOPED_TRACE(QStringLiteral("batch %1").arg(batch).toStdString());
    addSantanderBatch(batch, {c.modality}, c.changes);
    ui.clear();
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_EQ(log(), c.messages);
    EXPECT_EQ(result.enviado, c.messages.isEmpty());
    EXPECT_EQ(batchState(batch), c.messages.isEmpty() ? QStringLiteral("E") : QStringLiteral("A"));
  }
}

// Demo batch 801 stops at the log, one line per fault, and no file is written.
TEST_F(SantanderTest, DemoBatchWithInconsistenciesStopsAtTheLog) {
  const remessa::ResultadoRemessa result = remessa::gerarRemessa(801, ui);
  EXPECT_FALSE(result.enviado);
  EXPECT_EQ(log().size(), 5);
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_EQ(batchState(801), QStringLiteral("A"));
  EXPECT_EQ(ui.texts(QStringLiteral("information")).value(0), QStringLiteral("Envio do arquivo cancelado !"));
}

// A lote that receives no payment (its payable's supplier is gone, so the payment rows leave it out) writes
// neither its header nor its trailer and is not counted; the file total then falls short of the batch's, the
// file check refuses the file and the batch stays approved.
TEST_F(SantanderTest, ALoteWithoutPaymentsWritesNothingAndTheShortTotalKeepsTheBatchApproved) {
  addSantanderBatch(850, {80101, 80108});
  exec(QStringLiteral(
      "UPDATE zelqa_fin.TITULO_PAGAR SET CODIGO_FORNECEDOR = 999 WHERE SEQUENCIAL_TITULO_PAGAR = "
      "(SELECT SEQUENCIAL_TITULO_PAGAR FROM zelqa_fin.ITEM_PAGAMENTO_ELETRONICO WHERE "
      "SEQUENCIAL_ITEM_PAGAMENTO = 85002)"));
  const remessa::ResultadoRemessa result = remessa::gerarRemessa(850, ui);
  EXPECT_FALSE(result.enviado);
  EXPECT_TRUE(
      ui.texts(QStringLiteral("information"))
          .contains(QStringLiteral(
              "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!")))
      << ui.texts(QStringLiteral("information")).join(u'\n').toStdString();
  EXPECT_EQ(batchState(850), QStringLiteral("A"));
  const QStringList lines = readLines(folder + QStringLiteral("PG161200.TXT"));
  EXPECT_EQ(kinds(lines), QStringLiteral("0 1 3A 3B 5 9"));
  EXPECT_EQ(at(lines.value(5), 18, 12), QStringLiteral("000001000006"));
}

TEST(SantanderTables, SegmentsLoteVersionsAndDocs) {
  using remessa::santander::segmentos;
  using remessa::santander::versaoLote;
  const struct {
    const char* modality;
    QStringList records;
    const char* version;
  } cases[] = {
      {"01", {"Segmento A", "Segmento B"}, "031"},
      {"03", {"Segmento A", "Segmento B"}, "031"},
      {"05", {"Segmento A", "Segmento B"}, "031"},
      {"10", {"Segmento A", "Segmento B"}, "031"},
      {"20", {"Segmento A", "Segmento B"}, "031"},
      {"30", {"Segmento J", "Segmento J-52"}, "030"},
      {"31", {"Segmento J", "Segmento J-52"}, "030"},
      {"35", {}, "030"},
      {"11", {"Segmento O"}, "010"},
      {"16", {"Segmento N (DARF)", "Segmento B"}, "010"},
      {"17", {"Segmento N (GPS)", "Segmento B"}, "010"},
      {"18", {"Segmento N (DARF Simples)", "Segmento B"}, "010"},
      {"22", {"Segmento N (GARE)", "Segmento B"}, "010"},
      {"23", {"Segmento N (GARE)", "Segmento B"}, "010"},
      {"24", {"Segmento N (GARE)", "Segmento B"}, "010"},
      {"25", {"Segmento N (IPVA, licenciamento, DPVAT)", "Segmento B"}, "010"},
      {"26", {"Segmento N (IPVA, licenciamento, DPVAT)", "Segmento B"}, "010"},
      {"27", {"Segmento N (IPVA, licenciamento, DPVAT)", "Segmento B"}, "010"},
      {"41", {}, ""},
      {"02", {}, ""},
  };
  for (const auto& c : cases) {
    QStringList names;
    for (const auto* r : segmentos(QLatin1String(c.modality))) names << r->name();
    EXPECT_EQ(names, c.records) << c.modality;
    EXPECT_EQ(versaoLote(QLatin1String(c.modality)), QLatin1String(c.version)) << c.modality;
  }

  using remessa::santander::enviadoComoDoc;
  EXPECT_FALSE(enviadoComoDoc(QStringLiteral("03"), QStringLiteral("018")));
  EXPECT_FALSE(enviadoComoDoc(QStringLiteral("03"), QStringLiteral("18")));
  EXPECT_TRUE(enviadoComoDoc(QStringLiteral("03"), QStringLiteral("700")));
  EXPECT_TRUE(enviadoComoDoc(QStringLiteral("03"), QString()));
  EXPECT_TRUE(enviadoComoDoc(QStringLiteral("01"), QStringLiteral("700")));
  EXPECT_FALSE(enviadoComoDoc(QStringLiteral("01"), QStringLiteral("000")));
  EXPECT_FALSE(enviadoComoDoc(QStringLiteral("30"), QStringLiteral("700")));
}

TEST(SantanderTables, EveryRecordIsTiledByItsFields) {
  for (const remessa::RecordShape& shape : remessa::santander::recordShapes())
    EXPECT_EQ(remessa::tilingError(shape), QString()) << shape.name.toStdString();
}

}  // namespace
}  // namespace banking::testing
