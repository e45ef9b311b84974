#include "frame/datamodule.h"
#include "frame/library.h"
#include "host/cli/cli.h"
#include "host/cli/remessa_console.h"
#include "host/common/module_host.h"
#include "platform/error.h"
#include "remessa/send_screen.h"

namespace banking::cli {

// banking cancel BATCH: the cancel path of the send screen for one sent batch. Exit 0 when the batch is
// approved again, 1 otherwise.
int runCancel(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parse(parser, arguments);
  const qint64 batch = batchArgument(parser.positionalArguments(), "cancel");

  RemessaConsole console(passwordFromEnvironment());
  host::ModuleHost host;
  if (!openScreenSession(host, parser, console)) return kRefused;

  remessa::TF_Enviar_Pagamento_Banco screen(frame::dataModule());
  screen.RadioGroup1ItemIndex = 1;
  screen.FormShow();
  if (!screen.localizar(batch))
    throw Error(QStringLiteral("O pagamento %1 não está entre os pagamentos enviados.").arg(batch));
  screen.b_cancelarClick();
  screen.FormShow();
  return console.errorShown() || screen.localizar(batch) ? kRefused : kOk;
}

}  // namespace banking::cli
