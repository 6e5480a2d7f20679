#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, coverage on the project's libraries) and runs
# each for a short while on a seed corpus written by the program's own
# writers. Any crash, leak or sanitizer report fails the script.
#   tools/fuzz.sh [build-dir] [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${1:-build-fuzz}"
SECONDEN="${2:-30}"
DOELEN=(meetbestand instellingen catalogus ledenlijst zim lif)

cmake -S . -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DZUL_FUZZ=ON -DZUL_SANITIZE=ON \
  -DZUL_BUILD_GUI=OFF -DZUL_BUILD_BENCH=OFF
cmake --build "$BUILD" --parallel "$(nproc)" --target zul-fuzz-zaden "${DOELEN[@]/#/fuzz_}"

ZADEN="$BUILD/fuzz-zaden"
rm -rf "$ZADEN"
"$BUILD/bin/zul-fuzz-zaden" "$ZADEN"
declare -A CORPUS=([meetbestand]=meet [instellingen]=instellingen [catalogus]=catalogus [ledenlijst]=leden [zim]=zim [lif]=lif)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for doel in "${DOELEN[@]}"; do
  werk="$BUILD/fuzz-corpus/$doel"
  mkdir -p "$werk" "$BUILD/fuzz-vondsten/$doel"
  echo "== fuzz_$doel: $SECONDEN s"
  "$BUILD/bin/fuzz_$doel" "$werk" "$ZADEN/${CORPUS[$doel]}" \
    -max_total_time="$SECONDEN" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$BUILD/fuzz-vondsten/$doel/" -print_final_stats=1 2>&1 | tail -n 25
  # A crash leaves an artifact and a non-zero status (pipefail).
done
echo "fuzzing: geen fouten gevonden"
