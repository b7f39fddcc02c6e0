#!/usr/bin/env bash
# Installs what is missing, builds Ryx Loto and starts it in the user's data directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "$root/scripts/ryxloto-start" "$root/build/ryxloto" "$@"
