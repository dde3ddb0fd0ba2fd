#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The error dialog of the real program as a Wayland client of sway (headless, one output
# 1920x1080 at scale 1): "abc" in CO%, "Berechnen" pressed through AT-SPI.
#   wayland_dialog.sh PROGRAM DIALOG_SIZE
# - the dialog is a window of its own, titled "kelmora", a child of the main window (xdg-shell's
#   parent), above it and with the keyboard's focus;
# - its client area has the size it has on X11 with the same desktop font (DIALOG_SIZE,
#   "WIDTHxHEIGHT"): the text wraps at the same width;
# - closed through the compositor, it leaves the window as it was: no result shown, the program
#   running, the window focused; "Beenden" then ends the program with status 0.
# While the dialog is open the toolkit serves no AT-SPI request (it answers the press of
# "Berechnen" once the dialog has closed), so the dialog's own tree and buttons are checked on X11
# (program.accessible_through_atspi), whose code they share.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/test_lib.sh
source "$here/../support/test_lib.sh"
# shellcheck source=wayland_session.sh
source "$here/wayland_session.sh"
# shellcheck source=../gui/program_ends.sh
source "$here/../gui/program_ends.sh"
program=$1 dialog_size=$2
needs python3
as_unprivileged_user "$0" "$@"

# The desktop's font for the toolkit's own texts: on Wayland GTK reads it from GSettings (whose
# default names Cantarell at 11 points), on a bare X11 display it takes Sans at 10.
desktop_setting org.gnome.desktop.interface font-name "'Sans 10'"
start_sway 1920x1080 1
start_client "$program"
on_the_accessibility_bus
focused() { sway_window "$1" | grep -qx 'focused=True'; }
wait_for focused "$KELMORA_TEST_DESKTOP_ID" || fail "the window does not get the keyboard's focus"

# The dialog: the program's window titled "kelmora", with whether it stands above the main window.
sway_dialog() {
    local dialog main_order order
    dialog=$(sway_window "$KELMORA_TEST_DESKTOP_ID" kelmora) || return 1
    main_order=$(sway_window "$KELMORA_TEST_DESKTOP_ID" | grep '^order=')
    order=$(grep '^order=' <<<"$dialog")
    echo "$dialog"
    echo "above=$([ "${order#order=}" -gt "${main_order#order=}" ] && echo True || echo False)"
}
dialog_gone() { ! sway_dialog >/dev/null; }
no_result() {
    ! atspi tree | grep -E '^      label \[[0-9.]+%\]' >/dev/null
}

# open_dialog: "Berechnen" pressed through AT-SPI, with "abc" in CO%: the dialog comes. The
# toolkit answers the press once the dialog has closed, and serves no other request until then.
open_dialog() {
    atspi press-later Berechnen || fail "cannot press Berechnen through AT-SPI"
    wait_for sway_dialog >/dev/null || fail "no error dialog after Berechnen"
}
atspi set-text 'CO%' abc || fail "cannot type into CO% through AT-SPI"
open_dialog
dialog=$(sway_dialog)
grep -qx 'focused=True' <<<"$dialog" || fail "the dialog does not have the keyboard's focus: $dialog"
grep -qx 'above=True' <<<"$dialog" || fail "the dialog is not above the window: $dialog"
grep -qx "width=${dialog_size%x*}" <<<"$dialog" && grep -qx "height=${dialog_size#*x}" <<<"$dialog" ||
    fail "the dialog is not $dialog_size as on X11: $dialog"
grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$wayland_scratch/client.log" ||
    fail "the dialog is no child of the window"
screenshot dialog
# Closed as a user closes a window, through the compositor (sway's kill sends xdg-shell's close).
swaymsg '[title="^kelmora$"] kill' >/dev/null || fail "sway cannot close the dialog"
wait_for dialog_gone || fail "the dialog stays after it was closed"
running "$pid" || fail "the program ended when the dialog was closed"
no_result || fail "the window changed after the dialog"
wait_for focused "$KELMORA_TEST_DESKTOP_ID" ||
    fail "the window does not get the focus back after the dialog"

atspi press Beenden
expect_status_0 "$pid" "Beenden, after the dialog"
echo "the dialog: a child of the window, above it with the focus, as large as on X11;" \
    "closed, it leaves the window as it was"
