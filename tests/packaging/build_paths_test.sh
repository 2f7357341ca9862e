#!/usr/bin/env bash
# No path of the build machine in the program as built, as installed and as
# packaged: the source and build folders' names appear in none of them.
# Usage: build_paths_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/support/test_harness.sh
source "$(dirname "$0")/../support/test_harness.sh"

build=$(realpath "$1")
source=$(realpath "$2")
work=  # new_work_dir makes it
new_work_dir

# Prints the build machine's paths found in a file, if any.
machine_paths() { strings -a "$1" | grep -F -e "$source" -e "$build" | sort -u | head -5 || true; }

check() {
    local what=$1 file=$2 found
    [ -f "$file" ] || fail "no $what at $file"
    found=$(machine_paths "$file")
    [ -z "$found" ] || fail "$what holds paths of the build machine: $found"
}

check "the build tree's program" "$build/bin/trisym"
check "the build tree's converter" "$build/bin/trisym-convert"

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" 2>&1 ||
    fail "install failed: $(tail -5 "$work/install.log")"
check "the installed program" "$work/installed/bin/trisym"
check "the installed converter" "$work/installed/bin/trisym-convert"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
debs=("$work"/package/trisym_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no trisym_*.deb"
dpkg-deb -x "${debs[0]}" "$work/unpacked"
check "the Debian package's program" "$work/unpacked/usr/bin/trisym"
check "the Debian package's converter" "$work/unpacked/usr/bin/trisym-convert"
echo "1 passed, 0 failed"
