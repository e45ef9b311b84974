# Sourced by the sanitized runs: what AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer report
# and how. Any report ends the process with an error. Qt and the other system libraries are not instrumented;
# fuzz/lsan.supp names the few leaks of theirs, each with its reason.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
# LeakSanitizer (clang 14) misreads the dynamic thread-local storage of a library loaded later with dlopen on
# this glibc and crashes while it looks for leaks. Of the libraries the module's runs load that way (Qt's
# image-format plugins, when a report decodes a logo), libjpeg is the one with thread-local storage: loaded at
# start its storage is static, which the leak check reads correctly.
jpeg=$(ls /lib/x86_64-linux-gnu/libjpeg.so.62 /usr/lib/x86_64-linux-gnu/libjpeg.so.62 2>/dev/null | head -n 1 || true)
if [ -n "$jpeg" ]; then export LD_PRELOAD="$jpeg${LD_PRELOAD:+:$LD_PRELOAD}"; fi
