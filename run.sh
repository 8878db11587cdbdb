#!/usr/bin/env bash
# Builds Truvex and runs it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
truvex_build --target truvex
exec ./build/truvex "$@"
