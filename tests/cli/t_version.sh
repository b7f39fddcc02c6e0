# One version for the whole program: the project's, said without touching any data.
test_version_is_the_projects() {
  version="$("$CLI" --version)"
  case "$version" in
    "ryxloto-cli 2.0"*) ;;
    *) echo "version: $version"; return 1 ;;
  esac
  test -z "$(ls -A)"  # nothing read nor written
}
