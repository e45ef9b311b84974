#pragma once

#include <QString>

namespace banking::testing {

// The PostgreSQL server the tests also run on: BANKING_TEST_SERVER names it with a URI whose user may
// create databases and roles (scripts/pg-throwaway.sh starts one). Empty when the variable is unset.
QString testServer();

// A database of its own on the test server for one test, with the host's whole schema (copied from a
// template database made once per schema version); its URI. Raises banking::Error when it cannot be made.
QString createServerDatabase();
// Drops a database made by createServerDatabase, closing whatever connection is still on it.
void dropServerDatabase(const QString& uri);

}  // namespace banking::testing
