#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program while the desktop's font resolution changes under it, as a desktop's "large
# text" switch or its DPI setting changes it through the settings daemon (XSETTINGS' Xft/DPI):
# from 96 dpi to each DPI given, then to 96 dpi again, with the window moved by the user to
# 200,100. It opens as designed and keeps its size where it is moved; at each DPI it is laid out
# as LAYOUT in the frame FRAME that the window manager announces (expected_layout.sh tells how
# they are written), as if it had started at that resolution, keeping its place where it fits
# there; back at 96 dpi it returns to the user's place and is drawn exactly as before. "Beenden" at
# its place ends the program with status 0.
#   resolution_change_program.sh PROGRAM none|openbox SCREEN FRAME DPI=LAYOUT...
# KELMORA_TEST_SCREENSHOTS, where it names a folder, receives the window at each resolution
# (res_DPI.png).
set -uo pipefail
program=$1 wm=$2 screen=$3 frame=$4
shift 4

fail_label="${wm}, ${screen}"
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
# shellcheck source=expected_layout.sh
source "$(dirname "$0")/expected_layout.sh"

start_display "$screen" 96
start_desktop "$wm" 96

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"
# The layout counts only in the frame that the window manager gives it.
[ "$wm" = none ] || wait_for framed_and_told || fail "$wm did not frame the window"

# expect_layout LAYOUT WHAT: laid out so, in the window manager's frame.
expect_layout() {
    wait_for laid_out_as "$1" "$frame" ||
        fail "$2: the window is $(layout_seen), not $(layout_wanted "$1" "$frame")"
    echo "$2: $want_size, frame at ${want_corner/ /,}"
}

expect_layout designed "at 96 dpi"
settled_pixels "$private_scratch/at96.rgb"
# The user moves the window; it keeps the place it was moved to.
move_window 200 100
expect_layout +200+100 "moved"
save_screenshot res_96 "$window"
for change in "$@"; do
    dpi=${change%%=*}
    change_xsettings_dpi "$dpi"
    expect_layout "${change#*=}" "changed to $dpi dpi"
    save_screenshot "res_$dpi" "$window"
done
change_xsettings_dpi 96
expect_layout +200+100 "back at 96 dpi"
settled_pixels "$private_scratch/again96.rgb"
cmp -s "$private_scratch/at96.rgb" "$private_scratch/again96.rgb" ||
    fail "back at 96 dpi, the window is drawn differently from before"
echo "back at 96 dpi: drawn exactly as before"

# shellcheck disable=SC2086 # X and Y
click_at "$window" $beenden_at
expect_status_0 "$pid" Beenden
echo "ended with status 0"
