#pragma once

#include <QString>

namespace banking::host {

// Where the host's database is and who is logged in: options first, then the environment
// (BANKING_DB, BANKING_USER, BANKING_COMPANY, BANKING_LANGUAGE), then the defaults
// (./banking-data, the operating-system login name, company 1, language 1).
struct HostOptions {
  QString database;
  QString user;
  QString company;
  QString language;

  QString resolvedDatabase() const;
  QString resolvedUser() const;
  // Raises banking::Error when the company or language given is not a whole number.
  int resolvedCompany() const;
  int resolvedLanguage() const;
};

}  // namespace banking::host
