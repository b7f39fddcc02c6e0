# Helpers for the command-line tests.
# expect_eq ACTUAL EXPECTED: fails with both shown when they differ.
expect_eq() {
  if [ "$1" != "$2" ]; then
    printf 'expected:\n%s\nactual:\n%s\n' "$2" "$1"
    return 1
  fi
}
# expect_status N COMMAND...: runs the command, fails unless it exits with N.
expect_status() {
  local want="$1"; shift
  local got=0
  "$@" >"$D/.out" 2>"$D/.err" || got=$?
  if [ "$got" != "$want" ]; then
    echo "status $got instead of $want for: $*"; cat "$D/.out" "$D/.err"
    return 1
  fi
}
# Writes draws as a Tirages.trg file: each argument "yyyymmdd n1 n2 n3 n4 n5 n6 n7".
write_draws() {
  local file="$1"; shift
  perl -e 'binmode STDOUT; for (@ARGV) { my @v = split " "; print pack("l<C7C", @v[0..7], 0) }' "$@" >"$file"
}

# The 5/49 history of 1 954 draws the tests of today's Loto were written on (06/10/2008 to
# 03/08/2026, with holes), imported from the operator's files of tests/data.
import_549_1954() {
  local f
  for f in fdj-nouveau-loto-200810.csv fdj-loto-201703-extrait.csv fdj-loto-201911.csv fdj-loto-201911-2026-extrait.csv; do
    "$CLI" --formule 5/49 importer --type officiel "$DATA/$f" >/dev/null
  done
}
