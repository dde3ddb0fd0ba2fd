# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that check the real program's window on a screen of
# screen_width x screen_height pixels (set by the script; the window manager's work area is the
# whole screen, as openbox's is without panels).
# expected_layout XFT_DPI LEFT RIGHT TOP BOTTOM [X Y]: for a frame of these extents whose corner
# stands at X,Y (150,143 unless given), sets want_size ("WIDTH HEIGHT" of the client) and
# want_corner ("X Y" of the frame's outer corner). The scale is
# the largest up to XFT_DPI over 96 at which the client, rounded to whole pixels, leaves room for the
# frame on the screen: Xft/DPI over 96 itself or one that makes the client just as wide or just as
# high as the room (half the design at least). The corner stays, or moves as far up and left as
# the frame needs to end on the screen.
expected_layout() {
    local values
    values=$(awk -v dpi="$1" -v l="$2" -v r="$3" -v t="$4" -v b="$5" -v sw="$screen_width" \
        -v sh="$screen_height" -v x="${6:-150}" -v y="${7:-143}" '
        function round(v) { return int(v + 0.5) }
        function fits(s) { return round(979 * s) <= sw - l - r && round(570 * s) <= sh - t - b }
        function place(at, size, room) {
            at = at < room - size ? at : room - size
            return at < 0 ? 0 : at
        }
        BEGIN {
            wanted = dpi / 96
            candidate[1] = wanted; candidate[2] = (sw - l - r) / 979; candidate[3] = (sh - t - b) / 570
            s = wanted < 0.5 ? wanted : 0.5
            for (i = 1; i <= 3; i++) {
                if (candidate[i] <= wanted && candidate[i] > s && fits(candidate[i])) s = candidate[i]
            }
            w = round(979 * s); h = round(570 * s)
            print w, h, place(x, w + l + r, sw), place(y, h + t + b, sh)
        }')
    read -r want_width want_height want_x want_y <<<"$values"
    want_size="$want_width $want_height"
    want_corner="$want_x $want_y"
}
# laid_out DPI X Y: the window ($window, as window_geometry.sh reads it) is laid out as
# expected_layout has it for DPI, the frame that the window manager announces and a corner at X,Y.
laid_out() {
    local width height
    # shellcheck disable=SC2046 # four numbers
    expected_layout "$1" $(frame_extents) "$2" "$3"
    read -r _ _ width height < <(client_geometry)
    [ "$width $height" = "$want_size" ] && [ "$(frame_corner)" = "$want_corner" ]
}
