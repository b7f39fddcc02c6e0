# "imprimer notes": the notepad file RyxLoto.nte into a PDF, a new page when one is full.
has_printing() { "$CLI" --aide | grep -q "^  imprimer "; }
pages() { grep -acE '/Type /Page([^s]|$)' "$1"; }

test_imprimer_notes_pages() {
  has_printing || return 0
  printf 'Num\xe9ros \xe0 jouer : 3, 19, 22\r\n\x80 20 par mois\r\n' >ryxloto.nte  # any spelling of the name
  "$CLI" imprimer notes --pdf court.pdf
  expect_eq "$(pages court.pdf)" 1
  local i
  for i in $(seq 1 300); do printf 'ligne %d\r\n' "$i"; done >ryxloto.nte
  "$CLI" imprimer notes --pdf long.pdf
  test "$(pages long.pdf)" -ge 4
  rm ryxloto.nte
  "$CLI" imprimer notes --pdf vide.pdf  # no notepad: one blank page
  expect_eq "$(pages vide.pdf)" 1
  test ! -e RyxLoto.ini && test ! -e RyxLoto.nte  # nothing else written
}

test_imprimer_notes_refusals() {
  has_printing || return 0
  expect_status 2 "$CLI" imprimer notes
  expect_status 2 "$CLI" imprimer notes --pdf
  expect_status 2 "$CLI" imprimer notes --pdf x.pdf en-trop
  mkdir RyxLoto.nte  # a notepad that cannot be read
  expect_status 1 "$CLI" imprimer notes --pdf x.pdf
  grep -q "RyxLoto.nte n'a pas pu être lu" "$D/.err"
  rmdir RyxLoto.nte
  expect_status 1 "$CLI" imprimer notes --pdf absent/x.pdf
  grep -q "Erreur en écriture" "$D/.err"
  test ! -e x.pdf
}
