#!/usr/bin/env bash
# The shell tests' harness on small scripts of its own: a script that fails
# reports where and why and exits non-zero, before or after it has started
# anything; what it started ends with it; nothing else does, neither the
# caller nor a process beside it in its process group; a signal ends it
# the same way. This test does not stand on the harness itself,
# so that a harness that signals its process group cannot take CTest along.
# Usage: test_harness_test.sh
# shellcheck disable=SC2016 # the single-quoted bodies are scripts of their own, expanded when they run
set -euo pipefail

harness=$(realpath "$(dirname "$0")/test_harness.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run_case NAME BODY: runs BODY as a test script of its own (the harness
# sourced, `case_dir` its folder) in a process group of its own, beside a
# sentinel process that the case did not start; `status` and `output` are
# what it gave. The sentinel must outlive the case: a signal to the whole
# group would end it.
run_case() {
    local name=$1 body=$2 sentinel
    local script=$work/$name.sh
    mkdir "$work/$name"
    printf '%s\n' '#!/usr/bin/env bash' 'set -euo pipefail' "source '$harness'" \
        "case_dir='$work/$name'" "$body" >"$script"
    status=0
    # (In a subshell of its own, which alone notes a case ended by a signal.)
    (
        timeout 60 setsid --wait bash -c 'sleep 600 & echo "$!" >"$1"; exec bash "$2"' _ "$work/$name.sentinel" \
            "$script" >"$work/$name.out" 2>&1
        exit $?
    ) 2>/dev/null || status=$?
    output=$(cat "$work/$name.out")
    sentinel=$(cat "$work/$name.sentinel")
    [[ $sentinel =~ ^[1-9][0-9]*$ ]] || fail "$name: no sentinel"
    if ! kill -0 "$sentinel" 2>/dev/null; then
        fail "$name ended a process it had not started (the one beside it in its process group)"
    fi
    kill "$sentinel"
}

expect_status() { [ "$status" -eq "$1" ] || fail "$2: status $status, expected $1; it said: $output"; }
expect_said() { grep -qxF -- "$1" <<<"$output" || fail "$2 did not say '$1'; it said: $output"; }

# The process whose id the case left in `file` has ended.
expect_ended() {
    local pid
    pid=$(cat "$1")
    [[ $pid =~ ^[1-9][0-9]*$ ]] || fail "no process id in $1"
    ! kill -0 "$pid" 2>/dev/null || fail "$2 left process $pid running"
}

# Fails before it has started anything (the trap must not signal a
# process that does not exist, nor "pid 0", the whole group).
run_case early_failure 'fail "no build folder"'
expect_status 1 early_failure
expect_said "FAIL: early_failure.sh line 5: no build folder" early_failure

# A command that fails is reported with its line, the command and its
# status.
run_case failing_command 'grep -q absent /dev/null'
expect_status 1 failing_command
expect_said 'FAIL: failing_command.sh line 5: "grep -q absent /dev/null" exited with status 1' failing_command

# A failure in a function, inside a command substitution: where it was
# found and where the test called it.
run_case nested_failure 'find_it() { fail "not found"; }
found=$(find_it)
echo "went on with $found"'
expect_status 1 nested_failure
expect_said "FAIL: nested_failure.sh line 5 (from nested_failure.sh line 6): not found" nested_failure
if grep -q "went on" <<<"$output"; then
    fail "nested_failure went on after the failure"
fi

# A command that fails inside a command substitution ends it, and the
# test with it.
run_case failure_in_substitution 'found=$(grep -q absent /dev/null; echo "the rest")
echo "went on with $found"'
expect_status 1 failure_in_substitution
if grep -q "went on" <<<"$output"; then
    fail "failure_in_substitution went on after the failure"
fi

# What it started ends with it, when it fails and when it passes.
run_case started_then_failed 'start_process sleep 600
echo "$!" >"$case_dir/started"
fail "after starting"'
expect_status 1 started_then_failed
expect_ended "$work/started_then_failed/started" started_then_failed
run_case started_then_passed 'start_process sleep 600
echo "$!" >"$case_dir/started"
echo "done"'
expect_status 0 started_then_passed
expect_ended "$work/started_then_passed/started" started_then_passed

# Ended from outside (as CTest ends a test that overstays), it still ends
# what it started, and says it was terminated.
run_case terminated 'start_process sleep 600
echo "$!" >"$case_dir/started"
start_process sh -c "sleep 1; kill -TERM $$"
wait_until 30 false'
expect_status 143 terminated
expect_ended "$work/terminated/started" terminated

# A program that ends by itself: its status is checked and it is not
# signalled afterwards.
run_case clean_end 'start_process sh -c "exit 3"
expect_clean_end 20 "$!" "the program" "its start"'
expect_status 1 clean_end
expect_said "FAIL: clean_end.sh line 6: the program ended with status 3 after its start" clean_end

# wait_until: status 0 once the condition holds, however late, and 1 when
# it never does.
run_case waits 'start_process sh -c "sleep 0.5; touch \"$case_dir/late\""
wait_until 20 test -e "$case_dir/late" && echo "late seen"
wait_until 1 test -e "$case_dir/absent" || echo "absent never seen"'
expect_status 0 waits
[ "$output" = $'late seen\nabsent never seen' ] || fail "waits said: $output"

echo "1 passed, 0 failed"
