#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its name,
# fields, dependencies and contents.
# Usage: deb_package_test.sh BUILD_DIR VERSION
set -euo pipefail
# shellcheck source=tests/support/test_harness.sh
source "$(dirname "$0")/../support/test_harness.sh"

build=$1
version=$2
work=  # new_work_dir makes it
new_work_dir

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
arch=$(dpkg --print-architecture)
deb=$work/trisym_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work")"

[ "$(dpkg-deb -f "$deb" Package)" = trisym ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/trisym ./usr/bin/trisym-convert ./usr/share/man/man1/trisym-convert.1.gz \
            ./usr/share/applications/trisym.desktop \
            ./usr/share/icons/hicolor/32x32/apps/trisym.png \
            ./usr/share/metainfo/io.github.trisym.Trisym.metainfo.xml ./usr/share/trisym/help/index.html; do
    grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done

# The converter as packaged runs, and its manual page reads.
dpkg-deb -x "$deb" "$work/unpacked"
[ "$("$work/unpacked/usr/bin/trisym-convert" 5 </dev/null)" = "1I1,I1" ] || fail "the packaged trisym-convert does not convert 5"
zcat "$work/unpacked/usr/share/man/man1/trisym-convert.1.gz" | cmp -s - "$(dirname "$0")/../../docs/trisym-convert.1" ||
    fail "the packaged manual page is not docs/trisym-convert.1"
echo "1 passed, 0 failed"
