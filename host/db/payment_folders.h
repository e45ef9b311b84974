#pragma once

#include <QSqlDatabase>
#include <QString>

namespace banking::host {

// Where the demo data keeps the remessa and return folders of its accounts before init-db places them.
inline constexpr const char* kDemoPaymentFolder = "/tmp/banking-demo/";

// The demo accounts' remessa and return folders moved under the database folder: DIR/remessa/ and
// DIR/retorno/ (each value ends with "/"), or the folder of the same name inside them, created if missing.
// Accounts whose folders were set to anything else keep them. Returns the remessa folder.
QString placeDemoPaymentFolders(QSqlDatabase& db, const QString& location);

}  // namespace banking::host
