#pragma once

#include <QString>

namespace banking {

// Deployment settings of the module (secrets among them), never built into the code. A setting KEY is read
// from the environment variable BANKING_KEY (upper case) or else from the file named by BANKING_CONFIG,
// or else from ~/.config/banking/banking.conf (INI, section [banking]). Empty when set nowhere.
QString setting(const QString& key);

}  // namespace banking
