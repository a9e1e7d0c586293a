# Sourced by the packaging tests: a work folder removed at the end, failing
# with a message, installing the build, and starting an installed program as
# a desktop would.
work="$(mktemp -d)"
on_exit=()
cleanup() {
    for command in "${on_exit[@]}"; do eval "$command"; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"

fail() {
    echo "FAIL: $*"
    exit 1
}

# `cmake --install` of the build folder $build into the prefix (DESTDIR as set).
install_tree() {
    "${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$1" > "$work/install.log" 2>&1 \
        || fail "cmake --install failed: $(tail -5 "$work/install.log")"
}

# Runs an installed program from the root folder with nothing of the build on
# any path: a bare PATH, no library or plugin path, a throw-away home. The
# sanitizers' settings pass (scripts/sanitize.sh: suppressions, symbolizer),
# and so does the test run's font set-up (cmake/TalvoraTestFonts.cmake).
# It replaces the shell it runs in: call it in a command substitution or in
# the background, where `$!` is then the program itself.
run_installed() {
    cd / && exec env -i HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        ${DISPLAY:+DISPLAY="$DISPLAY"} ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} ${FONTCONFIG_FILE:+FONTCONFIG_FILE="$FONTCONFIG_FILE"} \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} ${ASAN_SYMBOLIZER_PATH:+ASAN_SYMBOLIZER_PATH="$ASAN_SYMBOLIZER_PATH"} "$@"
}

# The tenths of a second to wait for an installed program to show or end a
# window: the sanitizers' build starts and ends several times slower, and a
# slow machine's suite stretches every wait by its time factor.
patience_for() {
    local tenths="$2"
    grep -q __asan_init "$1" && tenths=1200
    echo $((tenths * ${TALVORA_TEST_TIME_FACTOR:-1}))
}

# The program prints "TalvoraConsole <version>" for --version.
expect_version() {
    local program="$1" version="$2" printed
    printed="$(run_installed "$program" --version 2> "$work/version.log")" \
        || fail "'$program --version' failed: $printed $(cat "$work/version.log")"
    [ "$printed" = "TalvoraConsole $version" ] \
        || fail "'$program --version' printed '$printed', expected 'TalvoraConsole $version'"
}
