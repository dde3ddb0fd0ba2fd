# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after tests/support/test_lib.sh, by the scripts that run the real program as a client
# of a Wayland compositor of their own, headless: sway (wlroots' headless backend, drawn by
# pixman) or weston (its headless backend). Nothing of an X display reaches the program. Every
# function that starts a tool skips the test, naming its package, where the tool is missing.
# Everything started here ends with the script.

# as_unprivileged_user "$0" ARGUMENTS...: run by root, runs the script again as an unprivileged
# user (nobody: sway refuses to run as root), from copies that it can reach (copied_for_nobody),
# and ends with its status; returns at once for any other user. Either way the script then runs
# in a scratch folder of its own ($wayland_scratch: home, runtime and settings folders), with
# nothing of the caller's desktop in its environment but KELMORA_TEST_DESKTOP_ID (the name of
# the program's desktop entry, which its windows take as their application id) and the
# sanitizers' options.
# The screenshots that the script leaves in $wayland_scratch/screenshots are copied into
# KELMORA_TEST_SCREENSHOTS where that names a folder.
as_unprivileged_user() {
    if [ -n "${KELMORA_WAYLAND_SCRATCH:-}" ]; then
        wayland_scratch=$KELMORA_WAYLAND_SCRATCH
        wayland_pids=()
        trap 'end_all "${wayland_pids[@]}"' EXIT
        return 0
    fi
    needs dbus-run-session dbus-daemon
    wayland_scratch=$(mktemp -d)
    mkdir -m 700 "$wayland_scratch/run" "$wayland_scratch/screenshots"
    mkdir -p "$wayland_scratch/config/glib-2.0/settings"
    local as_user=() copied=() status
    if [ "$(id -u)" -eq 0 ]; then
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
        mapfile -t copied < <(copied_for_nobody "$@")
        set -- "${copied[@]}"
        # The leak checker's suppressions (tools/run-tests' sanitizer build) likewise.
        if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
            cp "${BASH_REMATCH[2]}" "$wayland_scratch/lsan.supp"
            LSAN_OPTIONS=${LSAN_OPTIONS/"suppressions=${BASH_REMATCH[2]}"/suppressions=$wayland_scratch/lsan.supp}
        fi
        chown -R nobody: "$wayland_scratch"
    fi
    # A session bus of its own, for the accessibility bus that the toolkit looks for there.
    "${as_user[@]}" env -i PATH="$PATH" LANG=C.UTF-8 HOME="$wayland_scratch" \
        XDG_RUNTIME_DIR="$wayland_scratch/run" XDG_CONFIG_HOME="$wayland_scratch/config" \
        XDG_CACHE_HOME="$wayland_scratch/cache" ${XDG_DATA_DIRS:+XDG_DATA_DIRS="$XDG_DATA_DIRS"} \
        GSETTINGS_BACKEND=keyfile KELMORA_WAYLAND_SCRATCH="$wayland_scratch" \
        KELMORA_TEST_DESKTOP_ID="${KELMORA_TEST_DESKTOP_ID:-}" \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        dbus-run-session -- "$@"
    status=$?
    if [ -n "${KELMORA_TEST_SCREENSHOTS:-}" ]; then
        mkdir -p "$KELMORA_TEST_SCREENSHOTS"
        cp "$wayland_scratch"/screenshots/* "$KELMORA_TEST_SCREENSHOTS" 2>/dev/null
    fi
    rm -rf "$wayland_scratch"
    exit "$status"
}

# copied_for_nobody SCRIPT ARGUMENTS...: the unprivileged user may not reach the sources or the
# build (a checkout in root's home): the tests' scripts, and every file named on the command line
# (the program, expected trees), are copied into the scratch folder; prints the command line of
# the copies, one word a line.
copied_for_nobody() {
    local tests=$wayland_scratch/tests sources argument number=0
    sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    mkdir -p "$tests/gui" "$tests/files"
    cp -r "$sources/support" "$sources/wayland" "$tests/"
    cp "$sources/gui/atspi_tree.py" "$sources/gui/program_ends.sh" "$tests/gui/"
    echo "$tests/wayland/${1##*/}"
    for argument in "${@:2}"; do
        if [ -f "$argument" ]; then
            # Under its own name: the program's name is its title on the accessibility bus.
            number=$((number + 1))
            mkdir "$tests/files/$number"
            cp -p "$argument" "$tests/files/$number/"
            argument=$tests/files/$number/${argument##*/}
        fi
        echo "$argument"
    done
}

# desktop_setting SCHEMA KEY VALUE: a setting of the desktop as GSettings holds it, which GTK
# reads on Wayland (where X11 has XSETTINGS), in the test's own settings file.
desktop_setting() {
    printf '[%s]\n%s=%s\n' "${1//.//}" "$2" "$3" >>"$wayland_scratch/config/glib-2.0/settings/keyfile"
}

# device_size WIDTHxHEIGHT SCALE: the output's size in device pixels for that many logical ones.
device_size() {
    awk -v size="$1" -v scale="$2" 'BEGIN {
        split(size, s, "x"); printf "%dx%d\n", s[1] * scale + 0.5, s[2] * scale + 0.5 }'
}

# new_socket: waits for the compositor's socket in the test's own runtime folder, and sets
# WAYLAND_DISPLAY to it.
new_socket() {
    local socket
    appeared() {
        for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
            [ -S "$socket" ] && return 0
        done
        return 1
    }
    wait_for appeared || return 1
    export WAYLAND_DISPLAY=${socket##*/}
}

# start_sway WIDTHxHEIGHT SCALE [xwayland]: sway with one headless output of that logical size
# at that scale, set through swaymsg as a user sets it; with an X server for X11 programs
# (Xwayland) where asked. Sets WAYLAND_DISPLAY and SWAYSOCK.
start_sway() {
    needs sway
    needs swaymsg sway
    [ "${3:-}" != xwayland ] || needs Xwayland xwayland
    printf 'xwayland %s\n' "$([ "${3:-}" = xwayland ] && echo enable || echo disable)" \
        >"$wayland_scratch/sway.config"
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway --config "$wayland_scratch/sway.config" >"$wayland_scratch/sway.log" 2>&1 &
    wayland_pids+=($!)
    new_socket || fail "sway did not start: $(cat "$wayland_scratch/sway.log")"
    sway_socket() {
        SWAYSOCK=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
        export SWAYSOCK
        [ -n "$SWAYSOCK" ] && swaymsg -t get_version >/dev/null 2>&1
    }
    wait_for sway_socket || fail "sway does not answer: $(cat "$wayland_scratch/sway.log")"
    set_sway_output "$1" "$2"
}

# set_sway_output WIDTHxHEIGHT SCALE: sway's output changed to that logical size and scale.
set_sway_output() {
    swaymsg output '*' resolution "$(device_size "$1" "$2")" scale "$2" >/dev/null ||
        fail "sway cannot set its output to $1 at scale $2"
}

# start_weston WIDTHxHEIGHT SCALE: weston with one headless output of that logical size at that
# (whole) scale. Its headless backend offers no seat: no keyboard and no pointer. Sets
# WAYLAND_DISPLAY.
start_weston() {
    needs weston
    local size
    size=$(device_size "$1" "$2")
    weston --backend=headless-backend.so --width="${size%x*}" --height="${size#*x}" \
        --scale="$2" --idle-time=0 --socket=wayland-weston \
        >"$wayland_scratch/weston.log" 2>&1 &
    wayland_pids+=($!)
    new_socket || fail "weston did not start: $(cat "$wayland_scratch/weston.log")"
}

# start_client PROGRAM [ARGUMENTS...]: the program as a client of the compositor, with a log of
# what it asks of the compositor (WAYLAND_DEBUG) and of what it prints besides in
# $wayland_scratch/client.log. Sets pid. Its environment is the script's own (as_unprivileged_user):
# no X display, and no NO_AT_BRIDGE to keep its accessibility bridge off.
start_client() {
    WAYLAND_DEBUG=client "$@" >"$wayland_scratch/client.log" 2>&1 &
    pid=$!
    wayland_pids+=("$pid")
}

# atspi ARGUMENTS...: what a screen reader finds of the program (tests/gui/atspi_tree.py).
atspi() {
    "$(dirname "${BASH_SOURCE[0]}")/../gui/atspi_tree.py" "$@"
}

# on_the_accessibility_bus: waits until the program's window is on the accessibility bus.
on_the_accessibility_bus() {
    wait_for --within 20 atspi size >/dev/null || fail "no window on the accessibility bus"
}

# asked REQUEST: the arguments of the last request of that name (interface.request, e.g.
# xdg_toplevel.set_max_size) that the client made, as the log writes them; fails where it made
# none.
asked() {
    local last
    last=$(grep -F -- "-> ${1%%.*}@" "$wayland_scratch/client.log" | grep -F ".${1#*.}(" | tail -n1)
    [ -n "$last" ] || return 1
    last=${last#*"${1#*.}("}
    echo "${last%)}"
}

# client_messages: what the program printed besides its requests to the compositor.
client_messages() {
    grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$wayland_scratch/client.log"
}

# sway_window APP_ID [TITLE]: the fields of sway's node of that window (sway_window.py).
sway_window() {
    swaymsg -t get_tree | "$(dirname "${BASH_SOURCE[0]}")/sway_window.py" "$@"
}

# screenshot NAME: the whole output, in device pixels, as $wayland_scratch/screenshots/NAME.ppm
# (grim, through wlroots' screen copy).
screenshot() {
    needs grim
    grim -t ppm "$wayland_scratch/screenshots/$1.ppm" || fail "grim cannot take $1"
}
