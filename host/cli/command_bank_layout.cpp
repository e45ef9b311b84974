#include <QSqlError>
#include <QSqlQuery>
#include <iostream>

#include "host/cli/cli.h"
#include "host/common/module_host.h"
#include "platform/error.h"
#include "platform/ui/console_ui.h"

namespace banking::cli {

namespace {

// A payment layout of the module: its generator, its return reader and the layout name the file check of
// the remessa reads (LEIAUTE_PAGFOR), all three set together so that they never disagree.
struct BankLayout {
  const char* name;
  const char* generator;
  const char* reader;
  const char* fileLayout;
};

const BankLayout kLayouts[] = {
    {"cnab240", "ex_gera_pagamento_eletronico_cnab240", "ex_processar_retorno_cnab240", "CNAB 240"},
    {"bradesco", "ex_gera_pagamento_eletronico_bradesco", "ex_processar_retorno_bradesco", "CNAB 500"},
    {"bradescocnab240", "ex_gera_pagamento_eletronico_bradescocnab240",
     "ex_processar_retorno_bradescocnab240", "CNAB 240"},
    {"santander", "ex_gera_pagamento_eletronico_santander", "ex_processar_retorno_santander", "CNAB 240"},
    {"itau", "ex_gera_pagamento_eletronico_itau", "ex_processar_retorno_itau", "CNAB 240"},
};

QString knownNames() {
  QStringList names;
  for (const BankLayout& l : kLayouts) names << QString::fromLatin1(l.name);
  return names.join(QStringLiteral(", "));
}

}  // namespace

// banking bank-layout CODE LAYOUT: makes a bank's row name one of the module's payment layouts (generator,
// return reader and layout name together), e.g. Bradesco (237) between PAGFOR ("bradesco") and its CNAB240
// ("bradescocnab240"). Only a layout of the list whose generator and reader the module really exports is
// accepted; the bank must exist.
int runBankLayout(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parser.addPositionalArgument(QStringLiteral("code"), QStringLiteral("The bank's code (237)."));
  parser.addPositionalArgument(QStringLiteral("layout"),
                               QStringLiteral("The layout: ") + knownNames() + u'.');
  parse(parser, arguments);
  const QStringList args = parser.positionalArguments();
  if (args.size() != 2) throw UsageError(QStringLiteral("bank-layout takes a bank code and a layout."));
  bool ok = false;
  const qint64 code = args[0].toLongLong(&ok);
  if (!ok || code <= 0)
    throw UsageError(QStringLiteral("bank-layout: \"%1\" is not a bank code.").arg(args[0]));
  const BankLayout* layout = nullptr;
  for (const BankLayout& l : kLayouts)
    if (args[1] == QLatin1String(l.name)) layout = &l;
  if (!layout)
    throw UsageError(
        QStringLiteral("bank-layout: \"%1\" is not a layout of the module (%2).").arg(args[1], knownNames()));

  ui::ConsoleUi console;
  host::ModuleHost host;
  host.openSession(hostOptions(parser));
  host.loadModule(&console);
  for (const char* name : {layout->generator, layout->reader})
    if (!host.resolve(name))
      throw Error(QStringLiteral("O módulo bancário não tem o leiaute \"%1\" (%2).")
                      .arg(QLatin1String(layout->name), QLatin1String(name)));

  QSqlQuery q(host.database());
  q.prepare(QStringLiteral(
      "UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = ?, RETORNO_PAGAMENTO_ELETRONICO = ?, "
      "LEIAUTE_PAGFOR = ? WHERE CODIGO_BANCO = ?"));
  q.addBindValue(QString::fromLatin1(layout->generator));
  q.addBindValue(QString::fromLatin1(layout->reader));
  q.addBindValue(QString::fromLatin1(layout->fileLayout));
  q.addBindValue(code);
  if (!q.exec()) throw DbError(q.lastError().text());
  if (q.numRowsAffected() != 1) throw Error(QStringLiteral("Banco %1 não cadastrado.").arg(code));
  std::cerr << "[information] banco " << code << ": leiaute " << layout->name << " (" << layout->generator
            << ", " << layout->reader << ")" << std::endl;
  return kOk;
}

}  // namespace banking::cli
