# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after tests/support/test_lib.sh, by the scripts that drive the real program.
# expect_status_0 PID WHAT: the program must end within 10 s of WHAT, with exit status 0.
expect_status_0() {
    local pid=$1 what=$2 status
    wait_for ended "$pid" || fail "the program is still running after $what"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after $what"
}
