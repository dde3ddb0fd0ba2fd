# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after tests/support/test_lib.sh, by the scripts that run a program on an X server of
# their own, as on a desktop of a given screen size and resolution, with or without a window
# manager and a settings daemon. Everything started here ends with the script.

# set_up_private_display: a scratch folder ($private_scratch) for the display's files, and the
# end of all that is started on it when the script ends. The starting functions call it; a
# script that needs the folder before it starts a display calls it first. Nothing is done twice.
set_up_private_display() {
    [ -z "${private_scratch:-}" ] || return 0
    private_scratch=$(mktemp -d)
    private_pids=()
    trap end_private_display EXIT
}
end_private_display() {
    end_all "${private_pids[@]}"
    rm -rf "$private_scratch"
}

# start_server NAME COMMAND...: the X server that COMMAND starts; it tells its display number on
# descriptor 3 (-displayfd). Sets DISPLAY. The display number is a free one unless
# KELMORA_TEST_DISPLAY gives one. No reset when the last client leaves: the next one would meet a
# server in the middle of it.
start_server() {
    local name=$1
    shift
    set_up_private_display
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
# a program that changes the size (xrandr --output NAME --mode WIDTHxHEIGHT). Exits with status
# 77 (skipped) when Xvnc or xrandr is not installed.
start_resizable_display() {
    needs Xvnc tigervnc-standalone-server
    needs xrandr x11-xserver-utils
    start_server Xvnc Xvnc -rfbport -1 -SecurityTypes None -geometry "$1" -depth 24 -dpi "$2"
    KELMORA_TEST_OUTPUT=$(xrandr | awk '/ connected/ {print $1; exit}')
    [ -n "$KELMORA_TEST_OUTPUT" ] || fail "Xvnc has no output: $(xrandr 2>&1)"
    export KELMORA_TEST_OUTPUT
}

# start_openbox: the window manager openbox with its own defaults, whatever the user running
# the tests has configured; returns once it manages the screen. Exits with status 77 (skipped)
# where openbox is not installed.
start_openbox() {
    needs openbox
    XDG_CONFIG_HOME=$private_scratch/config XDG_CACHE_HOME=$private_scratch/cache \
        openbox --sm-disable >"$private_scratch/openbox.log" 2>&1 &
    private_pids+=($!)
    wait_for managed_by_wm || fail "openbox did not start: $(cat "$private_scratch/openbox.log")"
}

# managed_by_wm: a window manager announces itself (_NET_SUPPORTING_WM_CHECK), as EWMH ones do.
managed_by_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_wm NAME: the window manager NAME (openbox, i3, twm or mutter) with its own defaults or a
# configuration of the test's own, whatever the user running the tests has configured; returns
# once it manages the screen. Exits with status 77 (skipped) where it is not installed.
#   i3      every window floats, as a user of a tiling window manager keeps a dialog-like window
#   twm     windows go where they ask to be (UsePPosition) instead of where the user clicks, and
#           its texts are in the font that every X server has (it gives up where its default
#           fonts are missing, as on an Xvfb without xfonts-base)
#   mutter  GNOME's, in its X11 mode, on a D-Bus session of its own and settings in memory
start_wm() {
    local name=$1 config=$private_scratch/config
    needs "$name"
    mkdir -p "$config"
    case $name in
        openbox)
            start_openbox
            return
            ;;
        i3)
            printf 'for_window [class=".*"] floating enable\n' >"$config/i3"
            i3 -c "$config/i3" >"$private_scratch/i3.log" 2>&1 &
            private_pids+=($!)
            ;;
        twm)
            printf 'UsePPosition "on"\nNoGrabServer\n' >"$config/twmrc"
            printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont \
                >>"$config/twmrc"
            twm -f "$config/twmrc" >"$private_scratch/twm.log" 2>&1 &
            private_pids+=($!)
            # It sets this on the root window once it has taken the screen over.
            twm_ready() { xprop -root _MIT_PRIORITY_COLORS 2>/dev/null | grep -q CARDINAL; }
            wait_for twm_ready || fail "twm did not start: $(cat "$private_scratch/twm.log")"
            return
            ;;
        mutter)
            needs dbus-run-session dbus
            # The bus goes when mutter does, which is what the script ends. $$ and $0 are the
            # inner shell's: mutter's own process, and the file.
            # shellcheck disable=SC2016
            XDG_CONFIG_HOME=$config XDG_CACHE_HOME=$private_scratch/cache \
                XDG_DATA_HOME=$private_scratch/data GSETTINGS_BACKEND=memory \
                dbus-run-session -- sh -c 'echo $$ >"$0"; exec mutter --x11 --replace' \
                "$private_scratch/mutter.pid" >"$private_scratch/mutter.log" 2>&1 &
            wait_for test -s "$private_scratch/mutter.pid" || fail "mutter did not start"
            private_pids+=("$(cat "$private_scratch/mutter.pid")")
            ;;
        *)
            fail "no window manager $name"
            ;;
    esac
    wait_for managed_by_wm || fail "$name did not start: $(cat "$private_scratch/$name.log")"
}

# write_xsettings FILE DPI [SETTING...]: the settings daemon's file FILE holds the desktop's
# settings: its font resolution, a steady text cursor, so that two screenshots of the same window
# agree, and any other setting given as xsettingsd writes it ("Gdk/WindowScalingFactor 2").
write_xsettings() {
    local file=$1
    shift
    {
        printf 'Xft/DPI %d\nNet/CursorBlink 0\n' $(($1 * 1024))
        shift
        [ $# -eq 0 ] || printf '%s\n' "$@"
    } >"$file"
}

# start_xsettings DPI [SETTING...]: a settings daemon (xsettingsd) that gives the desktop's font
# resolution, Xft/DPI, and the other settings given, as a desktop's settings do; returns once it
# serves the screen. Exports KELMORA_TEST_XSETTINGS and KELMORA_TEST_XSETTINGSD, the settings'
# file and the daemon's process, for a test program that changes them itself. Exits with status 77
# (skipped) where xsettingsd is not installed.
start_xsettings() {
    needs xsettingsd
    write_xsettings "$private_scratch/xsettings" "$@"
    xsettingsd -c "$private_scratch/xsettings" 2>"$private_scratch/xsettingsd.log" &
    private_xsettingsd=$!
    private_pids+=("$private_xsettingsd")
    xsettings_ready() { grep -q 'Took ownership' "$private_scratch/xsettingsd.log"; }
    wait_for xsettings_ready ||
        fail "xsettingsd did not start: $(cat "$private_scratch/xsettingsd.log")"
    export KELMORA_TEST_XSETTINGS=$private_scratch/xsettings KELMORA_TEST_XSETTINGSD=$private_xsettingsd
}

# start_desktop WM XFT_DPI: on the display started, a desktop as a user's: the window manager WM
# (as start_wm starts it; none: without one) and a settings daemon at XFT_DPI. No GTK 2 resource
# files come from the environment that runs the tests, and the pointer rests in the screen's
# corner, away from the window: a control under the pointer is drawn highlighted.
start_desktop() {
    [ "$1" = none ] || start_wm "$1"
    start_xsettings "$2"
    unset GTK2_RC_FILES
    xdotool mousemove 0 0
}

# change_xsettings_dpi DPI [SETTING...]: the desktop's font resolution changes, as when a user
# turns on "large text", and the other settings become the ones given; returns once the daemon
# has told the screen.
change_xsettings_dpi() {
    local loads
    loads=$(grep -c '^xsettingsd: Loaded' "$private_scratch/xsettingsd.log")
    write_xsettings "$private_scratch/xsettings" "$@"
    kill -HUP "$private_xsettingsd"
    more_loads() { [ "$(grep -c '^xsettingsd: Loaded' "$private_scratch/xsettingsd.log")" -gt "$loads" ]; }
    wait_for more_loads || fail "xsettingsd did not reload: $(cat "$private_scratch/xsettingsd.log")"
}

# save_screenshot NAME [WINDOW]: the window (the whole screen unless given) as NAME.png in the
# folder that KELMORA_TEST_SCREENSHOTS names, for a person to look at; nothing where it names none.
save_screenshot() {
    [ -n "${KELMORA_TEST_SCREENSHOTS:-}" ] || return 0
    import -window "${2:-root}" "$KELMORA_TEST_SCREENSHOTS/$1.png" 2>/dev/null ||
        echo "warning: no screenshot $1 (ImageMagick's import)" >&2
}
