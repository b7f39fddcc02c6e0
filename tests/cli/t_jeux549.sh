# Today's Loto's games: grids of five numbers and a N° Chance, their own files, and their
# winners by combination and by the ranks of each era.

# Writes a 5/49 game file: its header, then each argument "yyyymmdd n1 n2 n3 n4 n5 chance".
write_game549() {
  local file="$1"; shift
  perl -e 'binmode STDOUT; print "RyxLoto 5/49"; for (@ARGV) { my @v = split " "; print pack("l<C6CC", @v[0..6], 0, 0) }' "$@" >"$file"
}

test_builders_549_give_five_ascending_numbers_and_a_chance_from_the_seed() {
  local sel="$(seq -s, 1 30)"
  for b in "generer --grilles 30" "flash --grilles 30 --avec-selection" "brassage" "reduit"; do
    # shellcheck disable=SC2086
    "$CLI" --formule 5/49 $b --date 20261216 --selection "$sel" --graine 9 --jeu a.loto >a.txt
    # shellcheck disable=SC2086
    "$CLI" --formule 5/49 $b --date 20261216 --selection "$sel" --graine 9 --jeu b.loto >b.txt
    cmp a.loto b.loto
    expect_eq "$(head -c 12 a.loto)" "RyxLoto 5/49"
    expect_eq "$(stat -c %s a.loto)" $((12 + 12 * $(wc -l <a.txt)))
    # yyyymmdd, five numbers in ascending order, a chance 1..10
    expect_eq "$(awk -F';' 'NF != 7 || $1 != 20261216 || !($2 < $3 && $3 < $4 && $4 < $5 && $5 < $6) || $6 > 30 || $7 < 1 || $7 > 10' a.txt)" ""
    expect_eq "$("$CLI" --formule 5/49 jeu a.loto)" "$(cat a.txt)"
  done
  # Every triple of the selection in a grid, for both shuffles.
  expect_eq "$("$CLI" --formule 5/49 garantie a.loto --selection "$sel")" 0
}

test_chance_numbers_are_spread_or_fixed() {
  "$CLI" --formule 5/49 flash --date 20261216 --grilles 25 --graine 3 --jeu f.loto >f.txt
  # 25 grids: each chance number twice or three times, five of them three times.
  expect_eq "$(cut -d';' -f7 f.txt | sort -n | uniq -c | awk '{print $1}' | sort | uniq -c | tr -s ' ' | tr '\n' '|')" " 5 2| 5 3|"
  "$CLI" --formule 5/49 generer --date 20261216 --grilles 12 --graine 3 --chance 7 --selection "$(seq -s, 1 49)" --jeu c.loto >c.txt
  expect_eq "$(cut -d';' -f7 c.txt | sort -u)" 7
  expect_status 2 "$CLI" --formule 5/49 flash --date 20261216 --grilles 2 --chance 11 --jeu x.loto
  expect_status 2 "$CLI" flash --date 20261216 --grilles 2 --chance 3 --jeu x.jeu
  test ! -e x.loto && test ! -e x.jeu
}

test_game_files_of_the_other_formula_are_refused() {
  "$CLI" flash --date 20261216 --grilles 3 --graine 1 --jeu six.jeu >/dev/null
  "$CLI" --formule 5/49 flash --date 20261216 --grilles 3 --graine 1 --jeu cinq.loto >/dev/null
  expect_status 1 "$CLI" --formule 5/49 jeu six.jeu
  grep -q "est un jeu du Loto 6/49" "$D/.err"
  expect_status 1 "$CLI" jeu cinq.loto
  grep -q "est un jeu du Loto 5/49" "$D/.err"
  expect_status 1 "$CLI" garantie cinq.loto --selection 1,2,3,4,5,6
  expect_status 1 "$CLI" --formule 5/49 gagnants --jeu six.jeu --historique
  # Too few numbers for a five-number grid.
  expect_status 1 "$CLI" --formule 5/49 brassage --date 20261216 --selection 1,2,3,4 --jeu p.loto
  grep -q "au moins cinq numéros" "$D/.err"
}

test_winners_549_by_combination_and_the_ranks_of_each_era() {
  import_549_1954
  # Slot 1187: 07/05/2016, 35 33 42 20 14 chance 4; slot 1188: 06/03/2017, 26 10 6 41 3 chance 9.
  write_game549 g.loto "20160507 14 20 33 40 41 4" "20160507 1 2 3 4 5 4" "20170306 3 6 10 40 41 9" \
    "20170306 3 6 10 26 41 2" "20170306 7 8 11 12 13 9"
  expect_eq "$("$CLI" --formule 5/49 gagnants --jeu g.loto --tirage 1187)" \
    "1;3+C;4+6;14;20;33;;;4
2;C;6;;;;;;4"
  expect_eq "$("$CLI" --formule 5/49 gagnants --jeu g.loto --tirage 1188)" \
    "3;4+C;3;3;6;10;;41;9
4;5;2;3;6;10;26;41;
5;C;9;;;;;;9"
  "$CLI" --formule 5/49 gagnants --jeu g.loto --historique >h.txt
  expect_eq "$(cut -d';' -f1 h.txt | tr '\n' ' ')" "5+C 5 4+C 4 3+C 3 2+C 2 C tirages mises gains sans_montant "
  expect_eq "$(sed -n 10p h.txt)" "tirages;1954"
  # Five grids a draw: 1188 draws at 2,00 € and 766 at 2,20 €.
  expect_eq "$(sed -n 11p h.txt)" "mises;20306,00"
  # Every pair is counted once: the nine rows and the pairs that win nothing make 5 × 1954.
  local gagnes; gagnes=$(head -9 h.txt | awk -F';' '{s += $2} END {print s}')
  test "$gagnes" -gt 0 && test "$gagnes" -lt $((5 * 1954))
}

test_the_builders_at_five_numbers_give_the_selection_as_one_grid() {
  "$CLI" --formule 5/49 reduit --date 20260101 --selection 1,2,3,4,5 --graine 1 --jeu r.loto >r.txt 2>err.txt
  expect_eq "$(cut -d';' -f1-6 r.txt)" "20260101;1;2;3;4;5"
  expect_eq "$(cat err.txt)" "1 grille au lieu de 10
Garantie 3 complète : chaque triplet de la sélection est dans une grille du jeu."
  expect_eq "$(stat -c %s r.loto)" 24
  "$CLI" --formule 5/49 brassage --date 20260101 --selection 5,4,3,2,1 --graine 1 --jeu b.loto >b.txt
  expect_eq "$(cut -d';' -f1-6 b.txt | sort -u)" "20260101;1;2;3;4;5"
  expect_eq "$(wc -l <b.txt)" 10
}

test_a_generation_549_that_falls_short_keeps_the_old_game_file() {
  "$CLI" --formule 5/49 flash --date 20260101 --grilles 4 --graine 3 --jeu g.loto >/dev/null
  cp g.loto avant.loto
  expect_status 1 "$CLI" --formule 5/49 generer --date 20260101 --grilles 100 --selection 1,2,3,4,5 --jeu g.loto
  grep -q "0 grille sur 100 a été faite" "$D/.err"
  grep -q "Rien n'a été écrit : le fichier g.loto reste tel qu'il était." "$D/.err"
  cmp g.loto avant.loto
}
