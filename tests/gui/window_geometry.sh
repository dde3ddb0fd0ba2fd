# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after tests/support/test_lib.sh and private_display.sh, by the scripts that check the
# real program's window: what the X server holds of it, for the window whose id is in $window.
# numbers PROPERTY: the property's numbers, separated by blanks; nothing when it is not set.
numbers() {
    xprop -id "$window" "$1" | sed -n 's/^[^=]*= //p' | tr -d ','
}
# atoms PROPERTY: the property's atoms, one a line.
atoms() {
    numbers "$1" | tr ' ' '\n'
}
# geometry_of ID: "x y width height" of the window ID on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^  Width/ {w = $NF} /^  Height/ {h = $NF} END {print x, y, w, h}'
}
# client_geometry: "x y width height" of the program's own window on the screen.
client_geometry() {
    geometry_of "$window"
}
# client_size: "WIDTHxHEIGHT" of the program's own window.
client_size() {
    client_geometry | awk '{print $3 "x" $4}'
}
# parent_of ID: the window that holds the window ID; nothing where ID is gone.
parent_of() {
    xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id/ {print $4}'
}
# root_window: the screen's root window.
root_window() {
    xwininfo -root | awk '/Window id/ {print $4}'
}
# outer_geometry: the same as client_geometry of the outermost window around the program's (the
# window manager's frame).
outer_geometry() {
    local id=$window parent root
    root=$(root_window)
    while parent=$(parent_of "$id") && [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        id=$parent
    done
    geometry_of "$id"
}
# settled_pixels FILE: the window's pixels in FILE (raw RGB, for cmp), once drawing has settled:
# two looks a moment apart agree. Its own loop: each look is kept for the next to be compared with.
settled_pixels() {
    local previous=$1.previous
    rm -f "$previous"
    for _ in $(seq 20); do
        import -window "$window" rgb:"$1" 2>/dev/null
        [ -f "$previous" ] && cmp -s "$1" "$previous" && rm -f "$previous" && return 0
        cp "$1" "$previous"
        sleep 0.1
    done
    fail "the window keeps changing"
}
# framed: a window manager has put the window into a frame of its own (its parent is no longer
# the root window).
framed() {
    local parent
    parent=$(parent_of "$window")
    [ -n "$parent" ] && [ "$parent" != "$(root_window)" ]
}
# frame_told: the window manager has announced the window's frame (_NET_FRAME_EXTENTS), as EWMH
# ones do once they frame it.
frame_told() {
    [ -n "$(numbers _NET_FRAME_EXTENTS)" ]
}
# framed_and_told: framed, and the frame announced, so that frame_extents tells the frame's.
framed_and_told() {
    framed && frame_told
}
# frame_extents: "LEFT RIGHT TOP BOTTOM" of the frame that the window manager announces
# (_NET_FRAME_EXTENTS); "0 0 0 0" where it announces none, as without one.
frame_extents() {
    local extents
    extents=$(numbers _NET_FRAME_EXTENTS)
    echo "${extents:-0 0 0 0}"
}
# frame_corner: "X Y" of the frame's outer corner: the client's corner less the frame's extents.
frame_corner() {
    local left top x y
    read -r left _ top _ < <(frame_extents)
    read -r x y _ _ < <(client_geometry)
    echo $((x - left)) $((y - top))
}
# watch_window_events: from now on the window's changes of size and place, as the X server tells
# them to the program (xev), go to the file $window_events: they show where the window has been,
# however briefly, and when the window manager has answered a request. Returns once xev listens,
# which a property set on the window tells. Exits with status 77 (skipped) where xev is missing.
watch_window_events() {
    needs xev x11-utils
    window_events=$private_scratch/window_events
    xev -id "$window" -event structure -event property >"$window_events" 2>&1 &
    private_pids+=($!)
    listening() {
        xprop -id "$window" -f _KELMORA_TEST_MARK 8s -set _KELMORA_TEST_MARK listening
        grep -q '^PropertyNotify' "$window_events"
    }
    wait_for listening || fail "xev does not report the window's events: $(cat "$window_events")"
}
# configure_events: how many changes of size or place the window has been told of so far.
configure_events() {
    grep -c '^ConfigureNotify' "$window_events"
}
# has_been X Y WIDTH HEIGHT: the window has been told that it stands at X,Y on the screen with a
# client area of WIDTH x HEIGHT (the window manager tells a move so, in the screen's coordinates;
# without one the server does).
has_been() {
    grep -q "($1,$2), width $3, height $4," "$window_events"
}
