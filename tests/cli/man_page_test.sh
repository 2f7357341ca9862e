#!/usr/bin/env bash
# The manual page: groff reads it without a warning, man shows it, it is of
# the program's version, and it names every option and every limit that
# the program's --help names.
# Usage: man_page_test.sh PROGRAM MAN_PAGE VERSION
set -euo pipefail
# shellcheck source=tests/support/test_harness.sh
source "$(dirname "$0")/../support/test_harness.sh"

program=$1
page=$2
version=$3
work=  # new_work_dir makes it
new_work_dir

groff -man -Tutf8 -ww -z "$page" 2>"$work/groff.log" || fail "groff failed on $page: $(head -5 "$work/groff.log")"
[ ! -s "$work/groff.log" ] || fail "groff warns about $page: $(head -5 "$work/groff.log")"
MANWIDTH=80 man -l "$page" >"$work/page.txt" 2>"$work/man.log" || fail "man -l failed: $(head -5 "$work/man.log")"
grep -q '^NAME' "$work/page.txt" || fail "man shows no NAME section"

header_version=$(sed -n 's/^\.TH .*"Trisym \([^"]*\)".*/\1/p' "$page")
[ "$header_version" = "$version" ] || fail "the page is of version '$header_version', the program of $version"

LC_ALL=C "$program" --help </dev/null >"$work/help.txt"
mapfile -t options < <(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u)
[ ${#options[@]} -ge 5 ] || fail "--help names only ${#options[@]} options: ${options[*]}"
for option in "${options[@]}"; do
    grep -qF -- "$option" "$work/page.txt" || fail "the manual page does not name $option, which --help does"
done
mapfile -t limits < <(sed -n '/^Numbers:/,/^$/p' "$work/help.txt" | grep -oE '\b[0-9]{3,}\b' | sort -u)
[ ${#limits[@]} -ge 6 ] || fail "--help should name six limits under Numbers:, names: ${limits[*]}"
for limit in "${limits[@]}"; do
    grep -qw -- "$limit" "$work/page.txt" || fail "the manual page does not give the limit $limit that --help gives"
done
echo "1 passed, 0 failed"
