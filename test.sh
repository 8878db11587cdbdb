#!/usr/bin/env bash
# Builds Truvex with its tests and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
truvex_build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
