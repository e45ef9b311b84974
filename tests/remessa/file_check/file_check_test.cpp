/*
 * Table-driven tests of checkRemessaFile, plus a conversion-error case and a table of
 * expectedLineLength results. Each Case writes its lines to a temporary file with TextFileWriter.
 * It then builds a FileCheckInput from the case's bank, layout, counts and amounts and runs the
 * check against a fresh ScriptedUi. The check must return true exactly when the case lists no
 * message, and the "information" texts shown must equal the listed messages in order. The helpers
 * rec, cnab and with build fixed-width records, and replaced swaps a single line of a file.
 */
#include "remessa/file_check.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/error.h"
#include "platform/text/cp1252_file.h"
#include "platform/ui/scripted_ui.h"

// Lets gtest print QString values quoted in failure output instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace banking::remessa {
namespace {

// A record of `width` characters: the text, then blanks.
QString rec(const QString& text, int width = 240) {
  // leftJustified never truncates by default, so a text longer than width stays whole; rec("z",
  // 241) yields a 241-character record that fails a 240 check.
  return text.leftJustified(width, u' ');
}

// A CNAB240 record of a bank: bank code at 1-3, lote at 4-7, record type at 8.
QString cnab(const char* bank, const char* lote, char type, int width = 240) {
  // Example: cnab("001", "0001", '3') starts with "00100013", followed by 232 blanks.
  return rec(QString::fromLatin1(bank) + QString::fromLatin1(lote) + QLatin1Char(type), width);
}

// A record whose positions `from`-`to` (1-based) hold `value`, the first character being `first`.
QString with(QChar first, int from, int to, const QString& value, int width) {
  // Starts from a blank record whose first character is `first`, for example the record type '0',
  // '1' or '9'.
  QString r = rec(QString(first), width);
  // The value is zero-padded on the left to the field's width: with(u'0', 495, 500, "1", 500)
  // writes "000001" into 0-based indexes 494-499.
  r.replace(from - 1, to - from + 1, value.rightJustified(to - from + 1, u'0'));
  return r;
}

// Expected messages are compared literally, including the "\r" breaks and the accents.
const QString kRetry = QStringLiteral("Tente gerá-lo novamente!");
const QString kLength3 = QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).\r") + kRetry;
const QString kFileHeader = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
const QString kLoteHeader = QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!");
const QString kFinal =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! ") + kRetry;
const QString kMissingLines = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
const QString kCountLancamentos = QStringLiteral(
    "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade "
    "gerada!");
const QString kCountTitulos = QStringLiteral(
    "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
const QString kAmount =
    QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");

// The line number is 1-based, so trailerAt(4) names the last line of a four-line file.
QString trailerAt(int line) {
  return QStringLiteral("Problemas com o registro Trailler(linha %1)! ").arg(line) + kRetry;
}

// qtdeLinhas through totalPagamento go into FileCheckInput in field order; an empty messages list
// means the check must pass.
struct Case {
  const char* what;
  int bank;
  QString layout;
  QStringList lines;
  qint64 qtdeLinhas, headerTrailler, detalhes;
  QString valorPagar, totalPagamento;
  QStringList messages;
};

// A complete CNAB240 file of one payment: file header, lote header, one detail, lote and file trailers.
QStringList cnab240File(const char* bank) {
  // Record types 0, 1, 3, 5 and 9 in file order; the file header carries lote 0000, the lote
  // records 0001 and the file trailer 9999.
  return {cnab(bank, "0000", '0'), cnab(bank, "0001", '1'), cnab(bank, "0001", '3'), cnab(bank, "0001", '5'),
          cnab(bank, "9999", '9')};
}

// Takes the list by value, so the shared lists such as bb stay unchanged for later cases.
QStringList replaced(QStringList lines, int index, const QString& line) {
  lines[index] = line;
  return lines;
}

TEST(FileCheck, RulesOfEachBank) {
  const QStringList bb = cnab240File("001");
  // In these 500-wide records the number at 495-500 runs 1 to 4 down the file; cases that put 2 in
  // the header or 5 in the trailer expect kFileHeader or kMissingLines.
  const QStringList cnab500{with(u'0', 495, 500, "1", 500), with(u'1', 495, 500, "2", 500),
                            with(u'1', 495, 500, "3", 500), with(u'9', 495, 500, "4", 500)};
  // The same pattern at 320 wide, with the number at 315-320 running 1 to 3.
  const QStringList unibanco{with(u'0', 315, 320, "1", 320), with(u'1', 315, 320, "2", 320),
                             with(u'9', 315, 320, "3", 320)};
  // PAY lines are 600 wide, while the TRL line is only 100 wide and carries the count 2 of the PAY
  // lines.
  const QStringList citibank{rec("PAY", 600), rec("PAY", 600), rec("TRL000000000000002", 100)};
  // Cases run in order and each reports its `what` text on failure; bank 33 shows the amount check
  // at work, since 1.00 against 1.01 gives kAmount.
  const Case cases[] = {
      {"complete CNAB240 file", 1, "CNAB 240", bb, 5, 4, 1, "10.00", "10.00", {}},
      {"a short third line; the other checks still run",
       1,
       "CNAB 240",
       replaced(bb, 2, cnab("001", "0001", '3', 239)),
       5,
       4,
       1,
       "0",
       "0",
       {kLength3}},
      {"a file header of another type ends the check",
       1,
       "CNAB 240",
       replaced(bb, 0, cnab("001", "0000", '1')),
       5,
       4,
       9,
       "1",
       "2",
       {kFileHeader}},
      {"a file header of another bank",
       341,
       "CNAB 240",
       cnab240File("001"),
       5,
       4,
       1,
       "0",
       "0",
       {kFileHeader}},
      {"a lote header of another type",
       399,
       "CNAB 240",
       replaced(cnab240File("399"), 1, cnab("399", "0001", '3')),
       5,
       4,
       1,
       "0",
       "0",
       {kLoteHeader}},
      {"a file ending on a lote trailer names its last line",
       341,
       "CNAB 240",
       cnab240File("341").mid(0, 4),
       4,
       3,
       1,
       "0",
       "0",
       {trailerAt(4)}},
      {"Banco do Brasil without file trailer, and a count that does not match",
       1,
       "CNAB 240",
       bb.mid(0, 4),
       4,
       3,
       2,
       "0",
       "0",
       {kFinal, kCountLancamentos}},
      {"the count message of the other banks",
       356,
       "CNAB 240",
       cnab240File("356"),
       5,
       4,
       2,
       "0",
       "0",
       {kCountTitulos}},
      {"Bradesco CNAB240 is checked like the CNAB240 banks",
       237,
       "CNAB 240",
       cnab240File("237"),
       5,
       4,
       1,
       "0",
       "0",
       {}},
      {"Bradesco CNAB500 counts its lines", 237, "CNAB 500", cnab500, 0, 0, 2, "0", "0", {}},
      {"Bradesco CNAB500 with a wrong header",
       237,
       "CNAB 500",
       replaced(cnab500, 0, with(u'0', 495, 500, "2", 500)),
       0,
       0,
       2,
       "0",
       "0",
       {kFileHeader}},
      {"Bradesco CNAB500 without trailer",
       237,
       "CNAB 500",
       replaced(cnab500, 3, with(u'1', 495, 500, "4", 500)),
       0,
       0,
       2,
       "0",
       "0",
       {kFinal}},
      {"Bradesco CNAB500 whose trailer counts wrong",
       237,
       "CNAB 500",
       replaced(cnab500, 3, with(u'9', 495, 500, "5", 500)),
       0,
       0,
       1,
       "0",
       "0",
       {kMissingLines, kCountTitulos}},
      {"Unibanco", 409, "CNAB 320", unibanco, 2, 1, 3, "0", "0", {}},
      {"Unibanco with a wrong header",
       409,
       "CNAB 320",
       replaced(unibanco, 0, with(u'1', 315, 320, "1", 320)),
       2,
       1,
       3,
       "0",
       "0",
       {QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!")}},
      {"Unibanco without trailer, its trailer count and its detail count",
       409,
       "CNAB 320",
       replaced(unibanco, 2, with(u'1', 315, 320, "3", 320)),
       2,
       1,
       1,
       "0",
       "0",
       {trailerAt(3), kCountTitulos}},
      {"Unibanco whose trailer counts wrong",
       409,
       "CNAB 320",
       replaced(unibanco, 2, with(u'9', 315, 320, "9", 320)),
       2,
       1,
       3,
       "0",
       "0",
       {kMissingLines}},
      {"Citibank: the trailer counts the PAY lines", 745, "CNAB 600", citibank, 0, 0, 0, "0", "0", {}},
      {"Citibank: only PAY and TRL lines are measured",
       745,
       "CNAB 600",
       QStringList{rec("PAY", 600), rec("HDR", 10), rec("PAY", 600), rec("TRL000000000000002", 100)},
       0,
       0,
       0,
       "0",
       "0",
       {}},
      {"Citibank: a short PAY line and a wrong count",
       745,
       "CNAB 600",
       QStringList{rec("PAY", 599), rec("PAY", 600), rec("TRL000000000000003", 100)},
       0,
       0,
       0,
       "0",
       "0",
       {QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\r") + kRetry, kMissingLines}},
      {"Citibank without trailer", 745, "CNAB 600", citibank.mid(0, 2), 0, 0, 0, "0", "0", {trailerAt(2)}},
      {"a bank without header rules: lengths and amount only",
       33,
       "CNAB 240",
       QStringList{rec("x"), rec("y"), rec("z", 241)},
       9,
       9,
       9,
       "1.00",
       "1.01",
       {kLength3, kAmount}},
      {"any other bank with a CNAB 400 layout",
       999,
       "CNAB 400",
       QStringList{rec("x", 400)},
       0,
       0,
       0,
       "0",
       "0",
       {}},
      {"any other bank with an unknown layout: every line fails",
       999,
       "OUTRO",
       QStringList{rec("x", 240)},
       0,
       0,
       0,
       "0",
       "0",
       {QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\r") + kRetry}},
      {"amounts compare at two decimals", 756, "CNAB 240", bb, 0, 0, 0, "10.00", "10.004", {}},
  };
  // The temporary directory and every case file in it are removed when the test ends.
  QTemporaryDir dir;
  int n = 0;
  for (const Case& c : cases) {
    // ++n gives each case its own file, f1.REM, f2.REM and so on, so no case reads another's
    // lines.
    const QString path = dir.filePath(QStringLiteral("f%1.REM").arg(++n));
    text::TextFileWriter writer;
    writer.open(path);
    for (const QString& line : c.lines) writer.writeLine(line);
    // The file is closed before the check opens the same path to read it.
    writer.close();
    // A new ScriptedUi per case keeps the texts to this case's messages alone.
    ui::ScriptedUi ui;
    // Every case's amount string parses, so dereferencing the parse results is sound for this
    // table.
    FileCheckInput in{path,
                      c.bank,
                      c.layout,
                      c.qtdeLinhas,
                      c.headerTrailler,
                      c.detalhes,
                      *text::Decimal::parse(c.valorPagar),
                      *text::Decimal::parse(c.totalPagamento)};
    // Passing means returning true with no message; any expected message means returning false.
    EXPECT_EQ(checkRemessaFile(in, ui), c.messages.isEmpty()) << c.what;
    // The whole list is compared, so an extra, missing or reordered message fails the case.
    EXPECT_EQ(ui.texts(QStringLiteral("information")), c.messages) << c.what;
  }
}

// "ABC" sits where the bank code belongs; the check throws Error instead of showing a message.
TEST(FileCheck, ATextWhereANumberBelongsIsAConversionError) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("f.REM"));
  text::TextFileWriter writer;
  writer.open(path);
  writer.writeLine(rec("ABC0000X"));
  writer.close();
  ui::ScriptedUi ui;
  // The amounts are default-constructed because the exception is expected before any comparison.
  EXPECT_THROW(checkRemessaFile({path, 1, QStringLiteral("CNAB 240"), 0, 0, 0, {}, {}}, ui), Error);
}

// Bank 756 gets 240 even with a CNAB 500 layout, and bank 409 gets 320 with no layout at all. Bank
// 237 follows its layout, as do other banks such as 422 and 104, and bank 104 with no layout gets
// 0.
TEST(FileCheck, ExpectedLineLengths) {
  EXPECT_EQ(expectedLineLength(756, QStringLiteral("CNAB 500")), 240);
  EXPECT_EQ(expectedLineLength(409, QString()), 320);
  EXPECT_EQ(expectedLineLength(237, QStringLiteral("CNAB 500")), 500);
  EXPECT_EQ(expectedLineLength(237, QStringLiteral("CNAB 240")), 240);
  EXPECT_EQ(expectedLineLength(422, QStringLiteral("CNAB 400")), 400);
  EXPECT_EQ(expectedLineLength(422, QStringLiteral("CNAB 600")), 600);
  EXPECT_EQ(expectedLineLength(104, QStringLiteral("CNAB 240")), 240);
  EXPECT_EQ(expectedLineLength(104, QString()), 0);
}

}  // namespace
}  // namespace banking::remessa
