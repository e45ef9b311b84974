#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace banking::frame {

// The translation dispatcher of the module's screens and reports: 1 Portuguese (the source texts, the
// default), 2 Spanish, 3 English. Catalogues are compiled into the module.
class LanguageDispatcher {
 public:
  enum Language { Portuguese = 1, Spanish = 2, English = 3 };

  int activeLanguage() const { return active_; }
  // Any value other than 2 or 3 selects Portuguese.
  void setActiveLanguage(int language);
  QString translate(const QString& source) const;

 private:
  int active_ = Portuguese;
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace banking::frame
