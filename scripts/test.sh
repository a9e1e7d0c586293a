#!/usr/bin/env bash
# Installs what the build needs, configures, builds and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_BUILD_DIR:-$here/build}"
source "$here/scripts/build-settings.sh"

# Every test's deadlines and time limits are margins, stretched by this factor:
# CI shares its machine with other builds, where a test may take several times
# as long as on an idle one. A test that passes waits no longer for it.
factor="${TALVORA_TEST_TIME_FACTOR:-3}"

"$here/scripts/setup-deps.sh"
# CI runs no benchmark, so the bench_* programs are not built.
cmake -S "$here" -B "$build" "${talvora_configure_flags[@]}" \
    -DTALVORA_BUILD_BENCHMARKS=OFF -DTALVORA_TEST_TIME_FACTOR="$factor"
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout $((600 * factor))
