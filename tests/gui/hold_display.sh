#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps one connection to the tests' X display open for as long as the ctest run lives. An X
# server that resets when its last client leaves (xvfb-run's, without -noreset) would otherwise
# reset between two tests and refuse a program started in that moment ("cannot open display").
# ctest runs it as the first test of those on that display (the fixture x_display_held); it
# returns once the connection stands, and it ends within a fifth of a second of ctest. Without a
# display there is nothing to hold.
#   hold_display.sh start     (from ctest: the parent process is the run to outlive)
set -uo pipefail
# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"

if [ "$1" = start ]; then
    [ -n "${DISPLAY:-}" ] || exit 0
    ready=$(mktemp)
    trap 'rm -f "$ready"' EXIT
    setsid -f "$0" hold "$PPID" "$ready" </dev/null >/dev/null 2>&1
    wait_for test -s "$ready" && exit 0
    echo "warning: no lasting connection to the display $DISPLAY" >&2
    exit 0
fi

run=$2 ready=$3
# xprop prints the property it watches as soon as it is connected, then waits for changes. A
# connection refused in a reset is made again.
connection=
while kill -0 "$run" 2>/dev/null; do
    if [ -z "$connection" ] || ! kill -0 "$connection" 2>/dev/null; then
        xprop -root -spy WM_NAME >"$ready" 2>/dev/null &
        connection=$!
    fi
    sleep 0.2
done
kill "$connection" 2>/dev/null
