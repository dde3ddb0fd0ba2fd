# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the real program; they define fail().
# expect_status_0 PID WHAT: the program must end within 10 s of WHAT, with exit status 0.
expect_status_0() {
    local pid=$1 what=$2 status
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program is still running after $what"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after $what"
}
