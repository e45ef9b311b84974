/*
 * Runs the banking command-line program as a child process against the demo database to check
 * batch listing, sending, cancelling, the inconsistency report, answered returns, permission
 * refusals and concurrent sends. The database sits either in the fixture's temporary folder or on
 * a test server, while remessa files always go to the temporary folder. SetUp creates the database
 * and TearDown drops a server one. banking() runs one command at a time with a chosen password and
 * user, while together() starts several at once. column() and its helpers read the database
 * directly, so tests can check that the batch state, file name and account counter agree with the
 * files left in the folder.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "platform/db/open_location.h"
#include "support/cli_run.h"
#include "support/server_databases.h"

namespace banking {
namespace {

using testing::CliRun;

// Each test owns a temporary folder and, on a server, a database of its own, so tests can send and
// cancel freely without affecting one another.
class RemessaCliTest : public ::testing::Test {
 protected:
  // The demo database in a folder of the test's own, or on the test server (a database of the test's own,
  // its files in the same folder) when BANKING_TEST_SERVER names one.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The files folder is the same in both modes; only where the database itself lives changes.
    const QString files = dir.filePath(QStringLiteral("data"));
    QStringList init{QStringLiteral("init-db"), QStringLiteral("--demo")};
    if (testing::testServer().isEmpty()) {
      db = files;
    } else {
      db = testing::createServerDatabase();
      // A server database is not a folder, so the remessa folder is passed separately with
      // --files.
      init << QStringLiteral("--force") << QStringLiteral("--files") << files;
    }
    // The list is extended in place, and --db and the database path go last in both modes.
    const CliRun created = banking(init << QStringLiteral("--db") << db);
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // The init output must name this folder; every later expectation about remessa files relies on
    // it.
    remessa = files + QStringLiteral("/remessa/");
    ASSERT_TRUE(created.out.contains(QStringLiteral("Remessa files of the demo accounts go to ") + remessa))
        << created.out.toStdString();
  }

  void TearDown() override {
    // db is checked because SetUp may have failed before a server database was created, and then
    // there is nothing to drop.
    if (!testing::testServer().isEmpty() && !db.isEmpty()) testing::dropServerDatabase(db);
  }

  QProcessEnvironment environment(const QString& password, const QString& user) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), db);
    env.insert(QStringLiteral("BANKING_USER"), user);
    // A null password, the default of banking(), removes the variable so the child has no
    // password; an empty but non-null string would be set as empty instead.
    if (password.isNull())
      env.remove(QStringLiteral("BANKING_PASSWORD"));
    else
      env.insert(QStringLiteral("BANKING_PASSWORD"), password);
    return env;
  }

  // With no password argument the child runs without BANKING_PASSWORD, which is how tests reach
  // the no-password path.
  CliRun banking(const QStringList& args, const QString& password = QString(),
                 const QString& user = QStringLiteral("ANA")) {
    return testing::runBanking(args, environment(password, user));
  }

  // Runs of the command-line host as ANA started at the same moment, as from several workstations; their
  // results once all have ended.
  QList<CliRun> together(const QList<QStringList>& runs) {
    // All processes are created and configured first and started in a second loop, so the starts
    // happen as close together as possible.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (qsizetype i = 0; i < runs.size(); ++i) {
      auto& p = processes.emplace_back(std::make_unique<QProcess>());
      p->setProcessEnvironment(environment(QStringLiteral("ana-demo-2026"), QStringLiteral("ANA")));
      p->setWorkingDirectory(dir.path());
      // With stdin on the null device no child can wait on a prompt; a missing password ends that
      // run instead of hanging it.
      p->setStandardInputFile(QProcess::nullDevice());
    }
    for (std::size_t i = 0; i < processes.size(); ++i)
      processes[i]->start(QStringLiteral(BANKING_BIN_DIR "/banking"), runs[qsizetype(i)]);
    QList<CliRun> results;
    for (auto& p : processes) {
      // Waits up to 120 s per process; a crash is reported as exit code -1. Results keep the order
      // of runs, so results[i] belongs to runs[i].
      p->waitForFinished(120000);
      results.append({p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1,
                      QString::fromUtf8(p->readAllStandardOutput()),
                      QString::fromUtf8(p->readAllStandardError())});
    }
    return results;
  }

  // The first column of a statement's rows, read from the database as it stands.
  QStringList column(const QString& sql) {
    // A fresh connection name per call keeps repeated calls from clashing with a connection of the
    // same name.
    const QString name = QUuid::createUuid().toString();
    QStringList out;
    {
      QSqlDatabase conn = db::openLocation(name, db, false);
      QSqlQuery q(conn);
      EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
      while (q.next()) out << q.value(0).toString();
      conn.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
  }
  // Gives state and file name joined by a slash, with a dash when the name is null; a missing
  // batch gives an empty string through value(0) of an empty list.
  QString batchState(int batch) {
    return column(QStringLiteral("SELECT SITUACAO || '/' || COALESCE(NOME_ARQUIVO, '-') "
                                 "FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %1")
                      .arg(batch))
        .value(0);
  }
  // A null counter reads as 0; a missing row also gives 0, since toInt of an empty string is 0.
  int accountCounter() {
    return column(
               QStringLiteral("SELECT COALESCE(SEQUENCIAL_PAGA_ELETRONICO, 0) FROM "
                              "zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = 1"))
        .value(0)
        .toInt();
  }
  // Files only, sorted by name, so the before and after lists of the concurrency tests can be
  // compared by removing names.
  QStringList remessaFiles() { return QDir(remessa).entryList(QDir::Files, QDir::Name); }

  // The name the generator gives today's n-th file of a payment date.
  static QString todaysName(int counter) {
    // The counter is padded to two digits: 0 gives 00 and 7 gives 07.
    return QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) +
           QString::number(counter).rightJustified(2, u'0') + QStringLiteral(".REM");
  }

  QTemporaryDir dir;
  QString db;
  QString remessa;
};

// Eleven lines are the header plus the ten batches that the comment below lists.
TEST_F(RemessaCliTest, ListsTheBatchesLikeTheScreen) {
  const CliRun table = banking({QStringLiteral("batches")});
  ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
  const QStringList lines = table.out.trimmed().split(u'\n');
  // Batches 1 and 2 of the Sicoob account, 240 and 241 of the Bradesco CNAB240 one, 600 and 601 of the
  // Bradesco PAGFOR one, 700 and 701 of the Itaú one, 800 and 801 of the Santander one.
  ASSERT_EQ(lines.size(), 11);
  // simplified() collapses the table's column padding into single spaces, so the check ignores
  // column widths.
  EXPECT_EQ(lines[0].simplified(),
            QStringLiteral("Chave Banco Conta Data Criação Usuário Data Pagamento Valor Total"));
  EXPECT_EQ(lines[1].simplified(), QStringLiteral("1 756 12345 14/12/2026 ANA 21/12/2026 61.203,29"));
  EXPECT_EQ(lines[3].simplified(), QStringLiteral("240 237 77001 14/12/2026 ANA 21/12/2026 53.764,66"));
  EXPECT_EQ(lines[5].simplified(), QStringLiteral("600 237 45678 15/12/2026 ANA 21/12/2026 32.293,29"));
  EXPECT_EQ(lines[7].simplified(), QStringLiteral("700 341 45123 14/12/2026 ANA 21/12/2026 57.759,65"));
  EXPECT_EQ(lines[9].simplified(), QStringLiteral("800 33 13000456 14/12/2026 ANA 21/12/2026 54.968,66"));

  // With --sent only batch 3 is listed, and JSON carries raw values: ISO dates and a plain decimal
  // amount.
  const CliRun json = banking({QStringLiteral("batches"), QStringLiteral("--sent"),
                               QStringLiteral("--format"), QStringLiteral("json")});
  ASSERT_EQ(json.exitCode, 0);
  EXPECT_EQ(
      json.out.simplified(),
      QStringLiteral("[ {\"SEQUENCIAL_PAGAMENTO\": 3, \"CODIGO_BANCO\": 756, \"NUMERO_CONTA\": \"12345\", "
                     "\"DATA\": \"2026-12-10\", \"USUARIO\": \"ANA\", \"DATA_PAGAMENTO\": \"2026-12-14\", "
                     "\"VALOR_TOTAL\": 990.00} ]"));

  const CliRun csv = banking({QStringLiteral("batches"), QStringLiteral("--format"), QStringLiteral("csv")});
  EXPECT_TRUE(csv.out.contains(QStringLiteral("2,756,12345,15/12/2026,ANA,22/12/2026,\"1.710,00\"")));
  // An unknown format is refused with exit code 2.
  EXPECT_EQ(banking({QStringLiteral("batches"), QStringLiteral("--format"), QStringLiteral("xml")}).exitCode,
            2);
}

TEST_F(RemessaCliTest, SendsCancelsAndSendsAgain) {
  // A wrong password ends with exit 1 before anything is sent.
  const CliRun wrong = banking({QStringLiteral("send"), QStringLiteral("1")}, QStringLiteral("errada"));
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("[error] Senha inválida !")));

  const CliRun sent = banking({QStringLiteral("send"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026"));
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  // The first file of the day carries counter 00.
  EXPECT_TRUE(sent.err.contains(QStringLiteral("[information] Arquivo ") + remessa + todaysName(0) +
                                QStringLiteral(" gerado !")))
      << sent.err.toStdString();
  EXPECT_TRUE(QFile::exists(remessa + todaysName(0)));

  const CliRun cancelled =
      banking({QStringLiteral("cancel"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026"));
  // Cancelling batch 1 makes it sendable again; the next send would use counter 01.
  ASSERT_EQ(cancelled.exitCode, 0) << cancelled.err.toStdString();
  EXPECT_TRUE(cancelled.err.contains(QStringLiteral("[information] Operação de envio cancelada !")));

  // The next name exists already: without --file-name the run ends as a cancelled dialog does.
  QFile taken(remessa + todaysName(1));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.close();
  const CliRun refused =
      banking({QStringLiteral("send"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("[warning] O arquivo ") + remessa + todaysName(1) +
                                   QStringLiteral(" já existe no diretório! Por favor, digite outro nome!")));
  // Given in lower case; the check below expects the file written under its upper-case name.
  const QString chosen = dir.filePath(QStringLiteral("escolhido.rem"));
  const CliRun again =
      banking({QStringLiteral("send"), QStringLiteral("1"), QStringLiteral("--file-name"), chosen},
              QStringLiteral("ana-demo-2026"));
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ESCOLHIDO.REM"))));
}

// Batch 2 has inconsistencies: the send stops with exit 1, the report PDF goes to the remessa
// folder, and its lines are printed on stdout.
TEST_F(RemessaCliTest, LogGateWritesTheReportWhereTheFileWouldGo) {
  const CliRun run = banking({QStringLiteral("send"), QStringLiteral("2")}, QStringLiteral("ana-demo-2026"));
  EXPECT_EQ(run.exitCode, 1);
  const QString pdf = remessa + QStringLiteral("INCONSISTENCIAS_PG2.pdf");
  EXPECT_TRUE(run.err.contains(QStringLiteral("[information] Relatório gravado em ") + pdf))
      << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(run.out.contains(
      QStringLiteral("1015 | 4600 | 101 | Agropecuária São João Ltda | Título já está liquidado!")))
      << run.out.toStdString();
  EXPECT_TRUE(
      run.out.contains(QStringLiteral("1013 | 90 | 103 | José D'Ávila Conceição | Pagamento por DOC não "
                                      "é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!")))
      << run.out.toStdString();
  EXPECT_TRUE(run.err.contains(QStringLiteral("[information] Envio do arquivo cancelado !")));
}

// The demo's road: batch 1 sent, the bank's answer played, the answer read back. Payments the bank holds
// under its security analysis ("BS") come back without a verdict, and the command says how many there are.
TEST_F(RemessaCliTest, DemoRoadShowsThePaymentsUnderTheBanksSecurityAnalysis) {
  const CliRun sent = banking({QStringLiteral("send"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026"));
  // Counter 00, as the first send of the day in this fresh folder.
  const QString sentFile = remessa + todaysName(0);
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();

  // Answers the one sent file into a new return file, always with the same payment date, appends
  // any extra --answer pairs, then reads it back for bank 756 in the format given.
  const auto answerAndRead = [&](const QString& name, const QStringList& answers, const QString& format) {
    const QString answer = dir.filePath(name);
    const CliRun answered =
        banking(QStringList{QStringLiteral("answer"), sentFile, QStringLiteral("--out"), answer,
                            QStringLiteral("--date"), QStringLiteral("21122026")} +
                answers);
    EXPECT_EQ(answered.exitCode, 0) << answered.err.toStdString();
    EXPECT_TRUE(answered.err.contains(QStringLiteral("[information] 13 pagamento(s) respondido(s)")))
        << answered.err.toStdString();
    return banking({QStringLiteral("return"), answer, QStringLiteral("--bank"), QStringLiteral("756"),
                    QStringLiteral("--format"), format});
  };

  // Every payment paid: every line "OK", nothing awaits an analysis, and nothing is said about it.
  const CliRun paid = answerAndRead(QStringLiteral("PAGO.RET"), {}, QStringLiteral("csv"));
  ASSERT_EQ(paid.exitCode, 0) << paid.err.toStdString();
  EXPECT_EQ(paid.out.count(QStringLiteral(",OK,")), 13) << paid.out.toStdString();
  EXPECT_FALSE(paid.err.contains(QStringLiteral("análise de segurança"))) << paid.err.toStdString();

  // Two payments under the analysis, the others paid.
  const QStringList analysis{QStringLiteral("--answer"), QStringLiteral("D102=BS"),
                             QStringLiteral("--answer"), QStringLiteral("T501=BS")};
  const CliRun held = answerAndRead(QStringLiteral("ANALISE.RET"), analysis, QStringLiteral("json"));
  ASSERT_EQ(held.exitCode, 0) << held.err.toStdString();
  // Each row must carry TIPO and NUMERO_PAGAMENTO as strings for the reference built below.
  const QJsonArray rows = QJsonDocument::fromJson(held.out.toUtf8()).array();
  ASSERT_EQ(rows.size(), 13);
  int withoutVerdict = 0;
  for (const QJsonValue& value : rows) {
    const QJsonObject row = value.toObject();
    const QString reference =
        row[QStringLiteral("TIPO")].toString() + row[QStringLiteral("NUMERO_PAGAMENTO")].toString();
    const bool underAnalysis = reference == QLatin1String("D102") || reference == QLatin1String("T501");
    EXPECT_EQ(row[QStringLiteral("IR1")].toString(),
              underAnalysis ? QStringLiteral("BS") : QStringLiteral("00"));
    if (underAnalysis) {
      ++withoutVerdict;
      // isNull is true only for a JSON null, so these keys must be present with null values; an
      // absent key would fail the check.
      EXPECT_TRUE(row[QStringLiteral("SITUACAO")].isNull()) << reference.toStdString();
      EXPECT_TRUE(row[QStringLiteral("DATA_PAGAMENTO")].isNull()) << reference.toStdString();
      EXPECT_TRUE(row[QStringLiteral("AGENDAMENTO")].isNull()) << reference.toStdString();
    } else {
      EXPECT_EQ(row[QStringLiteral("SITUACAO")].toString(), QStringLiteral("OK")) << reference.toStdString();
    }
  }
  // Exactly the two references given BS, and no others, came back without a verdict.
  EXPECT_EQ(withoutVerdict, 2);
  EXPECT_TRUE(held.err.contains(QStringLiteral("2 pagamentos aguardam a análise de segurança do banco")))
      << held.err.toStdString();

  // The table explains the code from the bank's occurrence table.
  const CliRun table = banking({QStringLiteral("return"), dir.filePath(QStringLiteral("ANALISE.RET")),
                                QStringLiteral("--bank"), QStringLiteral("756")});
  EXPECT_TRUE(table.out.contains(
      QStringLiteral("BS - Em análise de segurança: confira o extrato antes de pagar novamente")))
      << table.out.toStdString();
  EXPECT_TRUE(table.out.contains(QStringLiteral("2 pagamentos aguardam a análise de segurança do banco")));

  // An answer for a payment the remessa does not hold is refused rather than lost.
  const CliRun unknown =
      banking({QStringLiteral("answer"), sentFile, QStringLiteral("--out"),
               dir.filePath(QStringLiteral("X.RET")), QStringLiteral("--answer"), QStringLiteral("D999=BS")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(QStringLiteral("D999"))) << unknown.err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("X.RET"))));
}

// The road of the Bradesco supplier-payment layout: the bank answers a PAGFOR remessa with its own codes, as
// a payment confirmation or, with --schedule, a scheduling confirmation, and the Bradesco reader reads it.
TEST_F(RemessaCliTest, DemoRoadOfTheBradescoSupplierPaymentLayout) {
  // Batch 600 is the only send in this test, so its file also takes counter 00.
  const CliRun sent =
      banking({QStringLiteral("send"), QStringLiteral("600")}, QStringLiteral("ana-demo-2026"));
  const QString sentFile = remessa + todaysName(0);
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();

  const QString paid = dir.filePath(QStringLiteral("PAGO.RET"));
  const CliRun answered =
      banking({QStringLiteral("answer"), sentFile, QStringLiteral("--out"), paid, QStringLiteral("--date"),
               QStringLiteral("21122026"), QStringLiteral("--answer"), QStringLiteral("D60203=AB"),
               QStringLiteral("--answer"), QStringLiteral("2026121600000002=AB")});
  ASSERT_EQ(answered.exitCode, 0) << answered.err.toStdString();
  EXPECT_TRUE(answered.err.contains(QStringLiteral("[information] 11 pagamento(s) respondido(s)")))
      << answered.err.toStdString();
  const CliRun read = banking({QStringLiteral("return"), paid, QStringLiteral("--bank"),
                               QStringLiteral("237"), QStringLiteral("--format"), QStringLiteral("csv")});
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  // Nine OK and two REJEITADO make the 11 answered payments, so both AB answers read back as
  // rejected.
  EXPECT_EQ(read.out.count(QStringLiteral(",OK,")), 9) << read.out.toStdString();
  EXPECT_EQ(read.out.count(QStringLiteral(",REJEITADO,")), 2) << read.out.toStdString();
  EXPECT_TRUE(read.out.contains(QStringLiteral(",2026-12-21,BW,"))) << read.out.toStdString();

  // Every payment scheduled: nothing left to process.
  const QString scheduled = dir.filePath(QStringLiteral("AGENDADO.RET"));
  // --schedule without --date answers the whole remessa as a scheduling confirmation.
  ASSERT_EQ(banking({QStringLiteral("answer"), sentFile, QStringLiteral("--out"), scheduled,
                     QStringLiteral("--schedule")})
                .exitCode,
            0);
  const CliRun table =
      banking({QStringLiteral("return"), scheduled, QStringLiteral("--bank"), QStringLiteral("237")});
  ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
  EXPECT_TRUE(table.out.contains(QStringLiteral("Confirmação de Agendamento"))) << table.out.toStdString();
  // The schedule return is read as a confirmation with processing disabled, so nothing is left to
  // process.
  EXPECT_TRUE(table.out.contains(QStringLiteral("desabilitado"))) << table.out.toStdString();
}

TEST_F(RemessaCliTest, RefusesWithoutTheRightOrAPasswordOrABatch) {
  const QString refused =
      QStringLiteral("Usuário sem permissão para enviar ou cancelar pagamentos eletrônicos!");
  // Right login, but the user lacks the permission, so send and cancel are refused with exit 1.
  const CliRun bruno = banking({QStringLiteral("send"), QStringLiteral("1")},
                               QStringLiteral("bruno-demo-2026"), QStringLiteral("BRUNO"));
  EXPECT_EQ(bruno.exitCode, 1);
  EXPECT_TRUE(bruno.err.contains(refused));
  const CliRun carla = banking({QStringLiteral("cancel"), QStringLiteral("3")},
                               QStringLiteral("carla-demo-2026"), QStringLiteral("CARLA"));
  EXPECT_EQ(carla.exitCode, 1);
  EXPECT_TRUE(carla.err.contains(refused));
  // No terminal and no BANKING_PASSWORD: the dialog is cancelled.
  const CliRun noPassword = banking({QStringLiteral("send"), QStringLiteral("1")});
  EXPECT_EQ(noPassword.exitCode, 1);
  EXPECT_TRUE(noPassword.err.contains(QStringLiteral("[error] Nenhuma senha informada")));
  // Batch 9 does not exist and batch 1 is not sent, so both end with exit 1.
  EXPECT_EQ(banking({QStringLiteral("send"), QStringLiteral("9")}, QStringLiteral("ana-demo-2026")).exitCode,
            1);
  EXPECT_EQ(
      banking({QStringLiteral("cancel"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026")).exitCode, 1);
  // No password is given here, yet the exit is 2 rather than the no-password 1: wrong argument
  // counts are refused first.
  EXPECT_EQ(banking({QStringLiteral("send")}).exitCode, 2);
  EXPECT_EQ(banking({QStringLiteral("send"), QStringLiteral("1"), QStringLiteral("2")}).exitCode, 2);
}

// Workstations that send or cancel the same batch at the same moment: whichever order the database puts them
// in, the batch is sent at most once, every file left in the folder belongs to a batch marked sent with its
// name, the account's counter moves once per file, and a run that lost is told and leaves nothing behind.
TEST_F(RemessaCliTest, TwoSendsOfOneBatchAtOnceMakeOneFileAndOneCounterStep) {
  // Read before the race so the result can be measured as a difference.
  const int counter = accountCounter();
  const QStringList before = remessaFiles();
  const QList<CliRun> runs = together(
      {{QStringLiteral("send"), QStringLiteral("1")}, {QStringLiteral("send"), QStringLiteral("1")}});
  ASSERT_EQ(runs.size(), 2);
  // Counts runs with exit 0; exactly one must win whichever order the database gave them.
  const int won = (runs[0].exitCode == 0) + (runs[1].exitCode == 0);
  EXPECT_EQ(won, 1) << runs[0].err.toStdString() << runs[1].err.toStdString();
  const CliRun& lost = runs[0].exitCode == 0 ? runs[1] : runs[0];
  EXPECT_EQ(lost.exitCode, 1) << lost.err.toStdString();
  // The losing message depends on where the loser was stopped: a changed row, a batch no longer
  // approved, or a file name already taken.
  EXPECT_TRUE(lost.err.contains(QStringLiteral("foi alterado por outro usuário")) ||
              lost.err.contains(QStringLiteral("não está entre os pagamentos aprovados")) ||
              lost.err.contains(QStringLiteral("já existe no diretório")))
      << lost.err.toStdString();

  QStringList added = remessaFiles();
  for (const QString& f : before) added.removeAll(f);
  ASSERT_EQ(added.size(), 1) << added.join(u' ').toStdString();
  // The state must be E and the stored name, plus .REM, must match the only new file.
  EXPECT_EQ(QStringLiteral("E/") + added[0], batchState(1) + QStringLiteral(".REM"));
  EXPECT_EQ(accountCounter(), counter + 1);
}

TEST_F(RemessaCliTest, SendAndCancelOfOneBatchAtOnceLeaveItWholeEitherWay) {
  // Batch 3 is sent; one workstation cancels it while another tries to send it.
  const int counter = accountCounter();
  const QStringList before = remessaFiles();
  const QList<CliRun> runs = together(
      {{QStringLiteral("cancel"), QStringLiteral("3")}, {QStringLiteral("send"), QStringLiteral("3")}});
  ASSERT_EQ(runs.size(), 2);
  // Batch 3 starts sent, so the cancel succeeds whichever run the database handles first.
  EXPECT_EQ(runs[0].exitCode, 0) << runs[0].err.toStdString();  // the cancel always finds it sent
  QStringList added = remessaFiles();
  for (const QString& f : before) added.removeAll(f);
  // Exit 0 means the send came after the cancel; otherwise the send lost and nothing may have
  // changed.
  if (runs[1].exitCode == 0) {
    // The send came after the cancel: sent again, under a new file.
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(QStringLiteral("E/") + added[0], batchState(3) + QStringLiteral(".REM"));
    EXPECT_EQ(accountCounter(), counter + 1);
  } else {
    EXPECT_EQ(runs[1].exitCode, 1) << runs[1].err.toStdString();
    EXPECT_TRUE(added.isEmpty()) << added.join(u' ').toStdString();
    // A lost send leaves batch 3 in state A, with no file and the same counter.
    EXPECT_TRUE(batchState(3).startsWith(QStringLiteral("A/"))) << batchState(3).toStdString();
    EXPECT_EQ(accountCounter(), counter);
  }
}

TEST_F(RemessaCliTest, TwoBatchesOfOneAccountSentAtOnceGetTwoFiles) {
  // Batch 3 starts sent, so it is cancelled first to make both batches sendable.
  ASSERT_EQ(
      banking({QStringLiteral("cancel"), QStringLiteral("3")}, QStringLiteral("ana-demo-2026")).exitCode, 0);
  const int counter = accountCounter();
  const QList<CliRun> runs = together(
      {{QStringLiteral("send"), QStringLiteral("1")}, {QStringLiteral("send"), QStringLiteral("3")}});
  ASSERT_EQ(runs.size(), 2);
  EXPECT_EQ(runs[0].exitCode, 0) << runs[0].err.toStdString();
  EXPECT_EQ(runs[1].exitCode, 0) << runs[1].err.toStdString();
  const QString one = batchState(1);
  const QString three = batchState(3);
  EXPECT_TRUE(one.startsWith(QStringLiteral("E/PG"))) << one.toStdString();
  EXPECT_TRUE(three.startsWith(QStringLiteral("E/PG"))) << three.toStdString();
  // Each batch got its own file name, though both use the same account's counter.
  EXPECT_NE(one, three);
  // mid(2) drops the state letter and slash, leaving the stored name without its extension.
  EXPECT_TRUE(QFile::exists(remessa + one.mid(2) + QStringLiteral(".REM")));
  EXPECT_TRUE(QFile::exists(remessa + three.mid(2) + QStringLiteral(".REM")));
  // Two files, two counter steps.
  EXPECT_EQ(accountCounter(), counter + 2);
}

}  // namespace
}  // namespace banking
