#!/usr/bin/env bash
# Runs the design tool in passes of growing length over a range of v, keeping the best covers in
# DIR; then `ryx_designs construit DIR` and `ryx_designs genere DIR src/core/games/DesignsGarantie3.inc`.
#   tools/designs/calcule.sh BUILD_DIR DIR VMIN VMAX SECONDES...
set -euo pipefail
outil="$1/ryx_designs"
dir="$2"
vmin="$3"
vmax="$4"
shift 4
mkdir -p "$dir"
graine=1
for secondes in "$@"; do
  nice -n 19 "$outil" calcule "$dir" "$vmin" "$vmax" "$secondes" "$graine"
  "$outil" construit "$dir" >/dev/null 2>&1
  graine=$((graine + 1))
done
