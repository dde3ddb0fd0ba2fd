#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a theme that it cannot have whole: one that is not installed, in whose
# place GTK takes its own without a word, or one that GTK reads only in part and complains about.
# Named by GTK_THEME, or by the desktop's settings (gtk-theme-name in gtk-3.0/settings.ini, as
# desktops without a settings daemon give it). GTK's complaint, where it has one, reaches stderr
# as in any GTK program; where it has none, stderr holds no warning at all. The window opens all
# the same and the program ends with status 0.
#   unusable_theme_program.sh beenden|close-request GTK_THEME|settings THEME EXPECTED_ON_STDERR \
#       PROGRAM SEND_CLOSE_REQUEST
# EXPECTED_ON_STDERR empty: GTK must say nothing.
set -uo pipefail
how=$1 named_by=$2 theme=$3 expected=$4
shift 4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The desktop's own settings stay out of it: only the theme named here counts.
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
case $named_by in
    GTK_THEME)
        export GTK_THEME=$theme
        ;;
    settings)
        unset GTK_THEME
        printf '[Settings]\ngtk-theme-name=%s\n' "$theme" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
        ;;
    *)
        echo "FAIL: a theme is named by GTK_THEME or settings, not by $named_by" >&2
        exit 1
        ;;
esac

"$(dirname "$0")/drive_program.sh" "$how" "$@" 2>"$scratch/errors"
status=$?
cat "$scratch/errors" >&2
[ "$status" -eq 0 ] || exit 1
if [ -n "$expected" ]; then
    if ! grep -qF -- "$expected" "$scratch/errors"; then
        echo "FAIL: nothing about \"$expected\" on stderr: GTK did not read the theme $theme" >&2
        exit 1
    fi
elif grep -qE -- '-(WARNING|CRITICAL) \*\*' "$scratch/errors"; then
    echo "FAIL: GTK warned of the theme $theme, which it should take in silence" >&2
    exit 1
fi
