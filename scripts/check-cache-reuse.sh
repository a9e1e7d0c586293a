#!/usr/bin/env bash
# Shows that another clone of the tree, in another folder, compiles from the
# compiler cache that a first one filled: clones the checkout's last commit
# twice into two temporary folders, each under the checkout's own folder name
# (one source compiles that name in, as a clone of the tree keeps it), builds
# the given targets in the first (from the cache where it already holds
# them), then in the second with ccache's log of that build alone, and fails
# unless the second build compiled something and every compile of the
# checkout's sources came from the cache.
#
#   scripts/check-cache-reuse.sh [--outside] [target...]
#
# Each clone builds in its own build/ folder; with --outside, in a folder
# beside it instead (`cmake -S <clone> -B <clone>-build`), as a build folder
# outside the checkout.
#
# The default targets compile with each kind of precompiled Qt headers (Core,
# Gui, Widgets), with and without one, and a test program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/build-settings.sh"
outside=""
if [ "${1:-}" = "--outside" ]; then
    outside=1
    shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(qtaux_core_base tst_qtaux_core_base qtaux_gui qtaux_widgets_base)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
name="$(basename "$here")"
build_of() { if [ -n "$outside" ]; then echo "$work/$1/$name-build"; else echo "$work/$1/$name/build"; fi; }
for clone in first second; do
    git clone -q --no-hardlinks "$here" "$work/$clone/$name"
    cmake -S "$work/$clone/$name" -B "$(build_of $clone)" "${talvora_configure_flags[@]}" -DTALVORA_BUILD_BENCHMARKS=OFF > /dev/null
done
cmake --build "$(build_of first)" --parallel "$(nproc)" --target "${targets[@]}" > "$work/first.log" \
    || { tail -30 "$work/first.log" >&2; exit 1; }
CCACHE_STATSLOG="$work/second.stats" cmake --build "$(build_of second)" --parallel "$(nproc)" --target "${targets[@]}" \
    > "$work/second.log" || { tail -30 "$work/second.log" >&2; exit 1; }

# The log holds a "# <source>" line for each call, then its counters. The
# precompiled headers themselves are compiled again (the compiler is handed
# their absolute path), not the sources that use them.
read -r hits misses < <(awk '
    /^# / { if (source != "") tally(); source = substr($0, 3); hit = miss = 0; next }
    source ~ /(cmake_pch\.hxx\.cxx|talvora_pch\/[a-z]+\.cpp)$/ { next }
    /^(direct|preprocessed)_cache_hit$/ { hit = 1 }
    /^cache_miss$/ { miss = 1 }
    function tally() { if (hit) hits++; else if (miss) { misses++; print "missed: " source > "/dev/stderr" } }
    END { if (source != "") tally(); print hits + 0, misses + 0 }' "$work/second.stats")
echo "A second clone in another folder${outside:+, built outside it}: $hits compiles from the cache, $misses compiled again."
[ "$hits" -gt 0 ] && [ "$misses" -eq 0 ]
