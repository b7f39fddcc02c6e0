# EuroMillions and EuroDreams: their own draws files, the operator's files of every layout, the
# program's own lines, the shipped histories, and the refusals that name the other game.
test_euro_imports_every_layout_into_its_own_file() {
  for f in 200402 201105 201402 201609 201902 202002; do
    "$CLI" --formule euromillions importer "$DATA/fdj-euromillions-$f-extrait.csv" >>out.txt 2>/dev/null
  done
  expect_eq "$(tr '\n' ' ' <out.txt)" "3 tirages importés. 3 tirages importés. 3 tirages importés. 3 tirages importés. 2 tirages importés. 3 tirages importés. "
  test -e EuroMillions.trg && test ! -e Tirages.trg && test ! -e Loto549.trg
  expect_eq "$(head -c 8 EuroMillions.trg)" "RYXTIRAG"
  expect_eq "$(wc -c <EuroMillions.trg)" $((16 + 17 * 172))
  expect_eq "$("$CLI" --formule euromillions tirages | sed -n '1p;9p;10p;17p' | tr '\n' ' ')" \
    "20110422;22;45;48;11;36;1;4 20160923;14;39;42;49;16;9;3 20160927;41;6;13;39;9;2;12 20260821;19;10;14;45;15;4;12 "
  # The same files again, in any order: nothing more.
  expect_eq "$("$CLI" --formule euromillions importer "$DATA/fdj-euromillions-200402-extrait.csv" 2>/dev/null)" "0 tirage importé."
  expect_eq "$("$CLI" --formule euromillions tirages | wc -l)" 17
  # The command line follows the game the program last showed.
  printf 'euromillions\r\n' >RyxLoto.formule
  expect_eq "$("$CLI" tirages | wc -l)" 17
  "$CLI" exporter export.csv >/dev/null
  expect_eq "$(head -1 export.csv)" $'20110422;22;45;48;11;36;1;4\r'
}

test_euro_imports_the_operators_zip() {
  if command -v zip >/dev/null; then
    cp "$DATA/fdj-euromillions-202002-extrait.csv" euromillions_202002.csv
    zip -q euromillions_202002.zip euromillions_202002.csv
    expect_eq "$("$CLI" --formule euromillions importer euromillions_202002.zip 2>/dev/null)" "3 tirages importés."
    expect_status 1 "$CLI" --formule eurodreams importer euromillions_202002.zip
    expect_eq "$(cat "$D/.err")" "Ce fichier est celui de l'EuroMillions : ce n'est pas un fichier de l'EuroDreams."
  fi
}

test_euro_own_lines_and_the_eras_of_the_stars() {
  printf '20160927;41;6;13;39;9;2;12\r\n20160923;14;39;42;49;16;9;12\r\n20040210;1;2;3;4;5;1;2\r\n' >em.csv
  expect_eq "$("$CLI" --formule euromillions importer em.csv --type csv 2>err.txt)" "1 tirage importé."
  expect_eq "$(cat err.txt)" "2 lignes ignorées : un de leurs numéros manque, sort des bornes de son tirage ou se répète, ou leur date précède le premier tirage de l'EuroMillions (13/02/2004)."
  printf '20231106;25;14;13;30;10;35;5\n20231109;1;2;3;4;5;41;1\n' >ed.csv
  expect_eq "$("$CLI" --formule eurodreams importer ed.csv --type csv 2>/dev/null)" "1 tirage importé."
  expect_eq "$("$CLI" --formule eurodreams tirages)" "20231106;25;14;13;30;10;35;5"
  "$CLI" --formule eurodreams exporter ed-export.csv >/dev/null
  expect_eq "$(cat ed-export.csv)" $'20231106;25;14;13;30;10;35;5\r'
  expect_eq "$(wc -c <EuroDreams.trg)" $((16 + 88))
}

test_euro_refuses_another_games_file_naming_it() {
  expect_status 1 "$CLI" --formule eurodreams importer "$DATA/fdj-euromillions-201105-extrait.csv"
  expect_eq "$(cat "$D/.err")" "Ce fichier est celui de l'EuroMillions : ce n'est pas un fichier de l'EuroDreams."
  expect_status 1 "$CLI" --formule euromillions importer "$DATA/fdj-nouveau-loto-200810.csv"
  expect_eq "$(cat "$D/.err")" "Ce fichier est celui du Loto 5/49 : ce n'est pas un fichier de l'EuroMillions."
  expect_status 1 "$CLI" --formule 5/49 importer "$DATA/fdj-euromillions-201609-extrait.csv"
  expect_eq "$(cat "$D/.err")" "Ce fichier est celui de l'EuroMillions : ce n'est pas un fichier du Loto 5/49."
  expect_status 1 "$CLI" importer "$DATA/fdj-eurodreams-202311.csv"
  test ! -e EuroMillions.trg && test ! -e EuroDreams.trg && test ! -e Loto549.trg && test ! -e Tirages.trg
  expect_status 2 "$CLI" --formule euromillions importer x.csv --type fdj
  expect_status 2 "$CLI" --formule eurodreams --complementaire O tirages
  expect_status 2 "$CLI" --formule euro tirages
}

test_euro_historique_and_a_draws_file_of_an_unknown_layout() {
  expect_eq "$("$CLI" --formule euromillions historique)" "1 974 tirages importés."
  expect_eq "$("$CLI" --formule euromillions tirages | sed -n '1p;$p' | tr '\n' ' ')" \
    "20040213;32;16;29;41;36;9;7 20260821;19;10;14;45;15;4;12 "
  expect_eq "$("$CLI" --formule eurodreams historique)" "218 tirages importés."
  # Again: the history fills in what the table lacks, here nothing.
  expect_eq "$("$CLI" --formule eurodreams historique)" "0 tirage importé."
  # A file this program cannot read is never written over.
  mkdir z && printf 'RYXTIRAG\002\000\000\000\004\000\000\000' >z/EuroDreams.trg
  expect_status 1 "$CLI" -C z --formule eurodreams importer "$DATA/fdj-eurodreams-202311.csv"
  grep -q "version (2)" "$D/.err"
  expect_eq "$(wc -c <z/EuroDreams.trg)" 16
}
