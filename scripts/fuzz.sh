#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang and runs each one for a bounded time on a copy of its
# committed corpus. A crash, a leak or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${QUELVO_FUZZ_SECONDS:-45}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

shopt -s nullglob
targets=(fuzz/fuzz_*.cpp)
[ ${#targets[@]} -gt 0 ] || exit 0

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for src in "${targets[@]}"; do
    name=$(basename "$src" .cpp)
    corpus="$work/${name#fuzz_}"
    mkdir -p "$corpus"
    if [ -d "fuzz/corpus/${name#fuzz_}" ]; then cp -r "fuzz/corpus/${name#fuzz_}/." "$corpus/"; fi
    echo "== $name: ${seconds}s"
    # -timeout: an input that runs for 20 s counts as a hang and fails the run, instead of
    # holding it far beyond its time.
    if ! "build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=20 -print_final_stats=0 \
            -artifact_prefix="$work/$name-" "$corpus" >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        mkdir -p build/fuzz/artifacts && cp "$work/$name"-* build/fuzz/artifacts/ 2>/dev/null || true
        echo "$name: FAILED (inputs kept in build/fuzz/artifacts)"
        failed=1
    else
        grep -E '^#[0-9]+.*DONE|Done [0-9]+ runs' "$work/$name.log" | tail -n 1 || true
        echo "$name: ok"
    fi
done
exit $failed
