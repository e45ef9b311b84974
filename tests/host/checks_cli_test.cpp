/*
 * Runs the checks command against the demo database. list shows the pending checks of a bank
 * account with the number range proposed for them. print numbers a range and writes faces, versos,
 * copies, an issued-checks report and receipts. documents() reads the DOCUMENTO of demo movements
 * 9001 to 9005, where an unnumbered movement reads as '-'.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "support/demo_cli_test.h"
#include "support/pdf_words.h"

namespace banking {
namespace {

class ChecksCli : public testing::DemoCliTest {
 protected:
  // Numbers of the demo checks 9001 to 9005, read straight from the database.
  QStringList documents() {
    return column(
        QStringLiteral("SELECT DOCUMENTO FROM zelqa_fin.MOVIMENTO_BANCARIO WHERE "
                       "SEQUENCIAL_MOVIMENTO_BANCARIO BETWEEN 9001 AND 9005 ORDER BY "
                       "SEQUENCIAL_MOVIMENTO_BANCARIO"));
  }
};

TEST_F(ChecksCli, ListShowsTheBatchAndTheProposedNumbers) {
  const CliResult csv = banking({"checks", "list", "--bank", "756", "--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  // The first line is the header; the first data row is movement 9003, unnumbered, payee Ana,
  // amount 0.01.
  EXPECT_EQ(csv.out.split('\n').value(1), QStringLiteral("9003,-,Ana,0.01"));
  // Six line ends: the header plus one line for each of the five movements.
  EXPECT_EQ(csv.out.count('\n'), 6);
  const CliResult json = banking({"checks", "list", "--bank", "756", "--format", "json"});
  // Five pending checks give the proposed range 1001 to 1005.
  EXPECT_TRUE(json.out.contains("\"first_number\":1001,\"last_number\":1005")) << json.out.toStdString();
  // A wrong agency and account fails with 1 and reports the message exactly once. An unknown bank
  // also fails with 1, while leaving out --bank is a usage error, 2.
  const CliResult wrong = banking({"checks", "list", "--bank", "756", "--agency", "3069", "--account", "1"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.err.count(QStringLiteral("Conta Inexistente !")), 1);
  EXPECT_EQ(banking({"checks", "list", "--bank", "999"}).exitCode, 1);
  EXPECT_EQ(banking({"checks", "list"}).exitCode, 2);
}

TEST_F(ChecksCli, PrintNumbersTheRangeWithPayeeChangesAndExclusions) {
  const CliResult r = banking({"checks",         "print",      "--bank",          "756",
                               "--first-number", "1001",       "--last-number",   "1002",
                               "--exclude",      "9003",       "--payee",         "9004=Associação Rural",
                               "--format",       "text",       "--out",           "faces.txt",
                               "--verso",        "versos.txt", "--copy",          "copias.txt",
                               "--copy-number",  "3",          "--issued-report", "relacao.pdf",
                               "--receipts",     "recibos.pdf"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("2 cheque(s) impresso(s)")) << r.out.toStdString();
  // 9003 left out; 9004 and 9005 take 1001 and 1002; the others stay unnumbered.
  EXPECT_EQ(documents(), QStringList({"-", "-", "-", "1001", "1002"}));
  QFile faces(dir.filePath("faces.txt"));
  ASSERT_TRUE(faces.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(faces.readAll()).split('\n');
  // The changed payee is padded with asterisks to fill its 21-character field, starting at column
  // 8.
  EXPECT_EQ(lines.value(8).mid(7, 21), QStringLiteral("Associação Rural*****"));
  // The amount appears in parentheses at column 140 of the second line.
  EXPECT_EQ(lines.value(1).mid(139, 8), QStringLiteral("(150,00)"));
  EXPECT_TRUE(QFile::exists(dir.filePath("versos.txt")));
  EXPECT_TRUE(QFile::exists(dir.filePath("relacao.pdf"))) << r.out.toStdString();
  QFile copies(dir.filePath("copias.txt"));
  ASSERT_TRUE(copies.open(QIODevice::ReadOnly));
  // The copy file opens with 46 spaces and the copy label, using CRLF line ends; the --copy-number
  // value comes before the slash.
  EXPECT_TRUE(copies.readAll().startsWith(QByteArray(46, ' ') + "Copia: 3/1\r\n"));
  // One receipt per check just printed, in number order.
  EXPECT_TRUE(r.out.contains("2 recibo(s) gravado(s)")) << r.out.toStdString();
  const QList<testing::PdfPage> receipts = testing::readPdfWords(dir.filePath("recibos.pdf"));
  // Both receipts fit on a single PDF page.
  ASSERT_EQ(receipts.size(), 1);
  EXPECT_EQ(testing::readabilityFaults(receipts[0]), QStringList());
  EXPECT_TRUE(receipts[0].text().contains(QStringLiteral("NUMERO DO CHEQUE: 1001 Banco: 756")));
  EXPECT_TRUE(receipts[0].text().contains(QStringLiteral("NUMERO DO CHEQUE: 1002 Banco: 756")));
  EXPECT_LT(receipts[0].text().indexOf(QStringLiteral("CHEQUE: 1001")),
            receipts[0].text().indexOf(QStringLiteral("CHEQUE: 1002")));

  // A range that starts after its end numbers nothing.
  const CliResult bad = banking({"checks", "print", "--bank", "756", "--first-number", "10", "--last-number",
                                 "9", "--format", "text", "--out", "x.txt"});
  // The reversed range fails before numbering anything, so the documents keep the numbers from the
  // first run.
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.contains(QStringLiteral("Número inicial não pode ser maior que o final !")));
  EXPECT_EQ(documents(), QStringList({"-", "-", "-", "1001", "1002"}));
}

}  // namespace
}  // namespace banking
