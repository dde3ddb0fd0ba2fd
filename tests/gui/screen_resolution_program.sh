#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server of its own as on a bare X session without a settings daemon,
# whose screen reports SERVER_DPI and whose resource database gives Xft.dpi as XFT_DPI ("none": no
# Xft.dpi, as where nobody sets one). GTK 3 draws its fonts at Xft.dpi, or at 96 dpi where none is
# given: unlike GTK 2, it never takes the resolution that the server reports. The window is laid
# out as LAYOUT (expected_layout.sh tells how it is written): at its place, the design grown by
# the resolution GTK draws at over 96; and "Beenden" at its grown place ends it with status 0.
#   screen_resolution_program.sh SERVER_DPI XFT_DPI|none LAYOUT PROGRAM
set -uo pipefail
server_dpi=$1 xft_dpi=$2 layout=$3 program=$4
drawn_at=$xft_dpi
[ "$xft_dpi" != none ] || drawn_at=96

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

needs xrdb x11-xserver-utils
# Room for the window at 288 dpi (2937x1710) at its place.
start_display 3840x2160 "$server_dpi"
# The resource database as a session's ~/.Xresources loads it; -nocpp: no preprocessor needed.
if [ "$xft_dpi" != none ]; then
    echo "Xft.dpi: $xft_dpi" | xrdb -nocpp -merge || fail "xrdb cannot load Xft.dpi"
fi
unset GTK2_RC_FILES

start_program "$program"
window=$(find_window "$main_window_title")
[ -n "$window" ] || fail "the window did not appear"
# No window manager: no frame.
laid_out_as "$layout" 0,0,0,0 || fail "the window is $(layout_seen), not" \
    "$(layout_wanted "$layout" 0,0,0,0), as for fonts drawn at $drawn_at dpi"

# shellcheck disable=SC2046,SC2086 # X and Y
click_at "$window" $(at $beenden_at "$drawn_at")
expect_status_0 "$pid" Beenden
echo "server at $server_dpi dpi, Xft.dpi $xft_dpi: $want_size at ${want_corner/ /,}, ended with" \
    "status 0"
