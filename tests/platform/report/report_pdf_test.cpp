/*
 * Tests that a Report renders to A4 PDF pages a person can read. writeAndRead writes the report
 * into a temporary folder and reads back each page's positioned words. readabilityFaults,
 * lineWith, printedRows and columnSpan then check the pages and locate text by line and by column.
 * The tests check the order of title, headings, captions, rows and footer down the page, and that
 * long texts wrap inside their columns while rows flow onto further pages with the title and
 * captions repeated. They also check that oversized content is cut to the page, and how wrapText
 * breaks, cuts and keeps text.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/report/report.h"
#include "platform/report/text_fit.h"
#include "support/report_pdf.h"

// With this overload, gtest failure messages show a QString as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace banking::testing {
namespace {

using report::Align;
using report::Report;

// A4 in PDF points, 1/72 inch each; page sizes are checked within one point of these values.
constexpr double kA4Width = 595;
constexpr double kA4Height = 842;

class ReportPdfTest : public ::testing::Test {
 protected:
  // Three columns, of which only the key is right-aligned; every test starts from this report and
  // changes just the parts it needs.
  static Report sample() {
    Report r;
    r.title = QStringLiteral("Relação de Teste");
    r.headings = {QStringLiteral("Empresa: Comércio de Grãos Serra Azul Ltda"),
                  QStringLiteral("Período: 01/12/2026 a 16/12/2026")};
    r.columns = {{QStringLiteral("Chave"), 20, Align::Right},
                 {QStringLiteral("Fornecedor"), 60},
                 {QStringLiteral("Observação"), 110}};
    r.footerText = QStringLiteral("ZELQA - Sistemas Corporativos");
    r.printedAtText = QStringLiteral("Emissão: 16/12/2026 10:30");
    return r;
  }

  // Every call writes to the same file name in the fixture's folder.
  QList<PdfPage> written(Report& r) { return writeAndRead(r, dir_.filePath(QStringLiteral("report.pdf"))); }

  static void expectReadable(const QList<PdfPage>& pages) {
    for (qsizetype p = 0; p < pages.size(); ++p) {
      EXPECT_NEAR(pages[p].size.width(), kA4Width, 1);
      EXPECT_NEAR(pages[p].size.height(), kA4Height, 1);
      // An empty list means no faults on the page; the message gives the page counting from 1.
      EXPECT_EQ(readabilityFaults(pages[p]), QStringList()) << "page " << p + 1;
    }
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(ReportPdfTest, OneRowReportReadsAsAClerkExpects) {
  Report r = sample();
  r.rows = {{QStringLiteral("1013"), QStringLiteral("José D'Ávila Conceição"),
             QStringLiteral("Código banco fornecedor incorreto!")}};
  const QList<PdfPage> pages = written(r);
  ASSERT_EQ(pages.size(), 1);
  const PdfPage& page = pages[0];
  expectReadable(pages);

  const auto title = page.lineWith(QStringLiteral("Relação de Teste"));
  ASSERT_TRUE(title);
  const auto company = page.lineWith(QStringLiteral("Empresa: Comércio de Grãos Serra Azul Ltda"));
  // The captions, the row values and the footer parts are each looked up as one line, with single
  // spaces between the words.
  const auto captions = page.lineWith(QStringLiteral("Chave Fornecedor Observação"));
  const auto row =
      page.lineWith(QStringLiteral("1013 José D'Ávila Conceição Código banco fornecedor incorreto!"));
  const auto footer =
      page.lineWith(QStringLiteral("ZELQA - Sistemas Corporativos Emissão: 16/12/2026 10:30 Página: 1"));
  ASSERT_TRUE(company && captions && row && footer) << page.text().toStdString();
  EXPECT_TRUE(page.lineWith(QStringLiteral("Período: 01/12/2026 a 16/12/2026")));

  // Top to bottom: title, headings, column titles, the row; the footer at the foot of the sheet.
  EXPECT_LT(title->box.bottom(), company->box.top());
  EXPECT_LT(company->box.bottom(), captions->box.top());
  EXPECT_LT(captions->box.bottom(), row->box.top());
  // The footer lies within 60 points of the bottom edge of the sheet.
  EXPECT_GT(footer->box.top(), kA4Height - 60);
  // A text of 9 points has a box of about 9 to 12 points; the title is larger, the footer smaller.
  EXPECT_GT(row->box.height(), 8);
  EXPECT_LT(row->box.height(), 13);
  EXPECT_GT(title->box.height(), row->box.height());
  EXPECT_LT(footer->box.height(), row->box.height());
  // Each value stands in its own column; the key is right-aligned against its column's right edge.
  EXPECT_EQ(printedRows(page, r), r.rows);
  // The row's first word is the key "1013"; its right edge must be within 4 points of the right
  // edge of column 0.
  EXPECT_NEAR(row->words.first().box.right(), columnSpan(r, 0).second, 4);
}

TEST_F(ReportPdfTest, LongTextsWrapInsideTheirColumnsAndRowsFlowOntoMorePages) {
  Report r = sample();
  const QString longNote = QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto! Verifique o "
      "boleto original junto ao fornecedor antes de reenviar o pagamento.");
  const QString longName = QStringLiteral("Distribuidora de Produtos Agropecuários Ipê Amarelo do Vale Ltda");
  const QString unbroken = QStringLiteral("23793381286000826600042000063307289000001500000");
  // Every third row gets the long name and every even row the long note. Odd rows with i % 5 == 1
  // get the 47-digit number, which has no spaces. For example, row 0 has both long texts, row 1
  // the number, and row 3 the long name with "Linha 3".
  for (int i = 0; i < 90; ++i)
    r.rows << QStringList{
        QString::number(1000 + i), i % 3 == 0 ? longName : QStringLiteral("Fornecedor %1").arg(i),
        i % 2 == 0 ? longNote : (i % 5 == 1 ? unbroken : QStringLiteral("Linha %1").arg(i))};
  const QList<PdfPage> pages = written(r);
  // With 90 rows, many of them several lines high, the rows must spread over at least three pages.
  ASSERT_GE(pages.size(), 3);
  expectReadable(pages);

  QList<QStringList> printed;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    const PdfPage& page = pages[p];
    EXPECT_TRUE(page.lineWith(QStringLiteral("Relação de Teste"))) << p;
    EXPECT_TRUE(page.lineWith(QStringLiteral("Chave Fornecedor Observação"))) << p;
    const auto footer = page.lineWith(QStringLiteral("Página: %1").arg(p + 1));
    ASSERT_TRUE(footer) << p;
    // Nothing but the footer comes near it.
    for (const PdfWord& w : page.words) {
      // Any word that starts above the footer must end more than 2 points above it.
      if (w.box.top() < footer->box.top()) {
        EXPECT_LT(w.box.bottom(), footer->box.top() - 2) << w.text.toStdString();
      }
    }
    printed << printedRows(page, r);
  }
  // Every row once, in order, each text whole inside its own column (wrapped onto further lines when long).
  ASSERT_EQ(printed.size(), r.rows.size());
  for (qsizetype i = 0; i < r.rows.size(); ++i) {
    QStringList expected = r.rows[i];
    if (expected[2] == unbroken)
      printed[i][2].remove(QLatin1Char(' '));  // a long number breaks, nothing lost
    EXPECT_EQ(printed[i], expected) << i;
  }
}

TEST_F(ReportPdfTest, OversizedContentIsCutToThePage) {
  Report r = sample();
  r.title = QStringLiteral("Um título muito comprido ").repeated(8);
  r.columns = {{QStringLiteral("Chave"), 60, Align::Right},
               {QStringLiteral("Fornecedor"), 120},
               {QStringLiteral("Observação"), 200}};  // twice as wide as the sheet: narrowed to fit
  r.rows = {{QStringLiteral("1"), QStringLiteral("Nome"), QStringLiteral("palavra ").repeated(2000)},
            {QStringLiteral("2"), QStringLiteral("Outro"), QStringLiteral("curta")}};
  const QList<PdfPage> pages = written(r);
  // The note of 2000 words would need more than one page; it is cut, and the second row starts
  // page 2.
  ASSERT_EQ(pages.size(), 2) << "a row longer than a page is cut to one page; the next row follows";
  expectReadable(pages);
  // U+2026, the horizontal ellipsis, marks text that was cut.
  EXPECT_TRUE(pages[0].text().contains(QChar(0x2026)));
  EXPECT_TRUE(pages[1].lineWith(QStringLiteral("2 Outro curta")));
}

TEST(TextFit, WrapsAtSpacesBreaksLongWordsAndCutsToTheLineLimit) {
  const QFont font = report::reportFont(9);
  const double width = 30;
  const QStringList lines =
      report::wrapText(QStringLiteral("um dois três quatro cinco seis sete oito nove dez"), font, width, 10);
  EXPECT_GT(lines.size(), 1);
  // Joining the lines with single spaces gives back the input, so every break fell at a space and
  // no word was lost.
  EXPECT_EQ(lines.join(QLatin1Char(' ')),
            QStringLiteral("um dois três quatro cinco seis sete oito nove dez"));
  for (const QString& l : lines) EXPECT_LE(report::textWidth(l, font), width) << l.toStdString();

  // Sixty nines contain no space, so the break falls inside the word; joining the pieces with
  // nothing restores it.
  const QStringList broken = report::wrapText(QString(60, QLatin1Char('9')), font, width, 10);
  EXPECT_EQ(broken.join(QString()), QString(60, QLatin1Char('9')));
  for (const QString& l : broken) EXPECT_LE(report::textWidth(l, font), width);

  const QStringList cut = report::wrapText(QStringLiteral("palavra ").repeated(100), font, width, 3);
  // The repeated word needs far more than 3 lines, so the output stops at the limit and the last
  // line ends in the ellipsis.
  ASSERT_EQ(cut.size(), 3);
  EXPECT_TRUE(cut.last().endsWith(QChar(0x2026)));
  // Empty text gives one empty line, not an empty list.
  EXPECT_EQ(report::wrapText(QString(), font, width, 3), QStringList{QString()});
  // Each newline starts a new line and is kept in neither piece.
  EXPECT_EQ(report::wrapText(QStringLiteral("linha um\nlinha dois"), font, 80, 3),
            (QStringList{QStringLiteral("linha um"), QStringLiteral("linha dois")}));
}

}  // namespace
}  // namespace banking::testing
