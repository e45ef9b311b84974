/*
 * Sends batch 600 of the demo database through the PAGFOR remessa generator, has the bank's
 * answers written back as a return file, and checks what the host's return screen reads from it.
 * The fixture pins both clocks before it seeds, and it points the remessa directory at a temporary
 * folder, so every run produces the same file in a place it owns. The test reads the remessa lines
 * back and answers each reference from a table. It writes the return in Windows-1252, reads it as
 * bank 237 and compares every grid row column by column. A second read, made after the batch's
 * items are marked "O", must list nothing.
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

// The demo database, batch 600 sent through the PAGFOR generator of the Bradesco account, both clocks on
// Wednesday 16/12/2026 (the batch pays on Monday 21/12/2026).
class PagforRoundTrip : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // dir is built before SetUp runs; an invalid temporary folder would leave the remessa nowhere
    // to go, so the test stops here.
    ASSERT_TRUE(dir.isValid());
    // Both clocks are pinned before seeding, so whatever the demo rows and the remessa take from
    // either clock is the same on every run.
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); });
    seedDemo();
    // Sends the remessa into dir, with a trailing '/' on the stored directory.
    exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
         {dir.path() + u'/'});
    sync(QStringLiteral("ANA"));
  }

  // QTemporaryDir removes the folder and the remessa and return files in it when the fixture is
  // destroyed.
  QTemporaryDir dir;
};

TEST_F(PagforRoundTrip, EveryPaymentSentComesBackWithItsColumnsAndTheBanksVerdict) {
  // gerarRemessa reports through ui, so the assertion prints its information texts when nothing
  // was sent.
  const remessa::ResultadoRemessa sent = remessa::gerarRemessa(600, ui);
  ASSERT_TRUE(sent.enviado) << ui.texts(QStringLiteral("information")).join(u'\n').toStdString();
  QStringList remessa;
  text::TextFileReader reader;
  reader.open(sent.arquivo);
  // Collects the generated lines with the platform's text reader; these are the lines the answers
  // are built from.
  for (QString line; reader.readLine(line);) remessa << line;
  reader.close();
  // Checks that the generator chose the PAGFOR layout, since the answer table is keyed by its
  // references.
  ASSERT_TRUE(host::isPagforRemessa(remessa));

  // A payment confirmation: "BW" and "HF" accept, "BD" (a scheduling's code) and "AB" do not.
  const QMap<QString, host::BankAnswer> answers{
      {QStringLiteral("D60201"), {QStringLiteral("BW"), QStringLiteral("21122026")}},
      {QStringLiteral("D60202"), {QStringLiteral("BWHF"), QStringLiteral("21122026")}},
      {QStringLiteral("D60203"), {QStringLiteral("AB"), QStringLiteral("21122026")}},
      {QStringLiteral("D60204"), {QStringLiteral("BW"), QStringLiteral("00000000")}},
      {QStringLiteral("D60205"), {QStringLiteral("HF"), QStringLiteral("22122026")}},
      {QStringLiteral("2026121600000001"), {QStringLiteral("BW"), QStringLiteral("21122026")}},
      {QStringLiteral("2026121600000002"), {QStringLiteral("BD"), QStringLiteral("21122026")}},
      {QStringLiteral("D60208"), {QStringLiteral("BW"), QStringLiteral("21122026")}},
      {QStringLiteral("D60209"), {QStringLiteral("BW"), QStringLiteral("21122026")}},
      {QStringLiteral("D60210"), {QStringLiteral("BW"), QStringLiteral("21122026")}},
      {QStringLiteral("T6301"), {QStringLiteral("BW"), QStringLiteral("21122026")}},
  };
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  // answerPagforRemessa asks the callback once for each reference it finds; an unknown reference
  // fails the test but still gets the default BankAnswer that QMap::value returns.
  writeReturnFile(path, host::answerPagforRemessa(remessa, false, [&answers](const QString& reference) {
                    EXPECT_TRUE(answers.contains(reference)) << "no answer for " << reference.toStdString();
                    return std::optional<host::BankAnswer>(answers.value(reference));
                  }));

  // A fresh screen on the fixture's database that resolves the module's exports within this
  // process.
  host::TF_Processar_Retorno screen(db, ui, resolveModuleExport);
  screen.codigoBanco = 237;
  screen.Edit_Arquivo = path;
  // Clears earlier messages, so the errorForm check below sees only what this read reports.
  ui.clear();
  ASSERT_TRUE(screen.b_lerClick());
  ASSERT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty())
      << ui.texts(QStringLiteral("errorForm")).join(u'\n').toStdString();
  // The file must read as a payment confirmation of kind 2 with processing allowed.
  EXPECT_EQ(screen.fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen.confirmationKind(), 2);
  EXPECT_TRUE(screen.processButtonEnabled());

  // Each payment, worked out from the demo rows and the record table: the payee as the remessa writes it
  // (cut to 30, a-z upper-cased, accents removed) and as the grid keeps it (26); the account block of the
  // modality; the document value (a boleto's own, else the payment less surcharges plus discounts).
  const QVariant null;
  // d21 is the batch's payment day; d22 comes only from D60205's answer "22122026", which row 5
  // shows as its DATA_PAGAMENTO.
  const QDate d21(2026, 12, 21);
  const QDate d22(2026, 12, 22);
  using Columns = std::map<QString, QVariant>;
  // Maps each argument to its grid column in order; IR3 to IR5 are always empty because no answer
  // here has more than two codes, e.g. "BWHF" gives IR1 "BW" and IR2 "HF".
  const auto row = [&](const char* cgc, const char* fornecedor, int banco, const char* agencia,
                       const char* digitoAgencia, qint64 conta, const char* digitoConta,
                       const char* campoTotal, const char* numero, double documento, double pagamento,
                       int tipoDocumento, int forma, QDate vencimento, QVariant situacao,
                       QVariant dataPagamento, const char* ir1, const char* ir2, const char* titulo,
                       const char* tipo, int modalidade, QVariant agendamento) {
    // Worked verdicts: "AB" gives REJEITADO with a null payment date, "BD" also gives REJEITADO,
    // and "BW" with date "00000000" leaves SITUACAO, DATA_PAGAMENTO and AGENDAMENTO null.
    return Columns{{"CGC", cgc},
                   {"FORNECEDOR", QString::fromUtf8(fornecedor)},
                   {"BANCO", banco},
                   {"AGENCIA", agencia},
                   {"DIGITO_AGENCIA", digitoAgencia},
                   {"CONTA_CORRENTE", conta},
                   {"DIGITO_CONTA_CORRENTE", digitoConta},
                   {"CAMPO_TOTAL", campoTotal},
                   {"NUMERO_PAGAMENTO", numero},
                   {"VALOR_DOCUMENTO", documento},
                   {"VALOR_PAGAMENTO", pagamento},
                   {"TIPO_DOCUMENTO", tipoDocumento},
                   {"FORMA_PAGAMENTO", forma},
                   {"DATA_VENCIMENTO", vencimento},
                   {"SITUACAO", situacao},
                   {"DATA_PAGAMENTO", dataPagamento},
                   {"IR1", ir1},
                   {"IR2", ir2},
                   {"IR3", ""},
                   {"IR4", ""},
                   {"IR5", ""},
                   {"NUMERO_TITULO", titulo},
                   {"TIPO", tipo},
                   {"ID_TITULO_PAGAR_MODALIDADE", modalidade},
                   {"AGENDAMENTO", agendamento}};
  };
  // clang-format off
  const std::vector<Columns> expected{
      row("012345678000195", "AGROPECUaRIA SaO JOaO LTDA", 237, "01234", "5", 54321, "1", "237/01234-5/54321-1",
          "60201", 1520.75, 1520.75, 1, 1, d21, "OK", d21, "BW", "", "88-1/2", "D", 6101, 0),
      row("529982247000025", "JOSe D AVILA CONCEIcaO", 237, "02345", "7", 0, "", "237/02345-7/0-",
          "60202", 856.20, 850.00, 4, 2, QDate(2026, 12, 10), "OK", d21, "BW", "HF", "RPA-77", "D", 6102, 0),
      row("045678901000175", "DISTRIBUIDORA IPe AMARELO", 237, "01234", "5", 77001, "10", "237/01234-5/77001-10",
          "60203", 2541.44, 2310.40, 4, 5, d21, "REJEITADO", null, "AB", "", "NF-57001", "D", 6103, 0),
      row("023456789000195", "TRANSPORTADORA IRMaOS MüLL", 341, "04321", "0", 98765, "2", "341/04321-0/98765-2",
          "60204", 12500.00, 12500.00, 4, 7, d21, null, null, "BW", "", "CT-7201", "D", 6104, null),
      row("012345678000195", "AGROPECUaRIA SaO JOaO LTDA", 1, "01234", "", 11223, "67", "1/01234-/11223-67",
          "60205", 2975.00, 3000.00, 4, 8, QDate(2026, 12, 14), "OK", d22, "HF", "", "4611", "D", 6105, 0),
      // Tracked bills: found by their tracking codes, listed by their items.
      row("056789012000100", "OFICINA MECaNICA TReS IRMa", 237, "00000", "", 0, "", "237/00000-/0-",
          "60206", 640.00, 640.00, 4, 30, d21, "OK", d21, "BW", "", "OS-340", "X", 6106, 0),
      row("034567890000130", "COMPANHIA PAULISTA DE FORc", 341, "00000", "", 0, "", "341/00000-/0-",
          "60207", 1874.33, 1874.33, 4, 30, d21, "REJEITADO", null, "BD", "", "FAT-12-2026", "X", 6107, 0),
      row("045678901000175", "DISTRIBUIDORA IPe AMARELO", 237, "01234", "5", 7654, "3", "237/01234-5/7654-3",
          "60208", 867.00, 867.00, 4, 31, QDate(2026, 12, 19), "OK", d21, "BW", "", "NF-57020", "D", 6108, 0),
      row("045678901000175", "DISTRIBUIDORA IPe AMARELO", 341, "00000", "", 0, "", "341/00000-/0-",
          "60209", 3200.50, 3280.81, 4, 31, QDate(2026, 12, 10), "OK", d21, "BW", "", "NF-57033", "D", 6109, 0),
      row("056789012000100", "OFICINA MECaNICA TReS IRMa", 33, "00000", "", 0, "", "33/00000-/0-",
          "60210", 0.00, 450.00, 4, 31, QDate(2026, 12, 20), "OK", d21, "BW", "", "OS-352", "D", 6110, 0),
      row("011222333000181", "COMeRCIO DE GRaOS SERRA AZ", 1, "01234", "5", 98765, "4X", "1/01234-5/98765-4X",
          "6301", 0.00, 5000.00, 1, 8, d21, "OK", d21, "BW", "", "TRF-2026-12B/Reserva de ca", "T", 0, 0),
  };
  // clang-format on
  ASSERT_EQ(screen.grid().recordCount(), int(expected.size()));
  // Rows must come back in the remessa's order, with IDs 1 to 11, and are checked by position.
  for (int r = 0; r < int(expected.size()); ++r) {
    // Failure messages name the row counting from 1.
    SCOPED_TRACE("row " + std::to_string(r + 1));
    EXPECT_EQ(screen.grid().value(r, QStringLiteral("ID")).toInt(), r + 1);
    for (const auto& [name, value] : expected[std::size_t(r)]) {
      const QVariant got = screen.grid().value(r, name);
      // Numbers compare as doubles, so the expected int 237 matches any numeric or numeric-text
      // cell; a null must stay null; dates compare as dates; anything else compares as text with
      // the grid's padding trimmed.
      if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
          value.typeId() == QMetaType::LongLong)
        EXPECT_DOUBLE_EQ(got.toDouble(), value.toDouble()) << name.toStdString();
      else if (value.isNull())
        EXPECT_TRUE(got.isNull()) << name.toStdString() << " " << got.toString().toStdString();
      else if (value.typeId() == QMetaType::QDate)
        EXPECT_EQ(got.toDate(), value.toDate()) << name.toStdString();
      else
        EXPECT_EQ(got.toString().trimmed(), value.toString()) << name.toStdString();
    }
  }

  // Read again once the screen processed the payables: every line of an item returned "O" is left out.
  exec(QStringLiteral(
      "UPDATE zelqa_fin.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_PAGAMENTO = 600"));
  // The own-account transfer of the batch is marked as well, so every kind of line the first read
  // listed counts as returned.
  exec(QStringLiteral(
      "UPDATE zelqa_fin.ITEM_PAGAMENTO_TRANSFERENCIA SET RETORNO = 'O' WHERE SEQUENCIAL_PAGAMENTO = 600"));
  // The same screen reads the same file again.
  ASSERT_TRUE(screen.b_lerClick());
  // None of the eleven lines is listed once all their items carry "O".
  EXPECT_EQ(screen.grid().recordCount(), 0);
}

}  // namespace
}  // namespace banking::testing
