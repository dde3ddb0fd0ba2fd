#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's text as sharp at output scale 2 as at scale 1, drawn by the program itself as
# a Wayland client; and, to show that the measure tells the difference, blurred where the X11
# window of `GDK_BACKEND=x11` is drawn at scale 1 by Xwayland and blown up by sway. One sway,
# headless, one output 1920x1080 logical; the measure is the mean width of the glyphs' edges in
# the instruction line ("Die Berechnungen erfolgen ...", 819x16 at 112,128 of the client area),
# in device pixels (edge_width.py).
#   wayland_sharpness.sh PROGRAM
# Native at scale 2 the edges are at most a quarter wider than at scale 1; through Xwayland at
# least half as wide again. The screenshots stay in $wayland_scratch/screenshots.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/test_lib.sh
source "$here/../support/test_lib.sh"
# shellcheck source=wayland_session.sh
source "$here/wayland_session.sh"
# shellcheck source=../gui/program_ends.sh
source "$here/../gui/program_ends.sh"
program=$1
needs python3
as_unprivileged_user "$0" "$@"

start_sway 1920x1080 1 xwayland

# edge_width_of APP_ID SCALE NAME: the screenshot NAME of the output at SCALE and the edge width
# in it of the instruction line of the window with that app id (or X11 class).
edge_width_of() {
    local node_x node_y x y
    eval "$(sway_window "$1" | grep -E '^(node_x|node_y|x|y)=')"
    screenshot "$3"
    awk -v s="$2" -v x=$((node_x + x + 112)) -v y=$((node_y + y + 128)) \
        'BEGIN { printf "%d %d %d %d\n", x * s, y * s, 819 * s, 16 * s }' |
        xargs "$here/edge_width.py" "$wayland_scratch/screenshots/$3.ppm"
}
# shown APP_ID: sway shows a window of the program's, and it has drawn.
shown() {
    sway_window "$1" >/dev/null && sleep 0.5
}

start_client "$program"
wait_for shown "$KELMORA_TEST_DESKTOP_ID" || fail "no window of the program under sway"
at_1=$(edge_width_of "$KELMORA_TEST_DESKTOP_ID" 1 native_scale_1) || fail "cannot measure the text at scale 1"
set_sway_output 1920x1080 2
sleep 1
at_2=$(edge_width_of "$KELMORA_TEST_DESKTOP_ID" 2 native_scale_2) || fail "cannot measure the text at scale 2"
swaymsg "[pid=$pid] kill" >/dev/null
expect_status_0 "$pid" "the window was closed"

# sway's own environment names its Xwayland display.
swaymsg exec "GDK_BACKEND=x11 $program >$wayland_scratch/x11.log 2>&1" >/dev/null ||
    fail "sway cannot start the program"
wait_for --within 20 shown Kelmora || fail "no X11 window of the program under sway: $(
    cat "$wayland_scratch/x11.log")"
[ "$(sway_window Kelmora | grep '^shell=')" = shell=xwayland ] ||
    fail "GDK_BACKEND=x11 gives no X11 window: $(sway_window Kelmora)"
through_xwayland=$(edge_width_of Kelmora 2 xwayland_scale_2) ||
    fail "cannot measure the text through Xwayland"

echo "edge widths: $at_1 at scale 1, $at_2 at scale 2, $through_xwayland through Xwayland at 2"
awk -v one="$at_1" -v two="$at_2" 'BEGIN { exit !(two <= 1.25 * one) }' ||
    fail "the text at scale 2 is blurred: edges $at_2 pixels wide, $at_1 at scale 1"
awk -v one="$at_1" -v x="$through_xwayland" 'BEGIN { exit !(x >= 1.5 * one) }' ||
    fail "the measure does not tell the blown-up X11 window ($through_xwayland) from scale 1 ($at_1)"
