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
