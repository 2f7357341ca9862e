# shellcheck shell=bash
# Shell helpers for tests that drive the real program on an X server, on
# top of test_harness.sh. Source it. A test that looks for message boxes
# sets `program_classname` first: the pattern of its program's windows'
# X class name (WM_CLASS instance) for `xdotool search --classname`.

# shellcheck source=tests/support/test_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/test_harness.sh"

# On failure, a picture of the whole screen goes to FILE.
screenshot_on_failure() {
    on_failure import -window root "$1"
}

# named_among NAME ID...: prints the first of the windows named exactly
# NAME (status 1 when none is).
named_among() {
    local name=$1 id
    shift
    for id in "$@"; do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$name" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Prints the id of the first mapped window named exactly `name` (status 1
# when there is none). xdotool matches names as case-blind patterns; the
# name is compared exactly here.
window_named() {
    local ids
    mapfile -t ids < <(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)
    named_among "$1" "${ids[@]}"
}

no_window_named() { ! window_named "$1" >/dev/null; }

# Prints the id of the mapped window named exactly `name`, waiting up to
# `seconds` (default 30); fails with `what` otherwise.
wait_for_window_named() {
    local name=$1 what=$2 seconds=${3:-30}
    wait_until "$seconds" window_named "$name" >/dev/null || fail "$what did not appear"
    window_named "$name"
}

# Waits up to twenty seconds for the window named exactly `name` to go;
# fails with `what` otherwise.
wait_for_window_gone() {
    local name=$1 what=$2
    wait_until 20 no_window_named "$name" || fail "$what did not close"
}

# Prints the id of the mapped main window, waiting up to a minute.
wait_for_trisym_window() { wait_for_window_named Trisym "the main window" 60; }

# Gives the window the keyboard focus (there is no window manager to do it).
focus_window() {
    wait_until 2 xdotool windowfocus --sync "$1" 2>/dev/null || true
    sleep 0.3
}

clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ]; }

# Waits up to twenty seconds for the X clipboard to hold exactly `expected`.
expect_clipboard() {
    wait_until 20 clipboard_holds "$1" ||
        fail "clipboard holds '$(xclip -o -selection clipboard 2>/dev/null || true)', expected '$1'"
}

# The clipboard holds `expected` and nothing more: no line break after it.
expect_exact_clipboard() {
    expect_clipboard "$1"
    [ "$(xclip -o -selection clipboard | od -An -c | tr -d ' \n')" = "$1" ] || fail "extra bytes on the clipboard"
}

# The program's mapped windows, one id a line.
program_windows() {
    xdotool search --onlyvisible --classname "${program_classname:?set by the test}" 2>/dev/null || true
}

# Prints the id of a mapped window of the program captioned exactly
# `caption` (which may be empty): a message box, never the main window
# ("Trisym"). Status 1 when there is none.
box_captioned() {
    local ids
    mapfile -t ids < <(program_windows)
    named_among "$1" "${ids[@]}"
}

no_box_captioned() { ! box_captioned "$1" >/dev/null; }

# A message box captioned exactly `caption`, with nothing appended, comes
# up; `key` (if given) and then Enter go to it, and Enter closes it. The
# keyboard focus goes back to the main window.
expect_box() {
    local caption=$1 key=${2:-} box
    wait_until 20 box_captioned "$caption" >/dev/null || fail "no box captioned '$caption'"
    box=$(box_captioned "$caption")
    focus_window "$box"
    if [ -n "$key" ]; then
        xdotool key "$key"
    fi
    xdotool key Return
    wait_until 20 no_box_captioned "$caption" || fail "the box '$caption' did not close"
    focus_window "$(wait_for_trisym_window)"
}

# Prints the id of a mapped window of the program other than `main`
# captioned exactly `caption`: a box captioned as the main window is, as
# the standard exception display is ("Trisym"). Status 1 when there is none.
box_beside() {
    local main=$1 caption=$2 ids id
    mapfile -t ids < <(program_windows)
    for id in "${ids[@]}"; do
        if [ "$id" != "$main" ] && named_among "$caption" "$id"; then
            return 0
        fi
    done
    return 1
}

no_box_beside() { ! box_beside "$@" >/dev/null; }

# The standard exception display comes up over the main window `main`;
# Enter closes it, no second one follows, and the keyboard focus goes back
# to the main window. (What it says is read by the in-process tests: a
# message box's text cannot be read from the X server.)
expect_exception_display() {
    local main=$1
    wait_until 20 box_beside "$main" Trisym >/dev/null || fail "no exception display"
    focus_window "$(box_beside "$main" Trisym)"
    xdotool key Return
    wait_until 20 no_box_beside "$main" Trisym || fail "the exception display did not close"
    sleep 1
    no_box_beside "$main" Trisym || fail "a second exception display came up"
    focus_window "$main"
}
