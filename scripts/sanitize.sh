#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (Debug) in a folder of its own and runs the tests there; not part of CI (a
# clean build and its tests take about an hour on two cores). Run it before an
# issue is resolved.
#
#   scripts/sanitize.sh [ctest options...]   e.g. -L controller, -E 'network_core'
#
# Leaks inside system libraries are suppressed by test_support/lsan.supp; any
# undefined behaviour ends the test that meets it. Checks the sanitizer itself
# changes are skipped, with their reason, where test_support/sanitizers.h says
# the build runs under it: the stack walker's rows that name its first frame
# (the sanitizer's backtrace() wrapper is one), every test's bound on the peak
# memory (test_support/peakmemory.h) and the flood test's event-loop bounds.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_SANITIZE_BUILD_DIR:-$here/build-asan}"
source "$here/scripts/build-settings.sh"

"$here/scripts/setup-deps.sh"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

# The sanitizers' Debug build runs several times slower: every test's
# deadlines and time limits stretch by this factor.
factor="${TALVORA_TEST_TIME_FACTOR:-3}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DTALVORA_BUILD_BENCHMARKS=OFF -DTALVORA_TEST_TIME_FACTOR="$factor" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# Reports name functions and lines only through the symbolizer.
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-16)}"
export LSAN_OPTIONS="suppressions=$here/test_support/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900 "$@"
