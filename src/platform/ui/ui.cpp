/*
 * Builds the error form's clipboard text: a header, the shown message, a blank line, then a second
 * header and the technical message.
 */
#include "platform/ui/ui.h"

namespace banking::ui {

QString errorFormCopyText(const QString& message, const QString& technicalMessage) {
  return QStringList{QStringLiteral("****** Mensagem Exibida ******"), message, QString(),
                     QStringLiteral("****** Mensagem Técnica ******"), technicalMessage}
      .join(QLatin1Char('\n'));
}

}  // namespace banking::ui
