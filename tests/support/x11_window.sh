# Shell helpers for tests that drive the real program on an X server.
# Source it; `fail` must be defined by the caller.

# Prints the id of the mapped main window, waiting up to ten seconds.
wait_for_trisym_window() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Trisym$' 2>/dev/null | head -1 || true)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.1
    done
    fail "the main window did not appear"
}

# Gives the window the keyboard focus (there is no window manager to do it).
focus_window() {
    for _ in $(seq 20); do
        xdotool windowfocus --sync "$1" 2>/dev/null && break
        sleep 0.1
    done
    sleep 0.3
}
