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

end_wine_prefix() {
    if declare -F before_wine_prefix_ends >/dev/null; then
        before_wine_prefix_ends || true
    fi
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
    rm -rf "$work"
}
