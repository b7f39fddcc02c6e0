# The statistics of EuroMillions and EuroDreams: the same shapes over each game's pool, and the
# second pool (stars over their current era, dream number). The draws are imported from the
# program's own lines.
import_lines() {
  local formule=$1
  shift
  printf '%s\n' "$@" | tr ' ' ';' >"$D/lignes-$formule.csv"
  "$CLI" --formule "$formule" importer "$D/lignes-$formule.csv" --type csv >/dev/null
}
five_euromillions() {
  # The first draw is before 27/09/2016: its stars (1 to 11 then) are not counted by etoiles.
  import_lines euromillions "20160923 1 2 3 4 50 9 11" "20160927 10 20 30 40 50 1 12" \
    "20160930 5 15 25 35 45 12 2" "20161004 1 11 21 31 41 3 12" "20161007 6 7 8 9 10 1 4"
}
four_eurodreams() {
  import_lines eurodreams "20231106 1 2 3 4 5 40 5" "20231109 36 37 38 39 40 10 1" \
    "20231113 11 12 13 14 15 16 5" "20231116 21 22 23 24 25 26 3"
}
em() { "$CLI" --formule euromillions "$@"; }
ed() { "$CLI" --formule eurodreams "$@"; }

test_numbers_and_groups_run_over_each_games_pool() {
  five_euromillions
  four_eurodreams
  expect_eq "$(em numero | wc -l)" 50
  expect_eq "$(em numero | sed -n '1p;12p;50p' | tr '\n' ' ')" "1;2 12;0 50;2 "
  expect_eq "$(ed numero | wc -l)" 40
  expect_eq "$(ed numero | sed -n '40p')" "40;2"
  expect_eq "$(em dizaines | tail -2)" $'Dizaine 4;3;2;1\nDizaine 5;2;3;3'
  expect_eq "$(em septaines | tail -2)" $'Septaine 43-49;1;4;2\nSeptaine 50;2;3;3'
  expect_eq "$(ed dizaines | wc -l)" 5
  expect_eq "$(ed septaines | tail -2)" $'Septaine 29-35;0;4;0\nSeptaine 36-40;2;2;2'
  expect_eq "$(em finales | wc -l)" 10
  # Five numbers a draw under EuroMillions (1-25 is its first half), six under EuroDreams (1-20).
  expect_eq "$(em groupes)" $'(5 - 0);1;3;1;0\n(4 - 1);0;0;1;2\n(3 - 2);2;0;2;0\n(2 - 3);0;0;1;0\n(1 - 4);0;1;0;0\n(0 - 5);2;1;0;3\nTotal;5;5;5;5'
  expect_eq "$(ed groupes | sed -n '1p;4p;7p;8p' | tr '\n' ' ')" "(6 - 0);0;0;1;2 (3 - 3);3;0;0;1 (0 - 6);0;0;1;1 Total;4;4;4;4 "
}

test_gaps_late_numbers_and_one_numbers_graphs_never_read_the_stars() {
  five_euromillions
  expect_eq "$(em ecarts | sed -n '2,7p')" $'0;6;7;8;9;10\n1;1;11;21;31;41\n2;5;15;25;35;45\n3;20;30;40;50\n4;2;3;4\n5;'
  expect_eq "$(em retards | head -3)" $'Numéro;2;4\nDizaine;5;3\nFinale;2;4'
  expect_eq "$(em portrait 50 | sed -n '1,4p' | tr '\n' ' ')" "sorties;2 absences;3 ecart;3 theoriques;0 "
  expect_eq "$(em deviations 50 | sed -n 2p | cut -d';' -f1-5)" "valeurs;2;2;2;2"
  expect_eq "$(em periodes | sed -n '42p;51p' | tr '\n' ' ')" "41;1 50;2 "
  expect_status 2 "$CLI" --formule euromillions portrait 51
  expect_status 2 "$CLI" --formule eurodreams deviations 41
  four_eurodreams
  expect_eq "$(ed portrait 40 | sed -n 4p)" "theoriques;1"
  expect_eq "$(ed periodes | wc -l)" 41
  for n in $(ed selection | tr ';' ' '); do [ "$n" -le 40 ] || { echo "selection beyond 40: $n"; return 1; }; done
}

test_stars_over_their_current_era_and_the_dream_number() {
  five_euromillions
  four_eurodreams
  expect_eq "$(em etoiles | wc -l)" 12
  expect_eq "$(em etoiles | sed -n '1p;2p;5p;9p;11p;12p' | tr '\n' ' ')" "1;2;0 2;1;2 5;0;4 9;0;4 11;0;4 12;3;1 "
  expect_eq "$(ed dream)" $'1;1;2\n2;0;4\n3;1;0\n4;0;4\n5;2;1'
}

test_second_pools_are_refused_under_the_other_games() {
  five_euromillions
  four_eurodreams
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7"
  expect_status 1 "$CLI" --formule euromillions dream
  expect_eq "$(cat "$D/.err")" "L'EuroMillions n'a pas de numéro dream : choisissez --formule eurodreams"
  expect_status 1 "$CLI" --formule eurodreams etoiles
  expect_eq "$(cat "$D/.err")" "L'EuroDreams n'a pas d'étoiles : choisissez --formule euromillions"
  expect_status 1 "$CLI" --formule euromillions chance
  expect_eq "$(cat "$D/.err")" "L'EuroMillions n'a pas de numéro chance : choisissez --formule 5/49"
  expect_status 1 "$CLI" etoiles
  expect_eq "$(cat "$D/.err")" "Le Loto 6/49 n'a pas d'étoiles : choisissez --formule euromillions"
  expect_status 1 "$CLI" --formule 5/49 dream
  expect_status 2 "$CLI" --formule euromillions etoiles 3
}

test_hasard_tests_each_pool_with_its_correction() {
  five_euromillions
  four_eurodreams
  # Numbers: E = 5 × 5 / 50 = 0,5; three numbers out twice, 19 once, 28 never: X² = 37, × 49 / 45.
  # Stars from 27/09/2016: E = 4 × 2 / 12; X² = 16, × 11 / 10.
  expect_eq "$(em hasard | cut -d';' -f1-3 | head -3)" $'frequences;40.2889;49\netoiles;17.6000;11\nretard;12;5'
  expect_eq "$(em hasard | sed -n 4p)" "verdict;Rien dans ces 5 tirages ne s'écarte du hasard (p = 0,81)."
  # Numbers: E = 4 × 6 / 40 = 0,6; X² = 11,6 / 0,6, × 39 / 34. Dream number: plain X² = 2,8 / 0,8.
  expect_eq "$(ed hasard | cut -d';' -f1-3 | head -3)" $'frequences;22.1765;39\ndream;3.5000;4\nretard;6;4'
}
