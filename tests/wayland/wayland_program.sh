#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Wayland client of its own, on a headless compositor whose one output is
# 1920x1080 logical pixels at a scale: what it asks of the compositor, what a screen reader finds
# and hears, how it ends. Driven through AT-SPI, as the compositors here offer no input of their
# own that reaches it (weston's headless backend has no seat at all).
#   KELMORA_TEST_DESKTOP_ID=ID wayland_program.sh PROGRAM sway|weston SCALE EXPECTED_TREE
# - a native client: it speaks xdg-shell to the compositor, with no X display to fall back to,
#   and names its desktop entry (ID) as its application id, where the compositor finds
#   its name and icon;
# - its client area is 979x570 logical pixels at every scale, and its window asks for one size
#   only (least and largest alike, as large as the window's geometry): it cannot be resized, and
#   a compositor shows no maximize button for it;
# - one title bar: where the compositor draws one (sway), the toolkit draws none; where it draws
#   none (weston), the toolkit's own has a minimize and a close button and no maximize button (the
#   desktop's button layout offers all three), and its minimize button minimizes the window;
# - drawn at the output's scale rounded up (the toolkit draws at whole scales only: sway scales
#   a window down from 2 to 1.5), into buffers of that scale;
# - the accessible tree of the form is the one it has on X11 (EXPECTED_TREE);
# - "Berechnen" with O2 3, 180 °C and 20 °C for "Heizoel EL" shows 7.18% and 92.82% and
#   announces them;
# - closing the window (sway's kill; weston: the toolkit's close button) ends it with status 0;
# - it prints nothing. Under weston GTK 3 itself warns once that the seat has no keyboard
#   (gdk_seat_get_keyboard), whatever the program: that line is the environment's.
# Under sway the window is left in $wayland_scratch/screenshots/COMPOSITOR_scale_SCALE.ppm.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/test_lib.sh
source "$here/../support/test_lib.sh"
# shellcheck source=wayland_session.sh
source "$here/wayland_session.sh"
# shellcheck source=../gui/program_ends.sh
source "$here/../gui/program_ends.sh"
program=$1 compositor=$2 scale=$3 expected_tree=$4 desktop_id=$KELMORA_TEST_DESKTOP_ID
fail_label="$compositor at scale $scale"
needs python3
as_unprivileged_user "$0" "$@"

# GNOME's own button layout (the default of its settings) offers only a close button.
desktop_setting org.gnome.desktop.wm.preferences button-layout "'appmenu:minimize,maximize,close'"
start_"$compositor" 1920x1080 "$scale"
start_client "$program"
on_the_accessibility_bus

# As soon as it shows, the window has told the compositor its size limits and geometry.
app_id=$(asked xdg_toplevel.set_app_id) || fail "not an xdg-shell client of the compositor"
[ "$app_id" = "\"$desktop_id\"" ] || fail "the window's application id is $app_id, not $desktop_id"
form_size=$(atspi size)
[ "$form_size" = "979 570" ] || fail "the client area is ${form_size/ /x}, not 979x570"
geometry=$(asked xdg_surface.set_window_geometry) || fail "the window tells no geometry"
geometry_size=$(cut -d, -f3,4 <<<"$geometry" | tr -d ' ')
least=$(asked xdg_toplevel.set_min_size | tr -d ' ') || fail "the window asks for no least size"
largest=$(asked xdg_toplevel.set_max_size | tr -d ' ') || fail "the window asks for no largest size"
[ "$least" = "$geometry_size" ] && [ "$largest" = "$geometry_size" ] ||
    fail "the window can be resized: least $least, largest $largest, geometry $geometry_size"

title_bar=$(atspi title-bar)
case $compositor in
    sway)
        [ -z "$title_bar" ] && [ "$geometry_size" = "979,570" ] ||
            fail "the toolkit draws a title bar of its own under sway's: $geometry_size, $title_bar"
        [ "$(sway_window "$desktop_id" | grep -x 'border=normal')" ] ||
            fail "sway draws no title bar: $(sway_window "$desktop_id")"
        ;;
    weston)
        grep -q 'push button \[Close\]' <<<"$title_bar" &&
            grep -q 'push button \[Minimize\]' <<<"$title_bar" ||
            fail "the toolkit's title bar under weston lacks a button: $title_bar"
        ! grep -q 'push button \[Maximize\]' <<<"$title_bar" ||
            fail "the toolkit's title bar offers to maximize the window: $title_bar"
        [ "${geometry_size%,*}" -eq 979 ] && [ "${geometry_size#*,}" -gt 570 ] ||
            fail "the window's geometry is $geometry_size: no title bar above the form"
        ;;
esac

whole_scale=$(awk -v s="$scale" 'BEGIN { print int(s) == s ? s : int(s) + 1 }')
buffer_scale=$(asked wl_surface.set_buffer_scale || echo 1)
[ "$buffer_scale" = "$whole_scale" ] ||
    fail "drawn at scale $buffer_scale, not at $whole_scale"
buffer_width=$(asked wl_shm_pool.create_buffer | awk -F', ' '{ print $3 }')
[ "${buffer_width:-0}" -ge $((979 * whole_scale)) ] ||
    fail "the window's buffers are ${buffer_width:-no} pixels wide: not drawn at scale $whole_scale"

diff -u "$expected_tree" <(atspi form-tree) ||
    fail "the accessible tree differs from the one on X11 ($expected_tree)"

atspi set-text 'O2%' 3 && atspi set-text 'Abgas °C' 180 && atspi set-text 'Luft °C' 20 ||
    fail "cannot type into the entries through AT-SPI"
heard=$(atspi announced Berechnen)
[ "$heard" = "Heizoel EL: Abgasverlust 7.18%, Wirkungsgrad 92.82%" ] ||
    fail "after Berechnen the program announced \"$heard\""
tree=$(atspi tree)
grep -qxF '      label [7.18%] (Abgasverlust Heizoel EL)' <<<"$tree" &&
    grep -qxF '      label [92.82%] (Wirkungsgrad Heizoel EL)' <<<"$tree" ||
    fail "the result row of Heizoel EL does not show 7.18% and 92.82%: $tree"

[ "$compositor" != sway ] || screenshot "${compositor}_scale_$scale"

if [ "$compositor" = weston ]; then
    atspi press Minimize || fail "cannot press the title bar's minimize button"
    minimized() { asked xdg_toplevel.set_minimized >/dev/null; }
    wait_for minimized || fail "the minimize button asks the compositor for nothing"
    running "$pid" || fail "the program ended when its window was minimized"
fi

case $compositor in
    sway) swaymsg "[pid=$pid] kill" >/dev/null || fail "sway cannot close the window" ;;
    weston) atspi press Close || fail "cannot press the title bar's close button" ;;
esac
expect_status_0 "$pid" "the window was closed"

environments_own='gdk_seat_get_keyboard: assertion .GDK_IS_SEAT \(seat\). failed'
messages=$(client_messages | { [ "$compositor" = weston ] && grep -v -E "$environments_own" || cat; } |
    grep -v '^$')
[ -z "$messages" ] || fail "the program printed: $messages"
echo "a Wayland client of $compositor at scale $scale: 979x570, one size, one title bar," \
    "drawn at scale $whole_scale, the tree of X11, the result announced," \
    "$([ "$compositor" = weston ] && echo "minimized, ")closed with status 0"
