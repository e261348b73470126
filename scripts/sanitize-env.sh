# Sourced by the scripts that run sanitizer builds: what the sanitizers report
# and where they stop. lsan.supp may name leaks inside Qt's and the system's
# own libraries (caches kept until the process ends); a leak in our code is
# reported like any other finding.
KVEDRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$KVEDRA_ROOT/scripts/lsan.supp:print_suppressions=0}"
