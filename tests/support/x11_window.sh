# Shell helpers for tests that drive the real program on an X server.
# Source it; `fail` must be defined by the caller.

# Prints the id of the mapped window named exactly `name`, waiting up to
# `tenths` tenths of a second (default 300); fails with `what` otherwise.
# The waits here end as soon as their condition holds: they are long only
# so that a loaded machine (a sanitizer build, a busy CI host) is not
# taken for a fault.
wait_for_window_named() {
    local name=$1 what=$2 tenths=${3:-300} window=""
    for _ in $(seq "$tenths"); do
        window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.1
    done
    fail "$what did not appear"
}

# Prints the id of the mapped main window, waiting up to a minute.
wait_for_trisym_window() { wait_for_window_named Trisym "the main window" 600; }

# Gives the window the keyboard focus (there is no window manager to do it).
focus_window() {
    for _ in $(seq 20); do
        xdotool windowfocus --sync "$1" 2>/dev/null && break
        sleep 0.1
    done
    sleep 0.3
}

# Waits up to twenty seconds for the X clipboard to hold exactly `expected`.
expect_clipboard() {
    local expected=$1 actual=""
    for _ in $(seq 200); do
        actual=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$actual" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "clipboard holds '$actual', expected '$expected'"
}

# The clipboard holds `expected` and nothing more: no line break after it.
expect_exact_clipboard() {
    expect_clipboard "$1"
    [ "$(xclip -o -selection clipboard | od -An -c | tr -d ' \n')" = "$1" ] || fail "extra bytes on the clipboard"
}
