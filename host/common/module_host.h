#pragma once

#include <QLibrary>
#include <QSqlDatabase>
#include <QString>

#include "frame/exports.h"
#include "host/common/host_options.h"

namespace banking::ui {
class Ui;
}

namespace banking::host {

// What the ERP does around the module: opens its database session for the logged-in user, leaves the
// session parameters, loads libbanking.so, hands the session over with DBSync and calls LibExit before
// unloading.
class ModuleHost {
 public:
  ModuleHost();
  ~ModuleHost();
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  // Opens the database and checks that the user exists. Raises banking::Error with a clear message.
  void openSession(const HostOptions& options);
  // Loads the module (BANKING_MODULE or libbanking.so beside the executable) and runs DBSync.
  void loadModule(ui::Ui* ui);
  void unloadModule();

  // Resolves an export of the loaded module; nullptr when it does not export that name.
  QFunctionPointer resolve(const char* name);

  QSqlDatabase& database() { return db_; }
  const QString& user() const { return user_; }
  int company() const { return company_; }
  int language() const { return language_; }
  QString location() const { return location_; }
  QString modulePath() const { return library_.fileName(); }

  static QString defaultModulePath();

 private:
  bool isUser(const QString& name);
  QString howToNameAUser();

  QSqlDatabase db_;
  QLibrary library_;
  QString location_;
  QString user_;
  int company_ = 1;
  int language_ = 1;
  bool synced_ = false;
};

}  // namespace banking::host
