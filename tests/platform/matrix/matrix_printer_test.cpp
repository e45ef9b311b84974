/*
 * Tests MatrixPrinter, which writes report text into a grid of pages and hands the finished
 * Document to a MatrixOutput, plus plainText's rendering of a Document. Fixture wires a
 * RecordingOutput into the printer and sets page lines, columns and default size. The tests follow
 * the call order Abrir to open a report, Imp or ImpF to write, Novapagina for a new page, Setup to
 * confirm through the UI, then Fechar to deliver. The outcome after Fechar tells whether the
 * report was delivered, declined by the output, cancelled at set-up or failed.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/matrix/text_writer.h"
#include "platform/ui/scripted_ui.h"

namespace banking::matrix {
namespace {

// Keeps what it is given; answers as told.
class RecordingOutput : public MatrixOutput {
 public:
  // accept is what every deliver returns; false plays an output that declines the report.
  explicit RecordingOutput(bool accept = true) : accept_(accept) {}
  QString destination() const override { return QStringLiteral("memória"); }
  // The document is kept whether or not it is accepted.
  bool deliver(const Document& document) override {
    delivered.append(document);
    return accept_;
  }
  QList<Document> delivered;

 private:
  bool accept_;
};

struct Fixture {
  ui::ScriptedUi ui;
  MatrixPrinter printer{ui};
  // Points at the RecordingOutput the printer owns after setOutput; valid while the printer lives.
  RecordingOutput* output = nullptr;

  Fixture(int lines, int columns, FonteTamanho size, bool accept = true) {
    auto out = std::make_unique<RecordingOutput>(accept);
    output = out.get();
    printer.setOutput(std::move(out));
    printer.TamanhoQteLinhas = lines;
    printer.TamanhoQteColunas = columns;
    printer.FonteTamanhoPadrao = size;
  }
};

// Widths follow the columns left: from column 15 of 20 six characters fit; at 20 cpi 20 columns
// hold 40, at 17 cpi 10 columns hold 17, at 12 cpi 2 columns hold 2. Column 0 starts at column 1
// with the text whole, a later write overwrites ("AAbbAA"), and column 21 is past the edge.
TEST(MatrixPrinter, PlacesTextsInTheGridCutAtTheRightEdgeWithTheStyleOfEveryCharacter) {
  Fixture f(9, 20, FonteTamanho::S10cpp);
  MatrixPrinter& p = f.printer;
  p.Abrir();
  p.Imp(1, 1, QStringLiteral("ABC"));
  p.ImpF(2, 5, QStringLiteral("XY"), {Fonte::negrito});
  p.Imp(3, 15, QStringLiteral("0123456789"));         // 6 columns left
  p.ImpF(4, 1, QString(50, u'c'), {Fonte::comp20});   // 20 columns at 20/10: 40 characters
  p.ImpF(5, 11, QString(50, u'd'), {Fonte::comp17});  // 10 columns at 17/10: 17 characters
  p.ImpF(6, 19, QStringLiteral("bold12"), {Fonte::negrito, Fonte::comp12});  // 2 columns: 2 characters
  p.Imp(7, 0, QStringLiteral("LEFT"));          // before the first column: starts there, whole
  p.Imp(8, 1, QStringLiteral("a\tb\nc\x1b@"));  // control characters print as blanks
  p.Imp(9, 1, QStringLiteral("AAAAAA"));
  p.Imp(9, 3, QStringLiteral("bb"));     // overwrites
  p.Imp(9, 21, QStringLiteral("gone"));  // past the edge: nothing

  const Page& page = p.document().pages.at(0);
  const struct {
    int line;
    QString text;
    CharStyle style;
  } expected[] = {
      {1, QStringLiteral("ABC"), {10, false}},
      {2, QStringLiteral("    XY"), {10, true}},
      {3, QStringLiteral("              012345"), {10, false}},
      {4, QString(40, u'c'), {20, false}},
      {5, QStringLiteral("          ") + QString(17, u'd'), {17, false}},
      {6, QStringLiteral("                  bo"), {12, true}},
      {7, QStringLiteral("LEFT"), {10, false}},
      {8, QStringLiteral("a b c @"), {10, false}},
      {9, QStringLiteral("AAbbAA"), {10, false}},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(page.text(e.line), e.text) << "line " << e.line;
    const int last = int(e.text.size());
    // The style of the last written character on the line.
    EXPECT_EQ(page.styleAt(e.line, last), e.style) << "line " << e.line;
  }
  // Column 4 lies before XY, so it keeps the default: 10 cpi, not bold.
  EXPECT_EQ(page.styleAt(2, 4), (CharStyle{10, false}));  // nothing written there: the default
}

// Writing needs an open report and a line from 1 to the page's lines; opening needs at least one
// line.
TEST(MatrixPrinter, RefusesALineOutsideThePageAndPrintingWithoutAReport) {
  Fixture f(5, 20, FonteTamanho::S10cpp);
  EXPECT_THROW(f.printer.Imp(1, 1, QStringLiteral("x")), Error);
  f.printer.Abrir();
  EXPECT_THROW(f.printer.Imp(6, 1, QStringLiteral("x")), Error);
  EXPECT_THROW(f.printer.Imp(0, 1, QStringLiteral("x")), Error);
  f.printer.TamanhoQteLinhas = 0;
  EXPECT_THROW(f.printer.Abrir(), Error);
}

// The page set-up is taken when Abrir runs, so the 66 set afterwards leaves this document at 24
// lines. "yz" at column 82 of 82 keeps only the 'y'.
TEST(MatrixPrinter, TakesThePageSetUpWhenTheReportOpens) {
  Fixture f(24, 82, FonteTamanho::S12cpp);
  f.printer.TamanhoQteLPP = QteLPP::Oito;
  f.printer.Abrir();
  f.printer.TamanhoQteLinhas = 66;  // applies to the next report only
  f.printer.Imp(1, 1, QStringLiteral("x"));
  f.printer.Novapagina();
  f.printer.Imp(24, 82, QStringLiteral("yz"));
  ASSERT_TRUE(f.printer.Setup());
  ASSERT_TRUE(f.printer.Fechar());
  ASSERT_EQ(f.output->delivered.size(), 1);
  const Document& d = f.output->delivered.first();
  EXPECT_EQ(d.lines, 24);
  EXPECT_EQ(d.columns, 82);
  EXPECT_EQ(d.defaultSize, FonteTamanho::S12cpp);
  EXPECT_EQ(d.spacing, QteLPP::Oito);
  ASSERT_EQ(d.pages.size(), 2);
  EXPECT_EQ(d.pages[1].text(24), QString(81, u' ') + u'y');
  EXPECT_EQ(f.printer.outcome(), MatrixPrinter::Outcome::Delivered);
  EXPECT_EQ(f.ui.events().last().kind, QStringLiteral("matrixSetup"));
  EXPECT_EQ(f.ui.events().last().detail, QStringLiteral("confirmed 2"));
}

// A Setup answered false abandons the report: later writes are ignored, Fechar returns false,
// nothing is delivered and the printer ends Closed with outcome Cancelled.
TEST(MatrixPrinter, ACancelledSetUpAbandonsTheReportAndSendsNothing) {
  Fixture f(10, 40, FonteTamanho::S10cpp);
  f.ui.matrixSetupAnswers = {false};
  f.printer.Abrir();
  f.printer.Imp(1, 1, QStringLiteral("before"));
  EXPECT_FALSE(f.printer.Setup());
  f.printer.Imp(2, 1, QStringLiteral("after"));  // ignored, like the rest of the abandoned report
  f.printer.Novapagina();
  EXPECT_FALSE(f.printer.Fechar());
  EXPECT_TRUE(f.output->delivered.isEmpty());
  EXPECT_EQ(f.printer.outcome(), MatrixPrinter::Outcome::Cancelled);
  EXPECT_EQ(f.printer.state(), MatrixPrinter::State::Closed);
  EXPECT_EQ(f.ui.texts(QStringLiteral("matrixSetup")), QStringList{QStringLiteral("Impressão matricial")});
}

// An output that declines makes Fechar false with outcome Declined; an empty report closes true
// without delivering; a printer with no output throws at Fechar and ends Failed.
TEST(MatrixPrinter, DeclinedOrEmptyReportsAndAMissingOutput) {
  Fixture declined(10, 40, FonteTamanho::S10cpp, false);
  declined.printer.Abrir();
  declined.printer.Imp(1, 1, QStringLiteral("x"));
  EXPECT_TRUE(declined.printer.Setup());
  EXPECT_FALSE(declined.printer.Fechar());
  EXPECT_EQ(declined.printer.outcome(), MatrixPrinter::Outcome::Declined);

  Fixture empty(10, 40, FonteTamanho::S10cpp);
  empty.printer.Abrir();
  EXPECT_TRUE(empty.printer.Setup());
  EXPECT_TRUE(empty.printer.Fechar());  // nothing to print: nothing sent
  EXPECT_TRUE(empty.output->delivered.isEmpty());

  ui::ScriptedUi ui;
  MatrixPrinter none(ui);
  none.Abrir();
  none.Imp(1, 1, QStringLiteral("x"));
  EXPECT_THROW(none.Fechar(), Error);
  EXPECT_EQ(none.outcome(), MatrixPrinter::Outcome::Failed);
}

// plainText keeps accents, writes each page's lines only up to its last written one (three of five
// here) and puts a form feed between pages.
TEST(MatrixText, WritesPagesAsLinesSeparatedByAFormFeed) {
  Fixture f(5, 20, FonteTamanho::S10cpp);
  f.printer.Abrir();
  f.printer.Imp(1, 3, QStringLiteral("São"));
  f.printer.ImpF(3, 1, QStringLiteral("x"), {Fonte::comp17});
  f.printer.Novapagina();
  f.printer.Imp(2, 1, QStringLiteral("p2"));
  EXPECT_EQ(plainText(f.printer.document()), QStringLiteral("  São\n\nx\n\f\np2\n").toUtf8());
}

}  // namespace
}  // namespace banking::matrix
