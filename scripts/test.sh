#!/usr/bin/env bash
# Installs what is missing, checks the format of the sources, builds everything and runs every
# test: the core tests, the window tests (offscreen, the endurance of the windows among them), the
# command-line tests and the Debian package (scripts/verifie-paquet.sh); then all the tests again
# in one build under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and every
# fuzz target for a few seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/format.sh" --check
# Every build of the test command treats compiler warnings as errors.
export RYX_WERROR=ON
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")

echo "== Debian package (built, extracted and run, lintian, AppStream, desktop entry) =="
bash "$root/scripts/package.sh"
bash "$root/scripts/verifie-paquet.sh"

echo "== Sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer) =="
# One build with the windows: the core tests, the window tests and the command-line tests run
# there. The suppressions name leaks of Qt, fontconfig and the system libraries only.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DRYX_GUI=ON -DRYX_BENCH=OFF -DRYX_SANITIZE=ON -DRYX_WERROR=ON >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)")

echo "== Fuzz targets (a few seconds each) =="
bash "$root/scripts/fuzz.sh" 3
