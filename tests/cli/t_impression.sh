# "imprimer tirages": the draws of a range, 51 to a page, into a PDF.
# The core-only build has no printing: its tool has no "imprimer" command, and these tests pass.
has_printing() { "$CLI" --aide | grep -q "^  imprimer "; }
pages() { grep -acE '/Type /Page([^s]|$)' "$1"; }

test_imprimer_tirages_pages_of_a_range() {
  has_printing || return 0
  local draws=() i
  for i in $(seq 1 52); do draws+=("$((20080100 + (i + 1) / 2)) 1 2 3 4 5 6 7"); done
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7" "${draws[@]}"
  # Table: 1999 then 52 draws from 01/01/2008 to 26/01/2008, two a date.
  "$CLI" imprimer tirages --du 20080101 --au 20080126 --pdf 52.pdf
  expect_eq "$(pages 52.pdf)" 2
  "$CLI" imprimer tirages --du 20080101 --au 20080125 --pdf 50.pdf  # 50 draws: one page
  expect_eq "$(pages 50.pdf)" 1
  "$CLI" imprimer tirages --du 19990612 --au 20080125 --pdf 51.pdf  # 51: a second page, empty
  expect_eq "$(pages 51.pdf)" 2
  "$CLI" imprimer tirages --du 20080126 --au 20080101 --pdf vide.pdf  # Du after Au: the frame only
  expect_eq "$(pages vide.pdf)" 1
  test ! -e RyxLoto.ini  # nothing else written
}

test_imprimer_tirages_refusals() {
  has_printing || return 0
  expect_status 2 "$CLI" imprimer
  expect_status 2 "$CLI" imprimer tableaux --du 20080101 --au 20080102 --pdf x.pdf
  expect_status 2 "$CLI" imprimer tirages --du 20080101 --au 20080102
  expect_status 2 "$CLI" imprimer tirages --du 20080231 --au 20080302 --pdf x.pdf
  expect_status 2 "$CLI" imprimer tirages --du 2008 --au 20080302 --pdf x.pdf
  expect_status 1 "$CLI" imprimer tirages --du 20080101 --au 20080102 --pdf absent/x.pdf
  grep -q "Erreur en écriture" "$D/.err"
  test ! -e x.pdf
}

test_imprimer_jeu_212_grids_a_page_and_the_empty_last_page() {
  has_printing || return 0
  "$CLI" flash --date 20240106 --grilles 213 --graine 1 --jeu a.jeu >/dev/null
  "$CLI" imprimer jeu a.jeu --pdf a.pdf
  expect_eq "$(pages a.pdf)" 2
  "$CLI" flash --date 20240106 --grilles 212 --graine 1 --jeu b.jeu >/dev/null
  "$CLI" imprimer jeu b.jeu --pdf b.pdf
  expect_eq "$(pages b.pdf)" 2  # a full page is followed by an empty one
  "$CLI" flash --date 20240106 --grilles 5 --graine 1 --jeu c.jeu >/dev/null
  "$CLI" imprimer jeu c.jeu --pdf c.pdf
  expect_eq "$(pages c.pdf)" 1
  expect_status 2 "$CLI" imprimer jeu c.jeu
  expect_status 1 "$CLI" imprimer jeu absent.jeu --pdf x.pdf
}
