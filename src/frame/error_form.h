#pragma once

#include <QString>

namespace banking::frame {

// The error form: every exception that escapes a screen's handler is turned here into a user message
// (through the database's message translation) and shown with the technical message kept for the copy
// item. Accounting inconsistencies reported by the database ("CTB_ONLINE") open the inconsistency screen
// instead.
class TF_Erro {
 public:
  QString Memo1;             // the user message
  QString sMensagemTecnica;  // the technical message

  void Translate(const QString& message);
  // "Copiar informações técnicas": the user message and the technical one on the clipboard.
  void CopiarInformacoesTecnicas();

 private:
  void showTranslated(const QString& message);
  void showInconsistencies(const QString& message);
};

}  // namespace banking::frame
