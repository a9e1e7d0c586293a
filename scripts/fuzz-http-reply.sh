#!/usr/bin/env bash
# Fuzzes the console's reading of HTTP replies; see scripts/fuzz.sh.
exec "$(dirname "${BASH_SOURCE[0]}")/fuzz.sh" httpreply "$@"
