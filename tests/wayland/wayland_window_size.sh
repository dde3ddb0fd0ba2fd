#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's window as a Wayland client on an output of a given size, and at a given text
# scaling of the desktop (GSettings' text-scaling-factor, which GTK takes on Wayland as its font
# resolution, as it takes Xft/DPI on X11): its client area has the expected size in logical
# pixels, and under sway, which draws the title bar, the window with its frame is no larger than
# the output. The compositor places the window; the program chooses only its scale.
#   wayland_window_size.sh PROGRAM sway|weston WIDTHxHEIGHT SCALE TEXT_SCALING CLIENT_SIZE
# CLIENT_SIZE is "WIDTH HEIGHT" of the client area.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/test_lib.sh
source "$here/../support/test_lib.sh"
# shellcheck source=wayland_session.sh
source "$here/wayland_session.sh"
program=$1 compositor=$2 output=$3 scale=$4 text_scaling=$5 expected=$6
fail_label="$compositor on $output at scale $scale, text scaling $text_scaling"
needs python3
as_unprivileged_user "$0" "$@"

desktop_setting org.gnome.desktop.interface text-scaling-factor "$text_scaling"
start_"$compositor" "$output" "$scale"
start_client "$program"
laid_out() { [ "$(atspi size)" = "$expected" ]; }
wait_for --within 20 laid_out || fail "the client area is $(atspi size), not $expected"

if [ "$compositor" = sway ]; then
    # Where the window stands is sway's choice (it centres the client area, title bar or not):
    # its size with sway's frame must leave room on the output.
    fits_output() {
        local node_width node_height title_height framed_height
        eval "$(sway_window "$KELMORA_TEST_DESKTOP_ID" |
            grep -E '^(node_width|node_height|title_height)=')"
        framed_height=$((node_height + title_height))
        echo "${node_width}x$framed_height with its frame"
        [ "$node_width" -le "${output%x*}" ] && [ "$framed_height" -le "${output#*x}" ]
    }
    wait_for fits_output >/dev/null || fail "the window is $(fits_output): larger than the output"
fi
echo "client area $expected on $compositor's $output output at scale $scale, text scaling $text_scaling"
