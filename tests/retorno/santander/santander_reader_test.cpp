/*
 * Tests the Santander return reader against a host database that has bank 033 registered. Each
 * test builds return lines from detail records with fields placed at fixed positions, reads them
 * through the fixture and checks the listed grid, the screen's caption, its confirmation kind and
 * its process button. The last test skips read() and calls the module export directly on each
 * malformed file. addItem and addTransfer must run before the read, so that the references in the
 * lines can find their items.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "frame/host_return_screen.h"
#include "retorno/malformed_returns.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// A host database with bank 033 reading Santander's returns.
class SantanderReader : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    // The BANCO row names the export ex_processar_retorno_santander, which the last test also
    // resolves by that name, and the screen's bank code 33 points at this row.
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                       "VALUES (33, 'Santander', 'ex_processar_retorno_santander')"));
    screen->codigoBanco = 33;
  }
};

// A detail record of Santander's return: bank 033, lote 1, record type 3, the segment and the five codes.
Record santander(QChar segment, const QString& occurrences = QStringLiteral("00")) {
  // Writes "033" at positions 1-3 over what detail() placed there, so every Santander line carries
  // the file's bank code.
  return detail(segment, occurrences).put(1, QStringLiteral("033"));
}

// A paid Segment A of `reference` for 150.00 on 21/12/2026, as Santander returns it (the amount sent at
// 120-134 and the amount paid at 163-177).
Record paidA(const QString& reference) {
  // The amount at 120, "000000000015000", has two implied decimals and so is 150.00. The date at
  // 94 is the one the first test reads back as the due date.
  return paidSegmentA(reference)
      .put(1, QStringLiteral("033"))
      .put(94, QStringLiteral("21122026"))
      .put(120, QStringLiteral("000000000015000"));
}

// Each segment's columns from its own positions; Segment B and J-52 are passed over without being counted,
// an unknown item is counted.
TEST_F(SantanderReader, ReadsEachSegmentAtItsPositions) {
  // Item 101 gets title 1101 and modality 2101, and so on up to 105; these are the values that
  // NUMERO_TITULO and ID_TITULO_PAGAR_MODALIDADE expect below.
  for (qint64 item = 101; item <= 105; ++item) addItem(item, item + 1000, item + 2000);
  read({
      fileHeader(),
      loteHeader(QStringLiteral("03")),
      santander(u'A')
          .put(21, QStringLiteral("341043210"))
          .put(30, QStringLiteral("00000009876523"))
          .put(44, QStringLiteral("TRANSPORTADORA MULLER"))
          .put(74, QStringLiteral("101"))
          .put(94, QStringLiteral("20122026"))
          .put(120, QStringLiteral("000000000935000"))
          .put(155, QStringLiteral("21122026"))
          .put(163, QStringLiteral("000000000930000")),
      santander(u'B').put(15, QStringLiteral("   ")),
      santander(u'A').put(74, QStringLiteral("999")),  // no such item: skipped, counted
      loteTrailer(),
      loteHeader(QStringLiteral("35")),
      santander(u'I')
          .put(33, QStringLiteral("OCT IDENTIFICADA LTDA"))
          .put(113, QStringLiteral("000000000099000"))
          .put(128, QStringLiteral("22122026"))
          .put(136, QStringLiteral("102")),
      loteTrailer(),
      loteHeader(QStringLiteral("31")),
      santander(u'J')
          .put(15, QStringLiteral("000"))
          .put(18, QStringLiteral("34191168200000410001090000034012345678901000"))
          .put(62, QStringLiteral("OFICINA TRES IRMAOS"))
          .put(92, QStringLiteral("05012027"))
          .put(100, QStringLiteral("000000000041000"))
          .put(145, QStringLiteral("21122026"))
          .put(153, QStringLiteral("000000000040000"))
          .put(183, QStringLiteral("103")),
      // Its J-52, whose own reference positions happen to hold an item's key.
      santander(u'J').put(15, QStringLiteral(" 0052")).put(183, QStringLiteral("104")),
      loteTrailer(),
      loteHeader(QStringLiteral("16")),
      santander(u'N')
          .put(18, QStringLiteral("104"))
          .put(58, QStringLiteral("COMERCIO SERRA AZUL"))
          .put(88, QStringLiteral("21122026"))
          .put(96, QStringLiteral("000000000275000")),
      santander(u'B'),
      loteTrailer(),
      loteHeader(QStringLiteral("11")),
      santander(u'O')
          .put(18, QStringLiteral("83620000018743300481000123456789012026112015"))
          .put(62, QStringLiteral("CPFL"))
          .put(92, QStringLiteral("20122026"))
          .put(100, QStringLiteral("21122026"))
          .put(108, QStringLiteral("000000000187433"))
          .put(123, QStringLiteral("105")),
      loteTrailer(),
      fileTrailer(),
  });
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  // ID 2 is missing because the line with the unknown item 999 used up that number without being
  // listed. Segment B and the J-52 line use no number at all.
  EXPECT_EQ(column("ID"), (QStringList{"1", "3", "4", "5", "6"}));
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"101", "102", "103", "104", "105"}));
  EXPECT_EQ(column("NUMERO_TITULO"), (QStringList{"1101", "1102", "1103", "1104", "1105"}));
  EXPECT_EQ(column("ID_TITULO_PAGAR_MODALIDADE"), (QStringList{"2101", "2102", "2103", "2104", "2105"}));
  EXPECT_EQ(column("FORNECEDOR"), (QStringList{"TRANSPORTADORA MULLER", "OCT IDENTIFICADA LTDA",
                                               "OFICINA TRES IRMAOS", "COMERCIO SERRA AZUL", "CPFL"}));
  // The payee's bank of Segment A, the file's bank for the others (not the barcode's).
  EXPECT_EQ(column("BANCO"), (QStringList{"341", "33", "33", "33", "33"}));
  // In Segment A, "341043210" at 21 splits into bank 341, agency 04321 and digit 0, and the 14
  // characters at 30 give account 98765 with digit 2. The other segments leave these columns
  // empty.
  EXPECT_EQ(column("AGENCIA"), (QStringList{"04321", "", "", "", ""}));
  EXPECT_EQ(column("DIGITO_AGENCIA"), (QStringList{"0", "", "", "", ""}));
  EXPECT_EQ(column("CONTA_CORRENTE"), (QStringList{"98765", "", "", "", ""}));
  EXPECT_EQ(column("DIGITO_CONTA_CORRENTE"), (QStringList{"2", "", "", "", ""}));
  // Segment A joins bank, agency-digit and account-digit. Segments I, J and O join the bank with
  // the payee's name. Segment N gives "33/-/-" even though it carries a name.
  EXPECT_EQ(column("CAMPO_TOTAL"), (QStringList{"341/04321-0/98765-2", "33/OCT IDENTIFICADA LTDA",
                                                "33/OFICINA TRES IRMAOS", "33/-/-", "33/CPFL"}));
  // Amounts carry two implied decimals, so "000000000935000" is 9350 and "000000000187433" is
  // 1874.33. VALOR_DOCUMENTO takes the amount sent and VALOR_PAGAMENTO the amount paid, for
  // example 9350 against 9300 for Segment A.
  EXPECT_EQ(column("VALOR_DOCUMENTO"), (QStringList{"9350", "990", "410", "2750", "1874.33"}));
  EXPECT_EQ(column("VALOR_PAGAMENTO"), (QStringList{"9300", "990", "400", "2750", "1874.33"}));
  // Each segment has its own date positions. A uses 94 and 155, J uses 92 and 145, O uses 92 and
  // 100. Segments I (128) and N (88) have one date, which fills both columns.
  EXPECT_EQ(column("DATA_VENCIMENTO"),
            (QStringList{"2026-12-20", "2026-12-22", "2027-01-05", "2026-12-21", "2026-12-20"}));
  EXPECT_EQ(column("DATA_PAGAMENTO"),
            (QStringList{"2026-12-21", "2026-12-22", "2026-12-21", "2026-12-21", "2026-12-21"}));
  // The value comes from the code in the lote header, so "03" becomes 3 and "35" stays 35.
  EXPECT_EQ(column("FORMA_PAGAMENTO"), (QStringList{"3", "35", "31", "16", "11"}));
  EXPECT_EQ(column("SITUACAO"), (QStringList{"OK", "OK", "OK", "OK", "OK"}));
  EXPECT_EQ(column("TIPO"), (QStringList{"D", "D", "D", "D", "D"}));
  EXPECT_EQ(column("TIPO_DOCUMENTO"), (QStringList{"0", "0", "0", "0", "0"}));
  EXPECT_EQ(column("CODIGO_BANCO"), (QStringList{"33", "33", "33", "33", "33"}));
}

// One "00" among the five codes pays; a first code "BS" (under the bank's security analysis) and a date of
// payment of zeros give no verdict; any other line is rejected, without a date.
TEST_F(SantanderReader, VerdictComesFromAnyOfTheFiveCodesAndTheDateOfPayment) {
  // An empty QVariant stands for a NULL cell, meaning the line got no verdict.
  const struct {
    const char* occurrences;
    const char* paymentDate;
    QVariant situacao;
    QVariant agendamento;
    QVariant dataPagamento;
  } cases[] = {
      {"00", "21122026", "OK", 0, QDate(2026, 12, 21)},
      {"AG00", "22122026", "OK", 0, QDate(2026, 12, 22)},
      {"HFAGAN00", "22122026", "OK", 0, QDate(2026, 12, 22)},
      {"AGAN", "21122026", "REJEITADO", 0, QVariant()},
      {"BD", "21122026", "REJEITADO", 0, QVariant()},
      {"RJ", "        ", "REJEITADO", 0, QVariant()},
      {"00", "00000000", QVariant(), QVariant(), QVariant()},
      {"BS00", "21122026", QVariant(), QVariant(), QVariant()},
  };
  QStringList lines{fileHeader(), loteHeader(QStringLiteral("01"))};
  for (int i = 0; i < int(std::size(cases)); ++i) {
    addItem(301 + i, 4001 + i, 5001 + i);
    // Each case goes on its own Segment A line for item 301+i, with 100.00 both sent and paid, so
    // only the codes and the payment date differ from one line to the next.
    lines << santander(u'A', QLatin1String(cases[i].occurrences))
                 .put(74, QString::number(301 + i))
                 .put(120, QStringLiteral("000000000010000"))
                 .put(155, QLatin1String(cases[i].paymentDate))
                 .put(163, QStringLiteral("000000000010000"));
  }
  lines << loteTrailer() << fileTrailer();
  read(lines);
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  // All eight lines are listed, including those that got no verdict.
  ASSERT_EQ(grid().recordCount(), int(std::size(cases)));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].occurrences + std::string(" / ") + cases[i].paymentDate);
    EXPECT_EQ(cell(i, "SITUACAO"), cases[i].situacao);
    EXPECT_EQ(cell(i, "AGENDAMENTO"), cases[i].agendamento);
    EXPECT_EQ(cell(i, "DATA_PAGAMENTO"), cases[i].dataPagamento);
  }
  // Because several lines carry "00", the file counts as a payment confirmation: kind 0, caption
  // set and button enabled.
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen->confirmationKind(), 0);
  EXPECT_TRUE(screen->processButtonEnabled());
}

// Without a "00" anywhere the file confirms no payment: it may not be processed. A "00" on a line whose item
// is unknown is still the bank's word that the file confirms payments.
TEST_F(SantanderReader, AFileWithoutAPaidCodeIsNotAPaymentConfirmation) {
  addItem(401, 1401, 2401);
  addItem(402, 1402, 2402);
  const QStringList rejected{fileHeader(),
                             loteHeader(QStringLiteral("01")),
                             paidA(QStringLiteral("401")).put(231, QStringLiteral("AGAN")),
                             paidA(QStringLiteral("402")).put(231, QStringLiteral("HF")),
                             loteTrailer(),
                             fileTrailer()};
  read(rejected);
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("SITUACAO"), (QStringList{"REJEITADO", "REJEITADO"}));
  EXPECT_EQ(column("DATA_PAGAMENTO"), (QStringList{"", ""}));
  // With no "00" on any line, the kind becomes 1, the caption stays empty and the button stays
  // off, even though both lines were listed.
  EXPECT_EQ(screen->confirmationKind(), 1);
  EXPECT_TRUE(screen->fileKindCaption().isEmpty());
  EXPECT_FALSE(screen->processButtonEnabled());

  QStringList withUnknownPaid = rejected;
  // Index 4 is the lote trailer, so the paid line for the unknown item 999 lands inside the same
  // lote, after the two rejected lines.
  withUnknownPaid.insert(4, paidA(QStringLiteral("999")));
  read(withUnknownPaid);
  // The unknown line is still not listed, yet its "00" alone turns the file into a confirmation.
  EXPECT_EQ(grid().recordCount(), 2);
  EXPECT_EQ(screen->confirmationKind(), 0);
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_TRUE(screen->processButtonEnabled());
}

TEST_F(SantanderReader, ARemessaIsRefused) {
  addItem(501, 1501, 2501);
  // A "1" at position 143 of the file header is what the warning below calls a remessa.
  read({fileHeader().put(143, QStringLiteral("1")), loteHeader(QStringLiteral("01")),
        paidA(QStringLiteral("501")), loteTrailer(), fileTrailer()});
  EXPECT_EQ(
      ui.texts(QStringLiteral("warning")),
      QStringList{QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!")});
  EXPECT_TRUE(errorForms().isEmpty());
  // The warning is the only result: there is no error form, no row is listed and the button stays
  // off.
  EXPECT_EQ(grid().recordCount(), 0);
  EXPECT_FALSE(screen->processButtonEnabled());
}

// References carry no kind letter: a key found only among the transfers is a transfer; one found among both
// payables and transfers cannot be told apart and is not listed.
TEST_F(SantanderReader, FindsTransfersAmongTheirOwnItemsAndSkipsAmbiguousKeys) {
  addItem(601, 1601, 2601);
  addTransfer(602);
  addItem(603, 1603, 2603);
  addTransfer(603);
  read({fileHeader(), loteHeader(QStringLiteral("01")), paidA(QStringLiteral("601")),
        paidA(QStringLiteral("602")), paidA(QStringLiteral("603")), loteTrailer(), fileTrailer()});
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  // Key 603 is missing because it exists both as an item and as a transfer.
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"601", "602"}));
  EXPECT_EQ(column("TIPO"), (QStringList{"D", "T"}));
  EXPECT_EQ(column("NUMERO_TITULO"), (QStringList{"1601", ""}));
  EXPECT_EQ(column("ID_TITULO_PAGAR_MODALIDADE"), (QStringList{"2601", ""}));
}

// Files that are not whole returns: refused with a clear message, never offered for processing.
TEST_F(SantanderReader, FilesThatAreNotWholeReturnsAreRefused) {
  addItem(701, 1701, 2701);
  addItem(702, 1702, 2702);
  // Resolving the export lets each malformed file be written to disk and handed straight to the
  // reader.
  const auto reader =
      reinterpret_cast<ProcessarRetornoFn>(resolveModuleExport("ex_processar_retorno_santander"));
  ASSERT_NE(reader, nullptr);
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  for (const MalformedReturn& c : malformedReturns(QStringLiteral("701"), QStringLiteral("702"), paidA)) {
    SCOPED_TRACE(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    // Each case starts with a cleared UI, an empty caption and an enabled button, so a disabled
    // button afterwards can only come from the reader itself.
    ui.clear();
    screen->Edit_Arquivo = path;
    screen->setFileKindCaption(QString());
    screen->setProcessButtonEnabled(true);
    reader(screen.get());

    ASSERT_EQ(errorForms().size(), 1);
    for (const QString& piece : c.pieces)
      EXPECT_TRUE(errorForms().first().contains(piece)) << errorForms().first().toStdString();
    EXPECT_TRUE(errorForms().first().contains(path)) << "the message names the file";
    // Only the first rowsKept expected rows should remain, so rowsKept 1 gives {"701"} and 0 gives
    // none.
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"701", "702"}).mid(0, c.rowsKept));
    EXPECT_FALSE(screen->processButtonEnabled());
    // Only an unrecognised file must leave the caption empty; a recognised one may set it.
    if (!c.recognised) {
      EXPECT_TRUE(screen->fileKindCaption().isEmpty());
    }
  }
}

}  // namespace
}  // namespace banking::testing
