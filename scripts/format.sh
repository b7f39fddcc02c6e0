#!/usr/bin/env bash
# Formats every C++ source with clang-format and the repository's .clang-format; with --check,
# changes nothing and fails naming the files that differ from their formatted form.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' 2>/dev/null || find src cli tests bench -name '*.[ch]pp')
if [ "${1:-}" = "--check" ]; then
  bad=()
  for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    echo "Fichiers à reformater (bash scripts/format.sh) :"
    printf '  %s\n' "${bad[@]}"
    exit 1
  fi
  echo "Format : ${#files[@]} fichiers conformes"
else
  clang-format --style=file -i "${files[@]}"
fi
