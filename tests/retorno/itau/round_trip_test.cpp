/*
 * Runs a payment batch through both directions: it generates the remessa for batch 700 from the
 * seeded demo data, reads the written file back, and rewrites each payment segment the way the
 * bank would answer it. That text is saved as a return file and read on the return screen with
 * bank code 341. The fixture fixes both clocks and points the remessa folder at a temporary
 * directory before seeding, so the dates are fixed and the generated file can be found. The check
 * compares every grid column of every row with an expected table; any column the table leaves out
 * must be null.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <map>

#include "frame/library.h"
#include "platform/db/sql_functions.h"
#include "platform/text/cp1252_file.h"
#include "remessa/remessa_api.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// The demo database with batch 700 of the Itaú account sent, both clocks on Wednesday 16/12/2026 (the batch
// pays on Monday 21/12/2026).
class ItauRoundTrip : public HostFixture {
 protected:
  // Clocks and the output folder are set before seedDemo, so the seeded data and the generated
  // remessa see the same fixed day and folder.
  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    seedDemo();
    // The folder is stored with a trailing '/'; QTemporaryDir removes it, and the remessa in it,
    // when the fixture ends.
    exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
         {dir.path() + u'/'});
    sync(QStringLiteral("ANA"));
  }

  // Asserted valid in SetUp, since every later path is built from it.
  QTemporaryDir dir;
};

// The text at positions start..start+width-1 (1-based) of a record.
QString at(const QString& record, int start, int width) {
  // Converts the tables' 1-based start to mid's 0-based index: at(line, 8, 1) reads index 7. A
  // record shorter than start+width gives a shorter or empty string, not an error.
  return record.mid(start - 1, width);
}

// occurrences holds up to ten characters, five two-character codes (e.g. "00BE"); date is written
// verbatim over the segment's 8-character date field.
struct Answer {
  QString occurrences;
  QString date;  // DDMMYYYY
};

// The bank's side, by the record tables: the return's file code (143), and for every payment segment its
// occurrence codes (231-240) and its date of payment where the segment keeps it; a Segment A also the amount
// paid (163-177). A PIX QR code's Segment J gets its Segment A's answer. Segments B and J-52 stay as sent.
QStringList answered(QStringList lines, const QMap<QString, Answer>& answers) {
  // Reference of the latest Segment A. A segment whose own reference has no answer falls back to
  // it; this is how a QR code's Segment J shares its Segment A's answer.
  QString lastA;
  for (QString& line : lines) {
    // Record type at position 8: "0" is the file header, whose file code is rewritten. Lote
    // headers and trailers pass unchanged through the next line.
    if (at(line, 8, 1) == QLatin1String("0")) line.replace(142, 1, u'2');
    if (at(line, 8, 1) != QLatin1String("3")) continue;
    const QString segment = at(line, 14, 1);
    // Both are 1-based start positions. Segments that match no branch keep both at zero and are
    // skipped.
    int reference = 0;
    int date = 0;
    if (segment == QLatin1String("A")) {
      reference = 74;
      date = 155;
    } else if (segment == QLatin1String("J") && at(line, 18, 2) != QLatin1String("52")) {
      reference = 183;
      date = 145;
    } else if (segment == QLatin1String("O")) {
      reference = 175;
      date = 137;
    } else if (segment == QLatin1String("N")) {
      reference = 196;
      const QString tribute = at(line, 18, 2);
      date = tribute == QLatin1String("01")                                     ? 100
             : tribute == QLatin1String("05")                                   ? 147
             : tribute == QLatin1String("07") || tribute == QLatin1String("08") ? 117
                                                                                : 128;
    } else {
      continue;
    }
    // The reference is 20 characters wide, so "D70001" comes back padded and must be trimmed to
    // match the map keys.
    const QString key = at(line, reference, 20).trimmed();
    // Looked up before lastA is updated, so a Segment A only takes another A's answer when its own
    // key is absent.
    const Answer answer = answers.value(key, answers.value(lastA));
    if (segment == QLatin1String("A")) lastA = key;
    // Positions 231-240 are padded with blanks: "00BE" becomes "00BE" plus six spaces, which the
    // reader sees as IR1 "00" and IR2 "BE".
    line.replace(230, 10, answer.occurrences.leftJustified(10, u' '));
    line.replace(date - 1, 8, answer.date);
    // The amount paid (163-177) is copied from 121-135 of the same line, so each Segment A comes
    // back paid exactly as sent.
    if (segment == QLatin1String("A")) line.replace(162, 15, at(line, 120, 15));
  }
  return lines;
}

// The remessa must be written before the answers are applied, because the return is built from its
// exact lines.
TEST_F(ItauRoundTrip, EveryPaymentSentComesBackOnceWithItsColumnsAndTheBanksVerdict) {
  const remessa::ResultadoRemessa sent = remessa::gerarRemessa(700, ui);
  ASSERT_TRUE(sent.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString();
  QStringList remessa;
  text::TextFileReader reader;
  reader.open(sent.arquivo);
  // TextFileReader reads the file as written (one byte per character), so the accented names
  // survive into the return.
  for (QString line; reader.readLine(line);) remessa << line;
  reader.close();

  // Keyed by reference. "BD" yields a scheduling (AGENDAMENTO 1), "AG" a rejection, "BS" no
  // verdict, and D70014's zero date no payment at all; D70005's Segment J has no key here and
  // falls back to its Segment A.
  const QMap<QString, Answer> answers{
      {"D70001", {"00", "21122026"}}, {"D70002", {"BD", "22122026"}},   {"D70008", {"00", "21122026"}},
      {"D70010", {"00", "21122026"}}, {"D70009", {"AG", "21122026"}},   {"D70011", {"BS", "21122026"}},
      {"D70012", {"00", "22122026"}}, {"D70013", {"00", "21122026"}},   {"D70014", {"00", "00000000"}},
      {"D70006", {"00", "21122026"}}, {"D70007", {"00BE", "21122026"}}, {"D70003", {"00", "21122026"}},
      {"T70501", {"00", "21122026"}}, {"D70004", {"00", "21122026"}},   {"D70005", {"00", "21122026"}},
  };
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  writeReturnFile(path, answered(remessa, answers));

  // Bank code 341 picks the layout that reads this return.
  host::TF_Processar_Retorno screen(db, ui, resolveModuleExport);
  screen.codigoBanco = 341;
  screen.Edit_Arquivo = path;
  ui.clear();
  // Reading runs with ui cleared, so any errorForm text checked next comes from this read alone.
  ASSERT_TRUE(screen.b_lerClick());
  ASSERT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty())
      << ui.texts(QStringLiteral("errorForm")).join(u'\n').toStdString();
  EXPECT_EQ(screen.fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  // Kind 0 and the caption below show the file was taken as a payment confirmation, which leaves
  // processing enabled.
  EXPECT_EQ(screen.confirmationKind(), 0);
  EXPECT_TRUE(screen.processButtonEnabled());

  // Each payment in the order of its lote, worked out from the demo rows and the record tables: the name as
  // the remessa writes it and the grid keeps it (26), the payee's bank and account of Segment A (none for a
  // PIX by key), the barcode's bank of Segments J and O, the file's bank of Segment N, the amounts each
  // segment carries, its due date, the verdict of the answer.
  const QVariant null;
  const QDate d21(2026, 12, 21);
  const QDate d22(2026, 12, 22);
  // Names are cut to 26 characters as the remessa writes them. ipe keeps a trailing blank to fill
  // 26, and CAMPO_TOTAL carries it: "341/" + ipe.
  const QString empresa = QStringLiteral("COMeRCIO DE GRaOS SERRA AZ");
  const QString ipe = QStringLiteral("DISTRIBUIDORA IPe AMARELO ");
  // form, documento and pagamento fill FORMA_PAGAMENTO, VALOR_DOCUMENTO and VALOR_PAGAMENTO;
  // columns holds only what differs per payment.
  struct Row {
    QString reference;
    int form;
    double documento;
    double pagamento;
    std::map<QString, QVariant> columns;
  };
  // Columns of an accepted, unscheduled payment: "OK", the paid date, IR1 "00" and AGENDAMENTO 0.
  const auto paid = [&](const QDate& date) {
    return std::map<QString, QVariant>{
        {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", date}, {"IR1", "00"}, {"AGENDAMENTO", 0}};
  };
  // Takes a by value and lets b override, so with(paid(d21), {{"IR2", "BE"}}) adds a column
  // without touching paid's map.
  const auto with = [](std::map<QString, QVariant> a, const std::map<QString, QVariant>& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  };
  // Rows in grid order. D70010 documents 2763.84 but pays 2750. D70011 and D70014 list no SITUACAO
  // or DATA_PAGAMENTO, so those columns must be null.
  const std::vector<Row> expected{
      {"D70001", 1, 1840, 1840,
       with(paid(d21), {{"FORNECEDOR", "AGROPECUaRIA SaO JOaO LTDA"},
                        {"BANCO", 341},
                        {"AGENCIA", "00761"},
                        {"CONTA_CORRENTE", 12345},
                        {"DIGITO_CONTA_CORRENTE", "6"},
                        {"CAMPO_TOTAL", "341/00761-/12345-6"},
                        {"DATA_VENCIMENTO", d21}})},
      {"D70002",
       2,
       560,
       560,
       {{"SITUACAO", "OK"},
        {"DATA_PAGAMENTO", d22},
        {"IR1", "BD"},
        {"AGENDAMENTO", 1},
        {"FORNECEDOR", "OFICINA MECaNICA TReS IRMa"},
        {"BANCO", 341},
        {"AGENCIA", "00761"},
        {"CONTA_CORRENTE", 0},
        {"DIGITO_CONTA_CORRENTE", "0"},
        {"CAMPO_TOTAL", "341/00761-/0-0"},
        {"DATA_VENCIMENTO", d21}}},
      {"D70008", 13, 1874.33, 1874.33,
       with(paid(d21), {{"FORNECEDOR", QString::fromUtf8("Companhia Paulista de Forç")},
                        {"BANCO", 836},
                        {"CAMPO_TOTAL", QString::fromUtf8("836/Companhia Paulista de Forç")},
                        {"DATA_VENCIMENTO", d21}})},
      {"D70010", 16, 2763.84, 2750,
       with(paid(d21), {{"FORNECEDOR", empresa},
                        {"BANCO", 341},
                        {"CAMPO_TOTAL", "341/-/-"},
                        {"DATA_VENCIMENTO", QDate(2026, 12, 18)}})},
      {"D70009",
       17,
       6300,
       6300,
       {{"SITUACAO", "REJEITADO"},
        {"IR1", "AG"},
        {"AGENDAMENTO", 0},
        {"FORNECEDOR", empresa},
        {"BANCO", 341},
        {"CAMPO_TOTAL", "341/-/-"},
        {"DATA_VENCIMENTO", d21}}},
      {"D70011",
       18,
       19200,
       19200,
       {{"IR1", "BS"},
        {"FORNECEDOR", empresa},
        {"BANCO", 341},
        {"CAMPO_TOTAL", "341/-/-"},
        {"DATA_VENCIMENTO", d21}}},
      {"D70012", 22, 3480, 3480,
       with(paid(d22),
            {{"FORNECEDOR", empresa}, {"BANCO", 341}, {"CAMPO_TOTAL", "341/-/-"}, {"DATA_VENCIMENTO", d21}})},
      {"D70013", 25, 1200, 1200,
       with(paid(d21),
            {{"FORNECEDOR", empresa}, {"BANCO", 341}, {"CAMPO_TOTAL", "341/-/-"}, {"DATA_VENCIMENTO", d21}})},
      {"D70014",
       27,
       105.65,
       105.65,
       {{"IR1", "00"},
        {"FORNECEDOR", empresa},
        {"BANCO", 341},
        {"CAMPO_TOTAL", "341/-/-"},
        {"DATA_VENCIMENTO", d21}}},
      {"D70006", 30, 3200.50, 3200.50,
       with(paid(d21),
            {{"FORNECEDOR", ipe}, {"BANCO", 341}, {"CAMPO_TOTAL", "341/" + ipe}, {"DATA_VENCIMENTO", d21}})},
      {"D70007", 31, 867, 867,
       with(paid(d21), {{"FORNECEDOR", ipe},
                        {"BANCO", 237},
                        {"CAMPO_TOTAL", "237/" + ipe},
                        {"IR2", "BE"},
                        {"DATA_VENCIMENTO", d21}})},
      {"D70003", 41, 9350, 9350,
       with(paid(d21), {{"FORNECEDOR", QString::fromUtf8("TRANSPORTADORA IRMaOS MüLL")},
                        {"BANCO", 237},
                        {"AGENCIA", "02856"},
                        {"CONTA_CORRENTE", 54321},
                        {"DIGITO_CONTA_CORRENTE", "7"},
                        {"CAMPO_TOTAL", "237/02856-/54321-7"},
                        {"DATA_VENCIMENTO", d21}})},
      // The transfer to the company's own account: a transfer item, with its two-character account digit.
      {"T70501", 43, 5000, 5000,
       with(paid(d21), {{"FORNECEDOR", empresa},
                        {"BANCO", 1},
                        {"AGENCIA", "01234"},
                        {"CONTA_CORRENTE", 98765},
                        {"DIGITO_CONTA_CORRENTE", "4X"},
                        {"CAMPO_TOTAL", "1/01234-/98765-4X"},
                        {"DATA_VENCIMENTO", d21}})},
      // PIX by key: Segment A carries no payee bank or account.
      {"D70004", 45, 720, 720,
       with(paid(d21),
            {{"FORNECEDOR", "JOSe D AVILA CONCEIcaO"}, {"CAMPO_TOTAL", "/-/-"}, {"DATA_VENCIMENTO", d21}})},
      // PIX by QR code: one row, from its Segment A (its Segment J is passed over).
      {"D70005", 47, 1333.33, 1333.33,
       with(paid(d21), {{"FORNECEDOR", ipe},
                        {"BANCO", 237},
                        {"AGENCIA", "02856"},
                        {"CONTA_CORRENTE", 11223},
                        {"DIGITO_CONTA_CORRENTE", "9"},
                        {"CAMPO_TOTAL", "237/02856-/11223-9"},
                        {"DATA_VENCIMENTO", d21}})},
  };
  host::MemoryReturnGrid& grid = screen.grid();
  ASSERT_EQ(grid.recordCount(), int(expected.size()));
  for (int r = 0; r < int(expected.size()); ++r) {
    const Row& e = expected[r];
    SCOPED_TRACE(e.reference.toStdString());
    const bool transfer = e.reference.startsWith(u'T');
    // The number after the letter: "D70001" gives 70001, so NUMERO_PAGAMENTO is "70001" and its
    // modality 70101.
    const qint64 item = e.reference.mid(1).toLongLong();
    std::map<QString, QVariant> columns = e.columns;
    columns["ID"] = r + 1;
    columns["NUMERO_PAGAMENTO"] = QString::number(item);
    // A transfer has no title, so both title columns are expected null.
    columns["NUMERO_TITULO"] = transfer ? null : QVariant(QString::number(item));
    columns["ID_TITULO_PAGAR_MODALIDADE"] = transfer ? null : QVariant(item + 100);
    columns["VALOR_DOCUMENTO"] = e.documento;
    columns["VALOR_PAGAMENTO"] = e.pagamento;
    columns["FORMA_PAGAMENTO"] = e.form;
    columns["TIPO_DOCUMENTO"] = 0;
    columns["TIPO"] = transfer ? "T" : "D";
    columns["CODIGO_BANCO"] = 341;
    // Every grid column is checked, not only the listed ones; an unlisted column is expected as a
    // null QVariant.
    for (int c = 0; c < host::MemoryReturnGrid::columnCount(); ++c) {
      const QString column = QLatin1String(host::MemoryReturnGrid::columnInfo(c).name);
      const QVariant want = columns.count(column) ? columns.at(column) : QVariant();
      // Text and nullness are checked apart because a null and an empty string both print as "".
      EXPECT_EQ(grid.value(r, column).toString(), want.toString()) << column.toStdString();
      EXPECT_EQ(grid.value(r, column).isNull(), want.isNull()) << column.toStdString();
    }
  }
}

}  // namespace
}  // namespace banking::testing
