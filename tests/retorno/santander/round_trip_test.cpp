/*
 * Sends batch 800 of the demo database's Santander account through the remessa generator, answers
 * it as a CNAB240 return and checks the grid the host's return screen builds from it for bank 33.
 * Each reference the answering code asks for is counted, and the set of references asked must
 * equal the set of answers. Expected rows hold only the columns that vary from row to row. The
 * loop adds the columns derived from each item key, modality and amounts, then walks every column
 * the grid declares, so any column a row leaves out must be null.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <map>

#include "frame/library.h"
#include "host/common/bank_answer.h"
#include "platform/db/sql_functions.h"
#include "platform/text/cp1252_file.h"
#include "remessa/remessa_api.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// The demo database with batch 800 of the Santander account sent, both clocks on Wednesday 16/12/2026 (the
// batch pays on Monday 21/12/2026).
class SantanderRoundTrip : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Stops at once if the temporary folder the remessa is written to could not be created.
    ASSERT_TRUE(dir.isValid());
    // Both clocks give the same instant before seeding, so the remessa and its dates are the same
    // on every run.
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    seedDemo();
    // The remessa is written into dir, whose path is stored with a trailing '/'.
    exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
         {dir.path() + u'/'});
    sync(QStringLiteral("ANA"));
  }

  // QTemporaryDir removes the folder and both files in it when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(SantanderRoundTrip, EveryPaymentSentComesBackOnceWithItsColumnsAndTheBanksVerdict) {
  // On failure, prints the information texts gerarRemessa left in ui.
  const remessa::ResultadoRemessa sent = remessa::gerarRemessa(800, ui);
  ASSERT_TRUE(sent.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString();
  QStringList remessa;
  text::TextFileReader reader;
  reader.open(sent.arquivo);
  // Collects every line of the generated remessa; answerCnab240Remessa works from these lines.
  for (QString line; reader.readLine(line);) remessa << line;
  reader.close();

  // The bank's answers by the own reference the remessa wrote (the item key, without a kind letter).
  const QMap<QString, host::BankAnswer> answers{
      {"80001", {"00", "21122026"}}, {"80501", {"00", "21122026"}}, {"80002", {"AGAN", "21122026"}},
      {"80003", {"00", "21122026"}}, {"80004", {"BD", "21122026"}}, {"80008", {"00", "22122026"}},
      {"80009", {"BS", "21122026"}}, {"80010", {"00", "00000000"}}, {"80011", {"HF00", "22122026"}},
      {"80005", {"00", "21122026"}}, {"80012", {"00", "21122026"}}, {"80013", {"00", "21122026"}},
      {"80014", {"00", "21122026"}}, {"80015", {"00", "21122026"}}, {"80006", {"00", "21122026"}},
      {"80007", {"CD", "21122026"}},
  };
  // Counts how often each reference is asked for.
  QMap<QString, int> asked;
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  // An unknown reference fails the test but is still answered with the default BankAnswer from
  // QMap::value.
  writeReturnFile(path, host::answerCnab240Remessa(remessa, [&](const QString& reference) {
                    EXPECT_TRUE(answers.contains(reference)) << "no answer for " << reference.toStdString();
                    ++asked[reference];
                    return std::optional<host::BankAnswer>(answers.value(reference));
                  }));
  // QMap keeps its keys sorted, so this compares the sets of references asked and answered
  // whatever the order of asking.
  EXPECT_EQ(asked.keys(), answers.keys());

  host::TF_Processar_Retorno screen(db, ui, resolveModuleExport);
  // The return is read as bank 33, and CODIGO_BANCO 33 is expected on every row.
  screen.codigoBanco = 33;
  screen.Edit_Arquivo = path;
  // Clears earlier messages, so the errorForm check sees only this read.
  ui.clear();
  ASSERT_TRUE(screen.b_lerClick());
  ASSERT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty())
      << ui.texts(QStringLiteral("errorForm")).join(u'\n').toStdString();
  EXPECT_EQ(screen.fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  // This file reads as kind 0 while still captioned as a payment confirmation.
  EXPECT_EQ(screen.confirmationKind(), 0);
  EXPECT_TRUE(screen.processButtonEnabled());

  // Each payment in the order of its lote, worked out from the demo rows and the record tables: the name as
  // the remessa writes it (Segments A: upper and normalised; J, N and O as stored) and the grid keeps it
  // (26), the payee's bank, agency and account of Segment A (no agency digit: the remessa leaves 029 blank),
  // the file's bank for the other segments, the amounts sent, the due date each segment carries (Segment A:
  // the payment date it was sent with; Segment N: the date of payment the bank wrote), and the verdict: "OK"
  // only with a "00" among the codes.
  const QVariant null;
  // The batch's payment day; most rows carry it as both due date and date of payment.
  const QDate batch(2026, 12, 21);
  // The stored name cut to the grid's 26 characters, used for every row without a payee name of
  // its own.
  const QString contribuinte = QString::fromUtf8("Comércio de Grãos Serra Az");
  // item is the own reference; modality becomes FORMA_PAGAMENTO; columns holds only what the loop
  // below does not derive.
  struct Row {
    qint64 item;
    int modality;
    double documento;
    double pagamento;
    std::map<QString, QVariant> columns;
  };
  // The columns every answer led by "00" shares: OK, the given payment date, IR1 "00" and
  // AGENDAMENTO 0.
  const auto ok = [&](const QDate& date) {
    return std::map<QString, QVariant>{
        {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", date}, {"IR1", "00"}, {"AGENDAMENTO", 0}};
  };
  // Copies a and overwrites it with b's entries, so a row's own values win over those of ok.
  const auto with = [](std::map<QString, QVariant> a, const std::map<QString, QVariant>& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  };
  // Rows follow the lote order, which here rises with the modality from 1 to 31, so 80005
  // (modality 20) comes after 80011 (18). Verdicts: "AGAN" splits into AG and AN and is rejected,
  // "HF00" is OK because it holds "00", and "00" with date "00000000" gets no SITUACAO.
  const std::vector<Row> expected{
      {80001, 1, 1840, 1840,
       with(ok(batch), {{"FORNECEDOR", "AGROPECUaRIA SaO JOaO LTDA"},
                        {"BANCO", 33},
                        {"AGENCIA", "01234"},
                        {"CONTA_CORRENTE", 54321},
                        {"DIGITO_CONTA_CORRENTE", "7"},
                        {"CAMPO_TOTAL", "33/01234-/54321-7"},
                        {"DATA_VENCIMENTO", batch}})},
      // The transfer to the company's own account: found among the transfers.
      {80501, 1, 5000, 5000,
       with(ok(batch), {{"FORNECEDOR", "COMeRCIO DE GRaOS SERRA AZ"},
                        {"BANCO", 33},
                        {"AGENCIA", "03069"},
                        {"CONTA_CORRENTE", 13000789},
                        {"DIGITO_CONTA_CORRENTE", "4"},
                        {"CAMPO_TOTAL", "33/03069-/13000789-4"},
                        {"DATA_VENCIMENTO", batch},
                        {"TIPO", "T"}})},
      {80002,
       3,
       9350,
       9350,
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", QString::fromUtf8("TRANSPORTADORA IRMaOS MüLL")},
        {"BANCO", 341},
        {"AGENCIA", "04321"},
        {"CONTA_CORRENTE", 98765},
        {"DIGITO_CONTA_CORRENTE", "2"},
        {"CAMPO_TOTAL", "341/04321-/98765-2"},
        {"DATA_VENCIMENTO", batch},
        {"IR1", "AG"},
        {"IR2", "AN"},
        {"AGENDAMENTO", 0}}},
      {80003, 5, 720, 720,
       with(ok(batch), {{"FORNECEDOR", "JOSe D AVILA CONCEIcaO"},
                        {"BANCO", 33},
                        {"AGENCIA", "01234"},
                        {"CONTA_CORRENTE", 11122},
                        {"DIGITO_CONTA_CORRENTE", "3"},
                        {"CAMPO_TOTAL", "33/01234-/11122-3"},
                        {"DATA_VENCIMENTO", batch}})},
      // A payment order without an account; "BD" pays nothing in this layout.
      {80004,
       10,
       310,
       310,
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", "OFICINA MECaNICA TReS IRMa"},
        {"BANCO", 33},
        {"AGENCIA", "03069"},
        {"CONTA_CORRENTE", 0},
        {"CAMPO_TOTAL", "33/03069-/0-"},
        {"DATA_VENCIMENTO", batch},
        {"IR1", "BD"},
        {"AGENDAMENTO", 0}}},
      {80008, 11, 1874.33, 1874.33,
       with(ok(QDate(2026, 12, 22)), {{"FORNECEDOR", QString::fromUtf8("Companhia Paulista de Forç")},
                                      {"BANCO", 33},
                                      {"CAMPO_TOTAL", QString::fromUtf8("33/Companhia Paulista de Forç")},
                                      {"DATA_VENCIMENTO", batch}})},
      // Under the bank's security analysis: no verdict.
      {80009,
       16,
       2750,
       2750,
       {{"FORNECEDOR", contribuinte},
        {"BANCO", 33},
        {"CAMPO_TOTAL", "33/-/-"},
        {"DATA_VENCIMENTO", batch},
        {"IR1", "BS"}}},
      // No date of payment: no verdict.
      {80010,
       17,
       6300,
       6300,
       {{"FORNECEDOR", contribuinte}, {"BANCO", 33}, {"CAMPO_TOTAL", "33/-/-"}, {"IR1", "00"}}},
      {80011,
       18,
       19224,
       19224,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", contribuinte},
        {"BANCO", 33},
        {"CAMPO_TOTAL", "33/-/-"},
        {"DATA_VENCIMENTO", QDate(2026, 12, 22)},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "HF"},
        {"IR2", "00"},
        {"AGENDAMENTO", 0}}},
      {80005, 20, 1333.33, 1333.33,
       with(ok(batch), {{"FORNECEDOR", "DISTRIBUIDORA IPe AMARELO "},
                        {"BANCO", 33},
                        {"AGENCIA", "01234"},
                        {"CONTA_CORRENTE", 22334},
                        {"DIGITO_CONTA_CORRENTE", "4"},
                        {"CAMPO_TOTAL", "33/01234-/22334-4"},
                        {"DATA_VENCIMENTO", batch}})},
      {80012, 22, 3480, 3480,
       with(ok(batch), {{"FORNECEDOR", contribuinte},
                        {"BANCO", 33},
                        {"CAMPO_TOTAL", "33/-/-"},
                        {"DATA_VENCIMENTO", batch}})},
      {80013, 25, 1250, 1250,
       with(ok(batch), {{"FORNECEDOR", contribuinte},
                        {"BANCO", 33},
                        {"CAMPO_TOTAL", "33/-/-"},
                        {"DATA_VENCIMENTO", batch}})},
      {80014, 26, 160, 160,
       with(ok(batch), {{"FORNECEDOR", contribuinte},
                        {"BANCO", 33},
                        {"CAMPO_TOTAL", "33/-/-"},
                        {"DATA_VENCIMENTO", batch}})},
      {80015, 27, 100, 100,
       with(ok(batch), {{"FORNECEDOR", contribuinte},
                        {"BANCO", 33},
                        {"CAMPO_TOTAL", "33/-/-"},
                        {"DATA_VENCIMENTO", batch}})},
      // Boletos: the beneficiary's name as stored, the file's bank.
      {80006, 30, 867, 867,
       with(ok(batch), {{"FORNECEDOR", QString::fromUtf8("Distribuidora Ipê Amarelo ")},
                        {"BANCO", 33},
                        {"CAMPO_TOTAL", QString::fromUtf8("33/Distribuidora Ipê Amarelo ")},
                        {"DATA_VENCIMENTO", batch}})},
      {80007,
       31,
       410,
       410,
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", QString::fromUtf8("Oficina Mecânica Três Irmã")},
        {"BANCO", 33},
        {"CAMPO_TOTAL", QString::fromUtf8("33/Oficina Mecânica Três Irmã")},
        {"DATA_VENCIMENTO", QDate(2027, 1, 5)},
        {"IR1", "CD"},
        {"AGENDAMENTO", 0}}},
  };
  host::MemoryReturnGrid& grid = screen.grid();
  // One row for each of the sixteen answers.
  ASSERT_EQ(grid.recordCount(), int(expected.size()));
  for (int r = 0; r < int(expected.size()); ++r) {
    const Row& e = expected[r];
    // Failures name the item key instead of the row index.
    SCOPED_TRACE("item " + std::to_string(e.item));
    std::map<QString, QVariant> columns = e.columns;
    // Only the transfer's expected columns set TIPO, and that marks it as the transfer.
    const bool transfer = columns.count("TIPO") != 0;
    columns["ID"] = r + 1;
    columns["NUMERO_PAGAMENTO"] = QString::number(e.item);
    // A transfer has no title, so both columns must be null; a payable expects its key as title
    // number and the key plus 100 as modality row, e.g. 80001 gives 80101.
    columns["NUMERO_TITULO"] = transfer ? QVariant() : QVariant(QString::number(e.item));
    columns["ID_TITULO_PAGAR_MODALIDADE"] = transfer ? QVariant() : QVariant(e.item + 100);
    columns["VALOR_DOCUMENTO"] = e.documento;
    columns["VALOR_PAGAMENTO"] = e.pagamento;
    columns["FORMA_PAGAMENTO"] = e.modality;
    // Every row of this file expects TIPO_DOCUMENTO 0.
    columns["TIPO_DOCUMENTO"] = 0;
    if (!transfer) columns["TIPO"] = "D";
    columns["CODIGO_BANCO"] = 33;
    // Walks every column the grid declares, not only the listed ones, so an unlisted column
    // expects a null QVariant.
    for (int c = 0; c < host::MemoryReturnGrid::columnCount(); ++c) {
      const QString column = QLatin1String(host::MemoryReturnGrid::columnInfo(c).name);
      const QVariant want = columns.count(column) ? columns.at(column) : QVariant();
      // Text and nullness are both compared: text alone would let an empty string pass for null,
      // since a null QVariant's text is empty too.
      EXPECT_EQ(grid.value(r, column).toString(), want.toString()) << column.toStdString();
      EXPECT_EQ(grid.value(r, column).isNull(), want.isNull()) << column.toStdString();
    }
  }
}

}  // namespace
}  // namespace banking::testing
