#!/usr/bin/env bash
# Installs what is missing, builds everything twice (plain, and under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both, then runs each fuzz target for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

if [ -x scripts/fuzz.sh ]; then
    scripts/fuzz.sh
fi
