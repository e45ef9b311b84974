/*
 * Feeds hand-built CNAB240 return lines through the fixture's reader and checks the grid it fills,
 * the screen state and the payment-item lookup. Each test first registers the items a line may
 * match, with addItem (item key, payable key, modality id, optional mark) or addTransfer. It then
 * calls read on fileHeader/loteHeader/detail/trailer lines, where put writes a value at a record
 * position. The grid is read back by row and column name. Row IDs count the payment segment lines
 * examined, whether matched or not; two tests drive PaymentItemLookup directly against the
 * fixture's database.
 */
#include <gtest/gtest.h>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "retorno/payment_lookup.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

using Cnab240Reader = ReturnFixture;

// The values each column must hold, worked out from the record table for the lines below.
struct Expected {
  // Looked up in the grid through QLatin1String, so it must be plain Latin-1 text.
  const char* column;
  // A default-constructed QVariant expects the cell to be null.
  QVariant value;
};

// Checks only the listed columns and leaves the row's others unchecked; EXPECT_EQ keeps going, so
// every mismatch is reported with its row and column.
void expectRow(host::MemoryReturnGrid& grid, int row, const std::vector<Expected>& expected) {
  for (const Expected& e : expected)
    EXPECT_EQ(grid.value(row, QLatin1String(e.column)), e.value) << "row " << row << ", column " << e.column;
}

TEST_F(Cnab240Reader, ListsOneRowPerPaymentSegmentWithTheColumnsReadFromItsPositions) {
  // The keys 103..110 are the references the lines below carry; the second and third numbers show
  // up as NUMERO_TITULO and ID_TITULO_PAGAR_MODALIDADE of the matched row, e.g. 1003 and 2003 for
  // D103.
  addItem(103, 1003, 2003);
  addItem(106, 1006, 2006);
  addItem(108, 1008, 2008);
  addItem(109, 1009, 2009);
  addItem(110, 1010, 2010);
  // Four lotes, and each lote header's code becomes FORMA_PAGAMENTO of its rows (41, 31, 11, 16).
  // Segments A, J, O and N make rows, while B, J-52 and W make none, so five rows come out even
  // though D106 and D108 appear on several lines.
  read({
      fileHeader(),
      loteHeader(QStringLiteral("41")),
      detail(u'A')
          .put(21, QStringLiteral("341"))
          .put(24, QStringLiteral("04321"))
          .put(29, QStringLiteral("0"))
          .put(30, QStringLiteral("000000098765"))
          .put(42, QStringLiteral("2X"))
          .put(44, QStringLiteral("TRANSPORTADORA IRMAOS MULLER"))
          .put(74, QStringLiteral("D103"))
          .put(94, QStringLiteral("21122026"))
          .put(120, QStringLiteral("000000001250000"))
          .put(155, QStringLiteral("22122026"))
          .put(163, QStringLiteral("000000001249990")),
      detail(u'B').put(74, QStringLiteral("D106")),  // a Segment B is passed over whatever it holds
      loteTrailer(),
      loteHeader(QStringLiteral("31")),
      detail(u'J', QStringLiteral("BDAB"))
          .put(18, QStringLiteral("23791665000000867000"))
          .put(62, QStringLiteral("CASA DAS EMBALAGENS IPE LTDA"))
          .put(92, QStringLiteral("19122026"))
          .put(145, QStringLiteral("23122026"))
          .put(153, QStringLiteral("000000000086700"))
          .put(183, QStringLiteral("D106")),
      // Segment J-52: blank at 15, "52" at 18-19; its drawer name happens to hold a known reference.
      detail(u'J').put(18, QStringLiteral("52")).put(183, QStringLiteral("D106")),
      loteTrailer(),
      loteHeader(QStringLiteral("11")),
      detail(u'O')
          .put(18, QStringLiteral("356"))
          .put(38, QStringLiteral("1234"))
          .put(42, QStringLiteral("0056789"))
          .put(62, QStringLiteral("COMPANHIA PAULISTA"))
          .put(92, QStringLiteral("00000000"))
          .put(100, QStringLiteral("21122026"))
          .put(108, QStringLiteral("000000000187433"))
          .put(123, QStringLiteral("D108")),
      detail(u'W').put(123, QStringLiteral("D108")),
      detail(u'O')
          .put(18, QStringLiteral("858"))
          .put(38, QStringLiteral("9999"))
          .put(42, QStringLiteral("8888888"))
          .put(62, QStringLiteral("CAIXA ECONOMICA FEDERAL"))
          .put(92, QStringLiteral("31022026"))
          .put(100, QStringLiteral("21122026"))
          .put(108, QStringLiteral("000000000412000"))
          .put(123, QStringLiteral("D0000109")),
      loteTrailer(),
      loteHeader(QStringLiteral("16")),
      detail(u'N')
          .put(18, QStringLiteral("D110"))
          .put(58, QStringLiteral("COMERCIO DE GRAOS SERRA AZUL"))
          .put(88, QStringLiteral("20122026"))
          .put(96, QStringLiteral("000000000275000"))
          .put(111, QStringLiteral("0561")),
      loteTrailer(),
      fileTrailer(),
  });

  // Neither the skipped segments nor the invalid date further down may raise an error form.
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  // ASSERT stops the test so expectRow never reads rows that are not there.
  ASSERT_EQ(grid().recordCount(), 5);
  const QVariant null;
  // Segment A, traced: the name is cut to 26 characters ("...IRMAOS MULL"), "000000098765" gives
  // 98765, and the account digit is the first character of "2X". The amount at 163, 1249990, is
  // read with two decimals as 12499.9. CAMPO_TOTAL joins bank/agency-digit/account-digit, and
  // "D103" splits into TIPO "D" and NUMERO_PAGAMENTO "103".
  expectRow(grid(), 0,
            {{"ID", 1},
             {"SITUACAO", "OK"},
             {"CGC", null},
             {"FORNECEDOR", "TRANSPORTADORA IRMAOS MULL"},
             {"BANCO", 341},
             {"AGENCIA", "04321"},
             {"DIGITO_AGENCIA", "0"},
             {"CONTA_CORRENTE", 98765},
             {"DIGITO_CONTA_CORRENTE", "2"},
             {"CAMPO_TOTAL", "341/04321-0/98765-2"},
             {"NUMERO_PAGAMENTO", "103"},
             {"VALOR_DOCUMENTO", 12499.9},
             {"VALOR_PAGAMENTO", 12499.9},
             {"TIPO_DOCUMENTO", 0},
             {"FORMA_PAGAMENTO", 41},
             {"DATA_VENCIMENTO", QDate(2026, 12, 21)},
             {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
             {"IR1", "00"},
             {"IR2", null},
             {"NUMERO_TITULO", "1003"},
             {"TIPO", "D"},
             {"CODIGO_BANCO", 756},
             {"ID_TITULO_PAGAR_MODALIDADE", 2003},
             {"PROCESSAR", null},
             {"AGENDAMENTO", 0}});
  // Segment J: BANCO 237 is the barcode's first three digits at 18. With no agency or account,
  // CAMPO_TOTAL is bank/name. 86700 gives 867, and the codes "BDAB" split in pairs into IR1 "BD"
  // and IR2 "AB"; a first code BD gives SITUACAO OK with AGENDAMENTO 1.
  expectRow(grid(), 1,
            {{"ID", 2},
             {"SITUACAO", "OK"},
             {"FORNECEDOR", "CASA DAS EMBALAGENS IPE LT"},
             {"BANCO", 237},
             {"AGENCIA", null},
             {"CONTA_CORRENTE", null},
             {"CAMPO_TOTAL", "237/CASA DAS EMBALAGENS IPE LT"},
             {"NUMERO_PAGAMENTO", "106"},
             {"VALOR_DOCUMENTO", 867},
             {"VALOR_PAGAMENTO", 867},
             {"FORMA_PAGAMENTO", 31},
             {"DATA_VENCIMENTO", QDate(2026, 12, 19)},
             {"DATA_PAGAMENTO", QDate(2026, 12, 23)},
             {"IR1", "BD"},
             {"IR2", "AB"},
             {"NUMERO_TITULO", "1006"},
             {"ID_TITULO_PAGAR_MODALIDADE", 2006},
             {"AGENDAMENTO", 1}});
  // Segment O: the blank digits leave DIGITO_AGENCIA null and a bare '-' in "356/1234-/56789-".
  // The all-zero due date at 92 reads as null, while the payment date comes from 100.
  expectRow(grid(), 2,
            {{"ID", 3},
             {"FORNECEDOR", "COMPANHIA PAULISTA"},
             {"BANCO", 356},
             {"AGENCIA", "1234"},
             {"DIGITO_AGENCIA", null},
             {"CONTA_CORRENTE", 56789},
             {"CAMPO_TOTAL", "356/1234-/56789-"},
             {"VALOR_PAGAMENTO", 1874.33},
             {"FORMA_PAGAMENTO", 11},
             {"DATA_VENCIMENTO", null},
             {"DATA_PAGAMENTO", QDate(2026, 12, 21)},
             {"NUMERO_PAGAMENTO", "108"}});
  // For bank 858, CAMPO_TOTAL holds the payee name and no agency or account. "D0000109" keeps
  // "0000109" as NUMERO_PAGAMENTO yet matches item 109 (NUMERO_TITULO 1009). "31022026" is no
  // valid date, so DATA_VENCIMENTO is null rather than an error.
  expectRow(grid(), 3,
            {{"ID", 4},
             {"BANCO", 858},
             {"AGENCIA", null},
             {"CONTA_CORRENTE", null},
             {"CAMPO_TOTAL", "858/CAIXA ECONOMICA FEDERAL"},
             {"NUMERO_PAGAMENTO", "0000109"},
             {"VALOR_PAGAMENTO", 4120},
             {"DATA_VENCIMENTO", null},
             {"NUMERO_TITULO", "1009"}});
  // Segment N: the reference sits at 18, and the one date at 88 fills both the due and payment
  // dates. 275000 gives 2750, and CAMPO_TOTAL "756/-/-" has an empty agency and account.
  expectRow(grid(), 4,
            {{"ID", 5},
             {"FORNECEDOR", "COMERCIO DE GRAOS SERRA AZ"},
             {"BANCO", 756},
             {"CAMPO_TOTAL", "756/-/-"},
             {"VALOR_DOCUMENTO", 2750},
             {"FORMA_PAGAMENTO", 16},
             {"DATA_VENCIMENTO", QDate(2026, 12, 20)},
             {"DATA_PAGAMENTO", QDate(2026, 12, 20)},
             {"NUMERO_TITULO", "1010"},
             {"ID_TITULO_PAGAR_MODALIDADE", 2010}});

  // After the read, the screen labels the file as payment confirmations with confirmationKind 0,
  // enables processing and leaves the grid cursor on the first row.
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen->confirmationKind(), 0);
  EXPECT_TRUE(screen->processButtonEnabled());
  EXPECT_EQ(grid().recNo(), 0);
  // Nothing is written: the items still await their return.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fin.ITEM_PAGAMENTO_ELETRONICO "
                                  "WHERE RETORNO IS NOT NULL")),
            0);
}

// Each case is one Segment A line, and the codes are split into two-letter pairs whose first pair
// decides. With a first 00 or BD and a valid date the row is OK (BD adds AGENDAMENTO 1). Any other
// first code, even an empty one, is REJEITADO with no date. A zero date under 00/BD, or a first
// BS, leaves all three null.
TEST_F(Cnab240Reader, VerdictComesFromThePaymentDateAndTheFirstOccurrence) {
  const struct {
    const char* occurrences;
    const char* paymentDate;
    QVariant situacao;
    QVariant agendamento;
    QVariant dataPagamento;
  } cases[] = {
      {"00", "21122026", "OK", 0, QDate(2026, 12, 21)},
      {"BD", "04012027", "OK", 1, QDate(2027, 1, 4)},
      {"AGAN", "21122026", "REJEITADO", 0, QVariant()},
      {"BE00", "21122026", "REJEITADO", 0, QVariant()},  // only the first code decides
      {"", "21122026", "REJEITADO", 0, QVariant()},
      {"RJ", "        ", "REJEITADO", 0, QVariant()},  // a rejection never reads the date
      {"HF", "99999999", "REJEITADO", 0, QVariant()},
      {"00", "00000000", QVariant(), QVariant(), QVariant()},  // no verdict
      {"BD", "00000000", QVariant(), QVariant(), QVariant()},
      // Under the bank's security analysis: the bank never updates the return, so no verdict, whatever
      // date or later codes the line carries (never "REJEITADO", which would invite a second payment).
      {"BS", "21122026", QVariant(), QVariant(), QVariant()},
      {"BSAG", "21122026", QVariant(), QVariant(), QVariant()},
      {"BS", "        ", QVariant(), QVariant(), QVariant()},  // the date is not read
      {"BS", "00000000", QVariant(), QVariant(), QVariant()},
      {"00BS", "21122026", "OK", 0, QDate(2026, 12, 21)},  // only the first code decides
      {"AGBS", "21122026", "REJEITADO", 0, QVariant()},
  };
  // One lote "01" holds every case, and case i references its own item D(301+i), so grid row i
  // holds case i.
  QStringList lines{fileHeader(), loteHeader(QStringLiteral("01"))};
  for (int i = 0; i < int(std::size(cases)); ++i) {
    // Every reference matches a waiting item, so no line is skipped and rows keep the order of the
    // cases.
    addItem(301 + i, 4001 + i, 5001 + i);
    lines << detail(u'A', QLatin1String(cases[i].occurrences))
                 .put(74, QStringLiteral("D%1").arg(301 + i))
                 .put(155, QLatin1String(cases[i].paymentDate))
                 .put(163, QStringLiteral("000000000010000"));
  }
  lines << loteTrailer() << fileTrailer();
  read(lines);

  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  // Of the cases, exactly four start with "BS" ("BS", "BSAG", and the blank and zero dates), which
  // is the count the host must give below; "00BS" and "AGBS" are not counted.
  ASSERT_EQ(grid().recordCount(), int(std::size(cases)));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    // Labels each failure with the case's codes and date.
    SCOPED_TRACE(cases[i].occurrences + std::string(" / ") + cases[i].paymentDate);
    EXPECT_EQ(cell(i, "SITUACAO"), cases[i].situacao);
    EXPECT_EQ(cell(i, "AGENDAMENTO"), cases[i].agendamento);
    EXPECT_EQ(cell(i, "DATA_PAGAMENTO"), cases[i].dataPagamento);
  }
  // The host counts the lines awaiting the analysis: those with "BS" first and no verdict.
  EXPECT_EQ(screen->LinhasEmAnaliseSeguranca(), 4);
}

// Returns of payments sent as DOCs before DOCs ended (29/02/2024) are still read: a lote of the DOC
// modality "03", its Segment A naming the DOC's clearing house 700.
TEST_F(Cnab240Reader, ReadsOldReturnsOfDocPayments) {
  // DOC lote "03" gives FORMA_PAGAMENTO 3. The account digit "67" gives "6" in CAMPO_TOTAL, and
  // 85000 at 163 gives 850. The 22-character name fits within 26 and is kept whole.
  addItem(102, 1002, 2002);
  read({
      fileHeader(),
      loteHeader(QStringLiteral("03")),
      detail(u'A')
          .put(18, QStringLiteral("700"))
          .put(21, QStringLiteral("237"))
          .put(24, QStringLiteral("01234"))
          .put(29, QStringLiteral("5"))
          .put(30, QStringLiteral("000000012345"))
          .put(42, QStringLiteral("67"))
          .put(44, QStringLiteral("JOSE D AVILA CONCEICAO"))
          .put(74, QStringLiteral("D102"))
          .put(94, QStringLiteral("15012024"))
          .put(120, QStringLiteral("000000000085000"))
          .put(155, QStringLiteral("15012024"))
          .put(163, QStringLiteral("000000000085000"))
          .put(218, QStringLiteral("01")),
      detail(u'B').put(74, QStringLiteral("D102")),
      loteTrailer(),
      fileTrailer(),
  });
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  ASSERT_EQ(grid().recordCount(), 1);
  expectRow(grid(), 0,
            {{"SITUACAO", "OK"},
             {"FORNECEDOR", "JOSE D AVILA CONCEICAO"},
             {"BANCO", 237},
             {"CAMPO_TOTAL", "237/01234-5/12345-6"},
             {"NUMERO_PAGAMENTO", "102"},
             {"VALOR_PAGAMENTO", 850},
             {"FORMA_PAGAMENTO", 3},
             {"DATA_PAGAMENTO", QDate(2024, 1, 15)},
             {"AGENDAMENTO", 0},
             {"NUMERO_TITULO", "1002"}});
  // A lote of the old DOC modality still leaves processing enabled.
  EXPECT_TRUE(screen->processButtonEnabled());
}

TEST_F(Cnab240Reader, SkipsLinesWithoutAnItemAwaitingItsReturnAndKeepsTheirPlaceInTheIds) {
  addItem(201, 1201, 2201);
  // Mark "O" hides item 202, so line D202 is skipped but still takes ID 2.
  addItem(202, 1202, 2202, QStringLiteral("O"));  // return already processed
  addItem(203, 1203, 2203, QStringLiteral("X"));  // any other mark still awaits its return
  // Only Segment A lines are numbered: D201=1, D202=2, "DOC SEM NUMERO"=3, D299 (no item)=4, the
  // 20-character reference=5, D203=6. Unmatched and non-numeric references are dropped without an
  // error form.
  const QStringList lines{
      fileHeader(),
      loteHeader(QStringLiteral("01")),
      detail(u'A')
          .put(74, QStringLiteral("D201"))
          .put(155, QStringLiteral("21122026"))
          .put(163, QStringLiteral("1")),
      detail(u'B'),
      detail(u'A')
          .put(74, QStringLiteral("D202"))
          .put(155, QStringLiteral("21122026"))
          .put(163, QStringLiteral("1")),
      detail(u'B'),
      detail(u'A').put(74, QStringLiteral("DOC SEM NUMERO")).put(163, QStringLiteral("1")),
      detail(u'A').put(74, QStringLiteral("D299")).put(163, QStringLiteral("1")),
      detail(u'A').put(74, QStringLiteral("D9999999999999999999")).put(163, QStringLiteral("1")),
      detail(u'A')
          .put(74, QStringLiteral("D203"))
          .put(155, QStringLiteral("21122026"))
          .put(163, QStringLiteral("1")),
      loteTrailer(),
      fileTrailer(),
  };
  read(lines);
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("ID"), (QStringList{"1", "6"}));
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"201", "203"}));

  // Only the processed mark hides an item: reading the file again lists the same rows again.
  read(lines);
  // The first read wrote no RETORNO mark, so item 202 stays the only hidden one and the IDs
  // repeat.
  EXPECT_EQ(column("ID"), (QStringList{"1", "6"}));
}

TEST_F(Cnab240Reader, TransferReferencesAreLookedUpAmongTheTransferItems) {
  // Payable item 501 and transfer 501 share a key; the reference's letter decides which table
  // answers.
  addItem(501, 1501, 2501);  // a payable's item with the same key as the transfer
  addTransfer(501);
  // Transfer 502 is marked processed, so the T502 line is skipped.
  addTransfer(502, QStringLiteral("O"));
  addItem(503, 1503, 2503);  // only a payable's item has key 503
  // T503 is skipped as well, since the letter T looks only among transfers, where 503 does not
  // exist.
  read({
      fileHeader(),
      loteHeader(QStringLiteral("41")),
      detail(u'A')
          .put(74, QStringLiteral("T501"))
          .put(155, QStringLiteral("21122026"))
          .put(163, QStringLiteral("500000")),
      detail(u'A')
          .put(74, QStringLiteral("D501"))
          .put(155, QStringLiteral("21122026"))
          .put(163, QStringLiteral("100")),
      detail(u'A').put(74, QStringLiteral("T502")).put(163, QStringLiteral("100")),
      detail(u'A').put(74, QStringLiteral("T503")).put(163, QStringLiteral("100")),
      loteTrailer(),
      fileTrailer(),
  });
  ASSERT_EQ(grid().recordCount(), 2);
  // T501: 500000 gives 5000. A transfer has no payable, so NUMERO_TITULO and
  // ID_TITULO_PAGAR_MODALIDADE are null. The IDs are 1 and 2 because the skipped T502 and T503
  // come after.
  expectRow(grid(), 0,
            {{"ID", 1},
             {"TIPO", "T"},
             {"NUMERO_PAGAMENTO", "501"},
             {"NUMERO_TITULO", QVariant()},
             {"ID_TITULO_PAGAR_MODALIDADE", QVariant()},
             {"VALOR_PAGAMENTO", 5000},
             {"SITUACAO", "OK"}});
  expectRow(grid(), 1,
            {{"ID", 2}, {"TIPO", "D"}, {"NUMERO_TITULO", "1501"}, {"ID_TITULO_PAGAR_MODALIDADE", 2501}});
}

TEST_F(Cnab240Reader, ReferencesWithoutALetterAreTransfersOnlyWhenNoPayableItemHasTheirKey) {
  // The lookup of layouts whose reference is the item key alone.
  addItem(601, 1601, 2601);
  addTransfer(602);
  addItem(603, 1603, 2603);
  addTransfer(603);
  // PayablesAndTransfers with an empty letter searches both tables: a key in one of them gives
  // that table's tipo, and a key in both or in neither gives nothing.
  retorno::PaymentItemLookup lookup(frame::dataModule().Database1, retorno::LookupSet::PayablesAndTransfers);
  auto find = [&lookup](qint64 key) {
    // The third member is the reference text as written, here just the digits.
    return lookup.find(retorno::ItemKey{key, QChar(), QString::number(key)});
  };
  ASSERT_TRUE(find(601));
  EXPECT_EQ(find(601)->tipo, u'D');
  ASSERT_TRUE(find(602));
  EXPECT_EQ(find(602)->tipo, u'T');
  EXPECT_FALSE(find(603)) << "found among both kinds: ambiguous";
  EXPECT_FALSE(find(604));
}

TEST_F(Cnab240Reader, KeysLookedUpByBlocksAnswerAsEachKeyAlone) {
  // Items on both sides of block edges, one already returned, a transfer; asked in an order that goes back
  // and forth between blocks and repeats keys.
  addItem(999, 1999, 2999);
  addItem(1000, 11000, 21000);
  addItem(1998, 11998, 21998, QStringLiteral("O"));
  addItem(1999, 11999, 21999);
  addItem(5000, 15000, 25000);
  addTransfer(1001);
  // ByLetter restricts each key to the table its letter names.
  retorno::PaymentItemLookup lookup(frame::dataModule().Database1, retorno::LookupSet::ByLetter);
  struct Case {
    QChar letter;
    qint64 key;
    std::optional<qint64> titulo;  // the payable's key; nullopt: no item; 0: a transfer
  };
  // 1998 is processed and gives nothing. D1001 and T1000 find nothing, since each key exists only
  // in the other table. Keys 0 and 4999 have no item. 999 and 1999 are asked twice and must answer
  // the same both times.
  const Case cases[] = {{u'D', 1999, 11999}, {u'D', 999, 1999}, {u'D', 1000, 11000}, {u'D', 1998, {}},
                        {u'D', 1001, {}},    {u'T', 1001, 0},   {u'T', 1000, {}},    {u'D', 0, {}},
                        {u'D', 5000, 15000}, {u'D', 999, 1999}, {u'D', 4999, {}},    {u'D', 1999, 11999}};
  for (const Case& c : cases) {
    const auto item = lookup.find(retorno::ItemKey{c.key, c.letter, QString::number(c.key)});
    // ASSERT ends the test at the first presence mismatch, so *c.titulo is only read when a value
    // is expected.
    ASSERT_EQ(item.has_value(), c.titulo.has_value()) << c.key;
    if (!item) continue;
    // A titulo of 0 marks the expected transfer, so tipo must be 'T'; any other titulo expects
    // 'D'.
    EXPECT_EQ(item->tipo, *c.titulo ? u'D' : u'T') << c.key;
    if (*c.titulo) {
      // sequencialTituloPagar carries the payable's key, e.g. 1999 for item 999.
      EXPECT_EQ(item->sequencialTituloPagar.toLongLong(), *c.titulo) << c.key;
    }
  }
}

}  // namespace
}  // namespace banking::testing
