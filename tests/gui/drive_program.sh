#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the test display, ends it one way and passes when it exits with
# status 0 on its own.
#   drive_program.sh beenden|close-request|abort PROGRAM SEND_CLOSE_REQUEST
set -uo pipefail
how=$1 program=$2 send_close_request=$3

# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"
# A program left running by a failure ends with the script.
trap 'kill "$pid" 2>/dev/null' EXIT
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"

case $how in
    beenden)
        # shellcheck disable=SC2086 # X and Y
        click_at "$window" $beenden_at
        ;;
    close-request)
        "$send_close_request" "$window" || fail "could not send the close request"
        ;;
    abort)
        xdotool windowfocus --sync "$window"  # the keyboard starts in Edit1
        xdotool type abc
        # shellcheck disable=SC2086 # X and Y
        click_at "$window" $berechnen_at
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
