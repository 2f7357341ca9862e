#!/usr/bin/env bash
# Installs into a temporary prefix, checks every installed file, validates
# the desktop entry and the metainfo, and starts the installed program on
# an X server to see that it has its icon and finds its own help page.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../support/x11_window.sh"

build=$1
if [ -z "${TRISYM_INSTALL_INSIDE:-}" ]; then
    export TRISYM_INSTALL_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=  # new_work_dir makes it
new_work_dir
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/trisym bin/trisym-convert share/man/man1/trisym-convert.1.gz share/applications/trisym.desktop share/icons/hicolor/32x32/apps/trisym.png \
            share/metainfo/io.github.trisym.Trisym.metainfo.xml share/trisym/help/index.html; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/trisym" ] || fail "bin/trisym is not executable"
# The converter, run from elsewhere, and its manual page as man reads it.
[ "$(env -C / "$prefix/bin/trisym-convert" -r 1I1 </dev/null)" = 5 ] || fail "the installed trisym-convert does not read 1I1"
MANWIDTH=80 man -l "$prefix/share/man/man1/trisym-convert.1.gz" >"$work/man.txt" 2>&1 ||
    fail "man cannot read the installed manual page: $(head -3 "$work/man.txt")"
grep -q 'trisym-convert *- *convert integers' "$work/man.txt" || fail "the installed manual page has no NAME line"
file "$prefix/share/icons/hicolor/32x32/apps/trisym.png" | grep -q '32 x 32' || fail "the icon is not 32 x 32"

desktop-file-validate "$prefix/share/applications/trisym.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/io.github.trisym.Trisym.metainfo.xml"

# A stand-in browser records what the program asks to open.
mkdir "$work/fake-bin"
cat > "$work/fake-bin/xdg-open" <<FAKE
#!/bin/sh
printf '%s\n' "\$1" >> "$work/opened"
FAKE
chmod +x "$work/fake-bin/xdg-open"

# Run from elsewhere, so nothing but the installed tree can supply the page.
start_process env -C / PATH="$work/fake-bin:$PATH" XDG_CURRENT_DESKTOP=X-Generic "$prefix/bin/trisym"
window=$(wait_for_trisym_window)

# The icon may be set a moment after the window has its name.
has_32_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | head -1 | grep -q 'Icon (32 x 32)'; }
wait_until 20 has_32_icon || fail "the window has no 32 x 32 icon"

focus_window "$window"
xdotool key F1
wait_until 20 test -s "$work/opened" || fail "F1 opened nothing"
opened=$(head -1 "$work/opened")
[ "$opened" = "file://$prefix/share/trisym/help/index.html" ] || fail "F1 opened '$opened'"
echo "1 passed, 0 failed"
