#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program while the desktop's font resolution changes under it, as a desktop's "large
# text" switch or its DPI setting changes it through the settings daemon (XSETTINGS' Xft/DPI):
# from 96 dpi to each DPI given (144 unless given), then to 96 dpi again, with the window moved by
# the user. Each time the window is laid out again as if it had started at the new resolution and
# keeps its place where it fits there; back at 96 dpi it is drawn exactly as before. "Beenden" at
# its place ends the program with status 0.
#   resolution_change_program.sh PROGRAM none|openbox SCREEN [DPI...]
# Without a window manager on a screen of 1920x1200: 979x570 at 150,143, moved to 200,100, then
# 1469x855 at 144 dpi, then 979x570 again. Under openbox on a screen too small for the window at
# 144 dpi: at 144 dpi the window takes the screen's height and moves up and left, and back at
# 96 dpi it returns to the place the user moved it to. KELMORA_TEST_SCREENSHOTS, where it names a
# folder, receives the window at each resolution (res_DPI.png).
set -uo pipefail
program=$1 wm=$2 screen=$3
shift 3
resolutions=("${@:-144}")
screen_width=${screen%x*} screen_height=${screen#*x}

fail_label="${wm}, ${screen}"
# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"
# shellcheck source=expected_layout.sh
source "$(dirname "$0")/expected_layout.sh"
# shellcheck source=window_geometry.sh
source "$(dirname "$0")/window_geometry.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"

start_display "$screen" 96
start_desktop "$wm" 96

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"
# The layout counts only in the frame that the window manager gives it.
[ "$wm" = none ] || wait_for framed_and_told || fail "$wm did not frame the window"

# expect_layout DPI WHAT: laid out for DPI, its frame's corner where the user put it ($at),
# moved only as far as needed to fit.
expect_layout() {
    local x y width height
    read -r x y <<<"$at"
    wait_for laid_out "$1" "$x" "$y" ||
        fail "$2: the window is $(client_geometry) in a frame $(frame_extents), not ${want_size/ /x} at ${want_corner/ /,}"
    read -r _ _ width height < <(client_geometry)
    echo "$2: ${width}x${height}, frame at $(frame_corner | tr ' ' ,)"
}

at="150 143"
expect_layout 96 "at 96 dpi"
[ "$wm" != none ] || [ "$want_size $at" = "979 570 150 143" ] ||
    fail "at 96 dpi the window is not 979x570 at 150,143"
settled_pixels "$private_scratch/at96.rgb"
# The user moves the window; it keeps the place it was moved to.
move_window 200 100
at="200 100"
expect_layout 96 "moved"
save_screenshot res_96 "$window"
for dpi in "${resolutions[@]}"; do
    change_xsettings_dpi "$dpi"
    expect_layout "$dpi" "changed to $dpi dpi"
    [ "$wm $screen $dpi" != "none 1920x1200 144" ] || [ "$want_size $at" = "1469 855 200 100" ] ||
        fail "at 144 dpi the window is not 1469x855 at 200,100"
    save_screenshot "res_$dpi" "$window"
done
change_xsettings_dpi 96
expect_layout 96 "back at 96 dpi"
settled_pixels "$private_scratch/again96.rgb"
cmp -s "$private_scratch/at96.rgb" "$private_scratch/again96.rgb" ||
    fail "back at 96 dpi, the window is drawn differently from before"
echo "back at 96 dpi: drawn exactly as before"

# shellcheck disable=SC2086 # X and Y
click_at "$window" $beenden_at
expect_status_0 "$pid" Beenden
echo "ended with status 0"
