# What the tool writes: only regular files, never a data file under another role, a PDF saved
# whole or not at all, and one writer at a time in a data folder.
has_printing() { "$CLI" --aide | grep -q "^  imprimer "; }

test_a_save_replaces_only_a_regular_file() {
  mkfifo tube
  ln -s tube lien-tube
  mkdir dossier
  ln -s dossier lien-dossier
  for cible in tube lien-tube dossier lien-dossier; do
    expect_status 1 "$CLI" flash --date 20240106 --grilles 3 --graine 1 --jeu "$cible"
    grep -q "« $cible » est un" "$D/.err"
    expect_status 1 "$CLI" exporter "$cible"
    grep -q "« $cible » est un" "$D/.err"
  done
  test -p tube && test -L lien-tube && test -d dossier && test -z "$(ls dossier)"
  if has_printing; then
    expect_status 1 "$CLI" imprimer notes --pdf lien-tube
    grep -q "« lien-tube » est un tube" "$D/.err"
    test -p tube
  fi
  # A link to a regular file is written through, the link kept.
  echo ancien >vrai.jeu
  ln -s vrai.jeu lien.jeu
  "$CLI" flash --date 20240106 --grilles 3 --graine 1 --jeu lien.jeu >/dev/null
  test -L lien.jeu
  expect_eq "$(wc -c <vrai.jeu)" 36
}

test_an_export_or_a_pdf_never_replaces_a_data_file() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7"
  printf 'notes\r\n' >RyxLoto.nte
  printf ' \r\n' >RyxLoto.bgt
  cp Tirages.trg avant.trg
  for nom in Tirages.trg tirages.TRG RyxLoto.ini ryxloto.bgt; do
    expect_status 1 "$CLI" exporter "$nom"
    grep -q "fichier de données de Ryx Loto" "$D/.err"
  done
  mkdir -p autre && expect_status 1 "$CLI" -C autre exporter "$D/Tirages.trg"
  if has_printing; then
    expect_status 1 "$CLI" imprimer notes --pdf RyxLoto.bgt
    grep -q "fichier de données de Ryx Loto" "$D/.err"
    "$CLI" flash --date 20240106 --grilles 3 --graine 1 --jeu a.jeu >/dev/null
    expect_status 1 "$CLI" imprimer jeu a.jeu --pdf RYXLOTO.NTE
    expect_status 1 "$CLI" imprimer tirages --du 19990101 --au 19991231 --pdf Tirages.trg
  fi
  cmp Tirages.trg avant.trg
  expect_eq "$(cat RyxLoto.nte)" $'notes\r'
  expect_eq "$(cat RyxLoto.bgt)" $' \r'
  test ! -e RyxLoto.ini
}

test_a_pdf_is_saved_whole_or_not_at_all() {
  has_printing || return 0
  local i notes=""
  for i in $(seq 1 3000); do notes+="Ligne $i du bloc-notes, assez longue pour remplir des pages"$'\r\n'; done
  printf '%s' "$notes" >RyxLoto.nte
  "$CLI" imprimer notes --pdf notes.pdf
  cp notes.pdf avant.pdf
  test "$(wc -c <notes.pdf)" -gt 20000
  # Over the size a process may write: a French message, exit 1, the old PDF as it was.
  expect_status 1 bash -c "ulimit -f 10; exec \"\$0\" imprimer notes --pdf notes.pdf" "$CLI"
  grep -q "Fichier trop gros" "$D/.err"
  cmp notes.pdf avant.pdf
  expect_eq "$(ls -A | grep -c '\.tmp$')" 0
}

test_printing_never_runs_a_program_of_the_current_folder() {
  has_printing || return 0
  printf '#!/bin/sh\ntouch "%s/pris"\n' "$D" >ryxloto-imprimer
  chmod +x ryxloto-imprimer
  "$CLI" imprimer notes --pdf n.pdf
  test -s n.pdf && test ! -e pris
  # Without /proc, the program cannot say where it is: it looks where it was installed, and
  # says so in French when it is not there.
  if unshare -m --propagation private true 2>/dev/null; then
    local statut=0
    unshare -m --propagation private bash -c 'umount -l /proc && exec "$0" imprimer notes --pdf m.pdf' "$CLI" \
      >/dev/null 2>err.txt || statut=$?
    test ! -e pris
    [ "$statut" = 0 ] || grep -q "L'impression n'est pas disponible" err.txt
  fi
}

test_a_second_writer_waits_then_gives_up_without_writing() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7"
  cp Tirages.trg avant.trg
  printf '19990616;1;2;3;4;5;6;49\n' >in.csv
  flock -o -x .RyxLoto.verrou sleep 8 &
  local tient=$!
  sleep 0.3
  expect_status 1 "$CLI" importer in.csv
  grep -q "Les données de ce dossier sont utilisées par un autre programme Ryx Loto" "$D/.err"
  expect_status 1 "$CLI" flash --date 20240106 --grilles 3 --graine 1 --jeu a.jeu
  test ! -e a.jeu && test ! -e RyxLoto.ini
  cmp Tirages.trg avant.trg
  # Reading needs no lock.
  expect_eq "$("$CLI" tirages)" "19990612;3;19;22;33;41;45;7"
  kill "$tient"
  wait "$tient" 2>/dev/null || true
  expect_eq "$("$CLI" importer in.csv)" "1 tirage importé."
}

test_two_writers_at_once_lose_nothing() {
  # The header and the first 100 draws (the file lists the latest first).
  { head -1 "$DATA/fdj-loto-197605.csv" && tail -100 "$DATA/fdj-loto-197605.csv"; } >debut.csv
  cp "$DATA/fdj-loto-197605.csv" tout.csv
  local round
  for round in 1 2 3 4 5 6; do
    rm -f Tirages.trg RyxLoto.ini
    "$CLI" importer --type officiel debut.csv >a.out 2>a.err &
    local a=$!
    "$CLI" importer --type officiel tout.csv >b.out 2>b.err &
    local b=$!
    wait "$a" || { cat a.err; return 1; }
    wait "$b" || { cat b.err; return 1; }
    expect_eq "$(wc -c <Tirages.trg)" $((4858 * 12))
    "$CLI" flash --date 20240106 --grilles 50 --graine 1 --jeu j.jeu >/dev/null &
    a=$!
    "$CLI" flash --date 20240106 --grilles 60 --graine 2 --jeu j.jeu >/dev/null &
    b=$!
    wait "$a" && wait "$b"
    local taille
    taille=$(wc -c <j.jeu)
    [ "$taille" = 600 ] || [ "$taille" = 720 ]
  done
}

test_stale_temporary_files_go_at_the_next_writer() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7"
  echo reste >.Tirages.trg.123456.tmp
  touch -d '1 hour ago' .Tirages.trg.123456.tmp
  "$CLI" tirages >/dev/null  # reading alone takes no lock, and leaves them
  test -e .Tirages.trg.123456.tmp
  printf '19990616;1;2;3;4;5;6;49\n' >in.csv
  "$CLI" importer in.csv >/dev/null
  test ! -e .Tirages.trg.123456.tmp
}

test_the_data_folder_must_be_a_folder() {
  echo x >fichier
  expect_status 1 "$CLI" -C fichier tirages
  grep -q "fichier n'est pas un répertoire" "$D/.err"
  expect_status 1 "$CLI" -C absent tirages
  grep -q "Le répertoire absent n'existe pas" "$D/.err"
}

# Zeroes the date of record N (from 0) of a draws file of records of SIZE bytes.
zero_date() { printf '\0\0\0\0' | dd of="$1" bs=1 seek=$(($2 * $3)) conv=notrunc status=none; }

test_a_damaged_draws_record_stops_every_write() {
  "$CLI" historique >/dev/null
  zero_date Tirages.trg 1999 12
  zero_date Tirages.trg 2000 12
  cp Tirages.trg avant.trg
  printf '20260104;1;2;3;4;5;6;7\n' >un.csv
  expect_status 1 "$CLI" importer un.csv
  grep -q "Le fichier Tirages.trg est endommagé : le tirage n° 2 000 n'a pas de date et 2 857 tirages le suivent" "$D/.err"
  expect_status 1 "$CLI" importer --type officiel "$DATA/fdj-superloto-199605.csv"
  cmp Tirages.trg avant.trg
  import_549_1954
  zero_date Loto549.trg 500 124
  cp Loto549.trg avant549.trg
  expect_status 1 "$CLI" --formule 5/49 importer --type officiel "$DATA/fdj-loto-201911-2026-extrait.csv"
  grep -q "Le fichier Loto549.trg est endommagé : le tirage n° 501 n'a pas de date et 1 453 tirages le suivent" "$D/.err"
  cmp Loto549.trg avant549.trg
}

test_a_game_saved_through_a_link_never_replaces_a_data_file() {
  "$CLI" historique >/dev/null
  import_549_1954
  printf ' \r\n' >RyxLoto.bgt
  printf '5/49\r\n' >RyxLoto.formule
  printf '6/49\r\n' >RyxLoto.historique
  local f
  for f in Tirages.trg RyxLoto.bgt RyxLoto.formule RyxLoto.historique; do cp "$f" "$f.avant"; done
  cp Loto549.trg Loto549.trg.avant
  ln -s Tirages.trg t.jeu
  ln -s RyxLoto.bgt b.jeu
  ln -s RyxLoto.formule f.jeu
  ln -s RyxLoto.historique h.jeu
  ln -s Loto549.trg t.loto
  for f in t.jeu b.jeu f.jeu h.jeu; do
    expect_status 1 "$CLI" --formule 6/49 flash --date 20260101 --grilles 3 --jeu "$f"
    grep -q "« $f » mène au fichier de données" "$D/.err"
  done
  expect_status 1 "$CLI" --formule 5/49 flash --date 20260101 --grilles 3 --jeu t.loto
  for f in Tirages.trg RyxLoto.bgt RyxLoto.formule RyxLoto.historique Loto549.trg; do cmp "$f" "$f.avant"; done
}

test_a_lock_that_cannot_be_taken_writes_nothing() {
  printf '19990616;1;2;3;4;5;6;49\n' >in.csv
  mkdir .RyxLoto.verrou
  expect_status 1 "$CLI" importer in.csv
  expect_eq "$(cat "$D/.err")" "Le verrou ./.RyxLoto.verrou ne peut pas être pris (c'est un dossier) : rien n'a été écrit."
  rmdir .RyxLoto.verrou
  ln -s ailleurs .RyxLoto.verrou
  expect_status 1 "$CLI" -C "$D" flash --date 20260101 --grilles 3 --jeu a.jeu
  grep -q "Le verrou $D/.RyxLoto.verrou ne peut pas être pris (c'est un lien symbolique)" "$D/.err"
  test ! -e Tirages.trg && test ! -e a.jeu && test ! -e ailleurs && test ! -e RyxLoto.ini
  # Reading needs no lock.
  "$CLI" tirages >/dev/null
}

test_a_read_only_file_stays_and_a_replaced_one_keeps_its_mode() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7"
  cp Tirages.trg avant.trg
  printf '19990616;1;2;3;4;5;6;49\n' >in.csv
  chmod 444 Tirages.trg
  expect_status 1 "$CLI" importer in.csv
  grep -q "« ./Tirages.trg » est en lecture seule : il n'est pas remplacé" "$D/.err"
  cmp Tirages.trg avant.trg
  # The same for a player without root's rights, where the test can become one.
  if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    chmod 777 "$D"
    chown nobody Tirages.trg
    expect_status 1 setpriv --reuid=nobody --regid=nogroup --clear-groups "$CLI" importer in.csv
    grep -q "est en lecture seule" "$D/.err"
    cmp Tirages.trg avant.trg
    chown root Tirages.trg
    chmod 700 "$D"
  else
    echo "(pas de changement d'utilisateur possible ici : seul le cas du propriétaire est vérifié)"
  fi
  chmod 640 Tirages.trg
  "$CLI" importer in.csv >/dev/null
  expect_eq "$(stat -c %a Tirages.trg)" 640
  expect_eq "$(wc -c <Tirages.trg)" 24
}

test_the_program_saves_when_a_signal_ends_it() {
  local gui
  gui="$(dirname "$CLI")/ryxloto"
  [ -x "$gui" ] || { echo "(sans le programme à fenêtres : rien à vérifier)"; return 0; }
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7"
  local sig
  for sig in TERM HUP; do
    rm -f RyxLoto.ini RyxLoto.bgt
    QT_QPA_PLATFORM=offscreen "$gui" >gui.out 2>&1 &
    local pid=$! i
    # Started once it holds its folder.
    for i in $(seq 1 300); do
      [ -e .RyxLoto.verrou ] && ! flock -n .RyxLoto.verrou true && break
      sleep 0.1
    done
    sleep 0.5
    kill -"$sig" "$pid"
    local statut=0
    wait "$pid" || statut=$?
    expect_eq "$statut" 0
    printf 'N\r\n49\r\n0\r\n\r\n' | cmp - RyxLoto.ini
    test -e RyxLoto.bgt
  done
  # Ended while it still asks whether to open a folder it cannot lock: nothing was read, and
  # nothing is written.
  rm -f RyxLoto.ini RyxLoto.bgt .RyxLoto.verrou
  mkdir .RyxLoto.verrou
  QT_QPA_PLATFORM=offscreen "$gui" >gui.out 2>&1 &
  pid=$!
  sleep 3
  kill -TERM "$pid"
  wait "$pid" || true
  test ! -e RyxLoto.ini && test ! -e RyxLoto.bgt
}

test_the_launcher_needs_a_home_and_ignores_a_relative_data_folder() {
  local start="$DATA/../../scripts/ryxloto-start"
  mkdir bin
  printf '#!/bin/sh\npwd >"%s/ou"\n' "$D" >bin/ryxloto
  chmod +x bin/ryxloto
  expect_status 1 env -u HOME -u XDG_DATA_HOME sh "$start" "$D/bin/ryxloto"
  expect_eq "$(cat "$D/.err")" "ryxloto-start : aucun dossier personnel (la variable HOME n'est pas définie) : Ryx Loto ne démarre pas."
  test ! -e ou
  HOME="$D/maison" XDG_DATA_HOME=relatif sh "$start" "$D/bin/ryxloto"
  expect_eq "$(cat ou)" "$D/maison/.local/share/RyxLoto"
  test ! -e relatif
  XDG_DATA_HOME="$D/donnees" sh "$start" "$D/bin/ryxloto"
  expect_eq "$(cat ou)" "$D/donnees/RyxLoto"
}
