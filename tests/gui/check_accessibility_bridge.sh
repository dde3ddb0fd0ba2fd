#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a private D-Bus session, where the toolkit's own accessibility bridge
# offers it on the AT-SPI bus, and drives it through AT-SPI as a screen reader user would:
# compares the window's accessible tree with the expected one, types "abc" into CO% and presses
# Space on "Berechnen", compares the error dialog's tree (an alert described by its message) with
# the expected one, presses OK, then "Beenden"; passes when the program ends with status 0.
# "Berechnen" is pressed from the keyboard, not through its AT-SPI action: the toolkit clicks a
# button while it serves that request, and the click's modal dialog would keep the program from
# serving any other until the dialog closes.
#   check_accessibility_bridge.sh PROGRAM EXPECTED_TREE EXPECTED_ALERT
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KELMORA_PRIVATE_SESSION:-}" ]; then
    KELMORA_PRIVATE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1 expected=$2 expected_alert=$3

# The toolkit loads its accessibility bridge itself, unless NO_AT_BRIDGE=1, as a build machine
# may set to keep programs off a bus it lacks, keeps it off.
env -u NO_AT_BRIDGE "$program" &
pid=$!
# A program left running by a failure ends with the script.
trap 'kill "$pid" 2>/dev/null' EXIT
# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"
# shellcheck source=program_ends.sh
source "$(dirname "$0")/program_ends.sh"
diff -u "$expected" <("$here/atspi_tree.py" tree) ||
    fail "the accessible tree differs from $expected"

"$here/atspi_tree.py" set-text 'CO%' abc || fail "cannot type into CO% through AT-SPI"
"$here/atspi_tree.py" space-on Berechnen || fail "cannot press Space on Berechnen through AT-SPI"
diff -u "$expected_alert" <("$here/atspi_tree.py" alert) ||
    fail "the error dialog's accessible tree differs from $expected_alert"
"$here/atspi_tree.py" press OK || fail "cannot press OK through AT-SPI"
alert_gone() { ! "$here/atspi_tree.py" tree | grep -q '^  alert '; }
wait_for alert_gone || fail "the alert stays after OK"

"$here/atspi_tree.py" press Beenden
expect_status_0 "$pid" "Beenden was pressed through AT-SPI"
echo "accessible tree and error alert as expected; ended with status 0"
