#!/usr/bin/env bash
# What a blind user hears: the real program with Orca, the screen reader,
# in a desktop session of the test's own (X server, openbox, session and
# AT-SPI buses, speech-dispatcher with espeak-ng into ALSA's null device).
# Keys go in as a user types them; each step waits for what Orca says last
# and then compares all it said in that step but its echo of the keys, in
# order, with what the user must hear: each result and each restored prompt once right after Enter,
# a message box's caption and text once each and then its button, "where
# am I" with the field's text and its mode's last result, a review of the
# window with nothing of the area behind, the explanation line by line.
# The menu bar is opened with MENU_KEY, alt (the default) or F10, each
# time by one press.
# Usage: orca_speech_test.sh PATH_TO_TRISYM [MENU_KEY]   (exits 77 without Orca)
set -euo pipefail
# shellcheck source=tests/support/accessibility_session.sh
source "$(dirname "$0")/../../support/accessibility_session.sh"

program=$1
menu_key=${2:-alt}
for command in orca speech-dispatcher openbox xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$command" >/dev/null || skip "$command is not installed"
done
if [ -z "${TRISYM_ORCA_INSIDE:-}" ]; then
    export TRISYM_ORCA_INSIDE=1
    exec xvfb-run -a -n 260 -s "-screen 0 1280x1024x24" "$0" "$@"
fi

speech_log=$(cd "$(dirname "$0")/../../support" && pwd)/orca_speech_log.py
tree=$(cd "$(dirname "$0")" && pwd)/atspi_tree_check.py
work=  # start_accessibility_session makes it
start_accessibility_session
start_window_manager
start_speech_server
log=$work/orca.log
on_failure echo "Orca said, from the start:"
on_failure /usr/bin/python3 "$speech_log" said "$log"
on_failure cp "$log" "${TMPDIR:-/tmp}/trisym-orca-failure.log"
screenshot_on_failure "${TMPDIR:-/tmp}/trisym-orca-failure.png"

said() { /usr/bin/python3 "$speech_log" said "$log" 2>/dev/null || true; }

# What was said since the step began, one utterance a line. Orca names the
# main window coming back "Trisym" or "Trisym frame." as the window's events
# happen to come: either is the window's name, written "Trisym" here.
step_start=0
said_in_step() { said | tail -n +$((step_start + 1)) | sed 's/^Trisym frame\.$/Trisym/'; }
step() { step_start=$(said | wc -l); }

step_has_said() { said_in_step | grep -qxF -- "$1"; }

# Orca's echo of what the user types (each character, and the keys Return,
# Tab, Shift, Ctrl and Alt by name) follows the keyboard, and on a loaded
# machine a character's echo may come again after the Enter that follows
# it. Its words on a selection made or deleted by the keys ("entire
# document selected" for Ctrl+A, or the text and "selected" when the key's
# event reaches it after the field's; "Selection deleted.", or nothing,
# as the next key replaces it) depend the same way on which event comes
# first. The steps still list them, for the reader; the comparisons leave
# them out and hold every other utterance to its place.
without_echo() {
    grep -vxE '.|return|tab|left (shift|control|alt)|entire document selected|selected|Selection deleted\.' || true
}

# A step that ends on what it waited for may be followed by Orca saying the
# last notification once more (its "where am I" presents the field's
# description, the last result), right after what the step waited for or,
# on a loaded machine, after the step has ended. `repeat_after` names that
# one utterance for the next step: at that step's end it is left out, once;
# when it is not there, it is left out once at the start of the step after
# (`late_repeat`); anywhere else it still counts.
repeat_after=''
late_repeat=''
without_late_repeat() {
    awk -v repeat="$late_repeat" 'NR == 1 && repeat != "" && $0 == repeat { next } { print }'
}

# expect_step LAST [EVERYTHING...]: waits up to a minute for LAST, then
# the step must have said exactly EVERYTHING in that order (LAST alone when
# none is given). The next step starts after it.
expect_step() {
    local last=$1
    shift
    [ $# -gt 0 ] || set -- "$last"
    wait_until 60 step_has_said "$last" || fail "Orca did not say '$last'; it said: $(said_in_step | paste -sd '|')"
    local heard expected
    heard=$(said_in_step | without_echo | without_late_repeat)
    late_repeat=$repeat_after
    if [ -n "$repeat_after" ] && [ "$(tail -n 1 <<<"$heard")" = "$repeat_after" ]; then
        heard=$(sed '$d' <<<"$heard")
        late_repeat=''
    fi
    repeat_after=''
    expected=$(printf '%s\n' "$@" | without_echo)
    [ "$heard" = "$expected" ] || fail "Orca said '$(paste -sd '|' <<<"$heard")', expected '$(paste -sd '|' <<<"$expected")'"
    step
}

# expect_step_unordered EVERYTHING...: waits up to a minute for all of
# EVERYTHING; the step must have said exactly that, in any order: for a
# step where the window's coming back and the line's change race.
step_has_said_all() {
    local one
    for one in "$@"; do
        step_has_said "$one" || return 1
    done
}
expect_step_unordered() {
    wait_until 60 step_has_said_all "$@" ||
        fail "Orca did not say all of '$(printf '%s\n' "$@" | paste -sd '|')'; it said: $(said_in_step | paste -sd '|')"
    local also=''
    [ -z "$optional" ] || also=", and \"$optional\" once or not at all"
    [ "$(said_in_step | without_echo | without_optional | sort)" = "$(printf '%s\n' "$@" | without_echo | sort)" ] ||
        fail "Orca said '$(said_in_step | paste -sd '|')', expected '$(printf '%s\n' "$@" | paste -sd '|')' in any order$also"
    optional=''
    step
}

# `optional` names one utterance that the next unordered step may say once
# or not at all: the window's name as it comes back, which Orca leaves out
# when the field's focus reaches it before the window's activation.
optional=''
without_optional() {
    awk -v optional="$optional" 'optional != "" && $0 == optional && !seen { seen = 1; next } { print }'
}

# xdotool itself has crashed once here (a segmentation fault, and Orca then
# heard no key at all): a crash is run once more. A key that did go out
# before a crash would show in the speech the next step checks.
keys() {
    local status=0
    xdotool key --delay 150 "$@" || status=$?
    if [ "$status" -gt 128 ]; then
        echo "xdotool died of signal $((status - 128)); once more"
        xdotool key --delay 150 "$@"
    elif [ "$status" -ne 0 ]; then
        return "$status"
    fi
}

# Types TEXT into the field with the focus, which then holds exactly that,
# and waits for it to arrive there: an Enter that overtook the last
# character would have Orca read that character out after it.
type_into() {
    xdotool type --delay 100 "$1"
    wait_until 30 /usr/bin/python3 "$tree" holds "$1" || fail "the field did not get '$1'"
}

# One press of the menu key opens the menu bar, every time; Orca names
# the key (Alt by its side), then the first item.
open_menu() {
    local named
    case $menu_key in
        alt) named='left alt' ;;
        F10) named=F10 ;;
        *) fail "no menu key '$menu_key' (alt or F10)" ;;
    esac
    keys "$menu_key"
    wait_until 20 step_has_said "$1" || fail "$menu_key did not open the menu bar; Orca said: $(said_in_step | paste -sd '|')"
    expect_step "$1" "$named" "$1"
}

integer_prompt='Введите целое число и нажмите Enter'
ternary_prompt='Введите троичное число (до запятой!) и нажмите Enter'
parse_error='Вы ввели не натуральное число или введенное число превышает 1 миллиард !'

start_process /usr/bin/python3 "$speech_log" run "$log" "$work/orca-settings" >"$work/orca.out" 2>&1
expect_step 'Screen reader on.'

start_process "$program" >"$work/trisym.out" 2>&1
window=$(wait_for_trisym_window)
expect_step "$integer_prompt text." Trisym "$integer_prompt text."

# A result, once, and nothing of the hidden Edit1's copy after it.
type_into 5
keys Return
expect_step 'notification = 1I1,I1.' 5 return 'notification = 1I1,I1.'
keys KP_Enter  # where am I
repeat_after='notification = 1I1,I1.'
expect_step '= 1I1,I1.' return "$integer_prompt text." 5. '= 1I1,I1.'

# A message box: its caption, its text once, its button; closed, the
# restored prompt once.
keys ctrl+a
type_into 12a
keys Return
expect_step 'OK push button.' 'left control' 'entire document selected' 1 'Selection deleted.' 2 a return 'alert ОШИБКА.' "$parse_error" 'OK push button.'
keys Return
optional=Trisym
expect_step_unordered return "$integer_prompt text." "notification $integer_prompt."

# Tab goes round both fields; the one behind is named by its own prompt.
keys Tab
expect_step "$ternary_prompt text." tab Trisym "$ternary_prompt text."
keys Tab
expect_step "$integer_prompt text." tab Trisym "$integer_prompt text."

# The other mode by the keyboard.
open_menu 'Дес. => Троичн.'
keys Right
expect_step 'Троичн. => Дес.'
keys Return
expect_step "$ternary_prompt text." return "$ternary_prompt text."
type_into 1I1
keys Return
expect_step 'notification 5.' 1 'left shift' I 1 return 'notification 5.'
keys KP_Enter
repeat_after='notification 5.'
expect_step 5. return "$ternary_prompt text." 1I1. 5.

# A review of the window, line by line: only the area in front.
keys KP_Up
expect_step '1I1 5'
keys KP_Page_Up
expect_step 'Рассчитать Help = F1 Закрыть'

# Back to the first mode, reviewed the same way. Its button "Что означает
# эта запись" opens the explanation, read whole when it comes up and then
# line by line; closed, the field again.
open_menu 'Дес. => Троичн.'
keys Return
expect_step "$integer_prompt text." return "$integer_prompt text."
keys KP_Up
expect_step "$integer_prompt $integer_prompt"
keys KP_Page_Up
expect_step 'Рассчитать Что означает эта запись Help = F1 Закрыть'
# Orca takes a window's activation for the side effect of a key grab, and
# says nothing of it, when the last input it has seen is a key it consumed
# itself (the review's): the click reaches it by another way than the
# window's events, and may come after them. A Shift first, a key that Orca
# lets through, as a user might press before reaching for the mouse.
keys Shift_L
expect_step 'left shift'
# "Что означает эта запись" sits at (304, 48) in the client area, 169 x 25,
# below the menu bar; the explanation window's "Закрыть" at (743, 248).
xdotool mousemove --window "$window" 388 106 click 1
explanation=$(wait_for_window_named Пояснение "the explanation window")
step_said_like() { said_in_step | grep -qx -- "$1"; }
first_line='Данная запись означает троичное представление Стахова для целого числа.'
if wait_until 20 step_said_like 'Пояснение dialog Данная запись .* копируется в буфер \.'; then
    expect_step "$(said_in_step | head -n 1)"  # that alone, once
    keys KP_Up
    expect_step "$first_line"
else
    # When the main window's own events come late (a loaded machine), Orca
    # takes the new window for presented already and says nothing of it,
    # and until those events are in, its review still stands in the window
    # before: the review is asked again, a few times, until it reads the
    # explanation. Where Orca has set the new window aside as a key grab's
    # (above), no review reaches it however long one waits: from the third
    # try on, after a Shift, the main window and then the explanation are
    # activated again, as a user who heard nothing would switch away and
    # back.
    [ -z "$(said_in_step)" ] || fail "Orca said '$(said_in_step | paste -sd '|')' as the explanation came up"
    echo "Orca did not present the explanation window as it came up;" \
        "the keyboard focus is in '$(xdotool getwindowfocus getwindowname 2>/dev/null || true)'"
    reviewed=""
    for attempt in 1 2 3 4 5 6; do
        if [ "$attempt" -ge 3 ]; then
            keys Shift_L
            xdotool windowactivate "$window" 2>/dev/null || true
            sleep 1
            xdotool windowactivate "$explanation" 2>/dev/null || true
            sleep 1
        fi
        keys KP_Up
        if wait_until 10 step_has_said "$first_line"; then
            reviewed=$attempt
            break
        fi
        step
    done
    [ -n "$reviewed" ] || fail "a review never read the explanation; Orca said: $(said_in_step | paste -sd '|')"
    echo "the review read the explanation at its try $reviewed"
    step
fi
keys KP_Page_Up
expect_step blank
keys KP_Page_Up
expect_step 'А именно - сумму по n слагаемых k*pow(t,2n), где t=1.618... - Золотая Пропорция, n=...-3,-2,-1,0,1,2,3..., k=-1,0,1 .'
keys KP_Home
expect_step blank
keys KP_Home
expect_step 'Данная запись означает троичное представление Стахова для целого числа.'
xdotool mousemove --window "$explanation" 790 260 click 1
wait_for_window_gone Пояснение "the explanation window"
expect_step "$integer_prompt text." Trisym "$integer_prompt text."
echo "1 passed, 0 failed"
