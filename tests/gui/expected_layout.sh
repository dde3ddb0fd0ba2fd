# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after window_geometry.sh and program_window.sh, by the scripts that check where the
# real program's window ($window) is under a condition, as the tests' tables give it. A layout is
# "WIDTHxHEIGHT+X+Y": the client area's size and the frame's outer corner on the screen; without
# WIDTHxHEIGHT the window keeps its designed size, without +X+Y its designed place, and
# "designed" is both. A frame is "LEFT,RIGHT,TOP,BOTTOM" as the window manager announces it
# ("0,0,0,0" without one), or "any" where the layout holds whatever the frame.

# read_layout LAYOUT: sets want_size ("WIDTHxHEIGHT") and want_corner ("X Y"); fails the test
# where LAYOUT is not written so.
read_layout() {
    # shellcheck disable=SC2154 # program_window.sh's
    want_size=$design_size want_corner=$design_corner
    [ "$1" != designed ] || return 0
    if [ -z "$1" ] || ! [[ $1 =~ ^([0-9]+x[0-9]+)?(\+([0-9]+)\+([0-9]+))?$ ]]; then
        fail "\"$1\" is not a layout"
    fi
    [ -z "${BASH_REMATCH[1]}" ] || want_size=${BASH_REMATCH[1]}
    [ -z "${BASH_REMATCH[2]}" ] || want_corner="${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
}
# frame_is FRAME: the window manager announces the frame FRAME around the window.
frame_is() {
    [ "$1" = any ] || [ "$(frame_extents | tr ' ' ,)" = "$1" ]
}
# laid_out_as LAYOUT FRAME: the window is laid out so, in the frame FRAME.
laid_out_as() {
    read_layout "$1"
    frame_is "$2" && [ "$(client_size)" = "$want_size" ] && [ "$(frame_corner)" = "$want_corner" ]
}
# layout_seen: the window as it is, for a failure's message: "WIDTHxHEIGHT at X,Y in the frame
# LEFT,RIGHT,TOP,BOTTOM".
layout_seen() {
    echo "$(client_size) at $(frame_corner | tr ' ' ,) in the frame $(frame_extents | tr ' ' ,)"
}
# layout_wanted LAYOUT FRAME: the same of the layout the table gives.
layout_wanted() {
    read_layout "$1"
    echo "$want_size at ${want_corner/ /,} in the frame $2"
}
