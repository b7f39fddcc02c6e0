test_importer_csv_saves_the_draws_and_the_settings() {
  printf '19990612;3;19;22;33;41;45;7\n19990616; 1 ;2;3;4;5;6;49\n0;1;2;3;4;5;6;7\n' >in.csv
  expect_eq "$("$CLI" importer in.csv)" "2 tirages importés."
  expect_eq "$("$CLI" tirages)" $'19990612;3;19;22;33;41;45;7\n19990616;1;2;3;4;5;6;49'
  expect_eq "$(wc -c <Tirages.trg)" 24
  expect_eq "$(sed -n 3p RyxLoto.ini)" $'1\r'
  # The imported file is only read.
  expect_eq "$(grep -c $'\r$' in.csv)" 0
  # Its last date holds one draw: the file's line of that date is that very draw.
  expect_eq "$("$CLI" importer in.csv)" "0 tirage importé."
  expect_eq "$(wc -c <Tirages.trg)" 24
}

test_importer_official_history_as_csv_and_zip() {
  cp "$DATA/fdj-loto-197605.csv" loto.csv
  expect_eq "$("$CLI" importer loto.csv --type officiel)" "4 858 tirages importés."
  expect_eq "$(wc -c <Tirages.trg)" $((4858 * 12))
  expect_eq "$("$CLI" tirages | head -1)" "19760519;31;15;33;27;36;48;34"
  expect_eq "$("$CLI" tirages | tail -1)" "20081004;33;32;42;16;15;49;37"
  cmp loto.csv "$DATA/fdj-loto-197605.csv"  # never rewritten
  # FiltreImport is now 3: the type defaults to it.
  expect_eq "$("$CLI" importer loto.csv)" "0 tirage importé."
  if command -v zip >/dev/null; then
    mkdir z && zip -q z/loto_197605.zip loto.csv
    expect_eq "$("$CLI" -C z importer z/loto_197605.zip --type officiel)" "4 858 tirages importés."
  fi
}

test_importer_refusals_write_nothing() {
  printf 'annee;date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n' >nouveau.csv
  expect_status 1 "$CLI" importer nouveau.csv --type officiel
  grep -q "pas le Loto 6/49" "$D/.err"
  printf '19990612;3;19;22;33;41;45;7\r\n' >in.csv
  printf 'N\r\n49\r\n2\r\ncsv\r\n' >RyxLoto.ini
  expect_status 1 "$CLI" importer in.csv  # kind 2, from the settings
  grep -q "Ce n'est pas un fichier Française des jeux" "$D/.err"
  expect_status 1 "$CLI" importer absent.csv
  expect_eq "$(cat "$D/.err")" "Le fichier absent.csv n'existe pas."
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
  expect_eq "$("$CLI" -C autre importer out.csv --type csv)" "2 tirages importés."
  expect_eq "$("$CLI" -C autre tirages)" "$("$CLI" tirages)"
  expect_status 1 "$CLI" exporter absent/out.csv
  grep -q "Erreur en écriture" "$D/.err"
  expect_status 2 "$CLI" exporter
}

test_overrides_never_reach_the_settings_file() {
  printf 'N\r\n49\r\n1\r\ncsv\r\n' >RyxLoto.ini
  printf '19990612;3;19;22;33;41;45;7\n' >in.csv
  expect_eq "$("$CLI" --periode 30 --complementaire O importer in.csv)" "1 tirage importé."
  expect_eq "$(cat RyxLoto.ini)" $'N\r\n49\r\n1\r\ncsv\r'
}

test_unreadable_data_files_are_never_written_over() {
  printf '19990612;3;19;22;33;41;45;7\n' >in.csv
  # A folder, then a FIFO, where the draws file should be: the command ends, nothing is written.
  mkdir Tirages.trg
  expect_status 1 "$CLI" importer in.csv
  grep -q "Tirages.trg n'a pas pu être lu" "$D/.err"
  test ! -e RyxLoto.ini
  rmdir Tirages.trg && mkfifo Tirages.trg
  expect_status 1 timeout 5 "$CLI" tirages
  rm Tirages.trg
  # The same for the settings file.
  mkdir RyxLoto.ini
  expect_status 1 "$CLI" importer in.csv
  grep -q "RyxLoto.ini n'a pas pu être lu" "$D/.err"
  test ! -e Tirages.trg
  # /dev/zero behind a link is no regular file: refused at once, no memory exhausted.
  rmdir RyxLoto.ini && ln -s /dev/zero Tirages.trg
  expect_status 1 timeout 5 "$CLI" numero
}

test_a_file_of_more_than_8000_draws_keeps_its_first_8000_and_stays_whole() {
  perl -e 'binmode STDOUT; for my $i (0..8009) { print pack("l<C7C", 19000101 + $i, 1, 2, 3, 4, 5, 6, 7, 0) }' >Tirages.trg
  expect_eq "$("$CLI" tirages 2>err.txt | wc -l)" 8000
  grep -q "10 tirages sont laissés de côté" err.txt
  expect_eq "$(wc -c <Tirages.trg)" $((8010 * 12))
}

test_saves_follow_links_and_survive_a_size_limit() {
  mkdir vrai && printf 'N\r\n49\r\n1\r\ncsv\r\n' >vrai/RyxLoto.ini && ln -s vrai/RyxLoto.ini RyxLoto.ini
  printf '19990612;3;19;22;33;41;45;7\n' >in.csv
  expect_eq "$("$CLI" importer in.csv)" "1 tirage importé."
  test -L RyxLoto.ini
  # A size limit below the file to write: a French message, exit 1, the old file whole and no
  # temporary file left.
  write_draws Tirages.trg "19990101 1 2 3 4 5 6 7"
  perl -e 'for my $i (0..199) { printf "%d;1;2;3;4;5;6;7\n", 20000101 + int($i / 28) * 100 + $i % 28 }' >beaucoup.csv
  local status=0
  (ulimit -f 1; "$CLI" importer beaucoup.csv >out.txt 2>err.txt) || status=$?
  expect_eq "$status" 1
  grep -q "Tirages.trg n'a pas pu être enregistré : Fichier trop gros" err.txt
  expect_eq "$(wc -c <Tirages.trg)" 12
  expect_eq "$(ls -A | grep -c '\.tmp$')" 0
}

test_importing_a_data_file_of_the_program_is_refused() {
  write_draws Tirages.trg "19990101 11 12 13 14 15 16 17" "19990102 11 12 13 14 15 16 17"
  cp Tirages.trg copie.trg && mkdir ailleurs && cp Tirages.trg ailleurs/tirages.trg
  expect_status 1 "$CLI" importer ailleurs/tirages.trg --type csv
  grep -q "fichier de données de Ryx Loto" "$D/.err"
  cmp Tirages.trg copie.trg
}

test_a_settings_file_too_large_stops_a_writing_command_and_stays_whole() {
  # 100 Ko: read cut to its first 4 Ko, it would be written back cut.
  { printf 'O\r\n30\r\n2\r\n'; head -c 102400 /dev/zero | tr '\0' 'r'; printf '\r\n'; } >RyxLoto.ini
  cp RyxLoto.ini avant.ini
  printf '19990612;3;19;22;33;41;45;7\n' >in.csv
  expect_status 1 "$CLI" importer in.csv
  grep -q "^Le fichier RyxLoto.ini n'a pas pu être lu (Fichier trop gros)" "$D/.err"
  cmp RyxLoto.ini avant.ini
  test ! -e Tirages.trg
}

test_impossible_and_future_dates_are_left_out_and_named() {
  printf '1900;1;2;3;4;5;6;7\n20260105;1;2;3;4;5;6;7\n20260231;1;2;3;4;5;6;7\n2147483647;1;2;3;4;5;6;7\n20991231;1;2;3;4;5;6;7\n20260107;8;9;10;11;12;13;14\n' >in.csv
  expect_eq "$("$CLI" importer in.csv 2>err.txt)" "2 tirages importés."
  expect_eq "$(cat err.txt)" "3 lignes ignorées : leur date n'existe pas (la première : 1900).
1 ligne ignorée : sa date, 31/12/2099, vient après aujourd'hui."
  expect_eq "$("$CLI" tirages)" $'20260105;1;2;3;4;5;6;7\n20260107;8;9;10;11;12;13;14'
  # Nothing in the future holds back the draws that come later.
  printf '20260110;1;2;3;4;5;6;7\n' >suite.csv
  expect_eq "$("$CLI" importer suite.csv)" "1 tirage importé."
  # The operator's file: 31 February is no day.
  printf 'date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;boule_6;boule_complementaire\n31/02/2026;1;2;3;4;5;6;7\n' >fdj.csv
  expect_eq "$("$CLI" importer fdj.csv --type officiel 2>err.txt)" "0 tirage importé."
  expect_eq "$(cat err.txt)" "1 ligne ignorée : sa date, 31/02/2026, n'existe pas."
  mkdir cinq
  printf 'date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance\n20991231;1;2;3;4;5;6\n31/02/2026;1;2;3;4;5;6\n05/01/2026;1;2;3;4;5;6\n' >cinq.csv
  expect_eq "$("$CLI" -C cinq --formule 5/49 importer cinq.csv --type officiel 2>err.txt)" "1 tirage importé."
  expect_eq "$(cat err.txt)" "1 ligne ignorée : sa date, 31/02/2026, n'existe pas.
1 ligne ignorée : sa date, 31/12/2099, vient après aujourd'hui."
  expect_eq "$("$CLI" -C cinq --formule 5/49 tirages)" "20260105;1;2;3;4;5;6"
}
