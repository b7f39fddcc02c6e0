test_importer_csv_saves_the_draws_and_the_settings() {
  printf '19990612;3;19;22;33;41;45;7\n19990616; 1 ;2;3;4;5;6;49\n0;1;2;3;4;5;6;7\n' >in.csv
  expect_eq "$("$CLI" importer in.csv)" "2 tirages importés"
  expect_eq "$("$CLI" tirages)" $'19990612;3;19;22;33;41;45;7\n19990616;1;2;3;4;5;6;49'
  expect_eq "$(wc -c <Tirages.trg)" 24
  expect_eq "$(sed -n 3p RyxLoto.ini)" $'1\r'
  # The file is left with CR LF line ends.
  expect_eq "$(grep -c $'\r$' in.csv)" 3
  expect_eq "$("$CLI" importer in.csv)" "1 tirages importés"  # the last date held one draw
}

test_importer_official_history_as_csv_and_zip() {
  cp "$DATA/fdj-loto-197605.csv" loto.csv
  expect_eq "$("$CLI" importer loto.csv --type officiel)" "4858 tirages importés"
  expect_eq "$(wc -c <Tirages.trg)" $((4858 * 12))
  expect_eq "$("$CLI" tirages | head -1)" "19760519;31;15;33;27;36;48;34"
  expect_eq "$("$CLI" tirages | tail -1)" "20081004;33;32;42;16;15;49;37"
  cmp loto.csv "$DATA/fdj-loto-197605.csv"  # never rewritten
  # FiltreImport is now 3: the type defaults to it.
  expect_eq "$("$CLI" importer loto.csv)" "0 tirages importés"
  if command -v zip >/dev/null; then
    mkdir z && zip -q z/loto_197605.zip loto.csv
    expect_eq "$("$CLI" -C z importer z/loto_197605.zip --type officiel)" "4858 tirages importés"
  fi
}

test_importer_refusals_write_nothing() {
  printf 'annee;date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n' >nouveau.csv
  expect_status 1 "$CLI" importer nouveau.csv --type officiel
  grep -q "pas le Loto 6/49" "$D/.err"
  printf '19990612;3;19;22;33;41;45;7\r\n' >in.csv
  printf 'N\r\n49\r\n2\r\ncsv\r\n' >RyxLoto.ini
  expect_status 1 "$CLI" importer in.csv  # kind 2, from the settings
  grep -q "Ce n'est pas un fichier Francaise des jeux" "$D/.err"
  expect_status 1 "$CLI" importer absent.csv
  grep -q "Erreur en lecture" "$D/.err"
  test ! -e Tirages.trg
  expect_eq "$(sed -n 3p RyxLoto.ini)" $'2\r'
  expect_status 2 "$CLI" importer
  expect_status 2 "$CLI" importer in.csv --type xls
  expect_status 2 "$CLI" importer in.csv autre.csv
}

test_exporter_then_importer_round_trip() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7" "19990616 1 2 3 4 5 6 49"
  expect_eq "$("$CLI" exporter out.csv)" "2 tirages exportés"
  expect_eq "$(cat out.csv)" $'19990612;3;19;22;33;41;45;7\r\n19990616;1;2;3;4;5;6;49\r'
  mkdir autre
  expect_eq "$("$CLI" -C autre importer out.csv --type csv)" "2 tirages importés"
  expect_eq "$("$CLI" -C autre tirages)" "$("$CLI" tirages)"
  expect_status 1 "$CLI" exporter absent/out.csv
  grep -q "Erreur en écriture" "$D/.err"
  expect_status 2 "$CLI" exporter
}
