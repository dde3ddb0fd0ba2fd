# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run a program on an X server of their own, as on a desktop of a
# given screen size and resolution, with or without a window manager and a settings daemon.
# Everything started here ends with the script. The scripts define fail().

private_scratch=$(mktemp -d)
private_pids=()
end_private_display() {
    local pid
    for pid in "${private_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$private_scratch"
}
trap end_private_display EXIT

# Runs "$@" every 50 ms until it succeeds, for at most 10 s.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# start_server NAME COMMAND...: the X server that COMMAND starts; it tells its display number on
# descriptor 3 (-displayfd). Sets DISPLAY. The display number is a free one unless
# KELMORA_TEST_DISPLAY gives one. No reset when the last client leaves: the next one would meet a
# server in the middle of it.
start_server() {
    local name=$1
    shift
    exec 3>"$private_scratch/display"
    "$@" ${KELMORA_TEST_DISPLAY:+":$KELMORA_TEST_DISPLAY"} -displayfd 3 -nolisten tcp -noreset \
        2>"$private_scratch/$name.log" &
    private_pids+=($!)
    exec 3>&-
    wait_for test -s "$private_scratch/display" ||
        fail "$name did not start: $(cat "$private_scratch/$name.log")"
    DISPLAY=":$(head -n1 "$private_scratch/display")"
    export DISPLAY
}

# start_display WIDTHxHEIGHT DPI: an X server (Xvfb) with one screen of that size, whose
# resolution reads DPI; sets DISPLAY.
start_display() {
    start_server Xvfb Xvfb -screen 0 "${1}x24" -dpi "$2"
}

# start_resizable_display WIDTHxHEIGHT DPI: the same on an X server whose screen changes its size
# while programs run, as RandR changes a laptop's when it is undocked (Xvnc, whose one output
# offers the common sizes); sets DISPLAY and exports KELMORA_TEST_OUTPUT, the output's name, for
# a program that changes the size (xrandr --output NAME --mode WIDTHxHEIGHT). Exits with status 77 (skipped) when Xvnc or xrandr is not installed.
start_resizable_display() {
    command -v Xvnc >/dev/null || skip "Xvnc (tigervnc-standalone-server) is not installed"
    command -v xrandr >/dev/null || skip "xrandr (x11-xserver-utils) is not installed"
    start_server Xvnc Xvnc -rfbport -1 -SecurityTypes None -geometry "$1" -depth 24 -dpi "$2"
    KELMORA_TEST_OUTPUT=$(xrandr | awk '/ connected/ {print $1; exit}')
    [ -n "$KELMORA_TEST_OUTPUT" ] || fail "Xvnc has no output: $(xrandr 2>&1)"
    export KELMORA_TEST_OUTPUT
}

# skip REASON: the test cannot run here; ctest reports it as skipped (SKIP_RETURN_CODE 77).
skip() {
    echo "SKIPPED: $*"
    exit 77
}

# start_openbox: the window manager openbox with its own defaults, whatever the user running
# the tests has configured; returns once it manages the screen.
start_openbox() {
    XDG_CONFIG_HOME=$private_scratch/config XDG_CACHE_HOME=$private_scratch/cache \
        openbox --sm-disable >"$private_scratch/openbox.log" 2>&1 &
    private_pids+=($!)
    openbox_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for openbox_ready || fail "openbox did not start: $(cat "$private_scratch/openbox.log")"
}

# xsettings DPI: the desktop's settings: its font resolution, and a steady text cursor, so that
# two screenshots of the same window agree.
xsettings() {
    printf 'Xft/DPI %d\nNet/CursorBlink 0\n' $(($1 * 1024))
}

# start_xsettings DPI: a settings daemon (xsettingsd) that gives the desktop's font resolution,
# Xft/DPI, as a desktop's settings do; returns once it serves the screen.
# Exports KELMORA_TEST_XSETTINGS and KELMORA_TEST_XSETTINGSD, the settings' file and the daemon's
# process, for a test program that changes them itself.
start_xsettings() {
    xsettings "$1" >"$private_scratch/xsettings"
    xsettingsd -c "$private_scratch/xsettings" 2>"$private_scratch/xsettingsd.log" &
    private_xsettingsd=$!
    private_pids+=("$private_xsettingsd")
    xsettings_ready() { grep -q 'Took ownership' "$private_scratch/xsettingsd.log"; }
    wait_for xsettings_ready ||
        fail "xsettingsd did not start: $(cat "$private_scratch/xsettingsd.log")"
    export KELMORA_TEST_XSETTINGS=$private_scratch/xsettings KELMORA_TEST_XSETTINGSD=$private_xsettingsd
}

# change_xsettings_dpi DPI: the desktop's font resolution changes, as when a user turns on
# "large text"; returns once the daemon has told the screen.
change_xsettings_dpi() {
    local loads
    loads=$(grep -c '^xsettingsd: Loaded' "$private_scratch/xsettingsd.log")
    xsettings "$1" >"$private_scratch/xsettings"
    kill -HUP "$private_xsettingsd"
    more_loads() { [ "$(grep -c '^xsettingsd: Loaded' "$private_scratch/xsettingsd.log")" -gt "$loads" ]; }
    wait_for more_loads || fail "xsettingsd did not reload: $(cat "$private_scratch/xsettingsd.log")"
}
