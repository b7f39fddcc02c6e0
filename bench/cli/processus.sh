#!/usr/bin/env bash
# Whole-process time of a statistics command on 8000 draws, against a process that only reads
# the draws file, and against the printing tool that loads Qt (what every command cost when the
# tool was linked with the windows). Needs hyperfine (Debian's package of that name).
#   bash bench/cli/processus.sh [build-dir]
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../../build}" && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
perl -e 'binmode STDOUT; for my $i (0..7999) { print pack("l<C7C", 19000101 + $i, 1 + $i % 43, 44, 45, 46, 47, 48, 49, 0) }' >Tirages.trg
cat >lit.cpp <<'CPP'
#include <fstream>
#include <iterator>
#include <string>
int main() {
  std::ifstream f("Tirages.trg", std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(f)), {});
  return s.size() == 96000 ? 0 : 1;
}
CPP
g++ -O2 lit.cpp -o lit
hyperfine -N -w 20 -r 300 ./lit "$build/ryxloto-cli numero" "$build/ryxloto-imprimer numero"
