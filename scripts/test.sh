#!/usr/bin/env bash
# Builds every tree and runs every test: the native unit tests, the same tests
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the Wine tests
# under a private Xvfb. Ends with one line "N passed, N failed".
set -uo pipefail
# Compiler messages in English whatever the caller's locale: the build
# checks look for them (the Wine part sets its Japanese locale itself).
export LC_ALL=C.UTF-8
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
jobs=$(nproc 2>/dev/null || echo 2)

passed=0
failed=0
log_dir=$ROOT/build/logs
mkdir -p "$log_dir"

if ! bash scripts/deps.sh; then
  echo "0 passed, 1 failed"
  exit 1
fi

# Adds one tree's CTest result to the totals; a tree that did not build or
# whose tests could not be listed counts as one failure.
count() {
  local name=$1 out=$2 line total bad
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$out" | tail -n 1)
  if [ -z "$line" ]; then
    echo "== $name: no test result (see $out)" >&2
    failed=$((failed + 1))
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  echo "== $name: $line" >&2
}

build() {
  local preset=$1
  echo "== building $preset" >&2
  if ! cmake --preset "$preset" >"$log_dir/$preset-configure.log" 2>&1; then
    cat "$log_dir/$preset-configure.log" >&2
    return 1
  fi
  if ! cmake --build --preset "$preset" -j "$jobs" >"$log_dir/$preset-build.log" 2>&1; then
    grep -E 'error|Error|FAILED' "$log_dir/$preset-build.log" | head -n 40 >&2
    return 1
  fi
}

run_tests() {
  local preset=$1 parallel=$2 out=$log_dir/$preset-test.log
  ctest --preset "$preset" -j "$parallel" --timeout 900 >"$out" 2>&1
  sed -n '/The following tests FAILED/,$p' "$out" | head -n 40 >&2
  count "$preset" "$out"
}

for preset in native native-san; do
  if build "$preset"; then
    run_tests "$preset" "$jobs"
  else
    echo "== $preset: build failed" >&2
    failed=$((failed + 1))
  fi
done

if build win; then
  source scripts/wine-env.sh
  if tarn_private_display; then
    tarn_wine_prefix
    tarn_wine_server
    # The Windows tests start the program and look for its window: one at a time.
    run_tests win 1
    wineserver -k >/dev/null 2>&1 || true
    kill "$TARN_XVFB_PID" 2>/dev/null || true
  else
    failed=$((failed + 1))
  fi
else
  echo "== win: build failed" >&2
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
