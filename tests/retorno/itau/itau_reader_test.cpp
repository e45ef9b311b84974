/*
 * Checks the Itaú return reader through the return screen. Records are built by putting text at
 * 1-based positions, then read by the fixture, whose bank 341 names the Itaú reader. The tests
 * check the verdict each line gets from its occurrence codes, and how the file kind and the
 * process button follow from those verdicts. They also check one row per payment across Segments
 * A, J, O and N, and the values and dates at each segment's positions. The last two tests check
 * files that are refused, with the rows read before the error kept.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "frame/host_return_screen.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// Itaú's return records, with values at the positions of the remessa's record tables.
Record itauHeader() {
  // Position 143 holds 2 here; the remessa test puts 1 there to make the same header a remessa.
  return Record()
      .put(1, QStringLiteral("34100000"))
      .put(15, QStringLiteral("080"))
      .put(143, QStringLiteral("2"));
}
// The payment form at 12 is what the grid shows as FORMA_PAGAMENTO for every line of the lote.
Record itauLote(const QString& form) {
  return Record().put(1, QStringLiteral("34100011C20")).put(12, form).put(14, QStringLiteral("040"));
}
Record itauLoteTrailer() {
  return Record().put(1, QStringLiteral("34100015"));
}
Record itauFileTrailer() {
  return Record().put(1, QStringLiteral("34199999"));
}
// The segment letter goes at 14, and the occurrence codes at 231, a 10-character field read as
// five 2-character codes.
Record itauDetail(QChar segment, const QString& occurrences) {
  return Record().put(1, QStringLiteral("34100013")).put(14, QString(segment)).put(231, occurrences);
}

// A Segment A to Bradesco (agency 02856, account 54321-7) of 150,00 sent, `paid` paid on `date`.
Record segmentA(const QString& reference, const QString& occurrences, const QString& date = "21122026",
                const QString& paid = "000000000015000") {
  // Positions 21 to 43 hold bank 237, agency 02856, a blank agency digit, account 000000054321, a
  // blank at 042 and the digit 7 at 043. The grid shows this as 237/02856-/54321-7. The value sent
  // at 120 and the paid value at 163 are both 150.00.
  return itauDetail(u'A', occurrences)
      .put(15, QStringLiteral("000000"))
      .put(21, QStringLiteral("23702856 000000054321 7"))
      .put(44, QStringLiteral("AGROPECUARIA SAO JOAO LTDA"))
      .put(74, reference)
      .put(94, QStringLiteral("18122026"))
      .put(102, QStringLiteral("009"))
      .put(120, QStringLiteral("000000000015000"))
      .put(155, date)
      .put(163, paid);
}

// A boleto's Segment J of 867,00 with its barcode, and the J-52 that follows it.
Record segmentJ(const QString& reference, const QString& occurrences = QStringLiteral("00")) {
  // The document value at 100 is 867.00 and the paid value at 153 is 847.00. The payee name at 62
  // is cut to 26 characters in CAMPO_TOTAL, after the bank from the barcode's first three digits.
  return itauDetail(u'J', occurrences)
      .put(15, QStringLiteral("000"))
      .put(18, QStringLiteral("23799166500000867002372090001234567800123450"))
      .put(62, QStringLiteral("DISTRIBUIDORA IPE AMARELO LTDA"))
      .put(92, QStringLiteral("19122026"))
      .put(100, QStringLiteral("000000000086700"))
      .put(145, QStringLiteral("22122026"))
      .put(153, QStringLiteral("000000000084700"))
      .put(183, reference);
}
// A J-52 whose drawer name ends in digits where a Segment J has its reference.
Record segmentJ52(const QString& tail) {
  // Marked as a J-52 by 52 at positions 18 and 19, with no occurrence codes.
  return itauDetail(u'J', QString())
      .put(15, QStringLiteral("00052"))
      .put(20, QStringLiteral("2011222333000181COMERCIO DE GRAOS SERRA AZUL LTDA"))
      .put(148, QStringLiteral("BANCO FOMENTO MERCANTIL ") + tail);
}

// A host database with bank 341 reading Itaú's returns.
class ItauReader : public ReturnFixture {
 protected:
  // The bank row must exist before any read, and the screen is pointed at it so every test reads
  // as bank 341.
  void SetUp() override {
    ReturnFixture::SetUp();
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                       "VALUES (341, 'Itaú', 'ex_processar_retorno_itau')"));
    screen->codigoBanco = 341;
  }

  // Wraps detail lines in a single lote with the given form, between the Itaú file header and the
  // trailers.
  QStringList wholeFile(const QString& form, const QStringList& details) {
    return QStringList{itauHeader(), itauLote(form)} + details +
           QStringList{itauLoteTrailer(), itauFileTrailer()};
  }
};

// Any "00" makes the line paid; otherwise "BD" scheduled; otherwise rejected. A line without a date of
// payment or under the bank's security analysis ("BS" first) has no verdict.
TEST_F(ItauReader, GivesEachLineItsVerdictFromItsFiveCodes) {
  // An empty situacao, agendamento or pagamento means the cell must be empty.
  const struct {
    const char* codes;
    const char* date;
    const char* situacao;  // empty: no verdict
    const char* agendamento;
    const char* pagamento;
  } cases[] = {
      {"00", "21122026", "OK", "0", "21/12/2026"},
      {"BD00", "21122026", "OK", "0", "21/12/2026"},
      {"AGBEBD", "23122026", "OK", "1", "23/12/2026"},
      {"AG", "21122026", "REJEITADO", "0", ""},
      {"BDAG", "00000000", "", "", ""},
      {"BS00", "21122026", "", "", ""},
      {"  AG  00", "21122026", "OK", "0", "21/12/2026"},
  };
  // Each case gets its own item, 801 to 807, so each line matches a payment and the rows follow
  // the cases in order.
  QStringList details;
  qint64 item = 800;
  for (const auto& c : cases) {
    ++item;
    addItem(item, item + 1000, item + 2000);
    details << segmentA(QStringLiteral("D%1").arg(item), QLatin1String(c.codes), QLatin1String(c.date));
  }
  // All seven lines are in lote 41. Because at least one line has 00, the file counts as a payment
  // confirmation.
  read(wholeFile(QStringLiteral("41"), details));
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  ASSERT_EQ(grid().recordCount(), int(std::size(cases)));
  for (int r = 0; r < grid().recordCount(); ++r) {
    SCOPED_TRACE(cases[r].codes);
    EXPECT_EQ(cell(r, "SITUACAO").toString(), QLatin1String(cases[r].situacao));
    EXPECT_EQ(cell(r, "AGENDAMENTO").toString(), QLatin1String(cases[r].agendamento));
    EXPECT_EQ(cell(r, "DATA_PAGAMENTO").toDate().toString(QStringLiteral("dd/MM/yyyy")),
              QLatin1String(cases[r].pagamento));
  }
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen->confirmationKind(), 0);
  EXPECT_TRUE(screen->processButtonEnabled());
}

// A file without any "00" confirms schedulings: offered for processing only when it rejected something.
TEST_F(ItauReader, ASchedulingFileIsProcessedOnlyWhenItRejectedSomething) {
  addItem(801, 1801, 2801);
  addItem(802, 1802, 2802);
  for (const bool rejection : {false, true}) {
    SCOPED_TRACE(rejection ? "with a rejection" : "all scheduled");
    read(wholeFile(QStringLiteral("41"), {segmentA(QStringLiteral("D801"), QStringLiteral("BD")),
                                          segmentA(QStringLiteral("D802"), rejection ? "AG" : "BD")}));
    EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
    EXPECT_EQ(column("SITUACAO"), (QStringList{"OK", rejection ? "REJEITADO" : "OK"}));
    EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Agendamento"));
    EXPECT_EQ(screen->confirmationKind(), 1);
    EXPECT_EQ(screen->processButtonEnabled(), rejection);
  }
}

// One payment, one row: a J-52 is passed over even when its text ends in a key that is awaited, and so is
// the Segment J that a PIX QR code writes after its Segment A. A "T" reference is a transfer, never the
// payable of the same number.
TEST_F(ItauReader, ListsEachPaymentOnceAndTellsTransfersFromPayables) {
  addItem(806, 1806, 2806);
  addItem(807, 1807, 2807);
  addItem(808, 1808, 2808);
  addTransfer(807);
  // A Segment J with an all-zero barcode and the reference of the Segment A before it: it must not
  // add a second row for D806.
  const Record pixJ = itauDetail(u'J', QStringLiteral("00"))
                          .put(15, QStringLiteral("000"))
                          .put(18, QString(44, u'0'))
                          .put(100, QStringLiteral("000000000015000"))
                          .put(145, QStringLiteral("21122026"))
                          .put(153, QStringLiteral("000000000015000"))
                          .put(183, QStringLiteral("D806"));
  // Three lotes: a boleto (form 31) with its J-52 and a B, a PIX (form 47) whose A is followed by
  // B, J and J-52, and a transfer T807 (form 43). Only the J of D808 and the two A lines become
  // rows.
  read({itauHeader(), itauLote(QStringLiteral("31")), segmentJ(QStringLiteral("D808")),
        segmentJ52(QStringLiteral("D806")), itauDetail(u'B', QString()), itauLoteTrailer(),
        itauLote(QStringLiteral("47")), segmentA(QStringLiteral("D806"), QStringLiteral("00")),
        itauDetail(u'B', QString()), pixJ, segmentJ52(QStringLiteral("D806")), itauLoteTrailer(),
        itauLote(QStringLiteral("43")), segmentA(QStringLiteral("T807"), QStringLiteral("00")),
        itauLoteTrailer(), itauFileTrailer()});
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"808", "806", "807"}));
  EXPECT_EQ(column("TIPO"), (QStringList{"D", "D", "T"}));
  // 807 exists both as a payable and as a transfer; the T reference picks the transfer, which has
  // no title number.
  EXPECT_EQ(column("NUMERO_TITULO"), (QStringList{"1808", "1806", ""}));
  EXPECT_EQ(column("FORMA_PAGAMENTO"), (QStringList{"31", "47", "43"}));
  // The boleto's document and paid values, and its payee by name.
  EXPECT_EQ(column("VALOR_DOCUMENTO"), (QStringList{"867", "150", "150"}));
  EXPECT_EQ(column("VALOR_PAGAMENTO"), (QStringList{"847", "150", "150"}));
  EXPECT_EQ(cell(0, "CAMPO_TOTAL").toString(), QStringLiteral("237/DISTRIBUIDORA IPE AMARELO "));
  // Segment A: the account digit at 042-043, a one-character digit after its blank.
  EXPECT_EQ(cell(1, "CAMPO_TOTAL").toString(), QStringLiteral("237/02856-/54321-7"));
}

// Segment O of Itaú's own bills shows the agency and account of the barcode line; Segment N reads each
// tribute where the remessa writes it.
TEST_F(ItauReader, ReadsBillsAndEachTributeAtItsPositions) {
  // Six items are added, one more than the five payments in the file.
  for (qint64 item = 811; item <= 816; ++item) addItem(item, item + 1000, item + 2000);
  // Position 104 holds REA followed by two 15-digit amounts, both read as 1874.33.
  const Record bill = itauDetail(u'O', QStringLiteral("00"))
                          .put(18, QStringLiteral("341917123450010020031234005001060708090000001874"))
                          .put(66, QStringLiteral("COMPANHIA DE AGUAS"))
                          .put(96, QStringLiteral("20122026"))
                          .put(104, QStringLiteral("REA000000000187433000000000187433"))
                          .put(137, QStringLiteral("21122026"))
                          .put(175, QStringLiteral("D811"));
  // Every tribute puts its code at 18, the payer at 166 and the reference at 196; amounts and
  // dates sit at positions that differ by code.
  const auto tribute = [](const QString& code, const QString& reference) {
    return itauDetail(u'N', QStringLiteral("00"))
        .put(15, QStringLiteral("000"))
        .put(18, code)
        .put(166, QStringLiteral("COMERCIO DE GRAOS SERRA AZUL L"))
        .put(196, reference);
  };
  // With one date at 100, that date serves as both the due date and the payment date, 2112 in
  // each.
  const Record gps = tribute(QStringLiteral("01"), QStringLiteral("D812"))
                         .put(44, QStringLiteral("00000000630000"))
                         .put(86, QStringLiteral("00000000631000"))
                         .put(100, QStringLiteral("21122026"));
  // A 16-digit field holding two ddMMyyyy dates: the due date 1812 first, then the payment date
  // 2112. GARE and IPVA use the same pair at their own positions.
  const Record darf = tribute(QStringLiteral("02"), QStringLiteral("D813"))
                          .put(64, QStringLiteral("00000000276384"))
                          .put(106, QStringLiteral("00000000275000"))
                          .put(120, QStringLiteral("1812202621122026"));
  const Record gare = tribute(QStringLiteral("05"), QStringLiteral("D814"))
                          .put(83, QStringLiteral("00000000348000"))
                          .put(125, QStringLiteral("00000000348100"))
                          .put(139, QStringLiteral("2012202622122026"));
  const Record ipva = tribute(QStringLiteral("07"), QStringLiteral("D815"))
                          .put(67, QStringLiteral("00000000120000"))
                          .put(95, QStringLiteral("00000000118500"))
                          .put(109, QStringLiteral("1912202621122026"));
  read({itauHeader(), itauLote(QStringLiteral("13")), bill, itauLoteTrailer(), itauLote(QStringLiteral("17")),
        gps, itauLoteTrailer(), itauLote(QStringLiteral("16")), darf, itauLoteTrailer(),
        itauLote(QStringLiteral("22")), gare, itauLoteTrailer(), itauLote(QStringLiteral("25")), ipva,
        itauLoteTrailer(), itauFileTrailer()});
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"811", "812", "813", "814", "815"}));
  // Only the bill yields an agency and an account, taken from its barcode line. A tribute has
  // neither, so its field reads 341/-/-.
  EXPECT_EQ(column("CAMPO_TOTAL"),
            (QStringList{"341/1234-/50010-", "341/-/-", "341/-/-", "341/-/-", "341/-/-"}));
  EXPECT_EQ(column("VALOR_DOCUMENTO"), (QStringList{"1874.33", "6300", "2763.84", "3480", "1200"}));
  EXPECT_EQ(column("VALOR_PAGAMENTO"), (QStringList{"1874.33", "6310", "2750", "3481", "1185"}));
  QStringList due, paid;
  for (int r = 0; r < grid().recordCount(); ++r) {
    due << cell(r, "DATA_VENCIMENTO").toDate().toString(QStringLiteral("ddMM"));
    paid << cell(r, "DATA_PAGAMENTO").toDate().toString(QStringLiteral("ddMM"));
  }
  EXPECT_EQ(due, (QStringList{"2012", "2112", "1812", "2012", "1912"}));
  EXPECT_EQ(paid, (QStringList{"2112", "2112", "2112", "2212", "2112"}));
}

// Files that are not whole Itaú returns: a clear error naming the file, never a verdict the bank did not
// give, never offered for processing.
TEST_F(ItauReader, FilesThatAreNotWholeReturnsAreRefused) {
  addItem(821, 1821, 2821);
  addItem(822, 1822, 2822);
  // Two paid lines for items 821 and 822. rowsKept says how many of them appear before the error
  // stops the read.
  const QString a = segmentA(QStringLiteral("D821"), QStringLiteral("00"));
  const QString b = segmentA(QStringLiteral("D822"), QStringLiteral("00"));
  // Each case expects exactly one error form that holds its piece and the file's path.
  const struct {
    const char* name;
    QStringList lines;
    QString piece;
    int rowsKept;
  } cases[] = {
      {"empty", {}, QStringLiteral("está vazio"), 0},
      {"another bank's CNAB240 return",
       {fileHeader(), loteHeader(QStringLiteral("41")), a, b, loteTrailer(), fileTrailer()},
       QStringLiteral("não é um arquivo retorno Itaú"),
       0},
      {"cut before its trailers",
       {itauHeader(), itauLote(QStringLiteral("41")), a, b},
       QStringLiteral("está incompleto"),
       2},
      {"a line that ends before its occurrence codes", wholeFile(QStringLiteral("41"), {a, b.left(236)}),
       QStringLiteral("posições 231 a 240"), 1},
      {"letters in an amount",
       wholeFile(QStringLiteral("41"), {a, segmentA(QStringLiteral("D822"), QStringLiteral("00"), "21122026",
                                                    QStringLiteral("0000000001500AB"))}),
       QStringLiteral("posições 163 a 177"), 1},
      {"an impossible date of payment",
       wholeFile(QStringLiteral("41"),
                 {segmentA(QStringLiteral("D821"), QStringLiteral("00"), "31022026"), b}),
       QStringLiteral("posições 155 a 162"), 0},
      {"a tribute the layout does not have",
       wholeFile(QStringLiteral("41"),
                 {a, itauDetail(u'N', QStringLiteral("00")).put(18, QStringLiteral("04"))}),
       QStringLiteral("posições 018-019: \"04\""), 1},
  };
  // Before each case the caption is cleared and the button enabled, so the case itself must turn
  // the button off.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.clear();
    screen->setFileKindCaption(QString());
    screen->setProcessButtonEnabled(true);
    const QString path = read(c.lines);
    ASSERT_EQ(errorForms().size(), 1);
    EXPECT_TRUE(errorForms().first().contains(c.piece)) << errorForms().first().toStdString();
    EXPECT_TRUE(errorForms().first().contains(path)) << "the message names the file";
    // For example, the amount case keeps 1 row: D821 is read and the read stops at D822. The
    // impossible date 31022026 sits on the first line, so nothing is kept.
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"821", "822"}).mid(0, c.rowsKept));
    EXPECT_FALSE(screen->processButtonEnabled());
  }
}

// The remessa itself, given in place of the bank's return, would list its boletos and tributes as rejected.
TEST_F(ItauReader, RefusesTheRemessa) {
  addItem(831, 1831, 2831);
  // A remessa header (1 at 143) with a Segment J that has no codes. It is refused with a warning
  // before any row is read.
  read(QStringList{itauHeader().put(143, QStringLiteral("1")), itauLote(QStringLiteral("31")),
                   segmentJ(QStringLiteral("D831"), QString()), itauLoteTrailer(), itauFileTrailer()});
  EXPECT_EQ(
      ui.texts(QStringLiteral("warning")),
      QStringList{QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!")});
  EXPECT_EQ(grid().recordCount(), 0);
  EXPECT_FALSE(screen->processButtonEnabled());
}

}  // namespace
}  // namespace banking::testing
