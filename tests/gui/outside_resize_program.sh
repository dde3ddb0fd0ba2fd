#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager WM (i3 with every window floating, twm, openbox) while
# its window is resized from outside, as a tool or a script does (`xdotool windowsize`): the window
# is not resizable, and keeps or takes back its designed size whatever the window manager grants;
# "Beenden" at its place then ends the program with status 0. Skipped, naming it, where the window
# manager is not installed. KELMORA_TEST_SCREENSHOTS, where it names a folder, receives the
# screen after the resize (WM_after_resize.png).
#   outside_resize_program.sh WM PROGRAM
set -uo pipefail
wm=$1 program=$2

fail_label=$wm
# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"
# shellcheck source=window_geometry.sh
source "$(dirname "$0")/window_geometry.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"

start_display 1920x1080 96
start_desktop "$wm" 96

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"
wait_for framed || fail "$wm did not frame the window"

designed() { [ "$(client_size)" = "$design_size" ]; }
wait_for designed || fail "the window opened at $(client_size), not $design_size"

# The window manager answers a request to resize by the size asked for, or, refusing it, by the
# size the window has (ICCCM 4.1.5).
watch_window_events
for asked in 500x300 1200x800; do
    before=$(configure_events)
    xdotool windowsize "$window" "${asked%x*}" "${asked#*x}"
    answered() { [ "$(configure_events)" -gt "$before" ]; }
    wait_for answered || fail "$wm does not answer a resize to $asked"
    granted=$(grep -c "width ${asked%x*}, height ${asked#*x}" "$window_events")
    wait_for designed || fail "resized from outside to $asked, the window stays $(client_size)"
    echo "resized from outside to $asked ($( ((granted)) && echo granted || echo refused) by $wm):" \
        "$(client_size)"
done
save_screenshot "${wm}_after_resize"

# shellcheck disable=SC2086 # X and Y
click_at "$window" $beenden_at
expect_status_0 "$pid" Beenden
echo "ended with status 0"
