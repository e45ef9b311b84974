#pragma once

// The module's exported interface. The host loads libbanking.so, resolves these routines by name and
// calls them with C linkage; every routine returns nothing and runs to completion on the caller's thread.

#include <QSqlDatabase>

#include "frame/host_return_screen.h"
#include "frame/host_row_set.h"
#include "frame/remessa_exports.h"

namespace banking::ui {
class Ui;
}

#define BANKING_EXPORT extern "C" __attribute__((visibility("default")))

// Adopts the host's open database session. `ui` is the host's user interface, which owns the module's
// modal screens (nullptr: the module picks the desktop's when a QApplication exists, else the console's);
// `hostDatabase` is the host's open connection; `reserved` is ignored. An error of the database is raised
// to the host as a banking::Error.
BANKING_EXPORT void DBSync(banking::ui::Ui* ui, const QSqlDatabase* hostDatabase, void* reserved);

// Frees the module's shared objects; called once before the host unloads the library.
BANKING_EXPORT void LibExit();

// Signatures of the exports, for the hosts that resolve them.
using DBSyncFn = void (*)(banking::ui::Ui*, const QSqlDatabase*, void*);
using LibExitFn = void (*)();
