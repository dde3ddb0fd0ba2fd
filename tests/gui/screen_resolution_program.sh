#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server of its own whose screen reports the resolution given (no
# desktop settings, as on a bare X session): the window keeps its place, its client area is the
# design's 979x570 grown by dpi/96, "Beenden" at its grown place ends it with status 0.
#   screen_resolution_program.sh DPI PROGRAM
set -uo pipefail
dpi=$1 program=$2
# The server reports the resolution from the screen's height in whole millimetres: a height that
# is a whole number of millimetres at this dpi makes it exact (1440 pixels at 96 and 144 dpi,
# 1800 at 120, 1920 at 192).
height=1440
while [ $((height * 254 % (dpi * 10))) -ne 0 ]; do
    height=$((height + 1))
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"

start_display "2560x${height}" "$dpi"
unset GTK2_RC_FILES

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q "Position: 150,143 " <<<"$geometry" || fail "the window is not at 150,143"
read -r width height < <(at 979 570 "$dpi")
expected="${width}x${height}"
grep -q "Geometry: $expected\$" <<<"$geometry" || fail "the client area is not $expected"

# shellcheck disable=SC2046,SC2086 # X and Y
click_at "$window" $(at $beenden_at "$dpi")
expect_status_0 "$pid" Beenden
echo "at $dpi dpi: $expected at 150,143, ended with status 0"
