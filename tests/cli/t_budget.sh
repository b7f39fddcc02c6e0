# "budget yyyymm" and "imprimer budget": the journal's month, read-only.

# Writes RyxLoto.bgt from UTF-8 lines given as arguments: Windows-1252, CR LF.
write_budget() {
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP1252 >RyxLoto.bgt
}

test_budget_month_of_the_file_with_accents() {
  cp "$DATA/budget-accents.bgt" RyxLoto.bgt
  expect_eq "$("$CLI" budget 199903)" "05/03/1999;Grille été;12,50;
12/03/1999;Gain à Noël – «bis»;;100,00
Totaux;12,50;100,00"
  expect_eq "$("$CLI" budget 199904)" "02/04/1999;Flash €;3,00;
Totaux;3,00;0,00"
  expect_eq "$("$CLI" budget 200001)" "Totaux;0,00;0,00"
  cmp RyxLoto.bgt "$DATA/budget-accents.bgt"  # never written
}

test_budget_without_a_file_and_with_any_line_end() {
  expect_eq "$("$CLI" budget 202612)" "Totaux;0,00;0,00"
  test ! -e RyxLoto.bgt
  printf ' \n199903000005/03/1999\n1999030001A\n1999030002   1,50\n1999030003\n' >RyxLoto.bgt
  expect_eq "$("$CLI" budget 199903)" "05/03/1999;A;1,50;
Totaux;1,50;0,00"
  printf ' \r199903000005/03/1999\r1999030001A\r1999030002   1,50\r1999030003\r' >ryxloto.BGT
  rm RyxLoto.bgt
  expect_eq "$("$CLI" budget 199903)" "05/03/1999;A;1,50;
Totaux;1,50;0,00"
}

test_budget_quotes_fields_with_semicolons_or_quotes() {
  write_budget " " "199903000005/03/1999" '1999030001Loto; "super" tirage' "1999030002 2,00" "1999030003"
  expect_eq "$("$CLI" budget 199903)" '05/03/1999;"Loto; ""super"" tirage";2,00;
Totaux;2,00;0,00'
}

test_budget_refusals() {
  expect_status 2 "$CLI" budget
  expect_status 2 "$CLI" budget 199913
  expect_status 2 "$CLI" budget 199900
  expect_status 2 "$CLI" budget 1999
  expect_status 2 "$CLI" budget 1999031
  expect_status 2 "$CLI" budget abcdef
  write_budget "199903000005/03/1999" "1999030002 douze"
  expect_status 1 "$CLI" budget 199903
  grep -q "« douze » n'est pas un montant" "$D/.err"
  rm RyxLoto.bgt
  mkdir RyxLoto.bgt
  expect_status 1 "$CLI" budget 199903
  grep -q "RyxLoto.bgt n'a pas pu être lu" "$D/.err"
}

test_budget_a_file_of_line_ends_alone_is_refused_in_little_memory() {
  # 64 Mo of bare line ends: as lines they would take gigabytes, and written back 128 Mo.
  head -c $((64 << 20)) /dev/zero | tr '\0' '\n' >RyxLoto.bgt
  # Refused in 400 Mo of address space (a sanitized build reserves far more for itself).
  local limite=400000
  if grep -q __asan_init "$CLI"; then limite=unlimited; fi
  (ulimit -v "$limite" && expect_status 1 "$CLI" budget 199903)
  expect_eq "$(cat "$D/.err")" "Le fichier RyxLoto.bgt n'a pas pu être lu (Fichier trop gros) : il ne sera pas modifié à \
la fermeture du programme."
  expect_eq "$(wc -c <RyxLoto.bgt)" $((64 << 20))
}

test_imprimer_budget_pages() {
  has_printing || return 0
  local lignes=(" ") i
  for i in $(seq 0 55); do
    lignes+=("$(printf '199903%03d0' "$i")05/03/1999" "$(printf '199903%03d1' "$i")Grille $i" \
      "$(printf '199903%03d2' "$i")       2,50" "$(printf '199903%03d3' "$i")")
  done
  write_budget "${lignes[@]}"
  cp RyxLoto.bgt avant.bgt
  "$CLI" imprimer budget 199903 --pdf mars.pdf
  expect_eq "$(pages mars.pdf)" 2
  "$CLI" imprimer budget 199904 --pdf avril.pdf  # no line: the header, the closing line, 0,00
  expect_eq "$(pages avril.pdf)" 1
  cmp RyxLoto.bgt avant.bgt
  expect_status 2 "$CLI" imprimer budget 199903
  expect_status 2 "$CLI" imprimer budget 19990 --pdf x.pdf
  test ! -e x.pdf
}
