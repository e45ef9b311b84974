/*
 * Prints the inconsistency screen's report to a real PDF and reads it back, checking headings,
 * readability, page numbers, and that each row arrives whole and in order. The fixture fixes the
 * server clock before syncing and writes rows straight into INCONSISTENCIA_CONTABILIZACAO.
 * printed() opens a fresh screen, hooks the UI's print to write and read the file, and returns the
 * pages along with the report that was printed.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/datamodule.h"
#include "frame/inconsistency_screen.h"
#include "frame/library.h"
#include "platform/db/sql_functions.h"
#include "support/host_fixture.h"
#include "support/report_pdf.h"

namespace banking::testing {
namespace {

class InconsistencyReportTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    // Before the session starts, so that a server's clock is pinned to it too.
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0)); });
    sync();
  }
  // Company, date and kind are fixed; key, document and description come from the caller.
  void addInconsistency(int key, const QString& document, const QString& description) {
    exec(QStringLiteral("INSERT INTO zelqa_fis.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                        "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, '2026-12-01', ?, 'NF', ?, ?)"),
         {key, document, description});
  }
  // Prints the screen's report to a PDF and reads it back.
  QList<PdfPage> printed(report::Report& shown) {
    frame::TF_ProcessarContabilizacaoInconsistencia screen(frame::dataModule());
    screen.Q_Inconsistencia.open();
    // The hook fills pages_ and shown only when the screen actually prints, which ImprimeClick
    // returning true confirms.
    ui.onPrint = [&](report::Report& r) {
      pages_ = writeAndRead(r, dir_.filePath(QStringLiteral("inconsistencias.pdf")));
      shown = r;
    };
    EXPECT_TRUE(screen.ImprimeClick());
    return pages_;
  }

 private:
  // Lives as long as the fixture, so the PDF path stays valid while it is read.
  QTemporaryDir dir_;
  QList<PdfPage> pages_;
};

TEST_F(InconsistencyReportTest, OneInconsistencyReadsWithItsHeadings) {
  addInconsistency(7, QStringLiteral("DOC-1"), QStringLiteral("Conta sem rateio"));
  report::Report shown;
  const QList<PdfPage> pages = printed(shown);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(readabilityFaults(pages[0]), QStringList());
  for (const QString& line : {QStringLiteral("Relação Inconsistências Contabilização"),
                              QStringLiteral("Empresa: COMéRCIO DE GRãOS SERRA AZUL LTDA"),
                              QStringLiteral("Período: 16/12/2026 a 16/12/2026"),
                              QStringLiteral("Empresa Data Chave Espécie Documento Descrição")})
    EXPECT_TRUE(pages[0].lineWith(line)) << line.toStdString() << "\n" << pages[0].text().toStdString();
  // The printed row carries the six columns in report order.
  EXPECT_EQ(printedRows(pages[0], shown),
            (QList<QStringList>{{"1", "01/12/2026", "7", "NF", "DOC-1", "Conta sem rateio"}}));
}

TEST_F(InconsistencyReportTest, ManyLongDescriptionsWrapAndFlowOntoPages) {
  const QString description = QStringLiteral(
      "Lançamento contábil sem contrapartida: a conta 1.1.2.01.0003 exige centro de custo e o documento não "
      "informa nenhum; revise o rateio da nota antes de contabilizar o período novamente.");
  // Seventy rows with keys 100 to 169 and documents NF-5000 to NF-5069, each with the same long
  // description, which has to wrap.
  for (int i = 0; i < 70; ++i) addInconsistency(100 + i, QStringLiteral("NF-%1").arg(5000 + i), description);
  report::Report shown;
  const QList<PdfPage> pages = printed(shown);
  ASSERT_GE(pages.size(), 2);
  QList<QStringList> rows;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    EXPECT_EQ(readabilityFaults(pages[p]), QStringList()) << p;
    // Page numbers count from 1, so page index 0 must read Página: 1.
    EXPECT_TRUE(pages[p].lineWith(QStringLiteral("Página: %1").arg(p + 1))) << p;
    rows << printedRows(pages[p], shown);
  }
  // Rows gathered page after page must be all 70 in insertion order, each with the whole
  // description, so nothing is lost or split where pages break.
  ASSERT_EQ(rows.size(), 70);
  for (int i = 0; i < 70; ++i)
    EXPECT_EQ(rows[i], (QStringList{"1", "01/12/2026", QString::number(100 + i), "NF",
                                    QStringLiteral("NF-%1").arg(5000 + i), description}))
        << i;
}

}  // namespace
}  // namespace banking::testing
