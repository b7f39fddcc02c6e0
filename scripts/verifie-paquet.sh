#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: its content, the programs it holds run
# from a folder where it is extracted (no installation), lintian finds no error in it, and its
# desktop entry and AppStream metadata are valid.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(ls "$root"/build/ryxloto_*_amd64.deb)"
contenu="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for chemin in ./usr/bin/ryxloto ./usr/bin/ryxloto-cli ./usr/bin/ryxloto-imprimer ./usr/bin/ryxloto-start \
  ./usr/share/applications/ryxloto.desktop ./usr/share/metainfo/fr.ryxloto.RyxLoto.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/ryxloto.svg ./usr/share/icons/hicolor/16x16/apps/ryxloto.png \
  ./usr/share/icons/hicolor/256x256/apps/ryxloto.png ./usr/share/man/man6/ryxloto.6.gz \
  ./usr/share/man/man6/ryxloto-cli.6.gz ./usr/share/doc/ryxloto/copyright \
  ./usr/share/ryxloto/captures/fenetre-principale.png; do
  grep -qxF "$chemin" <<<"$contenu" || { echo "absent du paquet : $chemin"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "dépendances non calculées"; exit 1; }

extrait="$(mktemp -d)"
trap 'rm -rf "$extrait"' EXIT
dpkg-deb -x "$deb" "$extrait"
cli="$extrait/usr/bin/ryxloto-cli"
version="$(sed -n 's/^project(RyxLoto VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
"$cli" --version | grep -q "^ryxloto-cli $version" || { echo "version inattendue : $("$cli" --version)"; exit 1; }
"$extrait/usr/bin/ryxloto" --version | grep -q "^Ryx Loto $version"
mkdir "$extrait/donnees"
importe="$("$cli" -C "$extrait/donnees" --formule 5/49 importer "$root/tests/data/fdj-loto-201911-2026-extrait.csv" 2>/dev/null)"
test "$importe" = "4 tirages importés."
# The print goes through ryxloto-imprimer, found beside the extracted ryxloto-cli.
QT_QPA_PLATFORM=offscreen "$cli" -C "$extrait/donnees" --formule 5/49 imprimer tirages --du 20260701 --au 20260831 \
  --pdf "$extrait/tirages.pdf"
test -s "$extrait/tirages.pdf"
man -l "$extrait/usr/share/man/man6/ryxloto-cli.6.gz" >/dev/null

# lintian says nothing else when the package has neither error nor warning (docs/packaging.md
# lists the informational tags left, each with its reason).
statut=0
rapport="$(lintian --fail-on error "$deb" 2>&1)" || statut=$?
grep -v "root privileges" <<<"$rapport" || true
[ "$statut" -eq 0 ] || { echo "lintian trouve des erreurs"; exit 1; }
appstreamcli validate --no-net "$extrait/usr/share/metainfo/fr.ryxloto.RyxLoto.metainfo.xml"
desktop-file-validate "$extrait/usr/share/applications/ryxloto.desktop"
echo "Paquet vérifié : $(basename "$deb")"
