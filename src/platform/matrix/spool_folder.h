#pragma once

#include <QString>

namespace banking::matrix {

// The user's own spool folder for files written for printing (…/banking/spool under the user's cache
// folder), created when missing and readable by its owner only. Text files for the printer go there, never
// to the current folder, so one user's file is neither read nor replaced by another. Raises banking::Error
// when the folder cannot be created.
QString pastaSpool();

}  // namespace banking::matrix
