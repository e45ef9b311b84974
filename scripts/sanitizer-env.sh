# Sourced by the sanitized runs: what AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer report
# and how. Any report ends the process with an error. Qt and the other system libraries are not instrumented;
# fuzz/lsan.supp names the few leaks of theirs, each with its reason.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
