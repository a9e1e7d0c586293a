# Sourced by every script that builds. One compiler cache serves every
# checkout: CMakeLists.txt hands ccache the checkout as its base folder and
# maps the checkout's paths out of the objects, so another clone of the same
# tree compiles from what this one left (scripts/check-cache-reuse.sh shows it).
# A build folder configured by any of the scripts gets CI's flags, so that
# the test run, the demo and the screenshots share their objects too.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/talvora-ccache}"
# The resource compiler stamps every file it bundles with the file's time,
# which a clone sets at checkout: one fixed time keeps the bundles the same.
export QT_RCC_SOURCE_DATE_OVERRIDE=1
# Line tables are all the debug information a failing test's backtrace needs;
# full debug information would make compiling and linking much slower.
talvora_configure_flags=(
    -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
)
