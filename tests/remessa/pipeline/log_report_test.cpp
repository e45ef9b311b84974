/*
 * Tests the Pag-For inconsistency log report by writing it as a PDF and reading the text back, the
 * way a clerk would see it. The first test sends a demo batch that stops at the log and catches
 * the report at its preview. It then checks the page headings, the footer and each printed row.
 * The second test fills the log directly and opens the report by itself. It checks that a long log
 * spreads over numbered pages without losing rows.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/datamodule.h"
#include "remessa/log_report.h"
#include "remessa/remessa_api.h"
#include "remessa/remessa_fixture.h"
#include "remessa/remessa_state.h"
#include "support/report_pdf.h"

namespace banking::testing {
namespace {

// The remessa log report as the clerk reads it: the PDF written for a stopped batch, read back word by word.
class LogReportPdfTest : public RemessaFixture {
 protected:
  // Sends the batch; the log report it shows is written as a PDF and read back.
  QList<PdfPage> sendAndRead(qint64 batch) {
    // The preview hook is the only point where the report is seen, so it is written and read back
    // there; if no preview happens, the previous pages_ is returned.
    ui.onPreview = [this](report::Report& r) {
      pages_ = writeAndRead(r, pdfDir_.filePath(QStringLiteral("log.pdf")));
      shown_ = r;
    };
    remessa::gerarRemessa(batch, ui);
    return pages_;
  }

  QList<PdfPage> pages_;
  report::Report shown_;  // a copy of the shown report, whose columns tell where each cell stands

 private:
  // QTemporaryDir deletes itself and the PDF when the fixture is destroyed.
  QTemporaryDir pdfDir_;
};

TEST_F(LogReportPdfTest, StoppedDemoBatchPrintsEveryInconsistencyReadably) {
  const QList<PdfPage> pages = sendAndRead(2);
  ASSERT_EQ(pages.size(), 1);
  const PdfPage& page = pages[0];
  EXPECT_EQ(readabilityFaults(page), QStringList());
  for (const QString& line :
       {QStringLiteral("Inconsistências Arquivo Remessa Pag-For"),
        QStringLiteral("Empresa: Comércio de Grãos Serra Azul Ltda"),
        QStringLiteral("Data Pagamento: 22/12/2026"), QStringLiteral("Número Pagamento: 2"),
        QStringLiteral("Chave Título Fornecedor Observação"),
        QStringLiteral("ZELQA - Sistemas Corporativos Emissão: 16/12/2026 10:30 Página: 1")})
    EXPECT_TRUE(page.lineWith(line)) << line.toStdString() << "\n" << page.text().toStdString();
  // Columns are key, payable number, supplier code, supplier name and message, in the log's order;
  // 1013 appears twice because two of its checks failed.
  const QList<QStringList> expected{
      {"1015", "4600", "101", "Agropecuária São João Ltda", "Título já está liquidado!"},
      {"1013", "90", "103", "José D'Ávila Conceição",
       "Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!"},
      {"1013", "90", "103", "José D'Ávila Conceição", "Código banco fornecedor incorreto!"},
      {"1016", "CT-7100", "102", "Transportadora Irmãos Müller S.A.",
       "Modalidade de pagamento inválida ou não preenchida!"},
      {"1014", "NF-56001", "105", "Distribuidora Ipê Amarelo Ltda",
       "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
      {"1017", "OS-330", "108", "Oficina Mecânica Três Irmãos",
       "\"Tipo de Serviço\" inválido ou não preenchido!"},
  };
  EXPECT_EQ(printedRows(page, shown_), expected);
}

TEST_F(LogReportPdfTest, LongLogFlowsOntoNumberedPages) {
  const QString longMessage = QStringLiteral(
      "Verifique a Agencia e dígito da Agência! O cadastro do fornecedor não informa a agência de crédito, "
      "corrija o cadastro e envie o pagamento novamente.");
  // Eighty lines, every other one long enough to wrap, tagged with this run's log session so the
  // report selects them and overflows one page.
  for (int i = 0; i < 80; ++i)
    exec(QStringLiteral("INSERT INTO zelqa_fin.LOG_REMESSA_PAGFOR VALUES (?, ?, ?, ?)"),
         {9000 + i, 103, i % 2 ? longMessage : QStringLiteral("Mensagem %1").arg(i), remessa::sessaoLog()});
  remessa::TF_Relatorio_Log_Remessa_Pagfor report;
  // Set by hand, since no send fills the company label here.
  report.QRLabelEmpresa = QStringLiteral("Empresa: Comércio de Grãos Serra Azul Ltda");
  report.abrir(frame::dataModule().Database1);
  QTemporaryDir dir;
  const QList<PdfPage> pages = writeAndRead(report, dir.filePath(QStringLiteral("log.pdf")));
  ASSERT_GE(pages.size(), 2);
  QList<QStringList> printed;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    EXPECT_EQ(readabilityFaults(pages[p]), QStringList()) << p;
    EXPECT_TRUE(pages[p].lineWith(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"))) << p;
    EXPECT_TRUE(pages[p].lineWith(QStringLiteral("Página: %1").arg(p + 1))) << p;
    printed << printedRows(pages[p], report);
  }
  // Comparing the rows from all pages with report.rows shows no row is lost or repeated at a page
  // break.
  EXPECT_EQ(printed, report.rows);
}

}  // namespace
}  // namespace banking::testing
