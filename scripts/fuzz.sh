#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS from its seed corpus (fuzz/corpus/NAME).
# Prints one line per target, "name;executions;crashes", and exits non-zero on any crash.
#   bash scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:?usage: fuzz.sh SECONDS [TARGET...]}"
shift
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYX_GUI=OFF -DRYX_TESTS=OFF \
  -DRYX_BENCH=OFF -DRYX_FUZZ=ON ${RYX_WERROR:+-DRYX_WERROR=$RYX_WERROR} >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
failed=0
for t in "${targets[@]}"; do
  work="$build/run/$t"
  rm -rf "$work" && mkdir -p "$work/corpus"
  [ -d "$root/fuzz/corpus/$t" ] && cp -r "$root/fuzz/corpus/$t/." "$work/corpus/"
  status=0
  (cd "$work" && "$build/$t" -max_total_time="$seconds" -max_len=200000 -rss_limit_mb=2048 -print_final_stats=1 \
    corpus >log.txt 2>&1) || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt" | tail -1)"
  crashes=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' -o -maxdepth 1 -name 'timeout-*' | wc -l)
  if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then crashes=1; fi
  echo "$t;${runs:-0};$crashes"
  if [ "$crashes" -ne 0 ]; then
    failed=1
    grep -m5 -E "ERROR|invariant|SUMMARY" "$work/log.txt" >&2 || true
  fi
done
exit "$failed"
