# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the real program and act on its window, as a user would: the
# program started, its window found, the buttons' places. They source tests/support/test_lib.sh
# first.

# The main window's whole title, as an extended regular expression.
main_window_title='Kelmora V[0-9.]+ Linux © 2026 Kelmora'

# The window as designed (96 dpi): its client area's size and its frame's outer corner on the
# screen, where it opens unless the screen has no room for it there.
design_size=979x570
design_corner='150 143'

# The middles of "Berechnen" and "Beenden" in the window's client area as designed (96 dpi).
berechnen_at='221 517'
beenden_at='757 517'

# start_program PROGRAM [ARGUMENTS...]: runs it in the background and sets pid. On a private
# display (private_display.sh) it ends with the display.
start_program() {
    "$@" &
    pid=$!
    if declare -p private_pids >/dev/null 2>&1; then
        private_pids+=("$pid")
    fi
}

# find_window TITLE [SECONDS]: waits up to SECONDS (10 unless given) for a visible window of the
# program ($pid) whose whole title matches the extended regular expression TITLE; prints its id,
# or nothing when none came or the program ended: an ended program shows none, however long it
# is waited for.
find_window() {
    local title=$1
    shown_or_ended() { ended "$pid" || window_titled "$title"; }
    wait_for --within "${2:-10}" shown_or_ended
}
# window_titled TITLE: prints the id of a visible window of the program ($pid) whose whole title
# matches TITLE, and fails where there is none. xdotool's search ignores case, so the title is
# compared once more as it is.
window_titled() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --pid "$pid" --name "^($1)\$" 2>/dev/null); do
        if [[ $(xdotool getwindowname "$candidate" 2>/dev/null) =~ ^($1)$ ]]; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

# at X Y [DPI]: a point of the design at 96 dpi where it is at DPI (96 unless given), rounded.
at() {
    local dpi=${3:-96}
    echo $((($1 * dpi + 48) / 96)) $((($2 * dpi + 48) / 96))
}

# click_at WINDOW X Y: a click at that point of the window's client area, the window raised above
# any other.
click_at() {
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# move_window X Y: the user moves the window ($window) to X,Y: through the window manager where
# one runs (private_display.sh tells), as its frame's corner; without one, the window itself.
move_window() {
    if managed_by_wm; then
        wmctrl -i -r "$window" -e "0,$1,$2,-1,-1"
    else
        xdotool windowmove "$window" "$1" "$2"
    fi
}
