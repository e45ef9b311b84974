/*
 * Switches the module's texts between the Portuguese source strings and compiled-in Spanish or
 * English catalogues.
 */
#include "frame/language.h"

namespace banking::frame {

void LanguageDispatcher::setActiveLanguage(int language) {
  // Dropped first, so Portuguese or a catalogue that fails to load leaves no translator, and
  // translate then returns texts unchanged.
  translator_.reset();
  active_ = (language == Spanish || language == English) ? language : Portuguese;
  if (active_ == Portuguese) return;
  auto translator = std::make_unique<QTranslator>();
  const QString file =
      active_ == Spanish ? QStringLiteral(":/i18n/banking_es.qm") : QStringLiteral(":/i18n/banking_en.qm");
  if (translator->load(file)) translator_ = std::move(translator);
}

QString LanguageDispatcher::translate(const QString& source) const {
  if (!translator_) return source;
  const QString translated = translator_->translate("banking", source.toUtf8().constData());
  return translated.isEmpty() ? source : translated;
}

}  // namespace banking::frame
