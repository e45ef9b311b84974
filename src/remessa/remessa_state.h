#pragma once

#include <QString>

#include "platform/text/cp1252_file.h"

namespace banking::remessa {

class TF_Enviar_Pagamento_Banco;

// The module-wide state of the remessa run under way, shared by the generators and the file check: the
// remessa file (written by the generator, re-read by the check), the number of detail records the
// generator counted, the problem flag (1 stops the batch from being marked as sent) and whether the last run
// marked its batch as sent (another workstation may have sent the same batch meanwhile: the batch's state
// alone does not say that this run sent it).
struct RemessaState {
  text::TextFileWriter Arquivo_Remessa;
  QString caminho;       // the file's path
  qint64 detalhes = 0;   // detail counter
  int problema = 0;      // problem flag
  bool enviado = false;  // the last run committed its batch as sent
};

RemessaState& remessaState();

// This module session's key in the remessa log (LOG_REMESSA_PAGFOR.SESSAO), drawn once per process: the log
// is one table on a server shared by every workstation, and each run reads and clears only its own lines.
const QString& sessaoLog();

// The send screen the module shows (null when none is open). The screen sets it when it is created and
// clears it when it goes; the generators reach the batch and the queries through it.
extern TF_Enviar_Pagamento_Banco* F_Enviar_Pagamento_Banco;

}  // namespace banking::remessa
