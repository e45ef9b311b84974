/*
 * Sends batch 240 through the Bradesco CNAB240 writer, reads the written lines back, has a
 * simulated bank answer each own reference from a fixed table, and writes the answer as a return
 * file. The return screen then reads that file through the Bradesco CNAB240 reader, and every
 * column of every grid row is compared with a hand-worked expectation. The fixture pins both
 * clocks and configures bank 237 before any of this runs, so the dates in the remessa and the
 * return are fixed. The answer callback also counts its calls, which proves each payment is
 * answered exactly once.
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

// The demo database with bank 237 on Bradesco's CNAB240 layout; batch 240 of the Bradesco CNAB240 account
// sent, both clocks on Wednesday 16/12/2026 (the batch pays on Monday 21/12/2026).
class BradescoCnab240RoundTrip : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    // Both clocks are pinned before seedDemo so that anything seeded or generated sees the same
    // instant, two working days before the batch pays.
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    seedDemo();
    // The remessa is written into the temporary directory, which QTemporaryDir removes when the
    // fixture is destroyed.
    exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
         {dir.path() + u'/'});
    // Bank 237 is pointed at the Bradesco CNAB240 writer and reader by their export names; the
    // screen below resolves the reader through resolveModuleExport.
    exec(QStringLiteral(
        "UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = "
        "'ex_gera_pagamento_eletronico_bradescocnab240', "
        "RETORNO_PAGAMENTO_ELETRONICO = 'ex_processar_retorno_bradescocnab240', LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 237"));
    sync(QStringLiteral("ANA"));
  }

  // Holds both the generated remessa and the return file written from it.
  QTemporaryDir dir;
};

TEST_F(BradescoCnab240RoundTrip, EveryPaymentSentComesBackOnceWithItsColumnsAndTheBanksVerdict) {
  // When enviado is false nothing was sent, and the information texts shown to the user explain
  // why, so they become the failure message.
  const remessa::ResultadoRemessa sent = remessa::gerarRemessa(240, ui);
  ASSERT_TRUE(sent.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString();
  QStringList remessa;
  text::TextFileReader reader;
  reader.open(sent.arquivo);
  // Each line of the sent file is collected in order; the loop ends when readLine reports no more
  // lines.
  for (QString line; reader.readLine(line);) remessa << line;
  reader.close();

  // Keyed by the own reference, "D" followed by the item number, each answer gives the occurrence
  // codes and the payment date; for example "00BE" becomes IR1 "00" and IR2 "BE" on item 24007,
  // and "00000000" leaves item 24009 with a null verdict.
  const QMap<QString, host::BankAnswer> answers{
      {"D24001", {"00", "21122026"}},   {"D24002", {"AGAN", "21122026"}}, {"D24003", {"00", "21122026"}},
      {"D24004", {"00", "21122026"}},   {"D24005", {"BD", "22122026"}},   {"D24006", {"CD", "22122026"}},
      {"D24007", {"00BE", "22122026"}}, {"D24008", {"00", "22122026"}},   {"D24009", {"00", "00000000"}},
      {"D24010", {"BD", "23122026"}},   {"D24011", {"HF", "22122026"}},   {"D24012", {"00", "21122026"}},
      {"D24013", {"BS", "21122026"}},
  };
  QMap<QString, int> asked;
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  // An unknown reference fails the expectation, and answers.value still returns a default answer
  // so the file can be written.
  writeReturnFile(path, host::answerCnab240Remessa(remessa, [&](const QString& reference) {
                    EXPECT_TRUE(answers.contains(reference)) << "no answer for " << reference.toStdString();
                    ++asked[reference];
                    return std::optional<host::BankAnswer>(answers.value(reference));
                  }));
  // The bank is asked once per payment, a PIX payment included.
  EXPECT_EQ(asked.keys(), answers.keys());
  // A count above 1 would mean a payment's segments were answered twice, as could happen with a
  // PIX payment's several segments.
  for (auto it = asked.constBegin(); it != asked.constEnd(); ++it)
    EXPECT_EQ(it.value(), 1) << it.key().toStdString();

  // codigoBanco chooses the bank row whose return export the screen calls on b_lerClick.
  host::TF_Processar_Retorno screen(db, ui, resolveModuleExport);
  screen.codigoBanco = 237;
  screen.Edit_Arquivo = path;
  // Clearing the UI first leaves only the messages of this read to be checked.
  ui.clear();
  ASSERT_TRUE(screen.b_lerClick());
  ASSERT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty())
      << ui.texts(QStringLiteral("errorForm")).join(u'\n').toStdString();
  EXPECT_EQ(screen.fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_TRUE(screen.processButtonEnabled());

  // Each payment in the order of its lote, worked out from the demo rows and the record tables: the name as
  // the remessa writes it and the grid keeps it (26), the payee's bank and account of Segment A (none for a
  // PIX), the barcode's bank of Segments J and O, the file's bank of Segment N, the amount sent, the due date
  // each segment carries (Segment N: the date of payment the bank wrote), the verdict of the answer.
  const QVariant null;
  // The batch's pay date, which most rows carry both as due date and as payment date.
  const QDate batch(2026, 12, 21);
  // The name on every row of modalities 16 to 22, spelled as the grid keeps it.
  const QString contribuinte = QStringLiteral("COMeRCIO DE GRaOS SERRA AZ");
  // Only the columns that differ between payments go in columns; the loop adds those that follow
  // from the item number, the modality and the amount.
  struct Row {
    qint64 item;
    int modality;
    double value;
    std::map<QString, QVariant> columns;
  };
  // Listed in grid order, which follows the lotes: modalities ascend, and items of the same
  // modality, such as 24008 before 24007, keep their order within the lote.
  const std::vector<Row> expected{
      {24001,
       1,
       1840,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "AGROPECUaRIA SaO JOaO LTDA"},
        {"BANCO", 237},
        {"AGENCIA", "02856"},
        {"DIGITO_AGENCIA", "3"},
        {"CONTA_CORRENTE", 54321},
        {"DIGITO_CONTA_CORRENTE", "7"},
        {"CAMPO_TOTAL", "237/02856-3/54321-7"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "00"},
        {"AGENDAMENTO", 0}}},
      {24008,
       11,
       4120,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "CAIXA ECONoMICA FEDERAL"},
        {"BANCO", 858},
        {"CAMPO_TOTAL", "858/CAIXA ECONoMICA FEDERAL"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "00"},
        {"AGENDAMENTO", 0}}},
      {24007,
       11,
       1874.33,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "COMPANHIA PAULISTA DE FORc"},
        {"BANCO", 836},
        {"CAMPO_TOTAL", "836/COMPANHIA PAULISTA DE FORc"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "00"},
        {"IR2", "BE"},
        {"AGENDAMENTO", 0}}},
      {24009,
       16,
       2750,
       {{"SITUACAO", null},
        {"FORNECEDOR", contribuinte},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/-/-"},
        {"DATA_VENCIMENTO", null},
        {"DATA_PAGAMENTO", null},
        {"IR1", "00"},
        {"AGENDAMENTO", null}}},
      {24010,
       17,
       6300,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", contribuinte},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/-/-"},
        {"DATA_VENCIMENTO", QDate(2026, 12, 23)},
        {"DATA_PAGAMENTO", QDate(2026, 12, 23)},
        {"IR1", "BD"},
        {"AGENDAMENTO", 1}}},
      {24011,
       18,
       19200,
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", contribuinte},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/-/-"},
        {"DATA_VENCIMENTO", QDate(2026, 12, 22)},
        {"DATA_PAGAMENTO", null},
        {"IR1", "HF"},
        {"AGENDAMENTO", 0}}},
      {24012,
       21,
       1520,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", contribuinte},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/-/-"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "00"},
        {"AGENDAMENTO", 0}}},
      {24013,
       22,
       3480,
       {{"SITUACAO", null},
        {"FORNECEDOR", contribuinte},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/-/-"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", null},
        {"IR1", "BS"},
        {"AGENDAMENTO", null}}},
      {24006,
       30,
       410,
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", "OFICINA MECaNICA TReS IRMa"},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/OFICINA MECaNICA TReS IRMa"},
        {"DATA_VENCIMENTO", QDate(2027, 1, 5)},
        {"DATA_PAGAMENTO", null},
        {"IR1", "CD"},
        {"AGENDAMENTO", 0}}},
      {24005,
       31,
       867,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "DISTRIBUIDORA IPe AMARELO "},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/DISTRIBUIDORA IPe AMARELO "},
        {"DATA_VENCIMENTO", QDate(2026, 12, 19)},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "BD"},
        {"AGENDAMENTO", 1}}},
      {24002,
       41,
       9350,
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", QString::fromUtf8("TRANSPORTADORA IRMaOS MüLL")},
        {"BANCO", 341},
        {"AGENCIA", "04321"},
        {"DIGITO_AGENCIA", "0"},
        {"CONTA_CORRENTE", 98765},
        {"DIGITO_CONTA_CORRENTE", "2"},
        {"CAMPO_TOTAL", "341/04321-0/98765-2"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", null},
        {"IR1", "AG"},
        {"IR2", "AN"},
        {"AGENDAMENTO", 0}}},
      // PIX: Segment A carries no payee bank or account.
      {24003,
       45,
       720,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "JOSe D AVILA CONCEIcaO"},
        {"BANCO", null},
        {"AGENCIA", null},
        {"CONTA_CORRENTE", null},
        {"CAMPO_TOTAL", "/-/-"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "00"},
        {"AGENDAMENTO", 0}}},
      {24004,
       47,
       1333.33,
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "DISTRIBUIDORA IPe AMARELO "},
        {"BANCO", null},
        {"AGENCIA", null},
        {"CONTA_CORRENTE", null},
        {"CAMPO_TOTAL", "/-/-"},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "00"},
        {"AGENDAMENTO", 0}}},
  };
  host::MemoryReturnGrid& grid = screen.grid();
  // A row count equal to the expected list shows that no payment was dropped or listed twice.
  ASSERT_EQ(grid.recordCount(), int(expected.size()));
  for (int r = 0; r < int(expected.size()); ++r) {
    const Row& e = expected[r];
    SCOPED_TRACE("item " + std::to_string(e.item));
    std::map<QString, QVariant> columns = e.columns;
    // ID numbers the grid rows from 1 in reading order.
    columns["ID"] = r + 1;
    columns["NUMERO_PAGAMENTO"] = QString::number(e.item);
    columns["NUMERO_TITULO"] = QString::number(e.item);
    // The demo rows give each item a modality id 100 above its number, so item 24001 has 24101.
    columns["ID_TITULO_PAGAR_MODALIDADE"] = e.item + 100;
    columns["VALOR_DOCUMENTO"] = e.value;
    columns["VALOR_PAGAMENTO"] = e.value;
    columns["FORMA_PAGAMENTO"] = e.modality;
    columns["TIPO_DOCUMENTO"] = 0;
    columns["TIPO"] = "D";
    columns["CODIGO_BANCO"] = 237;
    // Every grid column is checked, so a column the row does not list must be null.
    for (int c = 0; c < host::MemoryReturnGrid::columnCount(); ++c) {
      const QString column = QLatin1String(host::MemoryReturnGrid::columnInfo(c).name);
      const QVariant want = columns.count(column) ? columns.at(column) : QVariant();
      // toString alone cannot tell a null from an empty string, and isNull alone cannot compare
      // values, so both are checked.
      EXPECT_EQ(grid.value(r, column).toString(), want.toString()) << column.toStdString();
      EXPECT_EQ(grid.value(r, column).isNull(), want.isNull()) << column.toStdString();
    }
  }
}

}  // namespace
}  // namespace banking::testing
