/*
 * Generates batch 1 of the demo data as a CNAB240 remessa and has a simulated bank answer each
 * payment in it with chosen occurrence codes and dates. It writes that answer as a return file,
 * reads it through the return screen and checks every grid column of every row. The fixture pins
 * both clocks and sends the remessa into a temporary directory, so file contents and dates repeat
 * from run to run. Expected values come from the demo data; columns that are identical across rows
 * are added per row before comparing.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "frame/library.h"
#include "host/common/bank_answer.h"
#include "platform/db/sql_functions.h"
#include "platform/text/cp1252_file.h"
#include "remessa/remessa_api.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// The demo database, batch 1 sent through the CNAB240 generator of the Sicoob account (bank 756), both clocks
// on Wednesday 16/12/2026 (the batch pays on Monday 21/12/2026).
class Cnab240RoundTrip : public HostFixture {
 protected:
  // The base setup runs first, and both clocks are fixed before seeding and generation, so every
  // date either side reads from is 16/12/2026.
  void SetUp() override {
    HostFixture::SetUp();
    // The test aborts if the temporary directory could not be created.
    ASSERT_TRUE(dir.isValid());
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    seedDemo();
    // Points the remessa directory parameter, with a trailing separator, at the temporary
    // directory, so the generated file lands where the test can find it.
    exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
         {dir.path() + u'/'});
    sync(QStringLiteral("ANA"));
  }

  // QTemporaryDir removes the directory and its files when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(Cnab240RoundTrip, EveryPaymentSentComesBackWithItsColumnsAndTheBanksVerdict) {
  // When nothing is sent, the ui's information texts explain why.
  const remessa::ResultadoRemessa sent = remessa::gerarRemessa(1, ui);
  ASSERT_TRUE(sent.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString();

  QStringList remessa;
  text::TextFileReader reader;
  reader.open(sent.arquivo);
  // The remessa is read back line by line so the simulated bank answers exactly the lines that
  // were generated.
  for (QString line; reader.readLine(line);) remessa << line;
  reader.close();

  // Keyed by reference, each answer is the occurrence codes and a ddmmyyyy payment date. D104
  // pairs 00 with a zero date (no verdict), D109's "00BE" is OK because the first code decides,
  // D110 is held by BS, and D103, D107 and D112 are rejected.
  const QMap<QString, host::BankAnswer> answers{
      {QStringLiteral("D101"), {QStringLiteral("00"), QStringLiteral("21122026")}},
      {QStringLiteral("D102"), {QStringLiteral("BD"), QStringLiteral("21122026")}},
      {QStringLiteral("D103"), {QStringLiteral("AGAN"), QStringLiteral("21122026")}},
      {QStringLiteral("D104"), {QStringLiteral("00"), QStringLiteral("00000000")}},
      {QStringLiteral("D105"), {QStringLiteral("00"), QStringLiteral("22122026")}},
      {QStringLiteral("D106"), {QStringLiteral("BD"), QStringLiteral("22122026")}},
      {QStringLiteral("D107"), {QStringLiteral("CD"), QStringLiteral("22122026")}},
      {QStringLiteral("D108"), {QStringLiteral("00"), QStringLiteral("22122026")}},
      {QStringLiteral("D109"), {QStringLiteral("00BE"), QStringLiteral("22122026")}},
      {QStringLiteral("D110"), {QStringLiteral("BS"), QStringLiteral("22122026")}},
      {QStringLiteral("D111"), {QStringLiteral("BD"), QStringLiteral("23122026")}},
      {QStringLiteral("D112"), {QStringLiteral("HF"), QStringLiteral("22122026")}},
      {QStringLiteral("T501"), {QStringLiteral("00"), QStringLiteral("21122026")}},
  };
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  // The callback is asked once per reference found in the remessa. An unlisted reference fails the
  // EXPECT and gets the default BankAnswer that QMap::value returns.
  writeReturnFile(path, host::answerCnab240Remessa(remessa, [&answers](const QString& reference) {
                    EXPECT_TRUE(answers.contains(reference)) << "no answer for " << reference.toStdString();
                    return std::optional<host::BankAnswer>(answers.value(reference));
                  }));

  // codigoBanco 756 matches the account the batch was sent through, and b_lerClick returns false
  // when the read fails.
  host::TF_Processar_Retorno screen(db, ui, resolveModuleExport);
  screen.codigoBanco = 756;
  screen.Edit_Arquivo = path;
  // Clearing the ui ensures the error check below sees only messages raised by this read.
  ui.clear();
  ASSERT_TRUE(screen.b_lerClick());
  ASSERT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty())
      << ui.texts(QStringLiteral("errorForm")).join(u'\n').toStdString();
  EXPECT_EQ(screen.fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen.confirmationKind(), 0);
  EXPECT_TRUE(screen.processButtonEnabled());

  // Each payment of the batch, worked out from the demo data and the record tables: the payee's name as the
  // remessa writes it (cut to 30, a-z upper-cased, then accents removed) and as the grid keeps it (26); the
  // payee's bank, agency and account of Segment A, the barcode's bank of Segments J and O, the account's
  // bank of Segment N; the amount sent; the due date each segment carries.
  const QVariant null;
  // The Monday the batch pays on, which is the due date most segments carry.
  const QDate batch(2026, 12, 21);
  struct Row {
    QString reference;
    std::map<QString, QVariant> columns;
  };
  // Each row lists only what differs from the defaults filled in below; a null QVariant expects an
  // empty cell.
  const std::vector<Row> expected{
      {"D101",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "AGROPECUaRIA SaO JOaO LTDA"},
        {"BANCO", 756},
        {"AGENCIA", "03069"},
        {"DIGITO_AGENCIA", "0"},
        {"CONTA_CORRENTE", 54321},
        {"DIGITO_CONTA_CORRENTE", "1"},
        {"CAMPO_TOTAL", "756/03069-0/54321-1"},
        {"VALOR_PAGAMENTO", 1520.75},
        {"FORMA_PAGAMENTO", 1},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "00"},
        {"NUMERO_TITULO", "1001"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2001},
        {"AGENDAMENTO", 0}}},
      {"D102",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "JOSe D AVILA CONCEIcaO"},
        {"BANCO", 237},
        {"AGENCIA", "01234"},
        {"DIGITO_AGENCIA", "5"},
        {"CONTA_CORRENTE", 12345},
        {"DIGITO_CONTA_CORRENTE", "6"},
        {"CAMPO_TOTAL", "237/01234-5/12345-6"},
        {"VALOR_PAGAMENTO", 850},
        {"FORMA_PAGAMENTO", 41},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "BD"},
        {"NUMERO_TITULO", "1002"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2002},
        {"AGENDAMENTO", 1}}},
      {"D103",
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", QString::fromUtf8("TRANSPORTADORA IRMaOS MüLL")},
        {"BANCO", 341},
        {"AGENCIA", "04321"},
        {"DIGITO_AGENCIA", "0"},
        {"CONTA_CORRENTE", 98765},
        {"DIGITO_CONTA_CORRENTE", "2"},
        {"CAMPO_TOTAL", "341/04321-0/98765-2"},
        {"VALOR_PAGAMENTO", 12500},
        {"FORMA_PAGAMENTO", 41},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", null},
        {"IR1", "AG"},
        {"IR2", "AN"},
        {"NUMERO_TITULO", "1003"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2003},
        {"AGENDAMENTO", 0}}},
      {"D104",
       {{"SITUACAO", null},
        {"FORNECEDOR", "AGROPECUaRIA SaO JOaO LTDA"},
        {"BANCO", 341},
        {"AGENCIA", "04321"},
        {"DIGITO_AGENCIA", "0"},
        {"CONTA_CORRENTE", 11223},
        {"DIGITO_CONTA_CORRENTE", "9"},
        {"CAMPO_TOTAL", "341/04321-0/11223-9"},
        {"VALOR_PAGAMENTO", 2310.4},
        {"FORMA_PAGAMENTO", 41},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", null},
        {"IR1", "00"},
        {"NUMERO_TITULO", "1004"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2004},
        {"AGENDAMENTO", null}}},
      {"D105",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "DISTRIBUIDORA IPe AMARELO "},
        {"BANCO", 341},
        {"CAMPO_TOTAL", "341/DISTRIBUIDORA IPe AMARELO "},
        {"VALOR_PAGAMENTO", 3280.81},
        {"FORMA_PAGAMENTO", 31},
        {"DATA_VENCIMENTO", QDate(2026, 12, 10)},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "00"},
        {"NUMERO_TITULO", "1005"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2005},
        {"AGENDAMENTO", 0}}},
      {"D106",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "DISTRIBUIDORA IPe AMARELO "},
        {"BANCO", 237},
        {"CAMPO_TOTAL", "237/DISTRIBUIDORA IPe AMARELO "},
        {"VALOR_PAGAMENTO", 867},
        {"FORMA_PAGAMENTO", 31},
        {"DATA_VENCIMENTO", QDate(2026, 12, 19)},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "BD"},
        {"NUMERO_TITULO", "1006"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2006},
        {"AGENDAMENTO", 1}}},
      {"D107",
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", "OFICINA MECaNICA TReS IRMa"},
        {"BANCO", 756},
        {"CAMPO_TOTAL", "756/OFICINA MECaNICA TReS IRMa"},
        {"VALOR_PAGAMENTO", 630},
        {"FORMA_PAGAMENTO", 30},
        {"DATA_VENCIMENTO", QDate(2027, 1, 5)},
        {"DATA_PAGAMENTO", null},
        {"IR1", "CD"},
        {"NUMERO_TITULO", "1007"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2007},
        {"AGENDAMENTO", 0}}},
      {"D108",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "COMPANHIA PAULISTA DE FORc"},
        {"BANCO", 836},
        {"CAMPO_TOTAL", "836/COMPANHIA PAULISTA DE FORc"},
        {"VALOR_PAGAMENTO", 1874.33},
        {"FORMA_PAGAMENTO", 11},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "00"},
        {"NUMERO_TITULO", "1008"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2008},
        {"AGENDAMENTO", 0}}},
      {"D109",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "CAIXA ECONoMICA FEDERAL"},
        {"BANCO", 858},
        {"CAMPO_TOTAL", "858/CAIXA ECONoMICA FEDERAL"},
        {"VALOR_PAGAMENTO", 4120},
        {"FORMA_PAGAMENTO", 11},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", QDate(2026, 12, 22)},
        {"IR1", "00"},
        {"IR2", "BE"},
        {"NUMERO_TITULO", "1009"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2009},
        {"AGENDAMENTO", 0}}},
      {"D110",  // under the bank's security analysis: no verdict
       {{"SITUACAO", null},
        {"FORNECEDOR", "COMeRCIO DE GRaOS SERRA AZ"},
        {"BANCO", 756},
        {"CAMPO_TOTAL", "756/-/-"},
        {"VALOR_PAGAMENTO", 2750},
        {"FORMA_PAGAMENTO", 16},
        {"DATA_VENCIMENTO", QDate(2026, 12, 22)},
        {"DATA_PAGAMENTO", null},
        {"IR1", "BS"},
        {"NUMERO_TITULO", "1010"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2010},
        {"AGENDAMENTO", null}}},
      {"D111",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "COMeRCIO DE GRaOS SERRA AZ"},
        {"BANCO", 756},
        {"CAMPO_TOTAL", "756/-/-"},
        {"VALOR_PAGAMENTO", 6300},
        {"FORMA_PAGAMENTO", 17},
        {"DATA_VENCIMENTO", QDate(2026, 12, 23)},
        {"DATA_PAGAMENTO", QDate(2026, 12, 23)},
        {"IR1", "BD"},
        {"NUMERO_TITULO", "1011"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2011},
        {"AGENDAMENTO", 1}}},
      {"D112",
       {{"SITUACAO", "REJEITADO"},
        {"FORNECEDOR", "COMeRCIO DE GRaOS SERRA AZ"},
        {"BANCO", 756},
        {"CAMPO_TOTAL", "756/-/-"},
        {"VALOR_PAGAMENTO", 19200},
        {"FORMA_PAGAMENTO", 18},
        {"DATA_VENCIMENTO", QDate(2026, 12, 22)},
        {"DATA_PAGAMENTO", null},
        {"IR1", "HF"},
        {"NUMERO_TITULO", "1012"},
        {"ID_TITULO_PAGAR_MODALIDADE", 2012},
        {"AGENDAMENTO", 0}}},
      {"T501",
       {{"SITUACAO", "OK"},
        {"FORNECEDOR", "COMeRCIO DE GRaOS SERRA AZ"},
        {"BANCO", 1},
        {"AGENCIA", "01234"},
        {"DIGITO_AGENCIA", "5"},
        {"CONTA_CORRENTE", 98765},
        {"DIGITO_CONTA_CORRENTE", "4"},
        {"CAMPO_TOTAL", "1/01234-5/98765-4"},
        {"VALOR_PAGAMENTO", 5000},
        {"FORMA_PAGAMENTO", 41},
        {"DATA_VENCIMENTO", batch},
        {"DATA_PAGAMENTO", batch},
        {"IR1", "00"},
        {"NUMERO_TITULO", null},
        {"ID_TITULO_PAGAR_MODALIDADE", null},
        {"AGENDAMENTO", 0}}},
  };

  host::MemoryReturnGrid& grid = screen.grid();
  // Thirteen rows: twelve payables and one transfer, none skipped.
  ASSERT_EQ(grid.recordCount(), int(expected.size()));
  // Only D110 starts with BS, so one line awaits the analysis and the warning's text begins with
  // that count.
  EXPECT_EQ(screen.LinhasEmAnaliseSeguranca(), 1);
  EXPECT_TRUE(screen.AvisoAnaliseSeguranca().startsWith(QStringLiteral(
      "1 pagamento aguarda a análise de segurança do banco (ocorrência BS) e está sem situação")))
      << screen.AvisoAnaliseSeguranca().toStdString();
  // Rebuilds each row's reference from TIPO plus NUMERO_PAGAMENTO, e.g. "D" + "101".
  QMap<QString, int> rowOf;
  for (int r = 0; r < grid.recordCount(); ++r) {
    rowOf.insert(grid.value(r, QStringLiteral("TIPO")).toString() +
                     grid.value(r, QStringLiteral("NUMERO_PAGAMENTO")).toString(),
                 r);
    // IDs running 1..13 in grid order show that no examined line was left unmatched.
    EXPECT_EQ(grid.value(r, QStringLiteral("ID")), QVariant(r + 1)) << "every line examined was matched";
  }
  for (const Row& e : expected) {
    SCOPED_TRACE(e.reference.toStdString());
    ASSERT_TRUE(rowOf.contains(e.reference));
    const int r = rowOf.value(e.reference);
    // A copy, so the defaults affect this row only. emplace never replaces a key already present,
    // so a row's own value, such as D101's AGENCIA "03069", wins over the null default.
    std::map<QString, QVariant> columns = e.columns;
    // What is the same for every payment of this file.
    columns.emplace("CGC", null);
    columns.emplace("AGENCIA", null);
    columns.emplace("DIGITO_AGENCIA", null);
    columns.emplace("CONTA_CORRENTE", null);
    columns.emplace("DIGITO_CONTA_CORRENTE", null);
    // "D101".mid(1) is "101", and left(1) below gives TIPO "D".
    columns.emplace("NUMERO_PAGAMENTO", e.reference.mid(1));
    // Every row sets VALOR_PAGAMENTO, so at() finds it and the document value is expected to equal
    // it.
    columns.emplace("VALOR_DOCUMENTO", columns.at("VALOR_PAGAMENTO"));
    columns.emplace("TIPO_DOCUMENTO", 0);
    // IR2..IR5 default to null unless the row sets them, as D103 (IR2 "AN") and D109 (IR2 "BE")
    // do.
    for (const char* ir : {"IR2", "IR3", "IR4", "IR5"}) columns.emplace(ir, null);
    columns.emplace("TIPO", e.reference.left(1));
    columns.emplace("CODIGO_BANCO", 756);
    columns.emplace("PROCESSAR", null);
    // The +1 stands for ID, already checked against r + 1 above, so no grid column escapes
    // comparison.
    ASSERT_EQ(columns.size() + 1, std::size_t(grid.columnCount())) << "every column but ID is checked";
    // Each column is compared by name on the row its reference maps to.
    for (const auto& [column, value] : columns)
      EXPECT_EQ(grid.value(r, column), value) << column.toStdString();
  }
}

}  // namespace
}  // namespace banking::testing
