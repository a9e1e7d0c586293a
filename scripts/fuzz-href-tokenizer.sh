#!/usr/bin/env bash
# Fuzzes the link detector; see scripts/fuzz.sh.
exec "$(dirname "${BASH_SOURCE[0]}")/fuzz.sh" hreftokenizer "$@"
