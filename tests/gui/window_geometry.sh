# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that check the real program's window: what the X server holds of it, for
# the window whose id is in $window.
# numbers PROPERTY: the property's numbers, separated by blanks; nothing when it is not set.
numbers() {
    xprop -id "$window" "$1" | sed -n 's/^[^=]*= //p' | tr -d ','
}
# client_geometry: "x y width height" of the program's own window on the screen.
client_geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^  Width/ {w = $NF} /^  Height/ {h = $NF} END {print x, y, w, h}'
}
