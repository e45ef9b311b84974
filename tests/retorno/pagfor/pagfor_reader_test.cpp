/*
 * Checks the reader of this return layout through PagforReturnFixture: each test builds header,
 * detail and trailer records, reads them on the return screen, and inspects the grid cells, the
 * file-kind caption, the confirmation kind and whether processing is enabled. Header kind "1" is
 * read as a scheduling confirmation and "2" as a payment confirmation. The verdict of a detail
 * line comes from that kind and its five occurrence codes. Matching turns a detail's key into an
 * awaited item by letter, by bare number, or by tracking code. The last test feeds the shared
 * malformed-return table straight to the exported reader.
 */
#include <gtest/gtest.h>

#include "frame/host_return_screen.h"
#include "retorno/pagfor/pagfor_returns.h"

namespace banking::testing {
namespace {

// Items D701 and D702 of payables, the transfer T801, and the tracked bill of modality 2703 (tracking code
// 2026121600000001) sent as item 703, await their return.
class PagforReader : public PagforReturnFixture {
 protected:
  // addItem takes the item, its payable sequence and its modality id; item 703's modality gets the
  // tracking code, so a detail keyed by that code resolves to item 703.
  void SetUp() override {
    PagforReturnFixture::SetUp();
    addItem(701, 1701, 2701);
    addItem(702, 1702, 2702);
    addItem(703, 1703, 2703);
    addTransfer(801);
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                       "SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) "
                       "VALUES (2703, 1703, '30', '2026121600000001')"));
  }
};

// The verdict of a line by the file's confirmation kind and its five codes: "HF" accepts in either kind,
// "BD" and "HA" only a scheduling, "BW" only a payment; a line without a date has none.
TEST_F(PagforReader, VerdictFollowsTheConfirmationKindAndTheFiveCodes) {
  // A QVariant() in situacao, dataPagamento or agendamento means the cell must be null, as for any
  // line whose date is all zeros.
  const struct Case {
    const char* kind;
    const char* codes;
    const char* date;
    QVariant situacao;
    QVariant dataPagamento;
    QVariant agendamento;
  } cases[] = {
      {"2", "BW", "20261221", "OK", QDate(2026, 12, 21), 0},
      {"2", "AB  HF", "20261222", "OK", QDate(2026, 12, 22), 0},  // "HF" in third place
      {"2", "BD", "20261221", "REJEITADO", QVariant(), 0},
      {"2", "HA", "20261221", "REJEITADO", QVariant(), 0},
      {"2", "", "20261221", "REJEITADO", QVariant(), 0},
      {"2", "BW", "00000000", QVariant(), QVariant(), QVariant()},
      {"1", "BD", "20261221", "OK", QDate(2026, 12, 21), 1},
      {"1", "XXHA", "20261221", "OK", QDate(2026, 12, 21), 1},
      {"1", "HF", "20261221", "OK", QDate(2026, 12, 21), 1},
      {"1", "BW", "20261221", "REJEITADO", QVariant(), 0},
      {"1", "BDXX", "00000000", QVariant(), QVariant(), QVariant()},
      // A line that is rejected reads no date: not even one that is no date at all.
      {"2", "AB", "2026XX21", "REJEITADO", QVariant(), 0},
  };
  // Each case reads a file of a single detail, so row 0 is always that case's line.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.codes + " " + c.date);
    ui.clear();
    read({pagforHeader(QLatin1String(c.kind)),
          pagforDetail(QStringLiteral("D701"), QLatin1String(c.codes), QLatin1String(c.date)),
          pagforTrailer()});
    ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
    ASSERT_EQ(grid().recordCount(), 1);
    EXPECT_EQ(cell(0, "SITUACAO"), c.situacao);
    EXPECT_EQ(cell(0, "DATA_PAGAMENTO"), c.dataPagamento);
    EXPECT_EQ(cell(0, "AGENDAMENTO"), c.agendamento);
  }
}

// A scheduling confirmation with every line accepted leaves nothing to process; one rejected line
// ("ZZ") enables it.
TEST_F(PagforReader, ASchedulingConfirmationIsProcessedOnlyWhenItRejectedSomething) {
  read({pagforHeader(QStringLiteral("1")), pagforDetail(QStringLiteral("D701"), QStringLiteral("BD")),
        pagforDetail(QStringLiteral("D702"), QStringLiteral("HA")), pagforTrailer()});
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Agendamento"));
  EXPECT_EQ(screen->confirmationKind(), 1);
  EXPECT_FALSE(screen->processButtonEnabled());

  read({pagforHeader(QStringLiteral("1")), pagforDetail(QStringLiteral("D701"), QStringLiteral("BD")),
        pagforDetail(QStringLiteral("D702"), QStringLiteral("ZZ")), pagforTrailer()});
  EXPECT_EQ(column("SITUACAO"), (QStringList{"OK", "REJEITADO"}));
  EXPECT_TRUE(screen->processButtonEnabled());

  // Header and trailer alone.
  read({pagforHeader(QStringLiteral("1")), pagforTrailer()});
  EXPECT_EQ(grid().recordCount(), 0);
  EXPECT_FALSE(screen->processButtonEnabled());
  // A payment confirmation stays processable even with no detail lines.
  read({pagforHeader(QStringLiteral("2")), pagforTrailer()});
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen->confirmationKind(), 2);
  EXPECT_TRUE(screen->processButtonEnabled());
}

// Only five of the nine detail lines match an awaited item. ID is the line's place among the
// details, so the rows are numbered 1, 2, 3 and 8; "702" with no letter matches as TIPO "X", like
// the tracking code. FORMA_PAGAMENTO takes the detail's last argument, 30 for the tracking code.
TEST_F(PagforReader, MatchesPayablesTransfersAndTrackedBills) {
  addItem(704, 1704, 2704, QStringLiteral("O"));  // returned already
  read({pagforHeader(), pagforDetail(QStringLiteral("D701"), QStringLiteral("BW")),
        pagforDetail(QStringLiteral("T801"), QStringLiteral("BW")),
        pagforDetail(QStringLiteral("2026121600000001"), QStringLiteral("BW"), QStringLiteral("20261221"),
                     QStringLiteral("30")),
        pagforDetail(QStringLiteral("D704"), QStringLiteral("BW")),  // processed before: skipped
        pagforDetail(QStringLiteral("D799"), QStringLiteral("BW")),  // no such item
        pagforDetail(QStringLiteral("DX12"), QStringLiteral("BW")),  // not a number
        pagforDetail(QStringLiteral("T701"), QStringLiteral("BW")),  // a payable's key as a transfer
        pagforDetail(QStringLiteral("702"), QStringLiteral("BW")),   // a key without letter
        pagforDetail(QStringLiteral("2026121600000009"), QStringLiteral("BW"), QStringLiteral("20261221"),
                     QStringLiteral("30")),  // an unknown tracking code
        pagforTrailer()});
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("ID"), (QStringList{"1", "2", "3", "8"}));
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"701", "801", "703", "702"}));
  EXPECT_EQ(column("TIPO"), (QStringList{"D", "T", "X", "X"}));
  // A transfer has no modality and shows "0" here.
  EXPECT_EQ(column("ID_TITULO_PAGAR_MODALIDADE"), (QStringList{"2701", "0", "2703", "2702"}));
  EXPECT_EQ(column("FORMA_PAGAMENTO"), (QStringList{"1", "1", "30", "1"}));
}

// A tracking code sent more than once is the latest item still awaiting its return.
TEST_F(PagforReader, ATrackingCodeSentAgainIsItsLatestItemAwaitingItsReturn) {
  // Adds modalities 2705 and 2706 with item 703's tracking code; item 706 is already returned
  // ("O"), so 705 is the latest still awaiting and wins over 703.
  for (const auto& [item, retorno] :
       {std::pair<qint64, QVariant>{705, QVariant()}, {706, QStringLiteral("O")}}) {
    exec(QStringLiteral("INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                        "SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) "
                        "VALUES (?, 1703, '30', '2026121600000001')"),
         {item + 2000});
    addItem(item, 1703, item + 2000, retorno);
  }
  read({pagforHeader(),
        pagforDetail(QStringLiteral("2026121600000001"), QStringLiteral("BW"), QStringLiteral("20261221"),
                     QStringLiteral("30")),
        pagforTrailer()});
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"705"}));
  EXPECT_EQ(column("ID_TITULO_PAGAR_MODALIDADE"), (QStringList{"2705"}));
}

// Codes "BWAB01  HF" split into five two-character slots, so IR4 is blank. Values carry two
// implied decimals: "0000012345" reads 123.45 and "000000000328081" reads 3280.81.
TEST_F(PagforReader, ReadsEveryColumnAtItsPositions) {
  read({pagforHeader(),
        pagforDetail(QStringLiteral("D701"), QStringLiteral("BWAB01  HF"))
            .put(3, QStringLiteral("529982247000025"))
            .put(18, QStringLiteral("JOSE D AVILA CONCEICAO\x01").leftJustified(30))
            .put(96, QStringLiteral("34104321 00000000987652 "))
            .put(166, QStringLiteral("20261210"))
            .put(195, QStringLiteral("0000012345"))
            .put(205, QStringLiteral("000000000328081"))
            .put(250, QStringLiteral("04"))
            .put(264, QStringLiteral("07"))
            .put(416, QStringLiteral("NF-57033")),
        pagforTrailer()});
  ASSERT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  const std::map<QString, QVariant> expected{
      {"ID", 1},
      {"SITUACAO", "OK"},
      {"CGC", "529982247000025"},
      {"FORNECEDOR", "JOSE D AVILA CONCEICAO"},  // the control character at its end trimmed
      {"BANCO", 341},
      {"AGENCIA", "04321"},
      {"DIGITO_AGENCIA", ""},
      {"CONTA_CORRENTE", 98765},
      {"DIGITO_CONTA_CORRENTE", "2"},
      {"CAMPO_TOTAL", "341/04321-/98765-2"},  // no agency digit
      {"NUMERO_PAGAMENTO", "701"},
      {"VALOR_DOCUMENTO", 123.45},
      {"VALOR_PAGAMENTO", 3280.81},
      {"TIPO_DOCUMENTO", 4},
      {"FORMA_PAGAMENTO", 7},
      {"DATA_VENCIMENTO", QDate(2026, 12, 10)},
      {"DATA_PAGAMENTO", QDate(2026, 12, 21)},
      {"IR1", "BW"},
      {"IR2", "AB"},
      {"IR3", "01"},
      {"IR4", QVariant()},
      {"IR5", "HF"},
      {"NUMERO_TITULO", "NF-57033"},
      {"TIPO", "D"},
      {"ID_TITULO_PAGAR_MODALIDADE", 2701},
      {"AGENDAMENTO", 0},
  };
  for (const auto& [name, value] : expected) {
    const QVariant got = cell(0, name.toLatin1().constData());
    // Numbers are compared as doubles whatever type the grid stores; null and empty text are both
    // taken as an empty cell.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
      EXPECT_DOUBLE_EQ(got.toDouble(), value.toDouble()) << name.toStdString();
    else if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
      EXPECT_TRUE(got.toString().isEmpty()) << name.toStdString() << " " << got.toString().toStdString();
    else
      EXPECT_EQ(got, value) << name.toStdString();
  }
}

// A "0" at position 106 of the header marks the file as a remessa: it only warns, and no error
// form or rows follow.
TEST_F(PagforReader, ARemessaIsRefusedWithTheLayoutsWarning) {
  read({pagforHeader().put(106, QStringLiteral("0")), pagforDetail(QStringLiteral("D701"), QString()),
        pagforTrailer()});
  EXPECT_EQ(
      ui.texts(QStringLiteral("warning")),
      QStringList{QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!")});
  EXPECT_TRUE(errorForms().isEmpty());
  EXPECT_EQ(grid().recordCount(), 0);
  EXPECT_FALSE(screen->processButtonEnabled());
}

TEST_F(PagforReader, FilesThatAreNotWholeReturnsAreRefusedAndNeverOfferedForProcessing) {
  // Calls the exported reader directly rather than through read(), on each byte table written to a
  // file.
  const auto reader =
      reinterpret_cast<ProcessarRetornoFn>(resolveModuleExport("ex_processar_retorno_bradesco"));
  ASSERT_NE(reader, nullptr);
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  for (const MalformedReturn& c : malformedPagforReturns(QStringLiteral("D701"), QStringLiteral("D702"))) {
    SCOPED_TRACE(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    ui.clear();
    screen->Edit_Arquivo = path;
    // Caption and button are set to the opposite of the expected result first, so the checks show
    // the reader itself set them.
    screen->setFileKindCaption(QString());
    screen->setProcessButtonEnabled(true);
    reader(screen.get());

    ASSERT_EQ(errorForms().size(), 1);
    for (const QString& piece : c.pieces)
      EXPECT_TRUE(errorForms().first().contains(piece)) << errorForms().first().toStdString();
    EXPECT_TRUE(errorForms().first().contains(path)) << "the message names the file";
    // rowsKept takes that many of "701", "702" in order: 1 keeps only the first payment.
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"701", "702"}).mid(0, c.rowsKept));
    EXPECT_FALSE(screen->processButtonEnabled());
    EXPECT_EQ(!screen->fileKindCaption().isEmpty(), c.recognised);
  }
}

}  // namespace
}  // namespace banking::testing
