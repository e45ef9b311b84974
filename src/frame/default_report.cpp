/*
 * Sets the report's footer texts at construction, translating them only when the library's data
 * module exists. The company logo is fetched lazily in beforePrint.
 */
#include "frame/default_report.h"

#include "frame/datamodule.h"
#include "frame/language.h"
#include "frame/library.h"

namespace banking::frame {

TF_Relatorio_Default::TF_Relatorio_Default() {
  const LanguageDispatcher* language =
      library().DataModule_Library ? &dataModule().siLangDispatcher_Main : nullptr;
  auto tr = [language](const QString& s) { return language ? language->translate(s) : s; };
  footerText = QStringLiteral("ZELQA - Sistemas Corporativos");
  printedAtText = tr(QStringLiteral("Emissão:")) + QLatin1Char(' ') +
                  localNow().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
  pageLabel = tr(QStringLiteral("Página:"));
}

void TF_Relatorio_Default::beforePrint() {
  // logoEnabled follows the flag on every print. The logo is fetched only on the first enabled
  // print, and a failure still marks it as loaded, so it is never retried.
  logoEnabled = QRImage1Enabled;
  if (!QRImage1Enabled || logoLoaded_) return;
  logoLoaded_ = true;
  try {
    logo = dataModule().Logotipo_Empresa();
  } catch (...) {
    logo = QImage();
  }
}

}  // namespace banking::frame
