#!/usr/bin/env bash
# Builds Ryx Loto in build/ (as scripts/build.sh does) and makes its Debian package there,
# build/ryxloto_<version>_amd64.deb, with CPack. The screenshot of its metadata is the one the
# window tests take: it is taken here first when the tests have not run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
if [ ! -f "$root/build/paquet/captures/fenetre-principale.png" ]; then
  (cd "$root/build" && QT_QPA_PLATFORM=offscreen ./TestCaptures >/dev/null)
fi
rm -f "$root"/build/ryxloto_*.deb
(cd "$root/build" && cpack -G DEB >/dev/null)
ls "$root"/build/ryxloto_*_amd64.deb
