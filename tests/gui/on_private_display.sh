#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X display of its own whose screen is SCREEN at DPI, under the window
# manager openbox or none; passes when the command does.
#   on_private_display.sh SCREEN DPI openbox|none COMMAND [ARGUMENTS...]
set -uo pipefail
screen=$1 dpi=$2 wm=$3
shift 3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"

start_display "$screen" "$dpi"
if [ "$wm" = openbox ]; then
    start_openbox
fi
"$@"
