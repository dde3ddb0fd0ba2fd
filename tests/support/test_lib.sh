# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: how a script fails, skips and waits. Sourcing it only defines
# functions, so that any script or helper may source it, first or again.

# fail MESSAGE...: the test fails. A script that runs under several conditions names the one at
# hand in fail_label, so that a failure in a run of many says which it was.
fail() {
    echo "FAIL${fail_label:+ ($fail_label)}: $*" >&2
    exit 1
}

# fail_later MESSAGE...: a fault, told at once, while the check goes on to find any others;
# sets status to 1, for the script to end with.
fail_later() {
    echo "FAIL: $*" >&2
    # shellcheck disable=SC2034 # the script's own, which it ends with
    status=1
}

# skip REASON: the test cannot run here; ctest reports it as skipped (SKIP_RETURN_CODE 77). A
# check that did not run must never pass.
skip() {
    echo "SKIPPED: $*"
    exit 77
}

# installed TOOL: whether TOOL is a command here.
installed() {
    command -v "$1" >/dev/null 2>&1
}

# needs TOOL [PACKAGE]: skips the test where TOOL is not installed, naming the package that has
# it where its name does not tell.
needs() {
    installed "$1" || skip "$1${2:+ ($2)} is not installed"
}

# running PID: whether the process PID is still there.
running() {
    kill -0 "$1" 2>/dev/null
}

# end_all PID...: the processes are asked to end, and waited for.
end_all() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}

# ended PID: whether the process PID has gone.
ended() {
    ! running "$1"
}

# wait_for [--within SECONDS] COMMAND...: runs COMMAND every 50 ms until it succeeds, for at most
# SECONDS (10 unless given); succeeds when COMMAND did.
wait_for() {
    local seconds=10
    if [ "$1" = --within ]; then
        seconds=$2
        shift 2
    fi
    for _ in $(seq $((seconds * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
