#!/usr/bin/env bash
# Runs every tests/cli/t_*.sh against the given ryxloto-cli and prints "N passed, N failed".
# Each test file defines functions named test_*; each runs in a fresh empty directory $D.
set -u
export CLI="$1" DATA="$2"
here="$(cd "$(dirname "$0")" && pwd)"
passed=0 failed=0
for file in "$here"/t_*.sh; do
  for t in $(bash -c "source '$here/lib.sh'; source '$file'; declare -F" | awk '{print $3}' | grep '^test_'); do
    D="$(mktemp -d)"
    # Not inside an "if": set -e must stay in force for every command of the test.
    (cd "$D" || exit 1; export D; source "$here/lib.sh"; source "$file"; set -e; "$t") >"$D.log" 2>&1
    if [ $? -eq 0 ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAILED: $(basename "$file") $t"
      sed 's/^/    /' "$D.log"
    fi
    rm -rf "$D" "$D.log"
  done
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
