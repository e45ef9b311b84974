#include "remessa/pipeline.h"

#include <gtest/gtest.h>

#include <QFile>

#include "frame/datamodule.h"
#include "platform/db/open_location.h"
#include "platform/error.h"
#include "remessa/log_report.h"
#include "remessa/password_dialog.h"
#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"
#include "remessa/remessa_state.h"
#include "remessa/send_screen.h"

namespace banking::testing {
namespace {

class PipelineTest : public RemessaFixture {
 protected:
  remessa::ResultadoRemessa send(qint64 batch) { return remessa::gerarRemessa(batch, ui); }

  // The remessa log as (supplier, payable, message) lines.
  QStringList log() {
    QStringList lines;
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "SELECT CODIGO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, OBSERVACAO FROM zelqa_fin.LOG_REMESSA_PAGFOR"));
    while (q.next())
      lines << QStringLiteral("%1 %2 %3")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return lines;
  }

  qint64 counter(int account) {
    return scalar(QStringLiteral(
                      "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_CONTA_CORRENTE = ?"),
                  {account})
        .toLongLong();
  }

  // Makes the statement that marks a batch as sent fail: with an error, or (on the server) by dropping the
  // connection in the middle of the transaction, as a server that goes away would.
  void failMarkingSent(bool dropConnection) {
    if (!onServer()) {
      ASSERT_FALSE(dropConnection);
      exec(QStringLiteral(
          "CREATE TRIGGER zelqa_fin.RECUSA_ENVIO BEFORE UPDATE OF SITUACAO ON PAGAMENTO_ELETRONICO "
          "WHEN NEW.SITUACAO = 'E' BEGIN SELECT RAISE(ABORT, 'envio recusado'); END"));
      return;
    }
    exec(QStringLiteral("CREATE FUNCTION zelqa_fin.recusa_envio() RETURNS trigger LANGUAGE plpgsql AS $$ "
                        "BEGIN %1 END $$")
             .arg(dropConnection ? QStringLiteral("PERFORM pg_terminate_backend(pg_backend_pid()); "
                                                  "PERFORM pg_sleep(5); RETURN NEW;")
                                 : QStringLiteral("RAISE EXCEPTION 'envio recusado';")));
    exec(QStringLiteral(
        "CREATE TRIGGER recusa_envio BEFORE UPDATE OF SITUACAO ON zelqa_fin.PAGAMENTO_ELETRONICO "
        "FOR EACH ROW WHEN (NEW.SITUACAO = 'E') EXECUTE FUNCTION zelqa_fin.recusa_envio()"));
    // Also under the test session's replica role, which holds back ordinary triggers.
    exec(QStringLiteral("ALTER TABLE zelqa_fin.PAGAMENTO_ELETRONICO ENABLE ALWAYS TRIGGER recusa_envio"));
  }

  QString fileName(qint64 batch) {
    return scalar(
               QStringLiteral(
                   "SELECT NOME_ARQUIVO FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = ?"),
               {batch})
        .toString();
  }
};

TEST_F(PipelineTest, InconsistentBatchStopsAtTheLogWithItsReport) {
  const remessa::ResultadoRemessa result = send(2);
  EXPECT_FALSE(result.enviado);
  // One line per failed check, with the row's supplier and payable (the settled payable's own pair), the
  // rows lote by lote (in the order of their modality and service type). The DOC is judged with its modality,
  // before the payee's bank.
  EXPECT_EQ(log(),
            (QStringList{
                QStringLiteral("101 1015 Título já está liquidado!"),
                QStringLiteral("103 1013 Pagamento por DOC não é mais aceito pelos bancos (extinto em "
                               "29/02/2024): use TED ou PIX!"),
                QStringLiteral("103 1013 Código banco fornecedor incorreto!"),
                QStringLiteral("102 1016 Modalidade de pagamento inválida ou não preenchida!"),
                QStringLiteral("105 1014 A leitura do código de barras ou o preenchimento da linha digitável "
                               "não ficou correto!"),
                QStringLiteral("108 1017 \"Tipo de Serviço\" inválido ou não preenchido!"),
            }));
  ASSERT_EQ(ui.previewedReports().size(), 1);
  const QStringList report = ui.previewedReports().first();
  EXPECT_TRUE(report.contains(QStringLiteral("Empresa: Comércio de Grãos Serra Azul Ltda")));
  EXPECT_TRUE(report.contains(QStringLiteral("Data Pagamento: 22/12/2026")));
  EXPECT_TRUE(report.contains(QStringLiteral("Número Pagamento: 2")));
  EXPECT_TRUE(report.join(QLatin1Char('\n'))
                  .contains(QStringLiteral("1015 | 4600 | 101 | Agropecuária São João Ltda | "
                                           "Título já está liquidado!")))
      << report.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{QStringLiteral("Envio do arquivo cancelado !")});
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_EQ(batchState(2), QStringLiteral("A"));
  EXPECT_EQ(remessa::remessaState().problema, 1);
}

TEST_F(PipelineTest, LogReportPrintsLinesOfUnknownPayablesToo) {
  // Lines of this module session's run.
  exec(
      QStringLiteral(
          "INSERT INTO zelqa_fin.LOG_REMESSA_PAGFOR VALUES (1013, 103, 'Primeira', ?), (0, 1, 'Segunda', ?)"),
      {remessa::sessaoLog(), remessa::sessaoLog()});
  remessa::TF_Relatorio_Log_Remessa_Pagfor report;
  report.QRLabelEmpresa = QStringLiteral("Empresa: X");
  report.abrir(frame::dataModule().Database1);
  EXPECT_EQ(report.title, QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
  QStringList captions;
  for (const auto& c : report.columns) captions << c.caption;
  EXPECT_EQ(captions, (QStringList{"Chave", "Título", "Fornecedor", "", "Observação"}));
  EXPECT_EQ(report.rows, (QList<QStringList>{{"1013", "90", "103", "José D'Ávila Conceição", "Primeira"},
                                             {"0", "", "1", "", "Segunda"}}));
  EXPECT_EQ(report.footerText, QStringLiteral("ZELQA - Sistemas Corporativos"));
}

// Each check of the FEBRABAN CNAB240 layout, on a one-payment batch copied from a demo payment.
TEST_F(PipelineTest, EachCheckLogsItsMessage) {
  const QString barcode = QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
  const struct Case {
    qint64 modality;  // demo modality copied
    QVariantMap changes;
    QStringList messages;
  } cases[] = {
      {2002, {{"M.MODALIDADE_PAGAMENTO", " "}}, {"Modalidade de pagamento inválida ou não preenchida!"}},
      // A modality this layout writes no record for is refused before any file exists.
      {2002,
       {{"M.MODALIDADE_PAGAMENTO", "02"}, {"M.DIGITO_AGENCIA_FORNECEDOR", QVariant()}},
       {"Modalidade de pagamento inválida ou não preenchida!", "Verifique a Agencia e dígito da Agência!"}},
      {2002, {{"M.FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
      {2002, {{"M.CODIGO_BANCO_FORNECEDOR", QVariant()}}, {"Código banco fornecedor incorreto!"}},
      {2003,
       {{"M.CONTA_CORRENTE", "  "}},
       {"Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"}},
      {2006,
       {{"M.CARTEIRA", QVariant()}},
       {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
      {2006, {{"M.NOSSO_NUMERO", "1234"}}, {barcode}},  // Bradesco reads the barcode from NOSSO_NUMERO
      {2005, {{"M.CAMPO_LIVRE", " 1234 "}}, {barcode}},
      {2005, {{"M.CODIGO_INDICE", QVariant()}}, {barcode}},
      {2005,
       {{"M.FATOR_VENCIMENTO", QVariant()}},
       {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
      {2001,
       {{"T.NUMERO_TITULO", "NF-12/3"}},
       {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
        "válido!"}},
      {2001, {{"T.NUMERO_TITULO", "12-3/45"}}, {}},  // "12345" once the first "-" and "/" are gone
      {2001, {{"T.DATA_BAIXA", "2026-12-01"}}, {"Título já está liquidado!"}},
      {2012,
       {{"M.VALOR_RECEITA_BRUTA_ACUMULADA", 0}},
       {"O campo \"Receita Bruta Acumulada\" precisa ser maior que zero para calcular o percentual do DARF "
        "Simples!"}},
      // Only amounts the records write can be negative in the file: a boleto's Segment J writes the
      // document value (payment - surcharges + deductions), a TED's Segments A and B do not, so a TED whose
      // surcharges exceed its payment goes to the bank; its rebate they do write.
      {2001, {{"M.VALOR", -10}}, {"O pagamento tem valor negativo e não pode ser enviado ao banco!"}},
      {2005, {{"T.MULTA", 4000}}, {"O pagamento tem valor negativo e não pode ser enviado ao banco!"}},
      {2002, {{"T.MULTA", 4000}, {"T.DESPESAS", 900}}, {}},
      {2002, {{"T.ABATIMENTO", -5}}, {"O pagamento tem valor negativo e não pode ser enviado ao banco!"}},
      {2002, {{"T.ABATIMENTO", -0.004}}, {}},  // written as 0 cents
      // A barcode whose check digit does not match its other 43 digits: a boleto's stored digit (the right
      // one is 6), a utility bill's (modulo 10, the right one is 2) and an FGTS bill's (modulo 11, the right
      // one is 6); a free field too short leaves blanks in the barcode.
      {2005, {{"M.DIGITO_CODIGO_BARRA", 7}}, {barcode}},
      {2008, {{"M.CODIGO_BARRA_BOLETO", "83660000018743300481000123456789012026112015"}}, {barcode}},
      {2009, {{"M.CODIGO_BARRA_BOLETO", "85810000041200001791123450001112202611202612"}}, {barcode}},
      {2008, {{"M.CODIGO_BARRA_BOLETO", QVariant()}}, {barcode}},
      {2007, {{"M.CAMPO_LIVRE", "13069010000123"}}, {barcode}},
      // Incomplete barcode data is one message, not a second one for the digit it cannot match.
      {2005, {{"M.CAMPO_LIVRE", "1234"}, {"M.DIGITO_CODIGO_BARRA", 7}}, {barcode}},
  };
  qint64 batch = 20;
  for (const Case& c : cases) {
    ++batch;
    addBatch(batch, {c.modality}, c.changes);
    ui.clear();
    const remessa::ResultadoRemessa result = send(batch);
    QStringList expected;
    for (const QString& m : c.messages)
      expected << QStringLiteral("%1 %2").arg(batch * 100 + 1 + 100000).arg(m);
    QStringList got;
    for (const QString& line : log()) got << line.section(QLatin1Char(' '), 1, -1);
    EXPECT_EQ(got, expected) << c.changes.keys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(result.enviado, c.messages.isEmpty());
  }
}

// The host's database treats an empty text as null: a payable whose dates and amounts were saved empty
// reads as having none of them, instead of failing the batch query ("to_char: value is not a date") or
// the amounts ("Valor numérico inválido").
TEST_F(PipelineTest, EmptyTextInDateAndNumberColumnsReadsAsNull) {
  // Only the embedded engine stores text in a date or number column; a server refuses it when written.
  if (onServer()) GTEST_SKIP() << "a server's date and number columns hold no text";
  addBatch(61, {2002},
           {{"T.DATA_VENCIMENTO", ""},
            {"T.DATA_DESCONTO", ""},
            {"T.DATA_EMISSAO", " "},
            {"T.DATA_VENCIMENTO_ORIGINAL", ""},
            {"T.MULTA", ""},
            {"T.DESPESAS", "  "}});
  const remessa::ResultadoRemessa result = send(61);
  ASSERT_TRUE(result.enviado) << log().join(QLatin1Char('\n')).toStdString();
  const QStringList lines = readLines(result.arquivo);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(at(lines[3], 14, 1), QStringLiteral("B"));
  EXPECT_EQ(at(lines[3], 128, 8), QStringLiteral("00000000"));  // no due date
  EXPECT_EQ(at(lines[3], 136, 15), QStringLiteral("000000000085000"));
  EXPECT_EQ(at(lines[3], 181, 15), QStringLiteral("000000000000000"));  // no interest without a due date
}

// A second try in the same dialog, after the log stopped the first and the data was corrected, judges the
// corrected data alone: the log holds only the lines of the run under way.
TEST_F(PipelineTest, EveryRunStartsWithAnEmptyLog) {
  addBatch(62, {2002}, {{"M.CODIGO_BANCO_FORNECEDOR", QVariant()}});
  remessa::TF_Enviar_Pagamento_Banco tela(frame::dataModule());
  tela.FormShow();
  ASSERT_TRUE(tela.localizar(62));
  tela.abrirParametro();
  remessa::TF_Enviar_Pagamento_Banco_Senha senha(frame::dataModule(), tela);
  senha.status = QStringLiteral("E");
  senha.FormShow();
  EXPECT_THROW(senha.Enviar_Banco(), Abort);
  EXPECT_EQ(log(), QStringList{QStringLiteral("103 106201 Código banco fornecedor incorreto!")});

  exec(
      QStringLiteral("UPDATE zelqa_fin.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 237 "
                     "WHERE ID_TITULO_PAGAR_MODALIDADE = 206201"));
  ui.clear();
  senha.Enviar_Banco();
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(batchState(62), QStringLiteral("E"));
  EXPECT_EQ(ui.previewedReports().size(), 1);  // the first run's report only
  EXPECT_FALSE(
      ui.texts(QStringLiteral("information")).contains(QStringLiteral("Envio do arquivo cancelado !")));
}

TEST_F(PipelineTest, AnotherWorkstationsLogLinesNeitherStopThisSendNorAreCleared) {
  // A workstation whose batch has an inconsistency is at its log gate while this one sends a clean batch.
  exec(
      QStringLiteral("INSERT INTO zelqa_fin.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
                     "OBSERVACAO, SESSAO) VALUES (999, 99, 'Código banco fornecedor incorreto!', "
                     "'outra-estacao')"));
  const remessa::ResultadoRemessa result = send(1);
  EXPECT_TRUE(result.enviado);
  EXPECT_FALSE(
      ui.texts(QStringLiteral("information")).contains(QStringLiteral("Envio do arquivo cancelado !")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fin.LOG_REMESSA_PAGFOR WHERE SESSAO = "
                                  "'outra-estacao'"))
                .toInt(),
            1);
}

TEST_F(PipelineTest, BankWithoutLayoutVersionLogsEveryPayment) {
  exec(QStringLiteral(
      "UPDATE zelqa_fin.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '' WHERE CODIGO_BANCO = 756"));
  addBatch(30, {2001, 2002});
  EXPECT_FALSE(send(30).enviado);
  const QString message = QStringLiteral(
      "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
      "corretamente no "
      "Cadastro do Banco 756");
  EXPECT_EQ(log(),
            (QStringList{QStringLiteral("101 103001 ") + message, QStringLiteral("103 103002 ") + message}));
}

TEST_F(PipelineTest, FolderGate) {
  exec(
      QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '  '"));
  EXPECT_FALSE(send(1).enviado);
  EXPECT_EQ(ui.texts(QStringLiteral("error")),
            QStringList{QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!")});
  EXPECT_EQ(batchState(1), QStringLiteral("A"));

  // A folder stored without its final separator still receives the file.
  exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
       {dir.path()});
  ui.clear();
  EXPECT_EQ(send(1).arquivo, folder + QStringLiteral("PG161200.REM"));
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("PG161200.REM")});
}

TEST_F(PipelineTest, ExistingFileAsksForAnotherNameUntilOneIsFree) {
  writeLines(folder + QStringLiteral("PG161200.REM"), {QStringLiteral("anterior")});
  writeLines(folder + QStringLiteral("SEGUNDO.REM"), {QStringLiteral("anterior")});

  // Cancelling the dialog ends the run: nothing written, the batch stays approved.
  EXPECT_FALSE(send(1).enviado);
  EXPECT_EQ(
      ui.texts(QStringLiteral("warning")),
      QStringList{QStringLiteral("O arquivo ") + folder +
                  QStringLiteral("PG161200.REM já existe no diretório! Por favor, digite outro nome!")});
  ASSERT_EQ(ui.texts(QStringLiteral("openFile")), QStringList{folder + QStringLiteral("PG161200.REM")});
  EXPECT_EQ(readLines(folder + QStringLiteral("PG161200.REM")), QStringList{QStringLiteral("anterior")});
  EXPECT_EQ(batchState(1), QStringLiteral("A"));

  // A name that exists as well (only the file name is upper-cased) is refused too; then a free one is taken,
  // without extension gets ".REM", and becomes the stored name.
  ui.clear();
  ui.openFileAnswers = {folder + QStringLiteral("segundo.rem"), folder + QStringLiteral("novo")};
  const remessa::ResultadoRemessa result = send(1);
  EXPECT_TRUE(result.enviado);
  EXPECT_EQ(ui.texts(QStringLiteral("warning")).size(), 2);
  EXPECT_EQ(result.arquivo, folder + QStringLiteral("NOVO.REM"));
  EXPECT_EQ(readLines(folder + QStringLiteral("SEGUNDO.REM")), QStringList{QStringLiteral("anterior")});
  EXPECT_EQ(fileName(1), QStringLiteral("novo"));
}

TEST_F(PipelineTest, FileCounterPerPaymentDateOverNamesEndingInTwoDigits) {
  // Names of other batches paying on the same date; one does not end in two digits and is left out.
  exec(
      QStringLiteral("INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CONTA_CORRENTE, DATA, DATA_PAGAMENTO, SITUACAO, TIPO, NOME_ARQUIVO) VALUES "
                     "(40, 1, 1, '2026-12-01', '2026-12-21', 'E', 'E', 'PG011207'), "
                     "(41, 1, 1, '2026-12-01', '2026-12-21 00:00:00', 'E', 'E', 'REMESSA_AVULSA'), "
                     "(42, 1, 1, '2026-12-01', '2026-12-22', 'E', 'E', 'PG011230')"));
  EXPECT_EQ(send(1).arquivo, folder + QStringLiteral("PG161208.REM"));

  // Padding never cuts: past 99 the counter has three digits.
  exec(QStringLiteral(
      "UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG011299' WHERE SEQUENCIAL_PAGAMENTO = 40"));
  exec(
      QStringLiteral("UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
                     "WHERE SEQUENCIAL_PAGAMENTO = 1"));
  EXPECT_EQ(send(1).arquivo, folder + QStringLiteral("PG1612100.REM"));
}

TEST_F(PipelineTest, CommitAdvancesOnlyTheBatchAccountsCounterInOneTransaction) {
  ASSERT_TRUE(send(1).enviado);
  EXPECT_EQ(counter(1), 1);
  EXPECT_EQ(counter(2), 0);

  // A failure on the last statement undoes the first two; the file does not stay behind as if sent.
  failMarkingSent(false);
  addBatch(50, {2001});
  ui.clear();
  EXPECT_THROW(send(50), DbError);
  EXPECT_EQ(counter(1), 1);
  EXPECT_TRUE(fileName(50).isEmpty());
  EXPECT_EQ(batchState(50), QStringLiteral("A"));
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("PG161200.REM")});
}

TEST_F(PipelineTest, ConnectionLostWhileMarkingTheBatchSentLeavesItApprovedAndNoFile) {
  if (!onServer()) GTEST_SKIP() << "a connection that drops belongs to a server";
  failMarkingSent(true);
  EXPECT_THROW(send(1), DbError);
  EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(u' ').toStdString();
  // What the server kept, seen from a connection of its own.
  const QString name = QStringLiteral("after-drop");
  {
    QSqlDatabase other = db::openLocation(name, location, false);
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT P.SITUACAO, P.NOME_ARQUIVO, C.SEQUENCIAL_PAGA_ELETRONICO FROM "
                       "zelqa_fin.PAGAMENTO_ELETRONICO P "
                       "JOIN zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO C ON C.SEQUENCIAL_CONTA_CORRENTE = "
                       "P.SEQUENCIAL_CONTA_CORRENTE WHERE P.SEQUENCIAL_PAGAMENTO = 1")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("A"));
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toLongLong(), 0);
    q = QSqlQuery();
    other.close();
  }
  QSqlDatabase::removeDatabase(name);
}

TEST_F(PipelineTest, FileThatFailsItsCheckStaysButTheBatchIsNotSent) {
  // An uncut layout version of four characters makes the file header 241 characters long.
  exec(QStringLiteral(
      "UPDATE zelqa_fin.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '0890' WHERE CODIGO_BANCO = 756"));
  EXPECT_FALSE(send(1).enviado);
  EXPECT_EQ(ui.texts(QStringLiteral("information")),
            QStringList{
                QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!")});
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("PG161200.REM")});
  EXPECT_EQ(batchState(1), QStringLiteral("A"));
  EXPECT_EQ(counter(1), 0);
  EXPECT_FALSE(remessa::remessaState().Arquivo_Remessa.isOpen());
}

// A layout whose writing fails after its first record.
class FailingLayout : public remessa::Layout {
 public:
  explicit FailingLayout(bool silent) : silent_(silent) {}
  QString tag() const override { return QStringLiteral("9999"); }
  QString extensao() const override { return QStringLiteral(".TST"); }
  void verificar(remessa::Run&, const remessa::PaymentRow&) override {}
  void escrever(remessa::Run& run) override {
    run.gravar(QStringLiteral("primeiro registro"));
    if (silent_) throw Abort();
    throw Error(QStringLiteral("disco cheio"));
  }

 private:
  bool silent_;
};

TEST_F(PipelineTest, FailureWhileWritingClosesAndRemovesTheFileAndKeepsTheBatch) {
  for (const bool silent : {false, true}) {
    ui.clear();
    remessa::TF_Enviar_Pagamento_Banco tela(frame::dataModule());
    tela.FormShow();
    ASSERT_TRUE(tela.localizar(1));
    tela.abrirParametro();
    remessa::TF_Enviar_Pagamento_Banco_Senha senha(frame::dataModule(), tela);
    senha.FormShow();
    FailingLayout layout(silent);
    if (silent) {
      EXPECT_THROW(remessa::executarGerador(layout, &remessa::F_Enviar_Pagamento_Banco, &senha), Abort);
      EXPECT_TRUE(ui.texts(QStringLiteral("errorForm")).isEmpty());
    } else {
      remessa::executarGerador(layout, &remessa::F_Enviar_Pagamento_Banco, &senha);
      EXPECT_EQ(ui.texts(QStringLiteral("errorForm")), QStringList{QStringLiteral("disco cheio")});
    }
    EXPECT_EQ(remessa::remessaState().problema, 1);
    EXPECT_FALSE(remessa::remessaState().Arquivo_Remessa.isOpen());
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(batchState(1), QStringLiteral("A"));
    EXPECT_TRUE(ui.texts(QStringLiteral("information")).isEmpty());
  }
}

// A layout that switches the supplier's CPF/CNPJ check on and writes nothing.
class DocumentCheckLayout : public remessa::Layout {
 public:
  QString tag() const override { return QStringLiteral("7326"); }
  QString extensao() const override { return QStringLiteral(".TST"); }
  void verificar(remessa::Run& run, const remessa::PaymentRow& row) override {
    run.verificarDocumentoFornecedor(row);
  }
  void escrever(remessa::Run&) override {}
};

TEST_F(PipelineTest, SupplierDocumentCheckByPersonType) {
  exec(QStringLiteral(
      "UPDATE zelqa_mat.FORNECEDOR SET CGC = '12.345.678/0001-00' WHERE CODIGO_FORNECEDOR = 101"));
  exec(
      QStringLiteral("UPDATE zelqa_mat.FORNECEDOR SET CGC = '529.982.247-00' WHERE CODIGO_FORNECEDOR = 103"));
  // Alphanumeric CNPJs: a sound one passes, also written in lower case; a wrong check digit does not.
  exec(QStringLiteral(
      "UPDATE zelqa_mat.FORNECEDOR SET CGC = '12.abc.345/01de-35' WHERE CODIGO_FORNECEDOR = 102"));
  exec(QStringLiteral(
      "UPDATE zelqa_mat.FORNECEDOR SET CGC = '12.ABC.345/01DE-36' WHERE CODIGO_FORNECEDOR = 105"));
  remessa::TF_Enviar_Pagamento_Banco tela(frame::dataModule());
  tela.FormShow();
  ASSERT_TRUE(tela.localizar(1));
  tela.abrirParametro();
  remessa::TF_Enviar_Pagamento_Banco_Senha senha(frame::dataModule(), tela);
  senha.FormShow();
  DocumentCheckLayout layout;
  EXPECT_THROW(remessa::executarGerador(layout, &remessa::F_Enviar_Pagamento_Banco, &senha), Abort);
  // The transfer (the company's own account) is not a supplier's payable and is not checked.
  EXPECT_EQ(log(), (QStringList{QStringLiteral("101 1001 CNPJ 12.345.678/0001-00 está inválido!"),
                                QStringLiteral("103 1002 CPF 529.982.247-00 está inválido!"),
                                QStringLiteral("101 1004 CNPJ 12.345.678/0001-00 está inválido!"),
                                QStringLiteral("105 1005 CNPJ 12.ABC.345/01DE-36 está inválido!"),
                                QStringLiteral("105 1006 CNPJ 12.ABC.345/01DE-36 está inválido!")}));
}

TEST_F(PipelineTest, ResolvesOnlyGeneratorsThisModuleExports) {
  EXPECT_NE(remessa::resolverGerador(QStringLiteral("ex_gera_pagamento_eletronico_cnab240")), nullptr);
  for (const char* name :
       {"", "DBSync", "ex_enviar_pagamento_banco", "ex_gera_pagamento_eletronico_inexistente",
        "EX_GERA_PAGAMENTO_ELETRONICO_CNAB240", "ex_gera_pagamento_eletronico_cnab240 ",
        "ex_gera_pagamento_eletronico_cnab240;DBSync", "../ex_gera_pagamento_eletronico_cnab240"})
    EXPECT_EQ(remessa::resolverGerador(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(PipelineTest, BankWithoutGeneratorIsReportedAndTheBatchStays) {
  for (const char* name : {"", "   ", "DBSync", "ex_gera_pagamento_eletronico_inexistente"}) {
    exec(QStringLiteral(
             "UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = ? WHERE CODIGO_BANCO = 756"),
         {QString::fromLatin1(name)});
    ui.clear();
    EXPECT_FALSE(send(1).enviado) << name;
    EXPECT_EQ(ui.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Não foi possível gerar o arquivo de remessa!")});
    EXPECT_TRUE(filesInFolder().isEmpty());
  }
}

}  // namespace
}  // namespace banking::testing
