# The update of the draws from the operator's archive, served from 127.0.0.1 by the tests' own
# web server (tests/commun/serveur_http.py): no test reaches the network.

# Starts the test server on a free port and sets URL; it is stopped when the test ends.
start_server() {
  python3 "$DATA/../commun/serveur_http.py" "$DATA" >"$D/.port" 2>"$D/.serveur.err" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null' EXIT
  for _ in $(seq 200); do
    [ -s "$D/.port" ] && break
    sleep 0.05
  done
  URL="http://127.0.0.1:$(head -1 "$D/.port")"
}

test_maj_imports_what_the_table_lacks_then_is_up_to_date() {
  start_server
  expect_eq "$("$CLI" --formule 5/49 maj --source "$URL/loto.zip")" $'4 tirages importés.\ndernier;20260803'
  expect_eq "$("$CLI" --formule 5/49 tirages | wc -l)" 4
  test ! -e Tirages.trg && test ! -e EuroMillions.trg
  # The address the player set, through a redirect: nothing new.
  printf 'euromillions=https://ailleurs.example/em.zip\r\n5/49=%s/redirection\r\n' "$URL" >RyxLoto.sources
  cp Loto549.trg avant.trg
  expect_eq "$("$CLI" --formule 5/49 maj)" $'0 tirage importé.\ndernier;20260803'
  cmp Loto549.trg avant.trg
  # The operator's own archive, as it publishes it.
  expect_eq "$("$CLI" --formule euromillions maj --source "$URL/euromillions.zip")" \
    $'684 tirages importés.\ndernier;20260821'
}

test_maj_refuses_a_wrong_answer_and_writes_nothing() {
  start_server
  "$CLI" --formule 5/49 maj --source "$URL/loto.zip" >/dev/null
  cp Loto549.trg avant.trg
  while IFS='|' read -r path message; do
    expect_status 1 "$CLI" --formule 5/49 maj --source "$URL$path"
    expect_eq "$(cat "$D/.err")" "$message"
    expect_eq "$(cat "$D/.out")" ""
    cmp Loto549.trg avant.trg
  done <<'EOF'
/page.html|Le serveur a répondu par une page web, pas par l'archive des tirages : son adresse a peut-être changé.
/404|Le serveur a répondu par l'erreur HTTP 404.
/euromillions.zip|Cette archive est celle de l'EuroMillions : ce n'est pas un fichier du Loto 5/49.
/sans-boule-1.zip|Le fichier de la FDJ a changé de forme : colonne boule_1 introuvable
/bombe.zip|Le fichier de l'archive téléchargée dépasse 16 Mo une fois décompressé : ce n'est pas un historique des tirages.
EOF
  # A folder without draws gets no file from a refused archive.
  mkdir vide
  expect_status 1 "$CLI" -C vide --formule eurodreams maj --source "$URL/tronque.zip"
  expect_eq "$(cat "$D/.err")" "L'archive téléchargée est incomplète ou abîmée : elle ne se lit pas."
  expect_eq "$(ls -A vide | grep -v '^\.RyxLoto\.verrou$' || true)" ""
}

test_maj_options_and_the_game_that_ended() {
  expect_status 2 "$CLI" --formule 5/49 maj --source ftp://127.0.0.1/loto.zip
  expect_status 2 "$CLI" --formule 5/49 maj --source
  expect_status 2 "$CLI" --formule 5/49 maj loto.zip
  expect_status 1 "$CLI" --formule 6/49 maj
  expect_eq "$(cat "$D/.err")" "Le Loto 6/49 n'est plus tiré depuis le 04/10/2008 : tous ses tirages sont connus, il n'y a rien à mettre à jour."
  expect_status 1 "$CLI" --formule 5/49 maj --source http://ryxloto.invalid/loto.zip
  expect_eq "$(cat "$D/.err")" "Le nom du serveur « ryxloto.invalid » est introuvable : pas de connexion à Internet, ou l'adresse est fausse."
  test ! -e Loto549.trg && test ! -e Tirages.trg
}
