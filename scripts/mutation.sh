#!/usr/bin/env bash
# A mutation round: each small fault below is put into the code alone, the program and its tests
# are built, every test runs, and the file is put back. A fault is "caught" when a test fails (or
# the build refuses it), "missed" when every test passes. See docs/testing.md.
#
#   bash scripts/mutation.sh [BUILD_DIR] [NUMBER...]
#
# BUILD_DIR defaults to build/ (configured by scripts/build.sh); NUMBERs pick faults of the table.
# With --verifie instead of BUILD_DIR, each fault is only put in and taken out (the table is current).
# The working tree must be clean in the files the faults touch; each is restored even on Ctrl-C.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
export QT_QPA_PLATFORM=offscreen

# file | code as it stands | the fault | what a player would see
mutants=(
  "src/core/draws/Tirages.cpp|i > signe + 3; i -= 3|i > signe + 4; i -= 3|counts of 1 000 to 9 999 shown without their space"
  "src/core/EditeurLignes.hpp|modeAjout_ ? premiereVide : std::min(selection_, premiereVide)|modeAjout_ ? premiereVide : selection_|a draw or a grid validated on an empty row far below the list is kept beyond it"
  "src/core/draws/FichierOfficiel.cpp|jour < 1 \|\| jour > 31|jour < 1 \|\| jour > 30|the operator's draws of a 31st refused at import"
  "src/core/fichiers/Cp1252.cpp|c < 0x80 \|\| (c >= 0xA0 && c <= 0xFF)|c < 0x80 \|\| (c > 0xA0 && c <= 0xFF)|a non-breaking space lost when a text is saved"
  "src/core/stats/Retards.cpp|if (retard[e] > r.retard)|if (retard[e] >= r.retard)|of two numbers equally late, the last one named instead of the first"
  "src/core/stats/Ecarts.cpp|if (liste[n]) continue;|if (liste[n] && false) continue;|a number listed in two rows of the gaps"
  "src/core/games/Selection.cpp|if (c[i] >= M - 2) --pts;|if (c[i] > M - 2) --pts;|numbers close to the most frequent not marked down"
  "src/core/games/Selection.cpp|> 300) sel.Ajoute|>= 300) sel.Ajoute|a number at exactly 300 points selected"
  "src/core/games/Gagnants.cpp|if (l.bons >= 3) lignes.push_back(l);|if (l.bons > 3) lignes.push_back(l);|grids with three good numbers not listed as winning"
  "src/core/games/SurHistorique.cpp|++h.comptes[(g & complementaire) ? 1 : 2];|++h.comptes[(g & complementaire) ? 2 : 1];|five plus complementary counted as five, and the reverse, over the history"
  "src/core/games/Generer.cpp|somme <= r.equilibre.sommeMax;|somme < r.equilibre.sommeMax;|grids summing to 183 refused by the balance test"
  "src/core/games/Rangs.cpp|return (date < kRangs2017 ?|return (date <= kRangs2017 ?|the first draw of the 2017 ranks paid by the old ones"
  "src/core/games/Rangs.cpp|{{1, 0}, {2, 0}, {3, 6}, {3, 0}|{{1, 0}, {2, 0}, {3, 0}, {3, 0}|four numbers and the chance before 2017 not refunded the stake"
  "src/core/games/SurHistorique.cpp|if (vue[static_cast<std::size_t>(j)] == i) continue;||a grid sharing several triples with a draw counted once a triple over the history"
  "src/core/games/Hasard.cpp|chances[i] = ordre[i % ordre.size()];|chances[i] = ordre[i % 9];|one N° Chance never given to a built grid"
  "src/core/games/Generer.cpp|return tenus != 0x1Fu;|return tenus != 0x0Fu;|the test of the five tens checks four"
  "src/core/games/Flash.cpp|static_cast<int>(hasard.Tire(49)) + 1|static_cast<int>(hasard.Tire(48)) + 1|49 never drawn in a flash grid over the 49 numbers"
  "src/core/games/Brassage.cpp|constexpr int kEssais = 11;|constexpr int kEssais = 1;|a shuffle keeps grids that are already in the game"
  "src/core/budget/Journal.cpp|(mois < 10 ? \"0\" : \"\")|(mois < 9 ? \"0\" : \"\")|September's budget lines written under a key no month reads"
  "src/core/budget/Montant.cpp|chiffres[static_cast<std::size_t>(garde)] >= '5'|chiffres[static_cast<std::size_t>(garde)] > '5'|an amount ending in a half cent rounded down"
  "src/core/utilitaires/Calendrier.cpp| \|\| annee % 400 == 0;|;|the year 2000 not a leap year in the calendar and the date checks"
  "src/core/utilitaires/Calendrier.cpp|r.jour = j.jour > dernier ? dernier : j.jour;|r.jour = j.jour;|from 31 January, the next month shows a 31 February"
  "src/core/utilitaires/Euro.cpp|std::nearbyint(decimal)|std::round(decimal)|a half cent rounded away from zero instead of to the even cent"
  "src/core/app/Reglages.cpp|if (r.Periode < kPeriodeMinimale) r.Periode = kPeriodeDefaut;||a settings file with a period of 0 taken as it stands"
  "src/core/fichiers/Fichiers.cpp|if (ok && Appels().fsync(fd) != 0) {|if (ok && false && Appels().fsync(fd) != 0) {|a file that could not be synced to the disk reported as saved"
  "src/app/TMainForm.cpp|BrassageReduit(); }, Disponibilite::Construction}|BrassageReduit(); }, Disponibilite::Jeu}|the reduced shuffle never enabled once numbers are selected"
  "src/games/TGagnants.cpp|  if (r > Entrees()) return;\n||a double click below the last draw chooses an empty row"
  "src/budget/TBudget.cpp|  tableau_->setCurrentIndex(modele_->index(i.row(), 0));\n  Total();|  tableau_->setCurrentIndex(modele_->index(i.row(), 0));|the month's totals not updated after a line is deleted"
  "cli/Cli.cpp|if (*p < 1) throw|if (*p < 0) throw|ryxloto-cli --periode 0 accepted"
  "src/draws/TTirages.cpp|if (!champDate()->Valide()) return false;|if (false) return false;|a draw validated with a date that does not exist"
  "src/ui/FenetreEditeur.cpp|  modele_->Lignes(r, liste_->Rangees() - 1);\n||the list of grids not redrawn after a grid is deleted"
  "src/core/draws/Importer.cpp|if (r.modifie) loto.TiragesModifies = true;||imported draws never saved at the end of the run"
  "src/core/fichiers/Verrou.cpp|  if (!S_ISREG(st.st_mode))\n    return impossible|  if (false)\n    return impossible|the data folder's lock taken on a FIFO or a folder named like its file"
  "src/core/games/EtatJeu.cpp|  if (EstFichierDonnees(NomJeu))|  if (false)|a game saved over a data file of the same name"
  "src/core/stats/HasardOuPas.cpp|plusGrand = std::max(plusGrand, std::min(|plusGrand = (std::min(|Holm's correction keeps a test that a smaller p before it does not"
  "src/core/games/SurHistorique.cpp|(h.gainsCentimes * 100 + h.misesCentimes / 2) / h.misesCentimes|(h.gainsCentimes * 100) / h.misesCentimes|what 100 euros played would have won rounded down at a half"
  "src/core/app/Loto.cpp|caches > 0) {|caches > 0 && false) {|a damaged draws record hides every later draw, and the next save drops them"
  "cli/main.cpp|if (!verrou.Pris()) throw|if (false) throw|a command writes without the lock when the lock file is a folder or a link"
  "src/core/fichiers/Fichiers.cpp|if (lectureSeule) return|if (false) return|a file the player made read-only replaced"
  "src/core/fichiers/Fichiers.cpp|if (EstFichierDonnees(chemin) && !MemeNom|if (false && !MemeNom|a game saved through a link replaces the draws"
  "src/core/fichiers/Fichiers.cpp|  if (fdDossier >= 0) {|  if (false) {|a save undone by a power cut (the folder never synced after the rename)"
)

choisis=("$@")
[ ${#choisis[@]} -eq 0 ] && choisis=($(seq 1 ${#mutants[@]}))

sauvegarde=""
fichier=""
remet() { [ -n "$sauvegarde" ] && cp "$sauvegarde" "$root/$fichier" && rm -f "$sauvegarde"; sauvegarde=""; }
trap 'remet; exit 130' INT TERM
trap remet EXIT

attrapes=0
manques=0
for k in "${choisis[@]}"; do
  IFS='|' read -r fichier avant apres effet <<<"${mutants[$((k - 1))]//\\|/$'\x01'}"
  avant="${avant//$'\x01'/|}"
  apres="${apres//$'\x01'/|}"
  sauvegarde="$(mktemp)"
  cp "$root/$fichier" "$sauvegarde"
  # The code is found literally, once; the fault replaces it.
  if ! AVANT="$avant" APRES="$apres" perl -0777 -i -pe '
      BEGIN { ($a, $b) = map { s/\\n/\n/gr } ($ENV{AVANT}, $ENV{APRES}) }
      $n = () = /\Q$a\E/g; die "found $n times\n" if $n != 1; s/\Q$a\E/$b/' "$root/$fichier"; then
    echo "$k. $fichier: the code of the fault is not found (once): the table is out of date"
    remet
    exit 2
  fi
  if [ "$build" = "--verifie" ]; then
    echo "$k. $fichier: found"
    remet
    continue
  fi
  if ! cmake --build "$build" -j"$(nproc)" >/tmp/ryx-mutation-build.log 2>&1; then
    resultat="caught (the build refuses it)"
    attrapes=$((attrapes + 1))
  else
    sortie="$(cd "$build" && ctest -j"$(nproc)" --stop-on-failure 2>&1)"
    if echo "$sortie" | grep -q "tests passed, 0 tests failed"; then
      resultat="MISSED"
      manques=$((manques + 1))
    else
      premier="$(echo "$sortie" | grep -m1 -E '\*\*\*Failed|\*\*\*Exception|Timeout' | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: //; s/ *\.* *\*\*\*/ (/; s/ +[0-9.]+ sec$/)/')"
      resultat="caught by ${premier:-a failing test}"
      attrapes=$((attrapes + 1))
    fi
  fi
  echo "$k. $fichier — $effet: $resultat"
  remet
done
[ "$build" = "--verifie" ] && exit 0
cmake --build "$build" -j"$(nproc)" >/dev/null 2>&1
echo "== $attrapes caught, $manques missed, of $((attrapes + manques)) =="
