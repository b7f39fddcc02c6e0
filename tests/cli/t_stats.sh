# The statistics commands: one line per record, fields separated by ";".
three_draws() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7" "19990616 1 2 3 4 5 6 49" "19990619 10 20 30 40 49 11 8"
}
zeros() { printf ';0%.0s' $(seq "$1"); }

test_numero_counts_each_number_and_the_complementary_on_request() {
  three_draws
  local out
  out="$("$CLI" numero)"
  expect_eq "$(echo "$out" | wc -l)" 49
  expect_eq "$(echo "$out" | sed -n '1p;3p;7p;8p;49p')" $'1;1\n3;2\n7;0\n8;0\n49;1'
  expect_eq "$("$CLI" --complementaire O numero | sed -n '7p;8p;49p')" $'7;1\n8;1\n49;2'
}

test_tens_sevens_and_finals_print_presence_absence_and_draws_since() {
  three_draws
  expect_eq "$("$CLI" dizaines)" $'Dizaine 0;2;1;1\nDizaine 1;2;1;0\nDizaine 2;2;1;0\nDizaine 3;2;1;0\nDizaine 4;2;1;0'
  expect_eq "$("$CLI" septaines | head -2)" $'Septaine 1-7;2;1;1\nSeptaine 8-14;1;2;0'
  expect_eq "$("$CLI" septaines | wc -l)" 7
  expect_eq "$("$CLI" finales | sed -n '1p;8p;9p;10p')" $'Finale 0;1;2;0\nFinale 7;0;3;0\nFinale 8;0;3;0\nFinale 9;2;1;0'
  expect_eq "$("$CLI" --complementaire O finales | sed -n '8p;9p')" $'Finale 7;1;2;2\nFinale 8;1;2;0'
}

test_portrait_and_deviations_of_a_number() {
  three_draws
  expect_eq "$("$CLI" portrait 3)" "sorties;2
absences;1
ecart;1
theoriques;0
serie;2
absence;0
total;3
au;19/06/1999
valeurs;2;2$(zeros 58)"
  expect_eq "$("$CLI" deviations 3)" "pas;1
valeurs;2;2$(zeros 58)"
  for bad in 0 50 x "" "3 4"; do
    expect_status 2 "$CLI" portrait $bad
    expect_status 2 "$CLI" deviations $bad
  done
}

test_gaps_list_each_number_in_the_row_of_its_latest_draw() {
  three_draws
  local out
  out="$("$CLI" ecarts)"
  expect_eq "$(echo "$out" | head -5)" $'caption;Écarts au tirage 3 au 19/06/1999\n0;10;20;30;40;49;11\n1;1;2;3;4;5;6\n2;19;22;33;41;45\n3;'
  expect_eq "$(echo "$out" | wc -l)" 51
  expect_eq "$(echo "$out" | tail -1)" "49;"
}

test_groups_rows_and_totals() {
  three_draws
  expect_eq "$("$CLI" groupes)" "(6 - 0);0;0;1;0
(5 - 1);0;1;0;0
(4 - 2);1;2;0;0
(3 - 3);1;0;2;0
(2 - 4);0;0;0;1
(1 - 5);1;0;0;1
(0 - 6);0;0;0;1
Total;3;3;3;3"
}

test_periods_caption_counts_and_too_long() {
  three_draws
  local out
  out="$("$CLI" periodes)"
  expect_eq "$(echo "$out" | head -4)" $'caption;Sorties par périodes [12/06/1999 - 19/06/1999]\n1;1\n2;1\n3;2'
  expect_eq "$(echo "$out" | wc -l)" 50
  expect_eq "$("$CLI" --periode 2 periodes | sed -n '1p;4p')" $'caption;Sorties par périodes [16/06/1999 - 19/06/1999]\n3;1'
  local draws=() i
  for i in $(seq 18); do draws+=("200001$(printf %02d "$i") 1 2 3 4 5 6 7"); done
  write_draws Tirages.trg "${draws[@]}"
  expect_status 1 "$CLI" periodes
  expect_eq "$(cat "$D/.err")" "Période trop longue"
  expect_eq "$(cat "$D/.out")" ""
  expect_eq "$("$CLI" --periode 17 periodes | head -1)" "caption;Sorties par périodes [02/01/2000 - 18/01/2000]"
}

test_a_period_is_one_draw_at_least() {
  three_draws
  local p
  for p in 0 -1 -49; do
    expect_status 2 "$CLI" --periode "$p" periodes
    expect_eq "$(head -1 "$D/.err")" "ryxloto-cli : --periode attend un nombre de tirages, 1 au moins : $p"
  done
  expect_eq "$("$CLI" --periode 1 periodes | head -1)" "caption;Sorties par périodes [19/06/1999 - 19/06/1999]"
  expect_eq "$("$CLI" --periode 2147483647 periodes | head -1)" "caption;Sorties par périodes [12/06/1999 - 19/06/1999]"
}

test_late_numbers_seven_lines() {
  three_draws
  expect_eq "$("$CLI" retards)" "Numéro;19;2
Dizaine;0;1
Finale;2;1
Dizaine double;0;0
Finale double;3;2
Dizaine triple;0;0
Finale triple;0;0"
}

test_empty_table_gives_zeros_and_empty_rows() {
  expect_eq "$("$CLI" numero | sort -u -t';' -k2 | cut -d';' -f2)" 0
  expect_eq "$("$CLI" dizaines | head -1)" "Dizaine 0;0;0;0"
  expect_eq "$("$CLI" ecarts | head -2)" $'caption;Écarts au tirage 0\n0;'
  expect_eq "$("$CLI" portrait 1 | sed -n '7,9p')" "total;0
au;
valeurs$(zeros 60)"
  expect_eq "$("$CLI" deviations 49 | head -1)" "pas;1"
  expect_eq "$("$CLI" groupes | tail -1)" "Total;0;0;0;0"
  expect_eq "$("$CLI" periodes | head -1)" "caption;Sorties par périodes"
  expect_eq "$("$CLI" retards | cut -d';' -f2,3 | sort -u)" "0;0"
  for c in numero dizaines septaines finales ecarts groupes periodes retards; do expect_status 2 "$CLI" "$c" extra; done
}

test_real_history_statistics_agree() {
  perl -e '
    open my $f, "<", $ARGV[0] or die; my @h = split /;/, scalar <$f>; my %c; @c{@h} = 0 .. $#h;
    my @rows; while (<$f>) { my @v = split /;/; push @rows, [@v[@c{qw(date_de_tirage 1er_ou_2eme_tirage boule_1 boule_2 boule_3 boule_4 boule_5 boule_6 boule_complementaire)}]] }
    binmode STDOUT; print pack("l<C7C", $_->[0], @$_[2 .. 8], 0) for sort { $a->[0] <=> $b->[0] or $a->[1] <=> $b->[1] } @rows;
  ' "$DATA/fdj-loto-197605.csv" >Tirages.trg
  expect_eq "$("$CLI" numero | awk -F';' '{s += $2} END {print s}')" $((6 * 4858))
  expect_eq "$("$CLI" --complementaire O numero | awk -F';' '{s += $2} END {print s}')" $((7 * 4858))
  expect_eq "$("$CLI" finales | awk -F';' '$2 + $3 != 4858' | wc -l)" 0
  expect_eq "$("$CLI" groupes | tail -1)" "Total;4858;4858;4858;4858"
  expect_eq "$("$CLI" portrait 7 | sed -n '7,8p')" $'total;4858\nau;04/10/2008'
  expect_eq "$("$CLI" ecarts | head -2)" $'caption;Écarts au tirage 4858 au 04/10/2008\n0;33;32;42;16;15;49'
}

test_hasard_on_both_real_histories() {
  "$CLI" historique >/dev/null
  "$CLI" hasard >h.txt
  expect_eq "$(cut -d';' -f1 h.txt | tr '\n' ' ')" "frequences retard verdict "
  expect_eq "$(head -1 h.txt)" "frequences;40.2257;48;0.7799"
  grep -q "^verdict;Rien dans ces 4[^0-9]*858 tirages ne s'écarte du hasard (p = 0,78).$" h.txt
  import_549_1954
  "$CLI" --formule 5/49 hasard >c.txt
  expect_eq "$(cut -d';' -f1-3 c.txt | head -3 | tr '\n' ' ')" "frequences;36.0976;48 chance;11.9672;9 retard;44;42 "
}
