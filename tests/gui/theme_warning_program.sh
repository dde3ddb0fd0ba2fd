#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a gtkrc that GTK complains about: the complaint reaches stderr as in any
# GTK program, the window opens all the same and the program ends with status 0.
#   theme_warning_program.sh beenden|close-request GTKRC EXPECTED_ON_STDERR PROGRAM SEND_CLOSE_REQUEST
set -uo pipefail
how=$1 gtkrc=$2 expected=$3
shift 3
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

GTK2_RC_FILES=$gtkrc "$(dirname "$0")/drive_program.sh" "$how" "$@" 2>"$errors"
status=$?
cat "$errors" >&2
[ "$status" -eq 0 ] || exit 1
if ! grep -qF -- "$expected" "$errors"; then
    echo "FAIL: nothing about \"$expected\" on stderr: GTK did not read $gtkrc" >&2
    exit 1
fi
