# shellcheck shell=bash
# A desktop session of its own for a test that reads the program through
# assistive technology, on top of x11_window.sh: a home and XDG folders in
# the scratch folder, a private D-Bus session bus with the AT-SPI bus on
# it, accessibility switched on as a desktop does, and on request a window
# manager and a speech server that speaks into ALSA's null device. Source
# it inside the test's X server; it starts nothing by itself. Every process
# is started with start_process, so the test ends it.

# shellcheck source=tests/support/x11_window.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_window.sh"

# Nothing of the machine's own session: no bus, no settings, no sound card.
accessibility_home() {
    work=  # new_work_dir makes it
    new_work_dir
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
    export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
    export GSETTINGS_BACKEND=memory
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
}

a11y_bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# start_accessibility_session: the home above, the session bus and the
# AT-SPI bus, with toolkits told that assistive technology is on.
start_accessibility_session() {
    accessibility_home
    local bus=$work/session-bus
    start_process dbus-daemon --config-file=/usr/share/dbus-1/session.conf --nofork \
        --address="unix:path=$bus" >"$work/dbus.log" 2>&1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
    wait_until 30 test -S "$bus" || fail "the session bus did not start"
    start_process /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1
    wait_until 30 a11y_bus_owned || fail "the AT-SPI bus did not start"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_window_manager: openbox, which gives each new window the focus.
start_window_manager() {
    start_process openbox --config-file /dev/null >"$work/openbox.log" 2>&1
    wait_until 30 window_manager_runs || fail "the window manager did not start"
}

# start_speech_server: speech-dispatcher with espeak-ng, for this session's
# clients only (SPEECHD_ADDRESS), its log in $work/speech.
start_speech_server() {
    local config=$work/speechd
    mkdir -p "$config/modules" "$work/speech"
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$config/modules/"
    printf '%s\n' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' 'DefaultModule espeak-ng' \
        'AudioOutputMethod "alsa"' 'LogLevel 3' >"$config/speechd.conf"
    start_process speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$work/speechd.sock" --config-dir "$config" --pid-file "$work/speechd.pid" \
        --log-dir "$work/speech" >"$work/speech/server.out" 2>&1
    export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
    wait_until 30 test -S "$work/speechd.sock" || fail "the speech server did not start"
}
