#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X display of its own whose screen is SCREEN at DPI, under the window
# manager openbox or none; passes when the command does, and exits with status 77 (skipped) where
# a program it needs is not installed.
#   on_private_display.sh [--resizable] [--xsettings XFT_DPI] SCREEN DPI openbox|none COMMAND [ARGUMENTS...]
# --resizable: a screen whose size the command may change (Xvnc and xrandr;
# start_resizable_display in private_display.sh says how), skipped with status 77 where either
# is missing.
# --xsettings: a settings daemon gives the desktop's font resolution, which the command may
# change (KELMORA_TEST_XSETTINGS, KELMORA_TEST_XSETTINGSD); skipped where xsettingsd is missing.
set -uo pipefail
resizable=false xft_dpi=
while [ $# -gt 0 ]; do
    case $1 in
        --resizable) resizable=true ;;
        --xsettings) xft_dpi=$2 && shift ;;
        *) break ;;
    esac
    shift
done
screen=$1 dpi=$2 wm=$3
shift 3

# shellcheck source=../support/test_lib.sh
source "$(dirname "$0")/../support/test_lib.sh"
# shellcheck source=private_display.sh
source "$(dirname "$0")/private_display.sh"

if [ "$resizable" = true ]; then
    start_resizable_display "$screen" "$dpi"
else
    start_display "$screen" "$dpi"
fi
if [ "$wm" = openbox ]; then
    start_openbox
fi
if [ -n "$xft_dpi" ]; then
    start_xsettings "$xft_dpi"
fi
"$@"
