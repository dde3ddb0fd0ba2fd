#!/usr/bin/env bash
# Starts the real program with the standard GTK 2 accessibility modules (gail, atk-bridge) on a
# private D-Bus session, compares what a screen reader sees through AT-SPI with the expected
# tree, then presses "Beenden" through AT-SPI; passes when the program ends with status 0.
#   check_accessibility_bridge.sh PROGRAM EXPECTED_TREE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KELMORA_PRIVATE_SESSION:-}" ]; then
    KELMORA_PRIVATE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1 expected=$2

GTK_MODULES=gail:atk-bridge "$program" &
pid=$!
if ! diff -u "$expected" <("$here/atspi_tree.py" tree); then
    kill "$pid"
    echo "FAIL: the accessible tree differs from $expected" >&2
    exit 1
fi
"$here/atspi_tree.py" press Beenden
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "FAIL: still running after Beenden was pressed through AT-SPI" >&2
    exit 1
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
echo "accessible tree as expected; ended with status 0"
