#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# For a test program on a display of on_private_display.sh --xsettings: the desktop's font
# resolution becomes DPI, as a desktop's "large text" switch makes it, in the settings the scripts
# write themselves. The daemon's file (KELMORA_TEST_XSETTINGS) is written again and the daemon
# (KELMORA_TEST_XSETTINGSD) told to read it; the program waits for the change itself.
#   set_desktop_resolution.sh DPI
set -uo pipefail

# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"

if [ -z "${KELMORA_TEST_XSETTINGS:-}" ] || [ -z "${KELMORA_TEST_XSETTINGSD:-}" ]; then
    fail "not on a display of on_private_display.sh --xsettings"
fi
write_xsettings "$KELMORA_TEST_XSETTINGS" "$1"
kill -HUP "$KELMORA_TEST_XSETTINGSD" || fail "the settings daemon is gone"
