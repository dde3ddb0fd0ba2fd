#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager WM (openbox, mutter, or none) on a 1920x1080 screen
# that changes while the window is open (Xvnc and xrandr), with a settings daemon at 96 dpi.
#   screen_change_program.sh WM resize|split PROGRAM
# resize: the screen shrinks to 1024x768 as a laptop's does when it is undocked (xrandr -s) and
#   grows back; then so again with the window moved by the user to 900,300, shrinking to 1360x768.
#   While the screen is small the window fits it as at its start there; grown back, it returns to
#   its place (the design's, then the user's). Mutter gives the screen its own size back by itself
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
# shellcheck source=window_geometry.sh
source "$(dirname "$0")/window_geometry.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"
# shellcheck source=expected_layout.sh
source "$(dirname "$0")/expected_layout.sh"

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
# The frame that each window manager announces around the window at 96 dpi (its theme's title
# bar and borders), which the layouts of the steps below are for.
declare -A frame_of=([openbox]="1,1,20,1" [mutter]="0,0,37,0" [none]="0,0,0,0")
frame=${frame_of[$wm]:-}
[ -n "$frame" ] || fail "no frame known of $wm"
# has_been_laid_out_as LAYOUT: the window has been laid out so in its frame, if only for a moment:
# mutter gives the screen its own size back as soon as another has changed it.
has_been_laid_out_as() {
    local left top width height x y
    read_layout "$1"
    IFS=, read -r left _ top _ <<<"$frame"
    read -r width height <<<"${want_size/x/ }"
    read -r x y <<<"$want_corner"
    has_been $((x + left)) $((y + top)) "$width" "$height"
}
# laid_out LAYOUT: laid out so, in its frame, now.
laid_out() {
    laid_out_as "$1" "$frame"
}
# expect WHAT CHECK LAYOUT: CHECK (laid_out or has_been_laid_out_as) holds of LAYOUT within a
# while.
expect() {
    local what=$1
    wait_for "$2" "$3" || fail "$what: the window is $(layout_seen) on a screen of" \
        "$(screen_size | tr ' ' x), not $(layout_wanted "$3" "$frame")"
    echo "$what: $(client_size) at $(frame_corner | tr ' ' ,) on $(screen_size | tr ' ' x)"
}
# resize_screen WIDTHxHEIGHT: the screen is made that size; screen_asked remembers it.
resize_screen() {
    screen_asked=$1
    xrandr -s "$1" || fail "xrandr cannot make the screen $1"
}

# split_screen: the screen becomes two virtual monitors of 960x1080 side by side.
split_screen() {
    if ! { xrandr --setmonitor left 960/254x1080/286+0+0 "$KELMORA_TEST_OUTPUT" &&
        xrandr --setmonitor right 960/254x1080/286+960+0 none; } >/dev/null; then
        fail "xrandr cannot set virtual monitors"
    fi
}
# join_screen: the two monitors are one screen again.
join_screen() {
    if ! { xrandr --delmonitor left && xrandr --delmonitor right; } >/dev/null; then
        fail "xrandr cannot remove the virtual monitors"
    fi
}

# The steps of a change, one a line: what it is (printed with the window's place), what is done
# ("-": nothing), how the window's layout is checked (laid_out: now; has_been_laid_out_as: if only
# for a moment), its layout under openbox, mutter and no window manager, each in its frame
# ("-" where the change is not tried under it), and the screenshot taken of it (while the screen
# is still the size asked for: mutter gives it its own back).
# The screen shrunk and grown back, with the window where it opened and then where the user moved
# it.
resize_steps=(
    "opened                    | -                       | laid_out             | designed | designed | designed |"
    "screen shrunk to 1024x768 | resize_screen 1024x768  | has_been_laid_out_as | +43+143  | +45+143  | +45+143  | shrunk_1024x768"
    "screen grown back         | resize_screen 1920x1080 | laid_out             | designed | designed | designed |"
    "moved to 900,300          | move_window 900 300     | laid_out             | +900+300 | +900+300 | +900+300 |"
    "screen shrunk to 1360x768 | resize_screen 1360x768  | has_been_laid_out_as | +379+177 | +381+161 | +381+198 |"
    "screen grown back         | resize_screen 1920x1080 | laid_out             | +900+300 | +900+300 | +900+300 |"
)
# The screen split into two monitors, the window on the left one, and joined again.
split_steps=(
    "opened                              | -            | laid_out | designed       | - | designed       |"
    "split into two monitors of 960x1080 | split_screen | laid_out | 958x558+0+143  | - | 960x559+0+143  | split_960x1080"
    "joined again                        | join_screen  | laid_out | designed       | - | designed       |"
)
# run_steps STEP...: each step of such a table in turn.
run_steps() {
    local step what action check under_openbox under_mutter under_none screenshot layout
    for step in "$@"; do
        # shellcheck disable=SC2034 # the layouts are read by name: under_$wm
        IFS='|' read -r what action check under_openbox under_mutter under_none screenshot <<<"$step"
        what=${what%"${what##*[! ]}"}
        read -ra action <<<"$action"
        read -r check <<<"$check"
        layout="under_$wm"
        read -r layout <<<"${!layout}"
        read -r screenshot <<<"$screenshot"
        [ "$layout" != - ] || fail "$what: no layout under $wm"
        [ "${action[0]}" = - ] || "${action[@]}"
        expect "$what" "$check" "$layout"
        if [ -n "$screenshot" ] && [ "$(screen_size | tr ' ' x)" = "$screen_asked" ]; then
            save_screenshot "$screenshot"
        fi
    done
}

screen_asked=1920x1080
case $change in
    resize) run_steps "${resize_steps[@]}" ;;
    split) run_steps "${split_steps[@]}" ;;
    *) fail "no such change" ;;
esac

# shellcheck disable=SC2086 # X and Y
click_at "$window" $beenden_at
expect_status_0 "$pid" Beenden
echo "ended with status 0"
