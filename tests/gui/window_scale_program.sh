#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program where GTK draws every window at twice the size (GDK_SCALE=2, or a desktop's own
# window scale, Gdk/WindowScalingFactor 2): its window is the one of a desktop at 192 dpi, twice the
# device pixels of the window at 96 dpi in the same layout, never scaled twice over.
#   window_scale_program.sh PROGRAM
# Without a scale at Xft/DPI 192: 1958x1140 at its designed place. Under GDK_SCALE=2 at Xft/DPI
# 96: the same 1958x1140, at the design's place in GTK's logical pixels (300,286 on the screen);
# drawn with the theme's lines and GTK's text at twice their size, it is not pixel for pixel the
# window at 192 dpi, but "Beenden" stands at the same place. Under GDK_SCALE=2 the window is drawn exactly
# alike started at Xft/DPI 96 and at Xft/DPI 192 (which GTK takes as its logical resolution, fonts
# twice as large), and so it is under a desktop's window scale 2, with Gdk/UnscaledDPI 96 beside
# Xft/DPI 192 as desktops that scale windows set them, and without. Changed while it is open, by
# way of 288 dpi (2938x1710: half of 288 dpi in logical pixels, twice that on the screen), to
# 192 dpi, it is 1958x1140 again; whether a window laid out again is drawn exactly as one started
# so is what resolution_change_program.sh checks. Each window's "Beenden" at twice its design's
# place ends the program with status 0.
set -uo pipefail
program=$1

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

needs import imagemagick
# Room for the window at 288 dpi under GDK_SCALE=2 at its place.
start_display 3840x2400 96
start_desktop none 192
unset GDK_SCALE GDK_DPI_SCALE

# open_window WHAT [VARIABLE=VALUE...]: the program started with that environment; sets window.
open_window() {
    local what=$1
    shift
    # Out of the window, where the last one's "Beenden" left it.
    xdotool mousemove 0 0
    start_program env "$@" "$program"
    window=$(find_window "$main_window_title")
    [ -n "$window" ] || fail "$what: the window did not appear"
}
# expect_layout WHAT LAYOUT: laid out so on the screen (expected_layout.sh tells how LAYOUT is
# written), without a window manager's frame.
expect_layout() {
    wait_for laid_out_as "$2" 0,0,0,0 ||
        fail "$1: the window is $(layout_seen), not $(layout_wanted "$2" 0,0,0,0)"
    echo "$1: $want_size at ${want_corner/ /,}"
}
# expect_pixels WHAT FILE: drawn exactly as the window in FILE.
expect_pixels() {
    settled_pixels "$private_scratch/now.rgb"
    cmp -s "$2" "$private_scratch/now.rgb" || fail "$1: the window is drawn differently"
}
# close_with_beenden WHAT: "Beenden", at twice its design's place, ends the program.
close_with_beenden() {
    # shellcheck disable=SC2046,SC2086 # X and Y
    click_at "$window" $(at $beenden_at 192)
    expect_status_0 "$pid" "$1, Beenden"
}

open_window "192 dpi"
expect_layout "192 dpi" 1958x1140
close_with_beenden "192 dpi"

change_xsettings_dpi 96
open_window "GDK_SCALE=2 at 96 dpi" GDK_SCALE=2
expect_layout "GDK_SCALE=2 at 96 dpi" 1958x1140+300+286
settled_pixels "$private_scratch/scaled.rgb"
save_screenshot gdk_scale_2_at_96dpi "$window"
change_xsettings_dpi 288
expect_layout "GDK_SCALE=2, changed to 288 dpi" 2938x1710+300+286
change_xsettings_dpi 192
expect_layout "GDK_SCALE=2, changed to 192 dpi" 1958x1140+300+286
close_with_beenden "GDK_SCALE=2, changed to 192 dpi"

open_window "GDK_SCALE=2 at 192 dpi" GDK_SCALE=2
expect_layout "GDK_SCALE=2 at 192 dpi" 1958x1140+300+286
expect_pixels "GDK_SCALE=2 at 192 dpi" "$private_scratch/scaled.rgb"
close_with_beenden "GDK_SCALE=2 at 192 dpi"

for unscaled in "Gdk/UnscaledDPI 98304" ""; do
    what="window scale 2 of the desktop at 192 dpi${unscaled:+, $unscaled}"
    # shellcheck disable=SC2086 # none where empty
    change_xsettings_dpi 192 "Gdk/WindowScalingFactor 2" ${unscaled:+"$unscaled"}
    open_window "$what"
    expect_layout "$what" 1958x1140+300+286
    expect_pixels "$what" "$private_scratch/scaled.rgb"
    close_with_beenden "$what"
done
