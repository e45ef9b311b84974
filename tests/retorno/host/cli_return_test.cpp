/*
 * Runs the built banking command-line program as a child process against one demo database and
 * checks what its return command prints. SetUpTestSuite makes the temporary directory and runs
 * init-db --demo once, before any test. Every later run points BANKING_DB at that same directory,
 * so all tests in the suite share the seeded data. Tests write return files into the directory,
 * run return with a bank, and read the grid from standard output and the messages from standard
 * error. They cover the json, csv and table formats, usage refusals, malformed files and control
 * characters in a name.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "retorno/malformed_returns.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// Result of one child run. exitCode is -1 when the process did not end normally, so a crash never
// looks like a real status.
struct CliRun {
  int exitCode;
  QString out;
  QString err;
};

// Suite fixture whose state is static and shared across its tests. It must be set up before any
// run, because run and the file builders read dir.
class CliReturn : public ::testing::Test {
 protected:
  // The temporary directory must exist before run is called, because run builds BANKING_DB from
  // it; the demo database is created once here for every test of the suite.
  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    const CliRun created = run({QStringLiteral("init-db"), QStringLiteral("--demo")});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
  }
  // Deleting the QTemporaryDir removes the directory and the database written into it.
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  // Starts the program from BANKING_BIN_DIR with the inherited environment plus the database path
  // and the user name, waits up to 60 seconds, and decodes both output streams as UTF-8.
  static CliRun run(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), dir->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("BANKING_USER"), QStringLiteral("ana"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BANKING_BIN_DIR "/banking"), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }

  // A return of two payments of the demo's batch 1: D101 paid, the transfer T501 rejected; and, with
  // `badAmount`, a third line whose amount has a letter.
  static QString returnFile(bool badAmount = false) {
    // The name given at 044 is 27 characters, one more than its 26-character field, so the closing
    // quote is cut. The grid then holds AGROPECUARIA SAO JOAO, "SJ, as the JSON and CSV checks
    // expect. The amount 000000000152075 at 163 is read with two decimals as 1520.75.
    QStringList lines{
        fileHeader(),
        loteHeader(QStringLiteral("41")),
        detail(u'A')
            .put(21, QStringLiteral("756"))
            .put(24, QStringLiteral("03069"))
            .put(29, QStringLiteral("0"))
            .put(30, QStringLiteral("000000054321"))
            .put(42, QStringLiteral("1"))
            .put(44, QStringLiteral("AGROPECUARIA SAO JOAO, \"SJ\""))
            .put(74, QStringLiteral("D101"))
            .put(94, QStringLiteral("21122026"))
            .put(155, QStringLiteral("21122026"))
            .put(163, QStringLiteral("000000000152075")),
        detail(u'A', QStringLiteral("AGAN"))
            .put(21, QStringLiteral("001"))
            .put(74, QStringLiteral("T501"))
            .put(155, QStringLiteral("21122026"))
            .put(163, QStringLiteral("000000000500000")),
    };
    if (badAmount)
      lines << detail(u'A')
                   .put(74, QStringLiteral("D102"))
                   .put(155, QStringLiteral("21122026"))
                   .put(163, QStringLiteral("0000000000850X0"));
    lines << loteTrailer() << fileTrailer();
    // Different names keep the good and the bad return side by side in the shared directory.
    const QString path =
        dir->filePath(badAmount ? QStringLiteral("ruim.ret") : QStringLiteral("retorno.ret"));
    writeReturnFile(path, lines);
    return path;
  }

  // Writes raw bytes, for files the Record helpers cannot build. Truncate makes a reused name
  // replace the earlier content. It uses EXPECT rather than ASSERT because gtest's ASSERT macros
  // only work in functions that return void.
  static QString writeBytes(const QString& name, const QByteArray& bytes) {
    const QString path = dir->filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }

  // Owned by the suite: created in SetUpTestSuite, deleted and reset to null in TearDownTestSuite.
  static QTemporaryDir* dir;
};

QTemporaryDir* CliReturn::dir = nullptr;

// Expected grid columns in output order, compared with both the JSON key order and the CSV header
// line.
const QStringList kColumns{"ID",
                           "SITUACAO",
                           "CGC",
                           "FORNECEDOR",
                           "BANCO",
                           "AGENCIA",
                           "DIGITO_AGENCIA",
                           "CONTA_CORRENTE",
                           "DIGITO_CONTA_CORRENTE",
                           "CAMPO_TOTAL",
                           "NUMERO_PAGAMENTO",
                           "VALOR_DOCUMENTO",
                           "VALOR_PAGAMENTO",
                           "TIPO_DOCUMENTO",
                           "FORMA_PAGAMENTO",
                           "DATA_VENCIMENTO",
                           "DATA_PAGAMENTO",
                           "IR1",
                           "IR2",
                           "IR3",
                           "IR4",
                           "IR5",
                           "NUMERO_TITULO",
                           "TIPO",
                           "CODIGO_BANCO",
                           "ID_TITULO_PAGAR_MODALIDADE",
                           "PROCESSAR",
                           "AGENDAMENTO"};

TEST_F(CliReturn, PrintsTheGridAsJsonCsvOrTableWithTheFileKindAndTheButtonState) {
  const QString file = returnFile();

  const CliRun json = run({QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("756"),
                           QStringLiteral("--format"), QStringLiteral("json")});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  QJsonParseError error;
  // The parse error is checked right after parsing, so a broken JSON output prints itself instead
  // of failing on the row count.
  const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8(), &error).array();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
  ASSERT_EQ(rows.size(), 2);
  // Keys in the grid's column order.
  QStringList keys;
  // QJsonObject iterates its keys in sorted order, so the column order can only be seen in the raw
  // text. This takes the second output line, which is expected to hold the whole first object.
  const QString firstObject = json.out.section(u'\n', 1, 1);
  for (const auto& m : QRegularExpression(QStringLiteral("\"([A-Z0-9_]+)\": ")).globalMatch(firstObject))
    keys << m.captured(1);
  EXPECT_EQ(keys, kColumns);
  const QJsonObject paid = rows[0].toObject();
  EXPECT_EQ(paid[QStringLiteral("ID")], QJsonValue(1));
  EXPECT_EQ(paid[QStringLiteral("SITUACAO")], QJsonValue(QStringLiteral("OK")));
  // The return carries no CGC, so the cell is JSON null rather than an empty string.
  EXPECT_EQ(paid[QStringLiteral("CGC")], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(paid[QStringLiteral("FORNECEDOR")], QJsonValue(QStringLiteral("AGROPECUARIA SAO JOAO, \"SJ")));
  EXPECT_EQ(paid[QStringLiteral("VALOR_PAGAMENTO")], QJsonValue(1520.75));
  // The file's date 21122026 (ddMMyyyy) comes out in ISO form.
  EXPECT_EQ(paid[QStringLiteral("DATA_PAGAMENTO")], QJsonValue(QStringLiteral("2026-12-21")));
  // The title number and the modality id are not in the return file; they come from the demo
  // database's item for D101.
  EXPECT_EQ(paid[QStringLiteral("NUMERO_TITULO")], QJsonValue(QStringLiteral("1001")));
  EXPECT_EQ(paid[QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")], QJsonValue(2001));
  const QJsonObject transfer = rows[1].toObject();
  EXPECT_EQ(transfer[QStringLiteral("TIPO")], QJsonValue(QStringLiteral("T")));
  EXPECT_EQ(transfer[QStringLiteral("SITUACAO")], QJsonValue(QStringLiteral("REJEITADO")));
  // A rejected line gets no payment date, even though its record carries 21122026 at 155.
  EXPECT_EQ(transfer[QStringLiteral("DATA_PAGAMENTO")], QJsonValue(QJsonValue::Null));
  // With --format json the summary goes to standard error, so standard output holds only the JSON
  // array.
  EXPECT_TRUE(json.err.contains(QStringLiteral("Tipo de arquivo:     Confirmação de Pagamentos")));
  EXPECT_TRUE(json.err.contains(QStringLiteral("Processa Retorno:    habilitado")));

  const CliRun csv = run({QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("756"),
                          QStringLiteral("--format"), QStringLiteral("csv")});
  ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  const QStringList csvLines = csv.out.trimmed().split(u'\n');
  ASSERT_EQ(csvLines.size(), 3);
  EXPECT_EQ(csvLines[0], kColumns.join(u','));
  // CSV quotes a field that holds a comma or a quote and doubles each inner quote. The agency
  // keeps its leading zero as text, while the account 000000054321 becomes the number 54321.
  EXPECT_TRUE(
      csvLines[1].startsWith(QStringLiteral("1,OK,,\"AGROPECUARIA SAO JOAO, \"\"SJ\",756,03069,0,54321,1,")))
      << csvLines[1].toStdString();
  // The span runs from VALOR_DOCUMENTO to AGENDAMENTO: both amounts are 1520.75, the form 41 comes
  // from the lote header, IR1 is 00 and IR2 to IR5 are empty. Then come title 1001, TIPO D, bank
  // 756, modality 2001, an empty PROCESSAR and AGENDAMENTO 0.
  EXPECT_TRUE(csvLines[1].contains(
      QStringLiteral(",1520.75,1520.75,0,41,2026-12-21,2026-12-21,00,,,,,1001,D,756,2001,,0")))
      << csvLines[1].toStdString();

  // Without --format the output is a table, and the summary and occurrence descriptions are
  // printed on standard output with it.
  const CliRun table = run({QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("756")});
  ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
  EXPECT_TRUE(table.out.startsWith(QStringLiteral("ID  SITUACAO"))) << table.out.toStdString();
  for (const char* text : {"AG - Agência/Conta Corrente/DV Inválido", "00 - Crédito ou Débito Efetivado",
                           "Linhas:              2", "Tipo de arquivo:     Confirmação de Pagamentos",
                           "Tipo de confirmação: 0", "Processa Retorno:    habilitado"})
    EXPECT_TRUE(table.out.contains(QString::fromUtf8(text))) << text;
}

TEST_F(CliReturn, RefusesClearly) {
  const QString file = returnFile();
  // Usage errors end with status 2 and run-time errors with status 1. Each message is matched as a
  // substring of standard error.
  const struct {
    QStringList args;
    int exitCode;
    const char* message;
  } cases[] = {
      {{QStringLiteral("return"), file}, 2, "return needs --bank"},
      {{QStringLiteral("return"), QStringLiteral("--bank"), QStringLiteral("756")}, 2, "return takes one"},
      {{QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("756"),
        QStringLiteral("--format"), QStringLiteral("xml")},
       2,
       "--format must be"},
      {{QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("745")},
       1,
       "[error] O banco 745 não tem leitor de arquivo retorno cadastrado."},
      {{QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("399")},
       1,
       "não tem o leitor de arquivo retorno \"ex_processar_retorno_hsbc\""},
      {{QStringLiteral("return"), dir->filePath(QStringLiteral("nao_existe.ret")), QStringLiteral("--bank"),
        QStringLiteral("756")},
       1,
       "[error] Não foi possível abrir o arquivo"},
  };
  // Each run uses the same good return file, so only the arguments and the configured banks decide
  // the outcome.
  for (const auto& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
  }

  // A conversion error ends the read: the rows read before it are printed, the exit status says it failed.
  const CliRun bad = run({QStringLiteral("return"), returnFile(true), QStringLiteral("--bank"),
                          QStringLiteral("756"), QStringLiteral("--format"), QStringLiteral("json")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.contains(
      QStringLiteral("linha 5, posições 163 a 177: \"0000000000850X0\" não é um valor válido")))
      << bad.err.toStdString();
  EXPECT_TRUE(bad.err.contains(QStringLiteral("Processa Retorno:    desabilitado")));
  EXPECT_EQ(QJsonDocument::fromJson(bad.out.toUtf8()).array().size(), 2);
}

TEST_F(CliReturn, FilesThatAreNotWholeReturnsEndWithStatusOneAndTheMessageOnStandardError) {
  // Every malformed case is written to the same file name and read as bank 756, the demo's bank
  // for D101 and T501.
  for (const MalformedReturn& c : malformedReturns(QStringLiteral("D101"), QStringLiteral("T501"))) {
    SCOPED_TRACE(c.name);
    const QString path = writeBytes(QStringLiteral("malformado.ret"), c.bytes);
    const CliRun r = run({QStringLiteral("return"), path, QStringLiteral("--bank"), QStringLiteral("756"),
                          QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("[error] "))) << r.err.toStdString();
    for (const QString& piece : c.pieces) EXPECT_TRUE(r.err.contains(piece)) << r.err.toStdString();
    // Only the first expected piece is checked against standard output, to prove the error text
    // stays on standard error.
    EXPECT_FALSE(r.out.contains(c.pieces.first())) << "standard output holds only the grid";
    EXPECT_TRUE(r.err.contains(QStringLiteral("Processa Retorno:    desabilitado"))) << r.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(r.out.toUtf8()).array().size(), c.rowsKept) << r.out.toStdString();
  }
}

TEST_F(CliReturn, ControlCharactersOfTheFileComeOutAsBlanksInCsvAndJson) {
  // Starts from a well-formed paid Segment A in Windows-1252, so byte offsets equal positions
  // minus one.
  QByteArray a = text::toWindows1252(paidSegmentA(QStringLiteral("D101")).text());
  // The 26 characters of the name at 044, byte for byte: nothing shifts.
  a.replace(43, 26,
            QByteArray("SAO\tJOAO\x1b"
                       "AGRO\x0b\x7f"
                       "LTDA,\"SJ\"  "));
  const QString path =
      writeBytes(QStringLiteral("controle.ret"), joined({fileHeader(), loteHeader(QStringLiteral("41"))}) +
                                                     a + "\r\n" + joined({loteTrailer(), fileTrailer()}));
  const QStringList args{QStringLiteral("return"), path, QStringLiteral("--bank"), QStringLiteral("756"),
                         QStringLiteral("--format")};

  const CliRun json = run(args + QStringList{QStringLiteral("json")});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  EXPECT_FALSE(json.out.contains(QStringLiteral("\\u00"))) << json.out.toStdString();
  EXPECT_FALSE(json.out.contains(QStringLiteral("\\t"))) << json.out.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
  ASSERT_EQ(rows.size(), 1);
  // Each of the five control bytes becomes one blank: \t and \x1b give single blanks, \x0b\x7f
  // give the two blanks between AGRO and LTDA, and the two trailing blanks of the field are
  // trimmed.
  EXPECT_EQ(rows[0].toObject()[QStringLiteral("FORNECEDOR")],
            QJsonValue(QStringLiteral("SAO JOAO AGRO  LTDA,\"SJ\"")));

  const CliRun csv = run(args + QStringList{QStringLiteral("csv")});
  ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  // SkipEmptyParts drops the empty piece after the final newline, leaving only the header and the
  // data row.
  const QStringList lines = csv.out.split(QStringLiteral("\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << "one header and one row";
  EXPECT_TRUE(lines[1].contains(QStringLiteral(",\"SAO JOAO AGRO  LTDA,\"\"SJ\"\"\",")))
      << lines[1].toStdString();
}

}  // namespace
}  // namespace banking::testing
