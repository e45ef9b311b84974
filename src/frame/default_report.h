#pragma once

#include "platform/report/report.h"

namespace banking::frame {

// The module's default page report: the company logo and the title in the page header, and the footer
// "ZELQA - Sistemas Corporativos", "Emissão:" with the print date and time, and "Página:" with the page
// number. The logo is loaded once, just before printing; any failure leaves it empty.
class TF_Relatorio_Default : public report::Report {
 public:
  TF_Relatorio_Default();

  QString& QRLabel1 = title;  // the title label
  bool QRImage1Enabled = true;

  void beforePrint() override;

 private:
  bool logoLoaded_ = false;
};

}  // namespace banking::frame
