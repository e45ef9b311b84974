#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/cli_run.h"

namespace banking {
namespace {

using testing::CliRun;

class RemessaCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = dir.filePath(QStringLiteral("data"));
    const CliRun created =
        banking({QStringLiteral("init-db"), QStringLiteral("--db"), db, QStringLiteral("--demo")});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    remessa = db + QStringLiteral("/remessa/");
    ASSERT_TRUE(created.out.contains(QStringLiteral("Remessa files of the demo accounts go to ") + remessa))
        << created.out.toStdString();
  }

  CliRun banking(const QStringList& args, const QString& password = QString(),
                 const QString& user = QStringLiteral("ANA")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), db);
    env.insert(QStringLiteral("BANKING_USER"), user);
    if (password.isNull())
      env.remove(QStringLiteral("BANKING_PASSWORD"));
    else
      env.insert(QStringLiteral("BANKING_PASSWORD"), password);
    return testing::runBanking(args, env);
  }

  // The name the generator gives today's n-th file of a payment date.
  static QString todaysName(int counter) {
    return QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) +
           QString::number(counter).rightJustified(2, u'0') + QStringLiteral(".REM");
  }

  QTemporaryDir dir;
  QString db;
  QString remessa;
};

TEST_F(RemessaCliTest, ListsTheBatchesLikeTheScreen) {
  const CliRun table = banking({QStringLiteral("batches")});
  ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
  const QStringList lines = table.out.trimmed().split(u'\n');
  ASSERT_EQ(lines.size(), 5);  // batches 1 and 2 of the Sicoob account, 240 and 241 of the Bradesco one
  EXPECT_EQ(lines[0].simplified(),
            QStringLiteral("Chave Banco Conta Data Criação Usuário Data Pagamento Valor Total"));
  EXPECT_EQ(lines[1].simplified(), QStringLiteral("1 756 12345 14/12/2026 ANA 21/12/2026 61.203,29"));
  EXPECT_EQ(lines[3].simplified(), QStringLiteral("240 237 77001 14/12/2026 ANA 21/12/2026 53.764,66"));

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
  EXPECT_EQ(banking({QStringLiteral("batches"), QStringLiteral("--format"), QStringLiteral("xml")}).exitCode,
            2);
}

TEST_F(RemessaCliTest, SendsCancelsAndSendsAgain) {
  const CliRun wrong = banking({QStringLiteral("send"), QStringLiteral("1")}, QStringLiteral("errada"));
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("[error] Senha inválida !")));

  const CliRun sent = banking({QStringLiteral("send"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026"));
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  EXPECT_TRUE(sent.err.contains(QStringLiteral("[information] Arquivo ") + remessa + todaysName(0) +
                                QStringLiteral(" gerado !")))
      << sent.err.toStdString();
  EXPECT_TRUE(QFile::exists(remessa + todaysName(0)));

  const CliRun cancelled =
      banking({QStringLiteral("cancel"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026"));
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
  const QString chosen = dir.filePath(QStringLiteral("escolhido.rem"));
  const CliRun again =
      banking({QStringLiteral("send"), QStringLiteral("1"), QStringLiteral("--file-name"), chosen},
              QStringLiteral("ana-demo-2026"));
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ESCOLHIDO.REM"))));
}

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
  const QString sentFile = remessa + todaysName(0);
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();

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
      EXPECT_TRUE(row[QStringLiteral("SITUACAO")].isNull()) << reference.toStdString();
      EXPECT_TRUE(row[QStringLiteral("DATA_PAGAMENTO")].isNull()) << reference.toStdString();
      EXPECT_TRUE(row[QStringLiteral("AGENDAMENTO")].isNull()) << reference.toStdString();
    } else {
      EXPECT_EQ(row[QStringLiteral("SITUACAO")].toString(), QStringLiteral("OK")) << reference.toStdString();
    }
  }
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

TEST_F(RemessaCliTest, RefusesWithoutTheRightOrAPasswordOrABatch) {
  const QString refused =
      QStringLiteral("Usuário sem permissão para enviar ou cancelar pagamentos eletrônicos!");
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
  EXPECT_EQ(banking({QStringLiteral("send"), QStringLiteral("9")}, QStringLiteral("ana-demo-2026")).exitCode,
            1);
  EXPECT_EQ(
      banking({QStringLiteral("cancel"), QStringLiteral("1")}, QStringLiteral("ana-demo-2026")).exitCode, 1);
  EXPECT_EQ(banking({QStringLiteral("send")}).exitCode, 2);
  EXPECT_EQ(banking({QStringLiteral("send"), QStringLiteral("1"), QStringLiteral("2")}).exitCode, 2);
}

}  // namespace
}  // namespace banking
