#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the test display, ends it one way and passes when it exits with
# status 0 on its own.
#   drive_program.sh beenden|close-request|abort PROGRAM SEND_CLOSE_REQUEST
set -uo pipefail
how=$1 program=$2 send_close_request=$3

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null
    exit 1
}
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"

# Waits up to 10 s for a visible window of the program whose whole title matches the extended
# regular expression $1; prints its id.
find_window() {
    local candidate
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return
        for candidate in $(xdotool search --onlyvisible --pid "$pid" --name "^($1)\$" 2>/dev/null); do
            if [[ $(xdotool getwindowname "$candidate") =~ ^($1)$ ]]; then
                echo "$candidate"
                return
            fi
        done
        sleep 0.1
    done
}

# Clicks at a point of the client area, the window raised above any other.
click_at() {
    xdotool windowraise "$window"
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

"$program" &
pid=$!
window=$(find_window 'Kelmora V[0-9.]+ Linux © 2026 Kelmora')
[ -n "$window" ] || fail "the window did not appear"

case $how in
    beenden)
        click_at 757 517  # Button2, "Beenden"
        ;;
    close-request)
        "$send_close_request" "$window" || fail "could not send the close request"
        ;;
    abort)
        xdotool windowfocus --sync "$window"  # the keyboard starts in Edit1
        xdotool type abc
        click_at 221 517  # Button1, "Berechnen"
        dialog=$(find_window kelmora)
        [ -n "$dialog" ] || fail "no error dialog titled kelmora"
        # The keyboard starts on OK; one step back is "Abort".
        xdotool windowfocus --sync "$dialog"
        xdotool key shift+Tab Return
        ;;
    *)
        fail "unknown way to end: $how"
        ;;
esac

expect_status_0 "$pid" "$how"
echo "ended with status 0 after $how"
