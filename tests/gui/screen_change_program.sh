#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager WM (openbox, mutter, or none) on a 1920x1080 screen
# that changes while the window is open (Xvnc and xrandr), with a settings daemon at 96 dpi.
#   screen_change_program.sh WM resize|split PROGRAM
# resize: the screen shrinks to 1024x768 as a laptop's does when it is undocked (xrandr -s) and
#   grows back; then so again with the window moved by the user to 900,300, shrinking to 1360x768.
#   While the screen is small the window fits it as at its start there; grown back, it returns to
#   its place (150,143, then the user's). Mutter gives the screen its own size back by itself
#   within a moment: the window must return all the same, not stay where the small screen put it.
# split: the screen is split into two virtual monitors of 960x1080 (RandR 1.5, xrandr
#   --setmonitor), as for a wide screen, and joined again (--delmonitor). The window fits the left
#   monitor, where it stands, as a monitor of that size, and returns to its place.
# "Beenden" at its place then ends the program with status 0. Skipped, naming it, where Xvnc,
# xrandr or the window manager is missing. KELMORA_TEST_SCREENSHOTS, where it names a folder,
# receives the screen shrunk to 1024x768 (shrunk_1024x768.png) or split (split_960x1080.png).
set -uo pipefail
wm=$1 change=$2 program=$3

fail_label="${wm}, ${change}"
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

start_resizable_display 1920x1080 96
start_desktop "$wm" 96

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"
[ "$wm" = none ] || wait_for framed_and_told || fail "$wm did not frame the window"
watch_window_events

# screen_size: "WIDTH HEIGHT" of the screen as it is now.
screen_size() {
    xdpyinfo | awk '/dimensions:/ {split($2, size, "x"); print size[1], size[2]}'
}
# laid_out_within WIDTH HEIGHT X Y: laid out at 96 dpi, or smaller where it must be, for an area of
# WIDTH x HEIGHT at the screen's corner, its frame's corner at X,Y or as near as fits.
laid_out_within() {
    local screen_width=$1 screen_height=$2
    laid_out 96 "$3" "$4"
}
# laid_out_for_the_screen X Y: the same for the screen as it is at this moment.
laid_out_for_the_screen() {
    # shellcheck disable=SC2046 # two numbers
    laid_out_within $(screen_size) "$1" "$2"
}
# has_been_laid_out_within WIDTH HEIGHT X Y: the window has been laid out so, if only for a moment:
# mutter gives the screen its own size back as soon as another has changed it.
has_been_laid_out_within() {
    local screen_width=$1 screen_height=$2 left top width height x y
    # shellcheck disable=SC2046 # four numbers
    expected_layout 96 $(frame_extents) "$3" "$4"
    read -r left _ top _ < <(frame_extents)
    read -r width height <<<"$want_size"
    read -r x y <<<"$want_corner"
    has_been $((x + left)) $((y + top)) "$width" "$height"
}
# expect WHAT CHECK...: CHECK holds within a while.
expect() {
    local what=$1
    shift
    wait_for "$@" || fail "$what: the window is $(client_geometry) in a frame $(frame_extents)" \
        "on a screen of $(screen_size), not ${want_size/ /x} at ${want_corner/ /,}"
    echo "$what: $(client_size) at $(frame_corner | tr ' ' ,) on $(screen_size | tr ' ' x)"
}
# resize_screen WIDTHxHEIGHT: the screen is made that size; screen_asked remembers it.
resize_screen() {
    screen_asked=$1
    xrandr -s "$1" || fail "xrandr cannot make the screen $1"
}

# The screen shrunk and grown back, with the window where it opened and then where the user moved
# it. One step a line: what it is (printed with the window's place), what is done ("-": nothing),
# what must then hold, and the screenshot taken of it (while the screen is still the size asked
# for: mutter gives it its own back).
resize_steps=(
    "opened                    | -                       | laid_out_for_the_screen 150 143           |"
    "screen shrunk to 1024x768 | resize_screen 1024x768  | has_been_laid_out_within 1024 768 150 143 | shrunk_1024x768"
    "screen grown back         | resize_screen 1920x1080 | laid_out_within 1920 1080 150 143         |"
    "moved to 900,300          | move_window 900 300     | laid_out_for_the_screen 900 300           |"
    "screen shrunk to 1360x768 | resize_screen 1360x768  | has_been_laid_out_within 1360 768 900 300 |"
    "screen grown back         | resize_screen 1920x1080 | laid_out_within 1920 1080 900 300         |"
)
# run_steps STEP...: each step of such a table in turn.
run_steps() {
    local step what action check screenshot
    for step in "$@"; do
        IFS='|' read -r what action check screenshot <<<"$step"
        what=${what%"${what##*[! ]}"}
        read -ra action <<<"$action"
        read -ra check <<<"$check"
        read -r screenshot <<<"$screenshot"
        [ "${action[0]}" = - ] || "${action[@]}"
        expect "$what" "${check[@]}"
        if [ -n "$screenshot" ] && [ "$(screen_size | tr ' ' x)" = "$screen_asked" ]; then
            save_screenshot "$screenshot"
        fi
    done
}

case $change in
    resize)
        run_steps "${resize_steps[@]}"
        ;;
    split)
        expect "opened" laid_out_within 1920 1080 150 143
        if ! { xrandr --setmonitor left 960/254x1080/286+0+0 "$KELMORA_TEST_OUTPUT" &&
            xrandr --setmonitor right 960/254x1080/286+960+0 none; } >/dev/null; then
            fail "xrandr cannot set virtual monitors"
        fi
        expect "split into two monitors of 960x1080" laid_out_within 960 1080 150 143
        save_screenshot split_960x1080
        if ! { xrandr --delmonitor left && xrandr --delmonitor right; } >/dev/null; then
            fail "xrandr cannot remove the virtual monitors"
        fi
        expect "joined again" laid_out_within 1920 1080 150 143
        ;;
    *)
        fail "no such change"
        ;;
esac

# shellcheck disable=SC2086 # X and Y
click_at "$window" $beenden_at
expect_status_0 "$pid" Beenden
echo "ended with status 0"
