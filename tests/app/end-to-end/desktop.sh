# A virtual desktop with a window manager, and a user who works it by keyboard.
# Every step waits for what it needs to appear, so a slow machine only makes the run longer.

patience=150 # seconds; only ends a run that has failed

fail() {
    echo "FAILED: $*" >&2
    echo "Windows:" >&2
    xdotool search --onlyvisible --name . getwindowname %@ >&2 || true
    tail -n 40 "$work"/*/Logs/MsgDlgCode.log "$work/console.out" >&2 || true
    exit 1
}

# wait_until <what> <command...>
wait_until() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@" &>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.1
    done
}

start_desktop() {
    work=$(mktemp -d)
    trap end_desktop EXIT
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" &>/dev/null &
    wait_until "the display" test -s "$work/display"
    export DISPLAY=:$(<"$work/display") XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME
    HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --startup "touch $work/managed" &>/dev/null &
    wait_until "the window manager" test -e "$work/managed"
}

end_desktop() {
    kill $(jobs -p) 2>/dev/null || true
    # A simulator that a failed journey left stopped takes its signal only when it goes on.
    kill -s CONT $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}

# Leaves the window in $window: asked a second time, the desktop may already name another.
active_window_is() {
    window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == $1 ]] &&
        [[ $(xdotool getwindowfocus) == "$window" ]]
}

# in_window <pattern of the title>: waits until that window takes the keys.
in_window() {
    wait_until "the window \"$1\"" active_window_is "$1"
}

another_window_is_active() {
    active_window_is '*' && [[ $window != "$1" ]]
}

# press_for_window <key...>: for keys that open or close a window whose title does not tell it from this one.
press_for_window() {
    local before=$window
    press "$@"
    wait_until "another window after $*" another_window_is_active "$before"
}

press() {
    xdotool key "$@"
}

type_text() {
    xdotool type -- "$1"
}

has_ended() {
    ! kill -0 "$1"
}

has_no_window() {
    ! xdotool search --name "$1"
}
