#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with the real screen reader: Orca, speaking through speech-dispatcher, on an
# X display, a D-Bus session and an AT-SPI bus of the test's own, with throwaway settings. The
# program is driven by keyboard only, as a blind user drives it, and what Orca says is read from
# its debug log ("SPEECH OUTPUT" lines). Every step prints what Orca said; the test passes when
# at each step Orca said what the step expects:
#   start                  the window's first entry, "CO%"
#   no result              "Berechnen" without a flue-gas temperature: no result is announced
#   result                 values typed, "Erdgas" checked with Space, Space on "Berechnen": the
#                          fuel and both results, the numbers as the labels show them
#   O2 limited             O2 "25", "Stadtgas": the limited result and the O2 entry's new "20"
#   unreadable entry       O2 "abc": the error dialog's message
#   end                    OK, then "Beenden": the program ends with status 0
# Speech goes to libao's null output: without a sound server, speech-dispatcher's default output
# would block, and Orca with it.
#   screen_reader_speaks.sh PROGRAM
# KELMORA_ORCA_LOG=FILE keeps Orca's whole debug log in FILE (otherwise it goes with the test).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1

# shellcheck source=../support/test_lib.sh
source "$here/../support/test_lib.sh"
for tool in orca speech-dispatcher xdotool Xvfb openbox dbus-run-session \
    dbus-update-activation-environment; do
    needs "$tool"
done
modules=$(pkg-config --variable=modulebindir speech-dispatcher 2>/dev/null)
modules=${modules:-/usr/lib/speech-dispatcher-modules}
[ -x "$modules/sd_espeak-ng" ] || skip "speech-dispatcher's espeak-ng module is not installed"
ls /usr/lib/*/speech-dispatcher/spd_libao.so >/dev/null 2>&1 ||
    skip "speech-dispatcher's libao output is not installed"
# Orca runs once for each user: another one, say the user's own, would make this one refuse.
pgrep -u "$(id -u)" -x orca >/dev/null && skip "an Orca of this user is running already"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KELMORA_PRIVATE_SESSION:-}" ]; then
    KELMORA_PRIVATE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=private_display.sh
source "$here/private_display.sh"
# shellcheck source=program_ends.sh
source "$here/program_ends.sh"
set_up_private_display

# A home, settings and runtime directory of the test's own, for Orca, speech-dispatcher and libao.
export HOME=$private_scratch/home XDG_CONFIG_HOME=$private_scratch/config
export XDG_DATA_HOME=$private_scratch/data XDG_CACHE_HOME=$private_scratch/cache
export XDG_RUNTIME_DIR=$private_scratch/runtime GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$private_scratch/orca"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'default_driver=null' >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogDir "$private_scratch"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
# Orca writes its log in blocks; its customizations, run as it starts, make it write each line.
# No braille display: looking for one would hold Orca up for seconds.
cat >"$private_scratch/orca/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableBraille = False
EOF
log=${KELMORA_ORCA_LOG:-$private_scratch/orca.log}
: >"$log"

start_display 1280x1024 96
start_openbox
# The AT-SPI bus, started by the session bus when first asked for, keeps its socket in the
# runtime directory: this one, not the user's, where another test's bus on a display of the same
# number would meet it.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_RUNTIME_DIR GSETTINGS_BACKEND DISPLAY || fail "cannot set up the session bus"

orca --user-prefs "$private_scratch/orca" --debug-file "$log" >"$private_scratch/orca.out" 2>&1 &
private_pids+=($!)

# What Orca has said since line $1 of its log, one utterance a line; a line break within one
# (the log continues it on an indented line) is written \n.
said_since() {
    tail -n "+$(($1 + 1))" "$log" | perl -0777 -ne '
        while (/^\S+ - SPEECH OUTPUT: \x27(.*?)\x27( voice=\S+)? ?(\{[^\n]*\})?$/msg) {
            (my $text = $1) =~ s/\n {18}/\\n/g;
            print "$text\n";
        }'
}
lines() {
    wc -l <"$log"
}
# waits_for_speech FROM REGEX [SECONDS]: whether Orca says something that matches REGEX (grep -E)
# after line FROM of its log, within SECONDS (10).
waits_for_speech() {
    wait_for --within "${3:-10}" says_since "$1" "$2"
}
# says_since FROM REGEX: whether Orca has said something that matches REGEX after line FROM.
says_since() {
    said_since "$1" | grep -Eq -- "$2"
}

# step NAME REGEX KEYS...: presses KEYS (xdotool key names; "type:TEXT" types TEXT) one by one,
# at a typist's pace, then waits until Orca says what matches REGEX; prints all it said. Orca
# presents the events in their order, so what it said before that is what the keys caused.
step() {
    local name=$1 pattern=$2 from key
    shift 2
    from=$(lines)
    for key in "$@"; do
        case $key in
            type:*) xdotool type --delay 50 "${key#type:}" ;;
            *) xdotool key "$key" ;;
        esac
        sleep 0.05
    done
    waits_for_speech "$from" "$pattern"
    local found=$?
    echo "== $name: Orca said"
    said_since "$from" | sed 's/^/   /'
    [ "$found" -eq 0 ] || fail "$name: Orca said nothing that matches: $pattern"
    step_from=$from
}

waits_for_speech 0 '^Screen reader on\.$' 30 ||
    fail "Orca did not start: $(cat "$private_scratch/orca.out")"

from=$(lines)
# The toolkit loads its accessibility bridge itself, unless NO_AT_BRIDGE=1, as a build machine
# may set to keep programs off a bus it lacks, keeps it off.
env -u NO_AT_BRIDGE "$program" &
pid=$!
private_pids+=("$pid")
waits_for_speech "$from" '^CO%' 20 || fail "Orca did not present the window's first entry"
echo "== start: Orca said"
said_since "$from" | sed 's/^/   /'

tab8=(Tab Tab Tab Tab Tab Tab Tab Tab)
back8=(shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab)
back6=("${back8[@]:2}")
tab6=("${tab8[@]:2}")

# From CO% to "Berechnen", Space without any value, and back to CO%.
step "no result" '^CO%' "${tab8[@]}" space "${back8[@]}"
said_since "$step_from" | grep -q 'Abgasverlust' && fail "no result: a result was announced"

# CO2 empty, O2 3, flue gas 180 °C, air 20 °C, "Erdgas": 7.34% and 92.66%.
step "result" '^notification Erdgas: Abgasverlust 7\.34%, Wirkungsgrad 92\.66%$' \
    Tab Tab type:3 Tab type:180 Tab type:20 Tab Tab space Tab Tab space

# O2 25 is taken as 20; flue gas 150 °C, air 15 °C, "Stadtgas": 77.23% and 22.77%.
step "O2 limited" \
    '^notification O2% auf 20 begrenzt\. Stadtgas: Abgasverlust 77\.23%, Wirkungsgrad 22\.77%$' \
    "${back6[@]}" type:25 Tab type:150 Tab type:15 Tab Tab Tab space Tab space

step "unreadable entry" '^"abc" is an invalid float\.\\n\\nPress OK to ignore and risk data corruption\.\\nPress Abort to kill the program\.$' \
    "${back6[@]}" type:abc "${tab6[@]}" space

# OK returns to the window; from "Berechnen", the next stop is "Beenden".
step "back to the window" '^Berechnen' Return
xdotool key Tab space
expect_status_0 "$pid" "Space on Beenden"
echo "== end: the program ended with status 0"
