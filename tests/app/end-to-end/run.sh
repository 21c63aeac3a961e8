#!/usr/bin/env bash
# Drives the real program on a virtual desktop: tests/app/end-to-end/run.sh <folder of the programs>
programs=$(realpath "$1")
source "$(dirname "$0")/../../../scripts/common.sh"
source tests/app/end-to-end/desktop.sh

program_name="QV-HRA516 Maintenance Console"
logon_window="$program_name - Log On"

start_console() {
    # Only the tests can tell the console's leaks from those of the desktop's libraries.
    ASAN_OPTIONS=detect_leaks=0 "$programs/QVHRA516MainteConsole" "$@" &>>"$work/console.out" &
    console=$!
}

expect_clean_exit() {
    wait_until "the console to end" has_ended "$1"
    wait "$1" || fail "the console ended with status $?"
}

first_start() {
    echo "First start: a wrong code, the right one, a second start"
    export QVHR_HOME=$work/first
    start_console
    local first=$console
    in_window "$logon_window"
    type_text wrong
    press Return
    in_window "$program_name"
    grep -q "Code = 01213501" "$QVHR_HOME/Logs/MsgDlgCode.log" || fail "the wrong code is not in the message log"
    press Return
    in_window "$logon_window"
    type_text setup516
    press_for_window Return
    in_window "$program_name*"

    start_console
    expect_clean_exit "$console"
    [[ -s $QVHR_HOME/Logs/MsgDlgCode.log ]] || fail "the second start has deleted the message log"
    kill "$first"
}

start_desktop
first_start
echo "Passed"
