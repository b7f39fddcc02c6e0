# The games: the computed selection, the builders with a seed, reading a game and its winners.
five_draws() {
  write_draws Tirages.trg "20240101 1 5 12 23 34 45 7" "20240102 2 9 17 28 36 41 11" \
    "20240103 3 12 19 25 37 48 20" "20240104 6 14 22 30 39 47 33" "20240105 8 12 16 27 33 44 2"
}
# Writes a game file: each argument "yyyymmdd n1 n2 n3 n4 n5 n6".
write_game() {
  local file="$1"; shift
  perl -e 'binmode STDOUT; for (@ARGV) { my @v = split " "; print pack("l<C6CC", @v[0..6], 0, 0) }' "$@" >"$file"
}

test_selection_of_the_five_draw_example() {
  five_draws
  expect_eq "$("$CLI" selection)" "41;2;1;48;47;37;33;31;30;17;9;8;6;5;3;45;44;39;36;34;32;28;27;25;23"
  mkdir vide && expect_eq "$("$CLI" -C vide selection)" ""
}

test_flash_from_seed_zero_and_the_same_seed_gives_the_same_game() {
  "$CLI" flash --date 20240106 --grilles 1 --graine 0 --jeu f.jeu >out.txt
  expect_eq "$(cat out.txt)" "20240106;1;2;10;14;33;43"
  expect_eq "$(stat -c %s f.jeu)" 12
  expect_eq "$(od -An -tx1 f.jeu | tr -s ' ')" " ea d6 34 01 01 02 0a 0e 21 2b 00 00"
  expect_eq "$("$CLI" jeu f.jeu)" "20240106;1;2;10;14;33;43"
  "$CLI" generer --date 20240106 --grilles 20 --favoris 0,17,0 --selection "$(seq -s, 1 49)" --graine 7 --jeu a.jeu >a.txt
  "$CLI" generer --date 20240106 --grilles 20 --favoris 0,17,0 --selection "$(seq -s, 1 49)" --graine 7 --jeu b.jeu >b.txt
  cmp a.jeu b.jeu
  expect_eq "$(wc -l <a.txt)" 20
  expect_eq "$(grep -c ';17;\|;17$' a.txt)" 20
  expect_eq "$("$CLI" jeu a.jeu)" "$(cat a.txt)"
  test ! -e Tirages.trg && test ! -e RyxLoto.ini  # nothing else written
}

test_shuffle_guarantees_every_triple_and_cuts_at_8000() {
  "$CLI" brassage --date 20240106 --selection 30,2,48,7,19,11 --graine 1 --jeu s.jeu >s.txt
  expect_eq "$(sort -u s.txt)" "20240106;2;7;11;19;30;48"
  expect_eq "$(wc -l <s.txt)" 20
  "$CLI" brassage --date 20240106 --selection "$(seq -s, 1 38)" --graine 1 --jeu g.jeu >g.txt 2>err.txt
  expect_eq "$(wc -l <g.txt)" 8000
  expect_eq "$(cat err.txt)" "Plus de 8 000 grilles."
  expect_eq "$(stat -c %s g.jeu)" 96000
}

test_builders_refuse_what_they_cannot_build() {
  expect_status 1 "$CLI" brassage --date 20240106 --selection 1,2,3,4,5 --jeu x.jeu
  grep -q "six numéros" "$D/.err"
  expect_status 1 "$CLI" generer --date 20240106 --grilles 2 --selection 1,2,3 --jeu x.jeu
  expect_status 1 "$CLI" flash --date 20240106 --grilles 2 --avec-selection --selection 1,2,3 --jeu x.jeu
  test ! -e x.jeu
  # No grid of these six numbers passes the sum test: the builder stops and says so.
  expect_status 1 "$CLI" generer --date 20240106 --grilles 2 --selection 1,2,3,4,5,6 --jeu y.jeu
  grep -q "arrêtée" "$D/.err"
  test ! -e y.jeu
  expect_status 2 "$CLI" generer --date 20240106 --grilles 0 --jeu x.jeu
  expect_status 2 "$CLI" generer --date 20240106 --grilles 8001 --jeu x.jeu
  expect_status 2 "$CLI" generer --date 20241306 --grilles 1 --jeu x.jeu
  expect_status 2 "$CLI" generer --grilles 1 --jeu x.jeu
  expect_status 2 "$CLI" flash --date 20240106 --grilles 1 --selection 1,2,50 --jeu x.jeu
  expect_status 2 "$CLI" flash --date 20240106 --grilles 1 --selection 1,2,2 --jeu x.jeu
  expect_status 2 "$CLI" flash --date 20240106 --grilles 1 --graine -1 --jeu x.jeu
  expect_status 1 "$CLI" flash --date 20240106 --grilles 1 --jeu absent/x.jeu
}

test_a_game_file_that_is_none_is_refused() {
  printf 'abcdefghijklm' >bad.jeu
  expect_status 1 "$CLI" jeu bad.jeu
  grep -q "bad.jeu" "$D/.err"
  write_game zero.jeu "20240106 1 2 3 4 5 50"
  expect_status 1 "$CLI" jeu zero.jeu
  expect_status 1 "$CLI" jeu absent.jeu
  : >vide.jeu
  expect_eq "$("$CLI" jeu vide.jeu)" ""
}

test_winning_grids_against_one_draw_and_the_history() {
  write_draws Tirages.trg "20240101 40 3 47 12 31 25 8" "20240102 1 2 4 5 6 9 7"
  write_game j.jeu "20240106 3 8 12 25 31 40" "20240106 1 2 3 12 25 44" "20240106 3 12 25 31 40 47" \
    "20240106 1 2 4 5 6 7"
  expect_eq "$("$CLI" gagnants --jeu j.jeu --tirage 0)" "1;5+c;3;12;25;31;40;;8
2;3;3;12;25;;;;
3;6;3;12;25;31;40;47;"
  expect_eq "$("$CLI" gagnants --jeu j.jeu --tirage 1)" "4;5+c;1;2;4;5;6;;7"
  expect_eq "$("$CLI" gagnants --jeu j.jeu --historique)" "6;1
5+c;2
5;0
4;0
3;1
tirages;2"
  expect_status 1 "$CLI" gagnants --jeu j.jeu --tirage 2
  expect_status 2 "$CLI" gagnants --jeu j.jeu
  expect_status 2 "$CLI" gagnants --jeu j.jeu --tirage 0 --historique
}

test_reduit_builds_a_complete_guarantee_and_garantie_counts_the_holes() {
  "$CLI" reduit --date 20261212 --selection 1,2,3,4,5,6,7,8,9,10,11,12 --graine 7 --jeu r.jeu >grilles.txt 2>err.txt
  expect_eq "$(wc -l <grilles.txt)" 15
  grep -q "15 grilles au lieu de 220" err.txt
  expect_eq "$("$CLI" jeu r.jeu)" "$(cat grilles.txt)"
  expect_eq "$("$CLI" garantie r.jeu --selection 1,2,3,4,5,6,7,8,9,10,11,12)" 0
  expect_eq "$("$CLI" garantie r.jeu --selection 1,2,3,4,5,6,7,8,9,10,11,13)" 55
  # The same seed gives the same game.
  "$CLI" reduit --date 20261212 --selection 1,2,3,4,5,6,7,8,9,10,11,12 --graine 7 --jeu s.jeu >/dev/null 2>&1
  cmp r.jeu s.jeu
  expect_status 1 "$CLI" reduit --date 20261212 --selection 1,2,3,4,5 --jeu t.jeu
  expect_status 2 "$CLI" reduit --selection 1,2,3,4,5,6 --jeu t.jeu
  expect_status 2 "$CLI" garantie
}

test_a_date_argument_is_a_day_of_the_calendar() {
  local d
  # 30 February, 29 February of a common year (1900 is one), no month 13 nor day 0, before
  # 1900, not eight digits.
  for d in 20080230 20070229 19000229 20081301 20080100 18991231 2008022 020080229 2008-02-2 ""; do
    expect_status 2 "$CLI" generer --date "$d" --grilles 1 --graine 1 --jeu x.jeu
    expect_eq "$(head -1 "$D/.err")" "ryxloto-cli : --date attend une date yyyymmdd : $d"
  done
  test ! -e x.jeu
  for d in 20080229 20000229 19000101 99991231; do
    expect_eq "$("$CLI" flash --date "$d" --grilles 1 --graine 0 --jeu x.jeu)" "$d;1;2;10;14;33;43"
  done
}

test_a_generation_that_falls_short_leaves_the_old_game_file_as_it_was() {
  "$CLI" flash --date 20260101 --grilles 100 --graine 3 --jeu g.jeu >/dev/null
  cp g.jeu avant.jeu
  expect_status 1 "$CLI" generer --date 20260101 --grilles 100 --selection 1,2,3,4,5,6,7 --jeu g.jeu
  expect_eq "$(cat "$D/.err")" "Aucune grille de cette sélection ne passe les tests d'équilibre : la génération est arrêtée. \
0 grille sur 100 a été faite.
Rien n'a été écrit : le fichier g.jeu reste tel qu'il était."
  expect_eq "$(cat "$D/.out")" ""
  cmp g.jeu avant.jeu
}

test_a_period_past_the_table_gives_the_selection_of_the_whole_table() {
  five_draws
  local entiere
  entiere="$("$CLI" --periode 8000 selection)"
  expect_eq "$("$CLI" --periode 2147483647 selection)" "$entiere"
  printf 'N\r\n2147483647\r\n1\r\ncsv\r\n' >RyxLoto.ini
  expect_eq "$("$CLI" selection)" "$entiere"
}
