#include "remessa/generators/cnab240.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QSqlQuery>

#include "frame/datamodule.h"
#include "platform/db/query.h"
#include "platform/text/barcode.h"
#include "remessa/boleto.h"
#include "remessa/charges.h"
#include "remessa/payment_row.h"
#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"

namespace banking::testing {
namespace {

class Cnab240Test : public RemessaFixture {
 protected:
  // Sends a batch and returns its file's lines.
  QStringList send(qint64 batch) {
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    EXPECT_TRUE(result.enviado)
        << ui.texts(QStringLiteral("information")).join(QLatin1Char('\n')).toStdString();
    return result.enviado ? readLines(result.arquivo) : QStringList();
  }
};

// The demo batch 1 (payment date Monday 21/12/2026, generated on 16/12/2026 at 10:30:15) holds one lote per
// pair of service type and modality, in the order of the modality: (20,01) (22,11 FGTS) (98,11) (22,16)
// (22,17) (22,18) (20,30) (20,31) (20,41) (98,41 transfer). Every value below is worked out from the
// record tables and the demo rows of host/db/demo/020_payments.sql.
const QString kEmpresa =
    QStringLiteral("COMeRCIO DE GRaOS SERRA AZUL L");  // "Comércio de Grãos Serra Azul Ltda",
                                                       // cut to 30, a-z upper, normalised
const QList<Expected> kDemoFields{
    // File header.
    {0, 1, 3, "756"},
    {0, 4, 4, "0000"},
    {0, 8, 1, "0"},
    {0, 9, 9, "         "},
    {0, 18, 1, "2"},  // TIPO_INSCRICAO_EMPRESA "02"
    {0, 19, 14, "11222333000181"},
    {0, 33, 20, "123456789           "},  // agreement code as stored
    {0, 53, 5, "03069"},
    {0, 58, 1, "0"},
    {0, 59, 12, "000000012345"},
    {0, 71, 1, "6"},
    {0, 72, 1, " "},  // one-character account digit
    {0, 73, 30, kEmpresa},
    {0, 103, 30, "BANCO COOPERATIVO SICOOB S.A. "},
    {0, 133, 10, "          "},
    {0, 143, 1, "1"},
    {0, 144, 8, "16122026"},
    {0, 152, 6, "103015"},
    {0, 158, 6, "000001"},  // the account's next file: 0 generated so far + 1
    {0, 164, 3, "089"},
    {0, 167, 5, "01600"},
    {0, 172, 20, QString(20, u' ')},  // not a PIX batch
    {0, 192, 49, QString(49, u' ')},
    // Lote header of lote 1 (credit in account).
    {1, 1, 3, "756"},
    {1, 4, 4, "0001"},
    {1, 8, 1, "1"},
    {1, 9, 1, "C"},
    {1, 10, 2, "20"},
    {1, 12, 2, "01"},
    {1, 14, 3, "045"},
    {1, 17, 1, " "},
    {1, 18, 1, "2"},
    {1, 19, 14, "11222333000181"},
    {1, 33, 20, "123456789           "},  // cut to 9, zeros to 9, blanks to 20
    {1, 53, 5, "03069"},
    {1, 58, 1, "0"},
    {1, 59, 12, "000000012345"},
    {1, 71, 2, "6 "},
    {1, 73, 30, kEmpresa},
    {1, 103, 40, QString(40, u' ')},
    {1, 143, 30, "AVENIDA DAS PALMEIRAS 1500    "},
    {1, 173, 20, QString(20, u' ')},
    {1, 193, 20, "CAMPINAS            "},
    {1, 213, 5, "13010"},
    {1, 218, 3, "100"},
    {1, 221, 2, "SP"},
    {1, 223, 2, "01"},
    {1, 225, 16, QString(16, u' ')},
    // Lote headers of the other kinds: layout version and form of payment.
    {5, 14, 3, "012"},  // FGTS
    {5, 223, 2, "  "},
    {21, 14, 3, "040"},  // boleto of the own bank
    {31, 14, 3, "045"},  // TED
    // Segment A of the TED to José D'Ávila (item 102, first of lote 9), which went by DOC until DOCs ended.
    {32, 1, 3, "756"},
    {32, 4, 4, "0009"},
    {32, 8, 1, "3"},
    {32, 9, 5, "00001"},
    {32, 14, 1, "A"},
    {32, 15, 1, "0"},
    {32, 16, 2, "00"},
    {32, 18, 3, "018"},  // the TED's clearing house,
    {32, 21, 3, "237"},
    {32, 24, 5, "01234"},
    {32, 29, 1, "5"},
    {32, 30, 12, "000000012345"},
    {32, 42, 1, "6"},  // account digit " 67", trimmed
    {32, 43, 1, "7"},
    {32, 44, 30, "JOSe D AVILA CONCEIcaO        "},  // "José D'Ávila Conceição": upper a-z, then normalised
    {32, 74, 20, "D102                "},
    {32, 94, 8, "21122026"},
    {32, 102, 3, "BRL"},
    {32, 105, 15, "000000000000000"},
    {32, 120, 15, "000000000085000"},
    {32, 135, 20, QString(20, u' ')},
    {32, 155, 8, "00000000"},
    {32, 163, 15, "000000000000000"},
    {32, 178, 40, QString(40, u' ')},
    {32, 218, 2, "01"},
    {32, 220, 5, "00020"},
    {32, 225, 2, "CC"},  // a TED to a current account
    {32, 227, 3, "   "},
    {32, 230, 1, "0"},
    {32, 231, 10, QString(10, u' ')},
    // Its Segment B.
    {33, 9, 5, "00002"},
    {33, 14, 1, "B"},
    {33, 15, 3, "   "},
    {33, 18, 1, "1"},  // a person
    {33, 19, 14, "00052998224725"},
    {33, 33, 30, "RUA CORACAO DE MARIA 77       "},  // normalised first, then upper
    {33, 63, 20, QString(20, u' ')},
    {33, 83, 15, "CAMBUI         "},
    {33, 98, 20, "CAMPINAS            "},
    {33, 118, 5, "13024"},
    {33, 123, 3, "050"},
    {33, 126, 2, "SP"},
    {33, 128, 8, "21122026"},
    {33, 136, 15, "000000000085000"},
    {33, 151, 15, "000000000000000"},
    {33, 166, 15, "000000000000000"},
    {33, 181, 15, "000000000000000"},
    {33, 196, 15, "000000000000000"},
    {33, 211, 15, QString(15, u' ')},
    {33, 226, 1, "0"},
    {33, 227, 6, "000000"},
    {33, 233, 8, "        "},
    // Segments A of the TEDs: account type "02" is a savings account, "CC" a current one.
    {34, 44, 30, QStringLiteral("TRANSPORTADORA IRMaOS MüLLER S")},  // ü is not in the normalisation table
    {34, 225, 2, "PP"},
    {36, 225, 2, "CC"},
    // Segment A of the transfer to the company's own account at Banco do Brasil.
    {40, 4, 4, "0010"},
    {40, 21, 3, "001"},
    {40, 24, 5, "01234"},
    {40, 29, 1, "5"},
    {40, 30, 12, "000000098765"},
    {40, 42, 2, "4X"},
    {40, 44, 30, kEmpresa},
    {40, 74, 20, "T501                "},
    {40, 120, 15, "000000000500000"},
    {40, 218, 7, "0000098"},
    {40, 225, 2, "CC"},
    {41, 19, 14, "11222333000181"},
    // Segment J of a boleto with its document value (item 105): the stored check digit and factor.
    // Payment 3280.81; surcharges 5.00 + 2.50 + interest 11 days x 0.80 + fine 64.01 = 80.31.
    {26, 4, 4, "0008"},
    {26, 9, 5, "00001"},
    {26, 14, 1, "J"},
    {26, 15, 1, "0"},
    {26, 16, 2, "00"},
    {26, 18, 44, "34196165600003200501090012345678123456789012"},
    {26, 62, 30, "DISTRIBUIDORA IPe AMARELO LTDA"},
    {26, 92, 8, "10122026"},
    {26, 100, 15, "000000000320050"},
    {26, 115, 15, "000000000000000"},
    {26, 130, 15, "000000000008031"},
    {26, 145, 8, "21122026"},
    {26, 153, 15, "000000000328081"},
    {26, 168, 15, "000000000000000"},
    {26, 183, 20, "D105                "},
    {26, 203, 20, QString(20, u' ')},
    {26, 223, 2, "09"},
    {26, 225, 16, QString(16, u' ')},
    // Segment J-52 of the same boleto: payer, payee and drawer.
    {27, 9, 5, "00002"},
    {27, 14, 1, "J"},
    {27, 15, 1, " "},
    {27, 16, 2, "00"},
    {27, 18, 2, "52"},
    {27, 20, 1, "2"},
    {27, 21, 15, "011222333000181"},
    {27, 36, 40, "COMERCIO DE GRAOS SERRA AZUL LTDA       "},
    {27, 76, 1, "2"},
    {27, 77, 15, "045678901000175"},
    {27, 92, 40, "DISTRIBUIDORA IPE AMARELO LTDA          "},
    {27, 132, 1, "2"},
    {27, 133, 15, "056789012000100"},
    {27, 148, 40, "BANCO FOMENTO MERCANTIL S.A.            "},
    {27, 188, 53, QString(53, u' ')},
    // Segment J of a boleto without document value (item 106): the barcode is composed with the factor of
    // the original due date (19/12/2026: 10665 days from 07/10/1997, 1665 in the cycle) and its digit
    // computed (sum 717, remainder 2, digit 9). Discounts: rebate 15.00 + 10 % of 867.00 (the discount date
    // 31/12/2026 is after the payment date) = 101.70; the Saturday due date paid on Monday is not late.
    {28, 9, 5, "00003"},
    {28, 18, 44, "23799166500000867002372090001234567800123450"},
    {28, 100, 15, "000000000096870"},
    {28, 115, 15, "000000000010170"},
    {28, 130, 15, "000000000000000"},
    {28, 153, 15, "000000000086700"},
    {29, 9, 5, "00004"},
    {29, 132, 16, "2000000000000000"},  // no drawer
    {29, 148, 40, QString(40, u' ')},
    // Segment J of the own bank's boleto (item 107): due 05/01/2027 (factor 1682, digit 4); 20 days from
    // today to the due date at 0.50 a day = 10.00 of discount.
    {22, 18, 44, "75694168200000630001306901000012300000000001"},
    {22, 92, 8, "05012027"},
    {22, 100, 15, "000000000064000"},
    {22, 115, 15, "000000000001000"},
    // Segment O of the utility bill (item 108).
    {10, 4, 4, "0003"},
    {10, 9, 5, "00001"},
    {10, 14, 1, "O"},
    {10, 15, 3, "000"},
    {10, 18, 44, "83620000018743300481000123456789012026112015"},
    {10, 62, 30, "COMPANHIA PAULISTA DE FORcA E "},
    {10, 92, 8, "21122026"},
    {10, 100, 8, "21122026"},
    {10, 108, 15, "000000000187433"},
    {10, 123, 20, "D108                "},
    {10, 143, 20, "UC-4810001234       "},
    {10, 163, 78, QString(78, u' ')},
    // Segments O and W of the FGTS payment (item 109).
    {6, 4, 4, "0002"},
    {6, 18, 44, "85860000041200001791123450001112202611202612"},
    {6, 62, 30, "CAIXA ECONoMICA FEDERAL       "},
    {6, 143, 20, QString(20, u' ')},
    {7, 1, 3, "756"},
    {7, 4, 4, "0002"},
    {7, 8, 1, "3"},
    {7, 9, 5, "00002"},
    {7, 14, 1, "W"},
    {7, 15, 2, "11"},
    {7, 17, 160, QString(160, u' ')},
    {7, 177, 2, "01"},
    {7, 179, 9, "123456789"},
    {7, 188, 2, "01"},
    {7, 190, 51, QString(51, u' ')},
    // Segment N of the DARF (item 110).
    {13, 9, 5, "00001"},
    {13, 14, 1, "N"},
    {13, 15, 3, "000"},
    {13, 18, 20, "D110                "},
    {13, 38, 20, QString(20, u' ')},
    {13, 58, 30, kEmpresa},
    {13, 88, 8, "21122026"},
    {13, 96, 15, "000000000275000"},
    {13, 111, 6, "0561  "},
    {13, 117, 2, "02"},
    {13, 119, 14, "11222333000181"},
    {13, 133, 2, "16"},
    {13, 135, 8, "30112026"},
    {13, 143, 17, "10203040506070809"},
    {13, 160, 15, "000000000275000"},
    {13, 175, 15, "000000000001234"},
    {13, 190, 15, "000000000000500"},  // interest 0 + other entities 5.00
    {13, 205, 8, "21122026"},
    {13, 213, 28, QString(28, u' ')},
    // Segment N of the GPS (item 111).
    {16, 111, 6, "2100  "},
    {16, 117, 2, "01"},
    {16, 133, 2, "17"},
    {16, 135, 6, "112026"},
    {16, 141, 15, "000000000630000"},
    {16, 156, 15, "000000000015000"},
    {16, 171, 15, "000000000000000"},
    {16, 186, 55, QString(55, u' ')},
    // Segment N of the DARF Simples (item 112): 19200.00 of 480000.00 is 4 %, 400 hundredths.
    {19, 111, 6, "6106  "},
    {19, 133, 2, "18"},
    {19, 135, 8, "30112026"},
    {19, 143, 15, "000000048000000"},
    {19, 158, 7, "0000400"},
    {19, 165, 15, "000000001920000"},
    {19, 180, 15, "000000000000000"},
    {19, 195, 15, "000000000000000"},
    {19, 210, 31, QString(31, u' ')},
    // Lote trailers: records of the lote (header, details, trailer) and the sum of its payments.
    {4, 1, 3, "756"},
    {4, 4, 4, "0001"},
    {4, 8, 1, "5"},
    {4, 9, 9, "         "},
    {4, 18, 6, "000004"},
    {4, 24, 18, "000000000000152075"},
    {4, 42, 18, "000000000000000000"},
    {4, 60, 6, "000000"},
    {4, 66, 175, QString(175, u' ')},
    {8, 18, 6, "000004"},  // FGTS: O + W
    {8, 24, 18, "000000000000412000"},
    {11, 18, 6, "000003"},  // utility bill: O alone
    {30, 4, 4, "0008"},
    {30, 18, 6, "000006"},               // two boletos: J + J-52 each
    {30, 24, 18, "000000000000414781"},  // 3280.81 + 867.00
    {38, 18, 6, "000008"},               // three TEDs: A + B each
    {38, 24, 18, "000000000001566040"},  // 850.00 + 12500.00 + 2310.40
    // File trailer: 10 lotes, 44 records.
    {43, 1, 3, "756"},
    {43, 4, 4, "9999"},
    {43, 8, 1, "9"},
    {43, 9, 9, "         "},
    {43, 18, 6, "000010"},
    {43, 24, 6, "000044"},
    {43, 30, 6, "000000"},
    {43, 36, 205, QString(205, u' ')},
};

TEST_F(Cnab240Test, WritesEveryRecordKindOfTheDemoBatchAtItsPositions) {
  const QStringList lines = send(1);
  ASSERT_EQ(lines.size(), 44);
  for (const QString& line : lines) EXPECT_EQ(line.size(), 240) << line.toStdString();
  for (const Expected& e : kDemoFields)
    EXPECT_EQ(at(lines.value(e.line), e.start, e.width), e.value)
        << "line " << e.line + 1 << ", positions " << e.start << "-" << e.start + e.width - 1;
}

TEST_F(Cnab240Test, OrdersLotesAndSegmentsAndNumbersTheirRecords) {
  const QStringList lines = send(1);
  EXPECT_EQ(kinds(lines), QStringLiteral("0 1 3A 3B 5 1 3O 3W 5 1 3O 5 1 3N 5 1 3N 5 1 3N 5 1 3J 3J52 5 "
                                         "1 3J 3J52 3J 3J52 5 1 3A 3B 3A 3B 3A 3B 5 1 3A 3B 5 9"));
  // Lote numbers run 1..10 and every detail record of a lote carries its own sequence number.
  int lote = 0;
  int sequence = 0;
  for (const QString& l : lines) {
    const QString type = at(l, 8, 1);
    if (type == QLatin1String("1")) {
      ++lote;
      sequence = 0;
    }
    if (type == QLatin1String("1") || type == QLatin1String("3") || type == QLatin1String("5")) {
      EXPECT_EQ(at(l, 4, 4).toInt(), lote) << l.toStdString();
    }
    if (type == QLatin1String("3")) {
      EXPECT_EQ(at(l, 9, 5).toInt(), ++sequence) << l.toStdString();
    }
  }
  EXPECT_EQ(lote, 10);
  // Sent: the batch, its file name and the account's file counter.
  EXPECT_EQ(batchState(1), QStringLiteral("E"));
  EXPECT_EQ(
      scalar(QStringLiteral(
                 "SELECT NOME_ARQUIVO FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"))
          .toString(),
      QStringLiteral("PG161200"));
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Arquivo ") + folder + QStringLiteral("PG161200.REM gerado !")});
}

TEST_F(Cnab240Test, OneTedPaymentWritesSixRecords) {
  addBatch(10, {2002});
  const QStringList lines = send(10);
  EXPECT_EQ(kinds(lines), QStringLiteral("0 1 3A 3B 5 9"));
  EXPECT_EQ(at(lines.value(4), 18, 6), QStringLiteral("000004"));
  EXPECT_EQ(at(lines.value(5), 18, 6), QStringLiteral("000001"));
  EXPECT_EQ(at(lines.value(5), 24, 6), QStringLiteral("000006"));
}

// DOCs ended on 29/02/2024. A payment the file would send as a DOC (modality "03", or a Segment A naming the
// DOC's clearing house 700 at 018-020) logs one line and stops the batch before any file exists; the same
// payment as a TED (clearing house 018), a credit in account or a boleto goes out.
TEST_F(Cnab240Test, PaymentsSentAsDocStopAtTheLogBeforeAnyFile) {
  const QString doc = QStringLiteral(
      "Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!");
  const struct Case {
    qint64 modality;  // demo modality copied: 2002 a TED, 2001 a credit in account, 2005 a boleto
    const char* modalidade;
    const char* camara;  // CODIGO_COMPENSACAO
    bool docLogged;
    const char* written;  // what the file then holds at 018-020 of its first detail record
  } cases[] = {
      {2002, "03", "700", true, nullptr},   {2002, "03", "018", true, nullptr},  // the DOC modality alone
      {2002, "41", "700", true, nullptr},    // a TED form of payment through the DOC's clearing house
      {2002, "43", " 0700", true, nullptr},  // read as a number
      {2001, "01", "700", true, nullptr},   {2002, "41", "018", false, "018"},
      {2002, "43", "018", false, "018"},    {2002, "05", "018", false, "018"},
      {2001, "01", "000", false, "000"},    {2002, "41", "070", false, "070"},
      {2005, "31", "700", false, "341"},  // a boleto's Segment J names no clearing house (the barcode's bank)
  };
  qint64 batch = 30;
  for (const Case& c : cases) {
    // A server holds the column to its three characters; only the embedded engine keeps a longer text.
    if (onServer() && std::strlen(c.camara) > 3) continue;
    SCOPED_TRACE(QStringLiteral("modality %1, clearing house '%2'")
                     .arg(QLatin1String(c.modalidade), QLatin1String(c.camara))
                     .toStdString());
    ++batch;
    addBatch(batch, {c.modality},
             {{"M.MODALIDADE_PAGAMENTO", c.modalidade}, {"M.CODIGO_COMPENSACAO", c.camara}});
    ui.clear();
    const remessa::ResultadoRemessa result = remessa::gerarRemessa(batch, ui);
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT CODIGO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, OBSERVACAO FROM zelqa_fin.LOG_REMESSA_PAGFOR")));
    QStringList log;
    while (q.next())
      log << QStringLiteral("%1 %2 %3")
                 .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    const QString supplier = scalar(QStringLiteral("SELECT CODIGO_FORNECEDOR FROM zelqa_fin.TITULO_PAGAR "
                                                   "WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                                    {batch * 100 + 1 + 100000})
                                 .toString();
    if (c.docLogged) {
      EXPECT_EQ(log,
                QStringList{QStringLiteral("%1 %2 %3").arg(supplier).arg(batch * 100 + 1 + 100000).arg(doc)});
      EXPECT_FALSE(result.enviado);
      EXPECT_EQ(ui.texts(QStringLiteral("information")),
                QStringList{QStringLiteral("Envio do arquivo cancelado !")});
      EXPECT_EQ(batchState(batch), QStringLiteral("A"));
    } else {
      EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
      ASSERT_TRUE(result.enviado);
      EXPECT_EQ(at(readLines(result.arquivo).value(2), 18, 3), QLatin1String(c.written));
    }
  }
  // Only the files of the payments that went out: the DOCs left none behind.
  EXPECT_EQ(filesInFolder().size(), 6);
}

TEST_F(Cnab240Test, BatchWithoutPaymentsWritesOnlyTheFileTrailer) {
  exec(
      QStringLiteral("INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CONTA_CORRENTE, DATA, DATA_PAGAMENTO, SITUACAO, TIPO) "
                     "VALUES (11, 1, 1, '2026-12-15', '2026-12-21', 'A', 'E')"));
  const QStringList lines = send(11);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(at(lines[0], 1, 35), QStringLiteral("75699999         000000000001000000"));
}

// Alphanumeric CNPJs (issued since July 2026) keep their letters in every field that holds a CNPJ:
// upper-cased, without punctuation, zero-filled on the left to the field's width. Dropping the letters of
// 12.ABC.345/01DE-35 would write 123450135, another company's number. A CPF stays digits.
TEST_F(Cnab240Test, AlphanumericCnpjKeepsItsLettersInEveryDocumentField) {
  exec(QStringLiteral("UPDATE zelqa_fis.EMPRESA SET CGC = '12.ABC.345/01DE-35' WHERE CODIGO_EMPRESA = 1"));
  exec(
      QStringLiteral("UPDATE zelqa_fin.TITULO_PAGAR_MODALIDADE SET CNPJ_FAVORECIDO = '12.abc.345/01de-35', "
                     "TIPO_PESSOA_FAVORECIDO = 'J' WHERE ID_TITULO_PAGAR_MODALIDADE = 2002"));
  exec(
      QStringLiteral("UPDATE zelqa_fin.TITULO_PAGAR_MODALIDADE SET CNPJ_CPF_PAGADOR = '12.ABC.345/01DE-35', "
                     "CNPJ_FAVORECIDO = 'AB.CDE.FGH/IJKL-80', CNPJ_CPF_SACADOR = '12ABC34501DE35' "
                     "WHERE ID_TITULO_PAGAR_MODALIDADE = 2005"));
  exec(
      QStringLiteral("UPDATE zelqa_fin.TITULO_PAGAR_MODALIDADE SET ID_CONTRIBUINTE = '12.ABC.345/01DE-35' "
                     "WHERE ID_TITULO_PAGAR_MODALIDADE = 2010"));
  const QStringList lines = send(1);
  ASSERT_EQ(lines.size(), 44);
  const QList<Expected> fields{
      {0, 19, 14, "12ABC34501DE35"},     // file header, company (14 positions, no fill needed)
      {1, 19, 14, "12ABC34501DE35"},     // lote header, company
      {33, 18, 1, "2"},                  // Segment B of the TED of item 102: a company now
      {33, 19, 14, "12ABC34501DE35"},    // its payee, upper-cased
      {27, 21, 15, "012ABC34501DE35"},   // Segment J-52: payer, zero-filled to 15
      {27, 77, 15, "0ABCDEFGHIJKL80"},   // payee
      {27, 133, 15, "012ABC34501DE35"},  // drawer
      {13, 119, 14, "12ABC34501DE35"},   // Segment N of the DARF: contributor
      {41, 19, 14, "12ABC34501DE35"},    // Segment B of the transfer: the company itself
  };
  for (const Expected& e : fields) {
    EXPECT_EQ(at(lines.value(e.line), e.start, e.width), e.value) << "line " << e.line << " at " << e.start;
  }
  for (const QString& line : lines) EXPECT_EQ(line.size(), 240);
}

// The demo boleto's digitable line stands for the very barcode that Segment J writes, and both are sound
// (the digits are worked out in tests/platform/text/barcode_test.cpp).
TEST_F(Cnab240Test, DemoDigitableLineMatchesTheWrittenBarcode) {
  const QString linha =
      scalar(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM zelqa_fin.TITULO_PAGAR_MODALIDADE "
                            "WHERE ID_TITULO_PAGAR_MODALIDADE = 2005"))
          .toString();
  EXPECT_TRUE(text::LinhaDigitavelValida(linha)) << linha.toStdString();
  const QStringList lines = send(1);
  EXPECT_EQ(text::CodigoBarrasDaLinhaDigitavel(linha), at(lines.value(26), 18, 44));
  for (const int line : {6, 10, 22, 26, 28})
    EXPECT_TRUE(text::CodigoBarrasValido(at(lines.value(line), 18, 44))) << line;
}

TEST_F(Cnab240Test, PixBatchMarksTheFileHeader) {
  exec(QStringLiteral(
      "UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 1 WHERE SEQUENCIAL_PAGAMENTO = 1"));
  const QStringList lines = send(1);
  EXPECT_EQ(at(lines.value(0), 172, 20), QStringLiteral("PIX") + QString(17, u' '));
}

TEST(Cnab240Version, OfEachModality) {
  using remessa::cnab240::versaoLote;
  const QString none;
  EXPECT_EQ(versaoLote(QStringLiteral("03"), false, QStringLiteral("756"), QStringLiteral("089")),
            QStringLiteral("045"));
  EXPECT_EQ(versaoLote(QStringLiteral("41"), false, QStringLiteral("41"), QStringLiteral("40")),
            QStringLiteral("040"));
  EXPECT_EQ(versaoLote(QStringLiteral("31"), false, QStringLiteral("41"), QStringLiteral("40")),
            QStringLiteral("040"));
  EXPECT_EQ(versaoLote(QStringLiteral("30"), true, QStringLiteral("756"), none), QStringLiteral("040"));
  EXPECT_EQ(versaoLote(QStringLiteral("11"), false, QStringLiteral("756"), none), QStringLiteral("012"));
  EXPECT_EQ(versaoLote(QStringLiteral("18"), false, QStringLiteral("756"), none), QStringLiteral("012"));
  EXPECT_EQ(versaoLote(QStringLiteral("10"), true, QStringLiteral("756"), none), QStringLiteral("012"));
  EXPECT_EQ(versaoLote(QStringLiteral("10"), false, QStringLiteral("756"), none), QString());
}

TEST(Cnab240Barcode, DueDateFactorRestartsAt1000AfterFourDigits) {
  EXPECT_EQ(remessa::fatorVencimento(QDate(1997, 10, 7)), 0);
  EXPECT_EQ(remessa::fatorVencimento(QDate(2000, 7, 3)), 1000);
  EXPECT_EQ(remessa::fatorVencimento(QDate(2025, 2, 21)), 9999);
  EXPECT_EQ(remessa::fatorVencimento(QDate(2025, 2, 22)), 1000);
  EXPECT_EQ(remessa::fatorVencimento(QDate(2026, 12, 19)), 1665);
  EXPECT_EQ(remessa::fatorVencimento(QDate(2049, 10, 13)), 9999);
  EXPECT_EQ(remessa::fatorVencimento(QDate(2049, 10, 14)), 1000);
}

TEST(Cnab240Barcode, TakesTheStoredDigitOrComputesIt) {
  using remessa::cnab240::codigoBarras;
  // With a document value: bank, currency 9, the stored digit and factor, the value and the free field.
  EXPECT_EQ(
      codigoBarras({"341", "7", "1656", 320050, 328081, QDate(2026, 12, 10), "1090012345678123456789012"}),
      QStringLiteral("34197165600003200501090012345678123456789012"));
  // Without: the original due date's factor (a date after 21/02/2025 still has four digits), the payment
  // value, and position 5 computed over the code: sum 717, remainder 2, digit 9.
  EXPECT_EQ(codigoBarras({"237", "0", "", 0, 86700, QDate(2026, 12, 19), "2372090001234567800123450"}),
            QStringLiteral("23799166500000867002372090001234567800123450"));
  // The free field is normalised, upper-cased and padded with blanks to 25; the bank with zeros to 3.
  EXPECT_EQ(codigoBarras({"1", "5", "1000", 100, 100, QDate(), QStringLiteral("ação")}),
            QStringLiteral("0019510000000000100ACAO") + QString(21, u' '));
}

class Cnab240ChargesTest : public RemessaFixture {};

// The charges of one payable given as literal columns (dates as stored, amounts as numbers).
remessa::Cargas charges(frame::TDataModule_Library& dm, const QString& columns, const QDate& today) {
  db::Query q(dm.Database1, {QStringLiteral("SELECT 'D' TIPO, ") + columns + QStringLiteral(" FROM DUAL")});
  q.open();
  remessa::PaymentRow row(q);
  row.reset();
  return remessa::cargasAditivas(row, QDate(2026, 12, 21), today);
}

TEST_F(Cnab240ChargesTest, AddsSurchargesAndDeductsDiscountsAtThePaymentDate) {
  const QString base = QStringLiteral(
      "100.00 VALOR_BRUTO, 1.10 DESPESAS, 2.20 TAXA_BOLETO, 3.30 VALOR_MORA, 4.40 MULTA, 5.00 ABATIMENTO, ");
  struct Case {
    QString discount;  // TIPO_DESCONTO, DESCONTO, DATA_DESCONTO1, DESCONTO_DIARIO, DATA_VENCIMENTO_ORIGINAL
    QDate today;
    QString descontos;
    QString valorDocumento;
  } cases[] = {
      // No discount date and a past due date: the rebate alone.
      {"'V' TIPO_DESCONTO, 7 DESCONTO, NULL DATA_DESCONTO1, 1 DESCONTO_DIARIO, '2026-12-10' "
       "DATA_VENCIMENTO_ORIGINAL",
       QDate(2026, 12, 16), "5.00", "94.00"},
      // A discount date on the payment date: the amount; a percentage of the payment when "P".
      {"'V' TIPO_DESCONTO, 7 DESCONTO, '2026-12-21' DATA_DESCONTO1, 0 DESCONTO_DIARIO, NULL "
       "DATA_VENCIMENTO_ORIGINAL",
       QDate(2026, 12, 16), "12.00", "101.00"},
      {"'P' TIPO_DESCONTO, 7 DESCONTO, '2026-12-22' DATA_DESCONTO1, 0 DESCONTO_DIARIO, NULL "
       "DATA_VENCIMENTO_ORIGINAL",
       QDate(2026, 12, 16), "12.00", "101.00"},
      // A discount date before the payment date counts for nothing.
      {"'V' TIPO_DESCONTO, 7 DESCONTO, '2026-12-20' DATA_DESCONTO1, 0 DESCONTO_DIARIO, NULL "
       "DATA_VENCIMENTO_ORIGINAL",
       QDate(2026, 12, 16), "5.00", "94.00"},
      // The daily discount counts the days from today to a due date on or after the payment date.
      {"'V' TIPO_DESCONTO, 0 DESCONTO, NULL DATA_DESCONTO1, 0.25 DESCONTO_DIARIO, '2026-12-26' "
       "DATA_VENCIMENTO_ORIGINAL",
       QDate(2026, 12, 16), "7.50", "96.50"},
      {"'V' TIPO_DESCONTO, 0 DESCONTO, NULL DATA_DESCONTO1, 0.25 DESCONTO_DIARIO, '2026-12-26' "
       "DATA_VENCIMENTO_ORIGINAL",
       QDate(2026, 12, 26), "5.00", "94.00"},
  };
  for (const Case& c : cases) {
    const remessa::Cargas k = charges(frame::dataModule(), base + c.discount, c.today);
    EXPECT_EQ(k.valorPagamento.toString(), QStringLiteral("100.00"));
    EXPECT_EQ(k.acrescimos.toString(), QStringLiteral("11.00"));
    EXPECT_EQ(k.descontos.toString(), c.descontos) << c.discount.toStdString();
    EXPECT_EQ(k.valorDocumento.toString(), c.valorDocumento) << c.discount.toStdString();
  }
}

TEST_F(Cnab240ChargesTest, ATransferHasNone) {
  db::Query q(frame::dataModule().Database1,
              {QStringLiteral("SELECT 'T' TIPO, 50 VALOR_BRUTO, 9 DESPESAS, 9 ABATIMENTO FROM DUAL")});
  q.open();
  remessa::PaymentRow row(q);
  row.reset();
  const remessa::Cargas k = remessa::cargasAditivas(row, QDate(2026, 12, 21), QDate(2026, 12, 16));
  EXPECT_TRUE(k.acrescimos.isZero());
  EXPECT_TRUE(k.descontos.isZero());
  EXPECT_EQ(k.valorDocumento.toString(), QStringLiteral("50.00"));
}

}  // namespace
}  // namespace banking::testing
