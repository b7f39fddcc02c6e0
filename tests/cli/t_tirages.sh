test_tirages_prints_each_draw_as_an_export_line() {
  write_draws Tirages.trg "19990612 3 19 22 33 41 45 7" "19990616 1 2 3 4 5 6 49"
  expect_eq "$("$CLI" tirages)" $'19990612;3;19;22;33;41;45;7\n19990616;1;2;3;4;5;6;49'
  mkdir sub && cp Tirages.trg sub/TIRAGES.TRG && rm Tirages.trg
  expect_eq "$("$CLI" -C sub tirages | wc -l)" 2
  expect_eq "$("$CLI" tirages)" ""
}

test_usage_errors_exit_2_and_missing_directory_exits_1() {
  expect_status 2 "$CLI"
  expect_status 2 "$CLI" inconnue
  expect_status 2 "$CLI" --periode x tirages
  expect_status 2 "$CLI" --complementaire oui tirages
  expect_status 2 "$CLI" tirages en-trop
  expect_status 2 "$CLI" -C "" tirages
  expect_status 1 "$CLI" -C "$D/absent" tirages
  grep -q "n'existe pas" "$D/.err"
  expect_status 0 "$CLI" --complementaire O --periode 5 tirages
}
