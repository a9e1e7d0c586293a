#!/usr/bin/env bash
# Fuzzes one of the project's readers of outside input with libFuzzer for a
# while; not part of CI. Builds in a folder of its own with the fuzzing option on.
#
#   scripts/fuzz.sh <target> [seconds] [libFuzzer options...]    (default 60)
#
#   hreftokenizer     the link detector (HrefTokenizer)
#   httpreply         the reading of HTTP replies (LimitedHttpReply), served
#                     by a loopback peer
#   httpreplyhead     the checks of a reply's head alone (HttpReplyHead), fast
#   useragent         the analysis of a visitor's User-Agent header
#   referrer          the analysis of a visitor's Referer header
#   scriptblockreader the cutting of the chat server's event stream into script
#                     commands (ScriptBlockReader)
#   networkunit       a script command to its unit, data frame, event and
#                     argument list; the command path's reply
#   chatserverevent   the chat server's events read into a signed-in console's
#                     model, several per input
#   serverhtml        a message's text as the server sends it, to the text the
#                     model keeps (ServerHtmlToUnicodeConverter)
#   outsidetext       the bounding of outside text (OutsideText) and the reading
#                     of the service's markup (HtmlText), fast
#   messagetext       what a bubble shows of a message's text, laid out at a
#                     bubble's width offscreen, and the scan for emoticons
#
# Needs clang 16's libFuzzer runtime (Debian: libclang-rt-16-dev).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_FUZZ_BUILD_DIR:-$here/build-fuzz}"
target="${1:?usage: scripts/fuzz.sh <hreftokenizer|httpreply|httpreplyhead|useragent|referrer|scriptblockreader|networkunit|chatserverevent|serverhtml|outsidetext|messagetext> [seconds]}"
seconds="${2:-60}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/talvora-ccache}"

case "$target" in
    hreftokenizer)   seeds="$here/qtaux/qtaux_core/qtaux_core_middle/fuzz/corpus"; max_len=4096 ;;
    httpreply)       seeds="$here/qtaux/qtaux_network/fuzz/corpus"; max_len=8192 ;;
    httpreplyhead)   seeds="$here/qtaux/qtaux_network/fuzz/corpus"; max_len=8192 ;;
    useragent)       seeds="$here/user_agent_http_header_parser/fuzz/corpus"; max_len=10000 ;;
    referrer)        seeds="$here/referrer_http_header_parser/fuzz/corpus"; max_len=18000 ;;
    scriptblockreader) seeds="$here/operator_console/operator_console_network/network_core/fuzz/corpus/scriptblocks"; max_len=8192 ;;
    networkunit)     seeds="$here/operator_console/operator_console_network/network_core/fuzz/corpus/units"; max_len=8192 ;;
    chatserverevent) seeds="$here/operator_console/operator_console_core/chat_server_event_handler/fuzz/corpus/events"; max_len=16384 ;;
    serverhtml)      seeds="$here/operator_console/operator_console_core/chat_server_event_handler/fuzz/corpus/html"; max_len=16384 ;;
    outsidetext)     seeds="$here/qtaux/qtaux_core/qtaux_core_base/fuzz/corpus"; max_len=8192 ;;
    messagetext)     seeds="$here/operator_console/operator_console_desktop_app/text_message_pane/fuzz/corpus"; max_len=8192
                     export QT_QPA_PLATFORM=offscreen
                     export LSAN_OPTIONS="suppressions=$here/operator_console/operator_console_desktop_app/text_message_pane/fuzz/lsan.supp"
                     # The toolkit's font caches outlive its thread storage at
                     # exit; libFuzzer still checks every input for leaks.
                     export ASAN_OPTIONS="leak_check_at_exit=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac

if ! ls /usr/lib/llvm-16/lib/clang/16/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
    echo "libFuzzer for clang 16 is missing: apt-get install -y libclang-rt-16-dev" >&2
    exit 2
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORA_FUZZ=ON >/dev/null
cmake --build "$build" --parallel 2 --target "fuzz_$target"

# The seeds stay in the tree; what the fuzzer adds stays in the build folder.
corpus="$build/fuzz-corpus/$target"
mkdir -p "$corpus"
cd "$build"
"$build/bin/fuzz_$target" "$corpus" "$seeds" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${@:3}"
