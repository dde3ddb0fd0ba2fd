#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a private X display and checks the window as a user's desktop treats
# it. The display's screen is SCREEN (1920x1200 unless given) at DPI, and a settings daemon gives
# the desktop's font resolution, Xft/DPI, as XFT_DPI (DPI unless given).
#   window_manager.sh openbox|none DPI alt-f4|close-request PROGRAM SEND_CLOSE_REQUEST \
#       LAYOUT FRAME [SCREEN [XFT_DPI]]
# The window is laid out as LAYOUT in the frame FRAME that the window manager announces
# (expected_layout.sh tells how they are written): at XFT_DPI/96 where its frame fits the screen
# at that scale, otherwise at the largest scale at which it fits, wholly on the screen, title bar
# included, its frame's corner at its place or moved up and left just far enough.
# openbox: the window manager offers to minimize and close the window but neither to maximize nor
# to resize it, and refuses both when asked (a double click on the title bar, an Alt+right-drag, a
# request); the window minimizes and comes back to its place; closing it through the window
# manager (its close key Alt+F4, or the close request a task bar sends it) ends the program with
# status 0.
# none: without a window manager the window itself is placed so, and a close request (sent as a
# window manager sends it) ends the program with status 0.
set -uo pipefail
wm=$1 dpi=$2 close=$3 program=$4 send_close_request=$5 layout=$6 frame=$7
screen=${8:-1920x1200} xft_dpi=${9:-$2}
screen_width=${screen%x*} screen_height=${screen#*x}

fail_label="${wm}, ${screen} at ${dpi} dpi, Xft/DPI ${xft_dpi}"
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

# A display of its own at the resolution under test (the window manager draws its title in it),
# with the desktop's font resolution served as desktops serve it.
start_display "$screen" "$dpi"
start_desktop "$wm" "$xft_dpi"
start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"

has_state() { atoms _NET_WM_STATE | grep -qx "$1"; }
lacks_state() { ! has_state "$1"; }
viewable() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable && has_state _NET_WM_STATE_HIDDEN; }

# Closes the window the given way and passes when the program ends with status 0.
close_and_expect_status_0() {
    case $wm,$close in
        openbox,alt-f4) xdotool windowactivate --sync "$window" key alt+F4 ;;
        openbox,close-request) wmctrl -i -c "$window" ;;
        none,close-request) "$send_close_request" "$window" || fail "no close request sent" ;;
        *) fail "cannot close by $close with $wm" ;;
    esac
    expect_status_0 "$pid" "$close"
}

if [ "$wm" = none ]; then
    wait_for laid_out_as "$layout" "$frame" ||
        fail "the window is $(layout_seen), not $(layout_wanted "$layout" "$frame")"
    close_and_expect_status_0
    echo "no window manager, $screen at $dpi dpi, Xft/DPI $xft_dpi: window $want_size" \
        "at ${want_corner/ /,}; status 0 after $close"
    exit 0
fi

managed() { frame_told && viewable; }
wait_for managed || fail "openbox did not frame the window"

# Openbox handles requests in the order they come, so once it has answered a later one it has
# handled the earlier ones too: toggling "keep above" on and off again marks that point.
round_trip() {
    if ! { wmctrl -i -r "$window" -b add,above && wait_for has_state _NET_WM_STATE_ABOVE &&
        wmctrl -i -r "$window" -b remove,above && wait_for lacks_state _NET_WM_STATE_ABOVE; }; then
        fail "openbox does not answer"
    fi
}

# The layout, with the frame's outer corner seen two ways: the client's corner less the frame
# extents the window manager announces, and the outermost window that holds the client. Sets
# "misplaced" when wrong.
place_right() {
    local left right top bottom width height outer
    read -r left right top bottom < <(frame_extents)
    read -r _ _ width height < <(client_geometry)
    outer=$(outer_geometry)
    misplaced="$(layout_seen) (outermost window $outer), not $(layout_wanted "$layout" "$frame")"
    laid_out_as "$layout" "$frame" &&
        [ "$outer" = "$want_corner $((width + left + right)) $((height + top + bottom))" ]
}
# The window manager may still be animating (openbox shows minimizing and restoring), and the
# window is laid out again once openbox has told its frame, so the place counts once it has
# settled.
check_place() {
    wait_for place_right || fail "$1: $misplaced"
}

check_place "when opened"

allowed=$(atoms _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MOVE; do
    grep -qx "$action" <<<"$allowed" || fail "openbox does not offer $action"
done
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    grep -qx "$action" <<<"$allowed" && fail "openbox offers $action"
done

# Asked to maximize: by a double click on the title bar and by a request.
read -r left right top bottom < <(frame_extents)
read -r x y width height < <(client_geometry)
xdotool mousemove $((x + width / 2)) $((y - top / 2)) click --repeat 2 --delay 80 1
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
round_trip
for state in _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ; do
    has_state "$state" && fail "maximized: $state"
done
check_place "asked to maximize"

# Asked to resize: by Alt and the right button dragged from near the lower right corner (each step
# handled before the next, as a hand is slower than openbox), and by a request.
xdotool mousemove $((x + width - 40)) $((y + height - 40)) keydown alt mousedown 3
round_trip
xdotool mousemove $((x + width - 20)) $((y + height - 20))
round_trip
xdotool mousemove $((x + width + 160)) $((y + height + 60))
round_trip
xdotool mouseup 3 keyup alt
# Openbox moves a window to make room for a size asked of it, even one it refuses: ask for a size
# that the screen has room for.
read -r frame_x frame_y < <(outer_geometry)
if [ $((frame_x + left + width + 200 + right)) -le "$screen_width" ] &&
    [ $((frame_y + top + height + 100 + bottom)) -le "$screen_height" ]; then
    wmctrl -i -r "$window" -e 0,-1,-1,$((width + 200)),$((height + 100))
else
    wmctrl -i -r "$window" -e 0,-1,-1,$((width - 200)),$((height - 100))
fi
round_trip
check_place "asked to resize"

# Minimized, then brought back.
xdotool windowminimize "$window"
wait_for hidden || fail "the window does not minimize"
wmctrl -i -a "$window"
wait_for viewable || fail "the minimized window does not come back"
check_place "minimized and restored"

close_and_expect_status_0
echo "openbox, $screen at $dpi dpi, Xft/DPI $xft_dpi: frame at ${want_corner/ /,} around a" \
    "$want_size client (extents $left,$right,$top,$bottom); allowed: $(paste -sd' ' <<<"${allowed//_NET_WM_ACTION_/}")"
echo "maximize and resize refused, minimized and restored; status 0 after $close"
