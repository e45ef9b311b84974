#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include "frame/language.h"
#include "platform/db/database.h"

namespace banking::frame {

// The module's shared data module: the connection every query runs on ("Data_Base"), the translation
// dispatcher, and the small database helpers the screens call.
class TDataModule_Library {
 public:
  TDataModule_Library();

  db::Database Database1{QStringLiteral("Data_Base")};
  LanguageDispatcher siLangDispatcher_Main;

  // The server's date and time.
  QDateTime Data_Servidor();
  // The session's current company code (0 when none is set).
  int Empresa_Atual();
  // The company's corporate name upper-cased (a to z); "<Todas>" for a code <= 0, without a query.
  QString Nome_Empresa(int codigo);
  // The current company's logo; a null image when there is none or anything fails.
  QImage Logotipo_Empresa();
  // A column of the configuration row; null when the table is empty. Only names of the configuration
  // table's columns are accepted: anything else raises banking::Error without reaching the database.
  QVariant Valor_Configuracao(const QString& coluna);
  // Whether the session's user may send and cancel electronic payment batches.
  bool Usuario_Envia_Banco();

  // The database user of the session (the USER NAME parameter).
  QString usuario() const { return Database1.param(QStringLiteral("USER NAME")); }

  // The steps run when Database1 opens a connection of its own (not when it adopts the host's).
  static void afterConnect(db::Database& database);
};

}  // namespace banking::frame
