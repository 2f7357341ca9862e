# shellcheck shell=bash
# What every shell test stands on: `fail` and the report of a command that
# fails, waiting for a condition with a time limit, a scratch folder, and
# the processes the test starts, which it ends when it ends, however it
# ends. It ends those and nothing else: never by process group (a bare
# `kill 0` would take CTest and whatever started CTest along), never by
# name. Source it first, after `set -euo pipefail`; sourcing it again does
# nothing.
#
# It owns the traps of EXIT, ERR, HUP, INT and TERM: a test that has more
# to do when it ends says so with `at_exit`, and one that has more to show
# when it fails with `on_failure`.

if [ -z "${test_harness_loaded:-}" ]; then
test_harness_loaded=1

# A failing command is reported in functions and subshells too, and ends
# a command substitution as it ends the test.
set -o errtrace
shopt -s inherit_errexit

harness_exit_actions=()
harness_failure_actions=()
harness_pids=()
harness_failed=""

# Where the caller of the function `skip` frames up stands, passing over
# this file's own functions: "file line N", and the test script's own line
# when that is somewhere else.
harness_place() {
    local i=$(($1 + 1)) last=$((${#BASH_SOURCE[@]} - 1))
    while [ "$i" -lt "$last" ] && [ "${BASH_SOURCE[i]}" = "${BASH_SOURCE[0]}" ]; do
        i=$((i + 1))
    done
    local place="${BASH_SOURCE[i]##*/} line ${BASH_LINENO[i - 1]}"
    if [ "$i" -lt "$last" ]; then
        place+=" (from ${BASH_SOURCE[last]##*/} line ${BASH_LINENO[last - 1]})"
    fi
    printf '%s' "$place"
}

# Prints the report and runs what the test asked to run on failure, once.
harness_report() {
    echo "FAIL: $*" >&2
    if [ -z "$harness_failed" ]; then
        harness_failed=1
        local action
        for action in "${harness_failure_actions[@]}"; do
            eval "$action" || true
        done
    fi
}

# fail MESSAGE...: reports the failure with the place it was found at and
# ends the test (in a command substitution, the substitution; the command
# around it then fails in its turn).
fail() {
    harness_report "$(harness_place 1): $*"
    exit 1
}

# skip MESSAGE...: the test cannot run here (CTest's SKIP_RETURN_CODE 77).
skip() {
    echo "SKIP: $*"
    exit 77
}

harness_on_error() {
    local status=$1 command=$2
    harness_report "$(harness_place 1): \"$command\" exited with status $status"
}

# at_exit COMMAND [ARGUMENTS...]: run when the test ends, after the
# processes it started have ended, the last one given first. The arguments
# are taken as they are now.
at_exit() {
    harness_exit_actions+=("$(printf '%q ' "$@")")
}

# on_failure COMMAND [ARGUMENTS...]: run once, at the first failure reported.
on_failure() {
    harness_failure_actions+=("$(printf '%q ' "$@")")
}

# new_work_dir: a scratch folder in `work`, removed when the test ends.
new_work_dir() {
    work=$(mktemp -d)
    at_exit rm -rf "$work"
}

# wait_until SECONDS COMMAND [ARGUMENTS...]: runs COMMAND every tenth of a
# second until it succeeds (status 0) or SECONDS have gone (status 1). The
# limits are long only so that a loaded machine (a sanitizer build, a busy
# CI host) is not taken for a fault: the wait ends as soon as the
# condition holds.
wait_until() {
    local tries=$(($1 * 10))
    shift
    while [ "$tries" -gt 0 ]; do
        if "$@"; then
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# start_process COMMAND [ARGUMENTS...]: starts COMMAND in the background
# (redirect the call to redirect its output) and keeps its process id, to
# end it when the test ends; `$!` holds it, as after `&`. Not from a
# subshell: the test would not know what it started.
start_process() {
    "$@" &
    harness_pids+=("$!")
}

# True while the process `pid`, started by this test, runs. Only a child
# of this shell that has not ended counts, so a number the system has
# since given to another process never does.
is_running() {
    local running
    for running in $(jobs -rp); do
        [ "$running" = "$1" ] && return 0
    done
    return 1
}

is_ended() { ! is_running "$1"; }

# Forgets a started process (it has ended and been waited for).
harness_forget() {
    local kept=() pid
    for pid in "${harness_pids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    harness_pids=("${kept[@]}")
}

# expect_clean_end SECONDS PID WHO AFTER: the started process PID ends by
# itself within SECONDS, with status 0; WHO and AFTER word the failure
# ("the program did not end within 20 s after 'Закрыть'").
expect_clean_end() {
    local seconds=$1 pid=$2 who=$3 after=$4 status=0
    wait_until "$seconds" is_ended "$pid" || fail "$who did not end within $seconds s after $after"
    wait "$pid" 2>/dev/null || status=$?
    harness_forget "$pid"
    [ "$status" -eq 0 ] || fail "$who ended with status $status after $after"
}

# Ends what the test started and still runs: TERM, and KILL what is left
# after ten seconds. Process ids only, each checked to be a running child
# of this shell (so never 0, never a group).
end_started_processes() {
    local pid
    for pid in "${harness_pids[@]}"; do
        if [[ $pid =~ ^[1-9][0-9]*$ ]] && is_running "$pid"; then
            kill -TERM "$pid" 2>/dev/null || true
        fi
    done
    for pid in "${harness_pids[@]}"; do
        if [[ $pid =~ ^[1-9][0-9]*$ ]]; then
            if ! wait_until 10 is_ended "$pid"; then
                kill -KILL "$pid" 2>/dev/null || true
            fi
            wait "$pid" 2>/dev/null || true
        fi
    done
    harness_pids=()
}

harness_on_exit() {
    local status=$? i
    trap - ERR
    set +e
    end_started_processes
    for ((i = ${#harness_exit_actions[@]} - 1; i >= 0; i--)); do
        eval "${harness_exit_actions[i]}"
    done
    exit "$status"
}

trap 'harness_on_error "$?" "$BASH_COMMAND"' ERR
trap harness_on_exit EXIT
# A signal that ends the test (as CTest ends one that overstays) ends it
# through the exit trap above, once the command in the foreground is done.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fi
