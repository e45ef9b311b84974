/*
 * Tests TextFileWriter and TextFileReader, which write and read lines of Windows-1252 text. The
 * fixture writes raw bytes into a temporary folder and reads files back either as bytes or through
 * a reader. While reading, it checks lineNumber after each line and that reads past the end keep
 * failing. The tests cover how the writer encodes text and ends lines, and how the writer's
 * buffered bytes reach the file. They also cover create refusing an existing file, errors that
 * name the file, the line ends the reader accepts, lines split between read blocks, and reopening.
 */
#include "platform/text/cp1252_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/error.h"

namespace banking::text {
namespace {

class TextFileTest : public ::testing::Test {
 protected:
  QString pathOf(const QString& name) const { return dir_.filePath(name); }

  QByteArray bytesOf(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  QString writeBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(pathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }

  QStringList readAll(const QString& path) const {
    TextFileReader reader;
    reader.open(path);
    QStringList lines;
    QString line;
    // The loop stops at the first false from readLine; after each line read, lineNumber must equal
    // the number of lines so far.
    while (reader.readLine(line)) {
      lines.append(line);
      EXPECT_EQ(reader.lineNumber(), lines.size());
    }
    EXPECT_FALSE(reader.readLine(line));  // stays at the end
    return lines;
  }

  QTemporaryDir dir_;
};

TEST_F(TextFileTest, WriterWritesWindows1252LinesEndedByCrLf) {
  const QString path = pathOf("remessa.txt");
  // open replaces the old content: the bytes checked below contain none of it.
  writeBytes("remessa.txt", "old content that must go away\r\n");
  {
    TextFileWriter writer;
    writer.open(path);
    EXPECT_TRUE(writer.isOpen());
    EXPECT_EQ(writer.path(), path);
    writer.writeLine(QString::fromUtf8("Ação çÇ €"));
    writer.writeLine(u"");
    writer.writeLine(QString::fromUtf8("日"));
    writer.close();
    EXPECT_FALSE(writer.isOpen());
    writer.close();  // a second close does nothing
  }
  // Byte by byte: ç is E7, ã E3, Ç C7, € 80; the empty line is a bare CR LF; 日 has no Windows-1252
  // byte and is written as '?'.
  EXPECT_EQ(bytesOf(path), QByteArray("A\xE7\xE3o \xE7\xC7 \x80\r\n\r\n?\r\n"));
  // Reading back gives '?', not the character written.
  EXPECT_EQ(readAll(path), (QStringList{QString::fromUtf8("Ação çÇ €"), "", "?"}));
}

TEST_F(TextFileTest, WriterDestructorWritesWhatIsBuffered) {
  const QString path = pathOf("unclosed.txt");
  {
    TextFileWriter writer;
    writer.open(path);
    writer.writeLine(u"linha");
  }
  // Without close, the destructor still writes the buffered line.
  EXPECT_EQ(bytesOf(path), QByteArray("linha\r\n"));
}

TEST_F(TextFileTest, WriterCreatesOnlyAFileThatDoesNotExistYet) {
  const QString taken = writeBytes(QStringLiteral("taken.REM"), "someone else's\r\n");
  TextFileWriter writer;
  // An existing file makes create return false, leave the writer closed and keep the file's bytes
  // as they were.
  EXPECT_FALSE(writer.create(taken));
  EXPECT_FALSE(writer.isOpen());
  EXPECT_EQ(bytesOf(taken), QByteArray("someone else's\r\n"));

  const QString fresh = pathOf(QStringLiteral("fresh.REM"));
  ASSERT_TRUE(writer.create(fresh));
  writer.writeLine(u"nova");
  writer.close();
  EXPECT_EQ(bytesOf(fresh), QByteArray("nova\r\n"));
  // A missing folder throws instead of returning false, so false from create means only that the
  // file already exists.
  EXPECT_THROW(writer.create(pathOf(QStringLiteral("no/such/folder.REM"))), Error);
}

TEST_F(TextFileTest, WriterReportsFailuresNamingTheFile) {
  const QString path = pathOf("no/such/folder/remessa.txt");
  TextFileWriter writer;
  try {
    writer.open(path);
    FAIL() << "opening in a missing folder did not throw";
  } catch (const Error& error) {
    EXPECT_TRUE(
        error.message().startsWith(QString::fromUtf8("Não foi possível criar o arquivo ") + path + ": "))
        << error.message().toStdString();
  }
  EXPECT_FALSE(writer.isOpen());
  // A writer whose open failed throws on writeLine.
  EXPECT_THROW(writer.writeLine(u"x"), Error);

  // A device that is always full: the failure shows when the buffer is written.
  if (!QFile::exists("/dev/full")) GTEST_SKIP() << "/dev/full is not available";
  // Opening /dev/full succeeds, but every write to it fails; the line is only buffered, so the
  // failure shows at close, which still leaves the writer closed.
  writer.open("/dev/full");
  writer.writeLine(u"x");
  EXPECT_THROW(writer.close(), Error);
  EXPECT_FALSE(writer.isOpen());
}

TEST_F(TextFileTest, ReaderAcceptsCrLfLoneLfAndAMissingLastLineEnd) {
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  // A CR counts as part of the line end only directly before an LF, and an empty file gives no
  // lines. The bytes C7, 80, 81 decode to Ç, € and U+0081.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"\r\n\n\r\n", {"", "", ""}},
      {"a\rb\r\r\n", {"a\rb\r"}},  // only the CR right before LF belongs to the line end
      {"last\r", {"last\r"}},
      {"", {}},
      {"\xC7\x80\x81", {QString::fromUtf8("Ç€\u0081")}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    EXPECT_EQ(readAll(writeBytes(QString::number(n++), c.bytes)), c.lines);
  }
}

// Enough lines to span several read blocks, so that lines, and the CR LF pairs themselves, are split between
// blocks. "abc\r\n" has 5 bytes: a power-of-two block of 2^k bytes with k = 2, 6, 10, 14, 18, ... ends
// between the CR and the LF of a line.
TEST_F(TextFileTest, ReaderJoinsLinesSplitAcrossBlocks) {
  QStringList expected;
  QByteArray bytes;
  // 300,000 lines of 5 bytes each make 1,500,000 bytes before the varied lines start.
  for (int i = 0; i < 300'000; ++i) {
    expected.append(QStringLiteral("abc"));
    bytes.append("abc\r\n");
  }
  for (int i = 0; i < 5'000; ++i) {
    // Line lengths run from 0 to 399 characters with a letter that changes each time, followed by
    // the index; every third line ends in a lone LF.
    const QString line = QString(i % 400, QChar(u'a' + i % 26)) + QString::number(i);
    expected.append(line);
    bytes.append(line.toLatin1()).append(i % 3 == 0 ? "\n" : "\r\n");
  }
  // Lines longer than a block, then a short one behind them.
  for (const int length : {600'000, 262'144, 5}) {
    // Each long line ends in 'y', so a last character lost or doubled at a block edge shows in the
    // comparison.
    const QString line = QString(length - 1, u'x') + u'y';
    expected.append(line);
    bytes.append(line.toLatin1()).append("\r\n");
  }
  EXPECT_EQ(readAll(writeBytes("big.txt", bytes)), expected);
}

TEST_F(TextFileTest, ReaderReportsAMissingFileNamingIt) {
  const QString path = pathOf("missing.ret");
  TextFileReader reader;
  try {
    reader.open(path);
    FAIL() << "opening a missing file did not throw";
  } catch (const Error& error) {
    // Only the presence of the path is checked, not the rest of the message.
    EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
  }
  EXPECT_FALSE(reader.isOpen());
}

TEST_F(TextFileTest, ReaderCanBeReopened) {
  const QString first = writeBytes("first.txt", "1\n2\n");
  const QString second = writeBytes("second.txt", "x\n");
  TextFileReader reader;
  QString line;
  reader.open(first);
  ASSERT_TRUE(reader.readLine(line));
  // Opening another file on an open reader switches to it and counts lines from 1 again.
  reader.open(second);
  ASSERT_TRUE(reader.readLine(line));
  EXPECT_EQ(line, "x");
  EXPECT_EQ(reader.lineNumber(), 1);
  EXPECT_FALSE(reader.readLine(line));
}

}  // namespace
}  // namespace banking::text
