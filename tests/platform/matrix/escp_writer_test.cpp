#include <gtest/gtest.h>

#include "platform/matrix/escp_writer.h"

namespace banking::matrix {
namespace {

// Epson ESC/P commands, from the printer's command table.
const QByteArray ESC_AT("\x1b@", 2);  // initialise
const QByteArray ESC_2(
    "\x1b"
    "2",
    2);  // 1/6 inch line spacing
const QByteArray ESC_0(
    "\x1b"
    "0",
    2);                              // 1/8 inch line spacing
const QByteArray ESC_P("\x1bP", 2);  // 10 cpi
const QByteArray ESC_M("\x1bM", 2);  // 12 cpi
const QByteArray SI("\x0f", 1);      // condensed on
const QByteArray DC2("\x12", 1);     // condensed off
const QByteArray ESC_E(
    "\x1b"
    "E",
    2);  // emphasized on
const QByteArray ESC_F(
    "\x1b"
    "F",
    2);  // emphasized off
const QByteArray CRLF("\r\n", 2);
const QByteArray FF("\x0c", 1);

QByteArray pageLengthInLines(int n) {
  return QByteArray(
             "\x1b"
             "C",
             2) +
         char(n);
}

QByteArray absolutePosition(int sixtieths) {
  return QByteArray("\x1b$", 2) + char(sixtieths % 256) + char(sixtieths / 256);
}

Document document(int lines, int columns, FonteTamanho size, QteLPP spacing) {
  Document d{lines, columns, size, spacing, {}};
  d.pages.append(Page(lines, columns, d.defaultPitch()));
  return d;
}

TEST(EscP, ASmallPageWithPitchBoldSpacingAndFormFeeds) {
  // 3 lines of 10 columns at 12 cpi and 8 lines per inch; a second page.
  Document d = document(3, 10, FonteTamanho::S12cpp, QteLPP::Oito);
  d.pages[0].write(1, 1, QStringLiteral("AB"), {12, false});
  d.pages[0].write(1, 6, QStringLiteral("C"), {12, true});     // column 6 = 5/12 inch = 25/60
  d.pages[0].write(3, 2, QStringLiteral("xyz"), {17, false});  // column 2 = 1/12 inch = 5/60
  d.pages.append(Page(3, 10, 12));
  d.pages[1].write(2, 1, QStringLiteral("Ó"), {12, false});  // no accents on the printer

  const QByteArray expected = ESC_AT + ESC_0 + pageLengthInLines(3) + ESC_M + DC2 +
                              // page 1
                              "AB" + ESC_E + absolutePosition(25) + "C" + CRLF +  //
                              CRLF +                                              //
                              ESC_P + SI + ESC_F + absolutePosition(5) + "xyz" + CRLF + FF +
                              // page 2
                              CRLF + ESC_M + DC2 + "O" + CRLF + FF;
  EXPECT_EQ(escpBytes(d).toHex(' '), expected.toHex(' '));
}

TEST(EscP, ReportHeaderForEachPitchAndLineSpacing) {
  const struct {
    FonteTamanho size;
    QteLPP spacing;
    int lines;
    QByteArray header;
  } cases[] = {
      {FonteTamanho::S10cpp, QteLPP::Seis, 66, ESC_AT + ESC_2 + pageLengthInLines(66) + ESC_P + DC2},
      {FonteTamanho::S12cpp, QteLPP::Seis, 24, ESC_AT + ESC_2 + pageLengthInLines(24) + ESC_M + DC2},
      {FonteTamanho::S17cpp, QteLPP::Oito, 32, ESC_AT + ESC_0 + pageLengthInLines(32) + ESC_P + SI},
      {FonteTamanho::S20cpp, QteLPP::Seis, 127, ESC_AT + ESC_2 + pageLengthInLines(127) + ESC_M + SI},
      // Past 127 lines the length goes in whole inches: ESC C NUL m (150 lines at 6 per inch: 25, at most
      // 22).
      {FonteTamanho::S10cpp, QteLPP::Seis, 150,
       ESC_AT + ESC_2 +
           QByteArray("\x1b"
                      "C\0\x16",
                      4) +
           ESC_P + DC2},
  };
  for (const auto& c : cases) {
    const Document d = document(c.lines, 80, c.size, c.spacing);
    EXPECT_EQ(escpBytes(d).toHex(' '), (c.header + FF).toHex(' ')) << c.lines;
  }
}

TEST(EscP, PlacesACompressedStretchByItsColumnOnPaper) {
  // At 10 cpi column 11 is one inch in: 60/60. Characters after a compressed stretch that continue it need
  // no new position; a gap does.
  Document d = document(1, 40, FonteTamanho::S10cpp, QteLPP::Seis);
  d.pages[0].write(1, 11, QStringLiteral("ab"), {20, false});
  d.pages[0].write(1, 20, QStringLiteral("c"), {10, false});  // 19/10 inch = 114/60
  const QByteArray expected = ESC_AT + ESC_2 + pageLengthInLines(1) + ESC_P + DC2 + ESC_M + SI +
                              absolutePosition(60) + "ab" + ESC_P + DC2 + absolutePosition(114) + "c" + CRLF +
                              FF;
  EXPECT_EQ(escpBytes(d).toHex(' '), expected.toHex(' '));
}

TEST(EscP, PrinterTextDropsAccentsAndReplacesWhatTheTableLacks) {
  EXPECT_EQ(printerText(QStringLiteral("APÓS São Paulo, Müller ção")),
            QByteArray("APOS Sao Paulo, Muller cao"));
  EXPECT_EQ(printerText(QStringLiteral("€ 5 → x")), QByteArray("? 5 ? x"));
}

}  // namespace
}  // namespace banking::matrix
