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
  expect_eq "$("$CLI" importer in.csv)" "1 tirages importés"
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
