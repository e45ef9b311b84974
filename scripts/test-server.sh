#!/usr/bin/env bash
# Runs the tests that touch the database once more on a throwaway PostgreSQL server of their own (started
# in a temporary folder, listening only on a socket there, stopped and removed at the end whatever
# happens). Expects the build of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cluster=$(mktemp -d /tmp/banking-pg.XXXXXX)
trap 'scripts/pg-throwaway.sh stop "$cluster"' EXIT
BANKING_TEST_SERVER=$(scripts/pg-throwaway.sh start "$cluster")
export BANKING_TEST_SERVER QT_QPA_PLATFORM=offscreen
# Tests whose own SQL or expectations are still the embedded engine's (SQLite trigger syntax and error
# texts, blob literals, '' stored in date columns, an unordered result) and do not run on the server yet.
not_yet='DataModuleTest\.(CompanyNameIsUpperCasedOnlyFromAToZ|LogoOfTheCurrentCompanyOrNothing|PasswordIsCheckedOnTheHostsOwnDatabaseWhateverTheParametersSay)'
not_yet+='|DBSyncTest\.(TakesOverTheSessionRowsInOrderAndRemovesThem|WithoutItsOwnSessionTableTheModuleDoesNotRun|RowsOfASharedTableOrOfAnotherConnectionAreNotTaken|AParameterGivenTwiceIsRefused)'
not_yet+='|ErrorFormTest\.(UnknownMessagePassesThrough|CopyItemPutsUserMessageBeforeTechnicalOne)'
not_yet+='|CliInProcessTest\.ScreenJobsPassTheServerClockGuardOfTheExports'
not_yet+='|QueryTest\.BindsByNameIgnoringCaseAndStoresDatesCanonically'
not_yet+='|Cnab240Test\.(AlphanumericCnpjKeepsItsLettersInEveryDocumentField|PixBatchMarksTheFileHeader)'
not_yet+='|PipelineTest\.(EmptyTextInDateAndNumberColumnsReadsAsNull|CommitAdvancesOnlyTheBatchAccountsCounterInOneTransaction)'
not_yet+='|Cnab240BadInput\.ADatabaseFailureWhileMatchingIsReportedNotTakenForAnUnmatchedLine'
ctest --test-dir build --output-on-failure --parallel "$(nproc)" -E "$not_yet"
