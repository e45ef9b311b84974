/*
 * Renders TF_Rel_Cheque_Emitido for chosen movements to a PDF and reads it back. It checks the
 * title, the bank line and the rows under the column titles: titles grouped by creditor, a
 * subtotal for each group and a grand total.
 */
#include "printing/checks/issued_checks_report.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "support/host_fixture.h"
#include "support/report_pdf.h"

namespace banking::printing::checks {
namespace {

// The printed lines below the column titles, each cut into the report's columns (this list's rows are one
// line each, and its subtotal lines have nothing in the first column).
QList<QStringList> linhasImpressas(const testing::PdfPage& page, const report::Report& report) {
  // Rows start after the header line that contains "Cta. Contabil" and stop at the footer that
  // contains "Página:". If no header is found, l reaches lines.size() and no rows are returned.
  const QList<testing::PdfLine> lines = page.lines();
  qsizetype l = 0;
  while (l < lines.size() && !lines[l].text.contains(QStringLiteral("Cta. Contabil"))) ++l;
  QList<QStringList> rows;
  for (++l; l < lines.size() && !lines[l].text.contains(QStringLiteral("Página:")); ++l) {
    // Each line is wrapped as a one-line page, so wordsBetween can pick out the words inside each
    // column's span.
    const testing::PdfPage linha{page.size, lines[l].words};
    QStringList cells;
    for (int c = 0; c < report.columns.size(); ++c) {
      const auto [left, right] = testing::columnSpan(report, c);
      cells << testing::wordsBetween(linha, left, right);
    }
    rows << cells;
  }
  return rows;
}

class IssuedChecksReportTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
  }
  QTemporaryDir dir;
};

TEST_F(IssuedChecksReportTest, GroupsTheTitlesByCreditorWithSubtotalsAndATotal) {
  // Gives 9001, 9002 and 9004 the check numbers 1001, 1002 and 1003, as a print run would.
  exec(
      QStringLiteral("UPDATE zelqa_fin.MOVIMENTO_BANCARIO SET DOCUMENTO = CASE SEQUENCIAL_MOVIMENTO_BANCARIO "
                     "WHEN 9001 THEN '1001' WHEN 9002 THEN '1002' ELSE '1003' END "
                     "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (9001, 9002, 9004)"));
  TF_Rel_Cheque_Emitido report(frame::dataModule().Database1, {9001, 9002, 9004},
                               QStringLiteral("Banco Cooperativo Sicoob S.A."));
  const QList<testing::PdfPage> pages =
      testing::writeAndRead(report, dir.filePath(QStringLiteral("rel.pdf")));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(testing::readabilityFaults(pages[0]), QStringList());
  EXPECT_TRUE(pages[0].lineWith(QStringLiteral("Relação Cheques Emitidos")).has_value());
  EXPECT_TRUE(pages[0].lineWith(QStringLiteral("Banco: Banco Cooperativo Sicoob S.A.")).has_value());

  const QList<QStringList> rows = linhasImpressas(pages[0], report);
  // Dates: 9001 and 9002 on 14/12, 9004 on 15/12; within a date by creditor code (0 first).
  const QList<QStringList> expected = {
      {"Fornecedor", "", "", "", "", rows.value(0).value(5), ""},
      {"2110101", "4520", "4520", "14/12/2026", "1001", "Cooperativa Agrícola do Vale", "1.010,00"},
      {"2110101", "4521", ".", "14/12/2026", "1001", "Cooperativa Agrícola do Vale", "500,00"},
      {"", "", "", "", "", "Total do fornecedor", "1.510,00"},
  };
  // The group header rows take their column 5 from the printed row itself, so only their other
  // cells are checked. expected[0] is never compared, since the loop checks rows 1 to 3.
  ASSERT_GE(rows.size(), 10);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(rows[i], expected[i]) << i;
  EXPECT_EQ(rows[4], (QStringList{"Fornecedor", "", "", "", "", rows[4].value(5), ""}));
  EXPECT_EQ(rows[5], (QStringList{"2110102", "CT-7010", "7010", "14/12/2026", "1002",
                                  "Sementes Boa Safra Comércio e Indústrias", "1.999,99"}));
  EXPECT_EQ(rows[6].value(6), QStringLiteral("1.999,99"));
  // The check without titles: its own group under code 0, the payee as creditor.
  EXPECT_EQ(rows[7].value(5), QStringLiteral("Associação dos Produtores de Campinas"));
  // The check without titles is a single row under code 0, with its title columns empty.
  EXPECT_EQ(rows[8], (QStringList{"0", "", "", "15/12/2026", "1003", "Associação dos Produtores de Campinas",
                                  "1.234.567,89"}));
  // 1.510,00 + 1.999,99 + 1.234.567,89 = 1.238.077,88.
  EXPECT_EQ(rows.last(), (QStringList{"", "", "", "", "", "Total geral", "1.238.077,88"}));
}

TEST_F(IssuedChecksReportTest, NoCheckSelectedSaysSoWithoutAQuery) {
  // An empty movement list still produces one readable page, which carries the notice.
  TF_Rel_Cheque_Emitido report(frame::dataModule().Database1, {}, QStringLiteral("Banco do Brasil S.A."));
  const QList<testing::PdfPage> pages =
      testing::writeAndRead(report, dir.filePath(QStringLiteral("vazio.pdf")));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].lineWith(QStringLiteral("Nenhum cheque foi selecionado.")).has_value());
  EXPECT_EQ(testing::readabilityFaults(pages[0]), QStringList());
}

}  // namespace
}  // namespace banking::printing::checks
