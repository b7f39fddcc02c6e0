# Today's Loto (5/49) beside the 6/49 one: its own files, its import and export lines, its
# statistics and the N° Chance.
test_formule549_imports_into_its_own_file_and_is_remembered() {
  cp "$DATA/fdj-loto-201911-2026-extrait.csv" loto.csv
  expect_eq "$("$CLI" --formule 5/49 importer loto.csv)" "4 tirages importés."
  test -e Loto549.trg && test ! -e Tirages.trg && test ! -e RyxLoto.ini
  expect_eq "$(wc -c <Loto549.trg)" $((4 * 124))
  expect_eq "$("$CLI" --formule 5/49 tirages | tail -1)" "20260803;37;5;41;42;25;10"
  # The command line follows the formula the program last showed; 6/49 when none.
  expect_eq "$("$CLI" tirages | wc -l)" 0
  printf '5/49\r\n' >RyxLoto.formule
  expect_eq "$("$CLI" tirages | wc -l)" 4
  "$CLI" exporter export.csv >/dev/null
  expect_eq "$(head -1 export.csv)" $'20260711;3;16;35;38;34;2\r'
}

test_formule549_refuses_the_other_formula_and_the_complementary() {
  cp "$DATA/fdj-loto-197605.csv" loto.csv
  expect_status 1 "$CLI" --formule 5/49 importer loto.csv
  grep -q "Loto 6/49 (1976-2008)" "$D/.err"
  test ! -e Loto549.trg
  expect_status 2 "$CLI" --formule 5/49 --complementaire O numero
  expect_status 2 "$CLI" --formule 7/49 numero
  expect_status 1 "$CLI" chance
  expect_status 2 "$CLI" --formule 5/49 importer loto.csv --type fdj
}

test_formule549_statistics_count_five_numbers() {
  printf '20081006;1;2;3;30;49;3\r\n20081008;2;3;25;26;27;3\r\n20081011;3;10;11;12;13;7\r\n' >in.csv
  expect_eq "$("$CLI" --formule 5/49 importer in.csv --type csv)" "3 tirages importés."
  expect_eq "$("$CLI" --formule 5/49 numero | sed -n 3p)" "3;3"
  expect_eq "$("$CLI" --formule 5/49 numero | sed -n 7p)" "7;0"
  expect_eq "$("$CLI" --formule 5/49 groupes | head -1)" "(5 - 0);0;1;1;0"
  expect_eq "$("$CLI" --formule 5/49 groupes | sed -n 4p)" "(2 - 3);3;1;1;0"
  expect_eq "$("$CLI" --formule 5/49 groupes | tail -1)" "Total;3;3;3;3"
  expect_eq "$("$CLI" --formule 5/49 chance | sed -n '3p;7p;10p' | tr '\n' ' ')" "3;2;1 7;1;0 10;0;3 "
}

test_historique_fills_in_what_the_table_lacks_never_over_a_file_that_gave_none() {
  expect_eq "$("$CLI" historique)" "4 858 tirages importés."
  expect_eq "$(wc -c <Tirages.trg)" $((4858 * 12))
  expect_eq "$("$CLI" tirages | tail -1)" "20081004;33;32;42;16;15;49;37"
  expect_eq "$("$CLI" historique)" "0 tirage importé."  # it fills in what the table lacks
  expect_eq "$(wc -c <Tirages.trg)" $((4858 * 12))
  # Today's Loto: the operator's 2019 file imported first, the history fills in what came before.
  "$CLI" --formule 5/49 importer --type officiel "$DATA/fdj-loto-201911-2026-extrait.csv" >/dev/null
  expect_eq "$("$CLI" --formule 5/49 historique)" "2 665 tirages importés."
  expect_eq "$("$CLI" --formule 5/49 tirages | sed -n '1p;$p' | tr '\n' ' ')" \
    "20081006;19;33;41;24;27;9 20260819;14;21;26;18;44;7 "
  : >empty && mkdir z && cp empty z/Loto549.trg
  expect_status 1 "$CLI" -C z --formule 5/49 historique
  expect_eq "$(wc -c <z/Loto549.trg)" 0
}
