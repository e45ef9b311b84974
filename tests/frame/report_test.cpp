/*
 * Tests the default tabular report. layout() splits the rows over pages, and each page repeats the
 * title, a fixed company line, the issue time and a page number. The logo is left empty when the
 * picture is disabled or the database is disconnected. The fixture seeds the demo data, syncs and
 * pins the local clock so the issue stamp is predictable. texts() keeps only the text items of a
 * page, so the tests compare strings without caring about positions.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <QRegularExpression>

#include "frame/datamodule.h"
#include "frame/default_report.h"
#include "frame/library.h"
#include "platform/error.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

class DefaultReportTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
    // Pinning the clock makes every footer read Emissão: 16/12/2026 10:30; without it the expected
    // string would depend on when the test runs.
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30)); });
  }
  static QStringList texts(const report::Page& page) {
    QStringList out;
    for (const auto& item : page.items)
      if (item.kind == report::Item::Kind::Text) out << item.text;
    return out;
  }
};

TEST_F(DefaultReportTest, FooterLogoAndPageNumbers) {
  frame::TF_Relatorio_Default report;
  report.QRLabel1 = QStringLiteral("Inconsistências Arquivo Remessa Pag-For");
  report.columns = {{QStringLiteral("Chave"), 20}, {QStringLiteral("Observação"), 100}};
  // 120 rows are enough to need more than one page, which the ASSERT_GE below relies on.
  for (int i = 0; i < 120; ++i)
    report.rows << QStringList{QString::number(i), QStringLiteral("linha %1").arg(i)};
  const auto pages = report.layout();
  ASSERT_GE(pages.size(), 2);
  EXPECT_FALSE(report.logo.isNull());
  for (int p = 0; p < pages.size(); ++p) {
    const QStringList t = texts(pages[p]);
    EXPECT_TRUE(t.contains(QStringLiteral("Inconsistências Arquivo Remessa Pag-For")));
    EXPECT_TRUE(t.contains(QStringLiteral("ZELQA - Sistemas Corporativos")));
    EXPECT_TRUE(t.contains(QStringLiteral("Emissão: 16/12/2026 10:30")));
    // Page numbers are one-based, so index 0 must show Página: 1.
    EXPECT_TRUE(t.contains(QStringLiteral("Página: %1").arg(p + 1)));
  }
  // Every row lands on exactly one page, in order.
  QStringList all;
  // Only cells starting with "linha " are row texts, so the title, footer and key column are
  // filtered out before counting.
  for (const auto& page : pages) all << texts(page).filter(QRegularExpression(QStringLiteral("^linha ")));
  ASSERT_EQ(all.size(), 120);
  EXPECT_EQ(all.first(), QStringLiteral("linha 0"));
  EXPECT_EQ(all.last(), QStringLiteral("linha 119"));
}

TEST_F(DefaultReportTest, DisabledPictureLoadsNoLogoAndAFailureLeavesItEmpty) {
  frame::TF_Relatorio_Default disabled;
  disabled.QRImage1Enabled = false;
  disabled.layout();
  EXPECT_TRUE(disabled.logo.isNull());

  // Disconnecting the shared database makes the logo load fail; layout() must absorb that, still
  // return, and leave logo null.
  frame::dataModule().Database1.disconnect();
  frame::TF_Relatorio_Default failing;
  EXPECT_NO_THROW(failing.layout());
  EXPECT_TRUE(failing.logo.isNull());
}

TEST_F(DefaultReportTest, WritesAPdf) {
  QTemporaryDir dir;
  frame::TF_Relatorio_Default report;
  report.QRLabel1 = QStringLiteral("Relatório");
  report.rows << QStringList{QStringLiteral("a")};
  report.columns = {{QStringLiteral("Coluna"), 40}};
  const QString path = dir.filePath(QStringLiteral("r.pdf"));
  report.writePdf(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
  // A path in a folder that does not exist cannot be written, and writePdf reports that as Error.
  EXPECT_THROW(report.writePdf(dir.filePath(QStringLiteral("missing/r.pdf"))), Error);
}

}  // namespace
}  // namespace banking
