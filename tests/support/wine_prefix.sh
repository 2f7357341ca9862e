# Shell helpers for tests that run Windows programs under Wine. Source it.

# Gives the test a Wine prefix of its own in a fresh scratch folder `work`
# (Wine's temporary files go there too; no Mono or Gecko prompts, no menu
# entries written into the host's desktop). When the test ends, however it
# ends, `before_wine_prefix_ends` runs if the test defines it, then the
# prefix's wineserver is ended, which ends every process the test started
# in it and nothing else, and the folder goes.
new_wine_prefix() {
    work=$(mktemp -d)
    mkdir "$work/tmp" "$work/prefix"
    export TMPDIR=$work/tmp WINEPREFIX=$work/prefix WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    trap end_wine_prefix EXIT
    trap 'exit 1' HUP INT TERM
}

# Makes the prefix and gives it the faces a Windows system has under the
# names the forms ask for ("Tahoma", "MS Sans Serif" and the rest of
# Wine's own). Debian's Wine leaves them out of a new prefix's Fonts
# folder and then draws every face with fontconfig's nearest (DejaVu), so
# a window would never be seen in the faces it was laid out for, nor with
# the Western bitmap faces a Windows system picks for the default
# character set.
boot_wine_prefix() {
    wineboot -i >"$work/wineboot.log" 2>&1 || return 1
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts/" 2>>"$work/wineboot.log" || return 1
    # Wine reads the folder when it starts; the next program sees them.
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}

end_wine_prefix() {
    if declare -F before_wine_prefix_ends >/dev/null; then
        before_wine_prefix_ends || true
    fi
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
    rm -rf "$work"
}
