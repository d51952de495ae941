#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks the sources' formatting and licence lines, builds everything
# twice (plain, and under AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in
# both, then runs each fuzz target for a bounded time. Ends with one line counting what passed and
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The sources' formatting and licence lines first: it takes a second, the builds minutes.
scripts/verifica_fontes.sh
# No circle in the include graph across folders, nor inside one but for a class split in two.
python3 scripts/include_graph.py >/dev/null
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs one ctest preset, keeping its summary line to count from.
run_tests() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs" 2>&1 | tee "$logs/$preset.log"
    return "${PIPESTATUS[0]}"
}

run_tests default
run_tests asan
scripts/fuzz.sh

total=0
failed=0
skipped=0
for log in "$logs"/*.log; do
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    failed=$((failed + $(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")))
    total=$((total + $(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")))
    skipped=$((skipped + $(grep -c -E '^[[:space:]]+[0-9]+ - .*\(Skipped\)$' "$log" || true)))
done
echo "tests: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
