#!/usr/bin/env bash
# The pictures in packaging/ are drawn by packaging/make_icon.py and by
# nothing else: drawn again into a fresh folder, each comes out byte for
# byte as committed, and the installer's two are the sizes NSIS's wizard
# shows unscaled (164 x 314 and 150 x 57, 24 bits per pixel).
# Usage: icon_art_test.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/support/test_harness.sh
source "$(dirname "$0")/../support/test_harness.sh"

source=$1
work=  # new_work_dir makes it
new_work_dir

python3 "$source/packaging/make_icon.py" "$work" || fail "make_icon.py failed"
drawn=$(cd "$work" && find . -maxdepth 1 -type f -printf '%P\n' | sort)
[ -n "$drawn" ] || fail "make_icon.py drew nothing"
for picture in trisym.ico trisym.png trisym-wizard.bmp trisym-header.bmp; do
    grep -qx "$picture" <<<"$drawn" || fail "make_icon.py no longer draws $picture"
done
while read -r picture; do
    cmp -s "$work/$picture" "$source/packaging/$picture" ||
        fail "packaging/$picture is not what make_icon.py draws (run it and commit the result)"
done <<<"$drawn"

# The width, height and bits per pixel a BMP's header gives.
bmp_shape() {
    python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(30)
assert data[:2] == b"BM", "not a BMP"
width, height, planes, bits = struct.unpack_from("<iiHH", data, 18)
print(width, height, bits)' "$1"
}
[ "$(bmp_shape "$source/packaging/trisym-wizard.bmp")" = "164 314 24" ] ||
    fail "trisym-wizard.bmp is $(bmp_shape "$source/packaging/trisym-wizard.bmp"), not 164 314 24"
[ "$(bmp_shape "$source/packaging/trisym-header.bmp")" = "150 57 24" ] ||
    fail "trisym-header.bmp is $(bmp_shape "$source/packaging/trisym-header.bmp"), not 150 57 24"

echo "1 passed, 0 failed"
