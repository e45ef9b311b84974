#include <QDir>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "host/cli/cli.h"
#include "host/cli/remessa_console.h"
#include "host/common/module_host.h"
#include "platform/error.h"
#include "platform/report/report.h"
#include "remessa/remessa_state.h"
#include "remessa/send_screen.h"

namespace banking::cli {

// banking send BATCH [--file-name PATH]: the send path of the send screen for one approved batch. The
// password comes from BANKING_PASSWORD or is typed without echo; --file-name answers the open dialog
// when the file's name already exists. When the remessa log stops the run, its report is written as a PDF
// in the account's remessa folder. Exit 0 when the batch was sent, 1 otherwise (the messages say why).
int runSend(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parser.addOption({QStringLiteral("file-name"),
                    QStringLiteral("The file to write when the generated name already exists."),
                    QStringLiteral("PATH")});
  parse(parser, arguments);
  const qint64 batch = batchArgument(parser.positionalArguments(), "send");

  RemessaConsole console(passwordFromEnvironment());
  if (parser.isSet(QStringLiteral("file-name")))
    console.presetOpenFile(QDir::current().absoluteFilePath(parser.value(QStringLiteral("file-name"))));
  host::ModuleHost host;
  if (!openScreenSession(host, parser, console)) return kRefused;

  remessa::TF_Enviar_Pagamento_Banco screen(frame::dataModule());
  screen.FormShow();
  if (!screen.localizar(batch))
    throw Error(QStringLiteral("O pagamento %1 não está entre os pagamentos aprovados.").arg(batch));
  // The log report goes where the file would have gone.
  console.setReportPath([&screen, batch](report::Report&) {
    const QString folder = screen.Q_Parametro.isEmpty()
                               ? QString()
                               : screen.Q_Parametro.text(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"));
    return QDir(folder.isEmpty() ? QDir::currentPath() : folder)
        .filePath(QStringLiteral("INCONSISTENCIAS_PG%1.pdf").arg(batch));
  });
  remessa::remessaState().enviado = false;
  screen.b_enviarClick();
  // Sent by this run: another workstation may have sent the batch while this run gave up.
  return remessa::remessaState().enviado ? kOk : kRefused;
}

}  // namespace banking::cli
