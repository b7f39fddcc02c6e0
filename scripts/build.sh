#!/usr/bin/env bash
# Configures and builds the program, the command-line tool, the tests and the benchmarks in build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# RYX_WERROR=ON (the test command sets it) makes every compiler warning an error.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr ${RYX_WERROR:+-DRYX_WERROR=$RYX_WERROR} >/dev/null
cmake --build "$root/build" -j"$(nproc)"
