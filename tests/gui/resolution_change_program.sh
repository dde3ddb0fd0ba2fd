#!/usr/bin/env bash
# The real program while the desktop's font resolution changes under it, as a desktop's "large
# text" switch or its DPI setting changes it through the settings daemon (XSETTINGS' Xft/DPI):
# 96, then 144, then 96 dpi again. Each time the window is laid out again as if it had started at
# the new resolution and keeps its place: 979x570 at 150,143, then 1469x855, then 979x570 again,
# drawn exactly as before. "Beenden" at its place ends the program with status 0.
#   resolution_change_program.sh PROGRAM
set -uo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"

start_display 1920x1200 96
start_xsettings 96
unset GTK2_RC_FILES
# Out of the window: without a window manager the keyboard follows the pointer, and an entry with
# the keyboard would show a blinking cursor.
xdotool mousemove 0 0

"$program" &
pid=$!
private_pids+=("$pid")
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" --name '^Kelmora V' | head -1)
[ -n "$window" ] || fail "the window did not appear"

geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^  Width/ {w = $NF} /^  Height/ {h = $NF} END {print w "x" h " at " x "," y}'
}
# laid_out_as GEOMETRY: the window has that size and place, and has been drawn since.
laid_out_as() {
    [ "$(geometry)" = "$1" ]
}
expect_geometry() {
    wait_for laid_out_as "$1" || fail "$2: the window is $(geometry), not $1"
    echo "$2: $1"
}
# The window's pixels, once drawing has settled (two looks a moment apart agree).
screenshot() {
    local previous=$private_scratch/previous.rgb
    for _ in $(seq 20); do
        import -window "$window" rgb:"$1" 2>/dev/null
        [ -f "$previous" ] && cmp -s "$1" "$previous" && return 0
        cp "$1" "$previous"
        sleep 0.1
    done
    fail "the window keeps changing"
}

expect_geometry "979x570 at 150,143" "at 96 dpi"
screenshot "$private_scratch/at96.rgb"
change_xsettings_dpi 144
expect_geometry "1469x855 at 150,143" "changed to 144 dpi"
change_xsettings_dpi 96
expect_geometry "979x570 at 150,143" "back at 96 dpi"
screenshot "$private_scratch/again96.rgb"
cmp -s "$private_scratch/at96.rgb" "$private_scratch/again96.rgb" ||
    fail "back at 96 dpi, the window is drawn differently from before"
echo "back at 96 dpi: drawn exactly as before"

xdotool mousemove --window "$window" 757 517 click 1  # "Beenden"
expect_status_0 "$pid" Beenden
echo "ended with status 0"
