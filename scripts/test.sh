#!/usr/bin/env bash
# Installs what is missing, checks the format of the sources, builds everything and runs every
# test: the core tests, the window tests (offscreen), the command-line tests, then the core tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target for a few
# seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/format.sh" --check
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")

echo "== Sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer) =="
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DRYX_GUI=OFF -DRYX_BENCH=OFF -DRYX_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)")

echo "== Fuzz targets (a few seconds each) =="
bash "$root/scripts/fuzz.sh" 3
