#!/usr/bin/env bash
# Drives the real program on a virtual desktop: tests/app/end-to-end/run.sh <folder of the programs>
programs=$(realpath "$1")
source "$(dirname "$0")/../../../scripts/common.sh"
source tests/app/end-to-end/desktop.sh

program_name="QV-HRA516 Maintenance Console"
logon_window="$program_name - Log On"

# With $file_size_limit (in KiB) the console may make no file larger, as on a shared or managed machine.
start_console() {
    (
        [[ -z ${file_size_limit-} ]] || ulimit -f "$file_size_limit"
        # Only the tests can tell the console's leaks from those of the desktop's libraries.
        ASAN_OPTIONS=detect_leaks=0 exec "$programs/QVHRA516MainteConsole" "$@"
    ) &>>"$work/console.out" &
    console=$!
}

expect_clean_exit() {
    wait_until "the console to end" has_ended "$1"
    wait "$1" || fail "the console ended with status $?"
}

answer_message() {
    wait_until "a message" message_is_active
    press_for_window "$1"
}

# A message can have the title of the main window, but it is modal.
message_is_active() {
    active_window_is "$program_name" && xprop -id "$window" _NET_WM_STATE | grep -q MODAL
}

leave() {
    press alt+f x
    wait_until "the question" message_is_active
    press Return
    expect_clean_exit "$1"
}

first_start() {
    echo "First start: a wrong code, the right one, a second start"
    export QVHR_HOME=$work/first
    start_console
    local first=$console
    in_window "$logon_window"
    type_text wrong
    press Return
    wait_until "the refusal" message_is_active
    grep -q "Code = 01213501" "$QVHR_HOME/Logs/MsgDlgCode.log" || fail "the wrong code is not in the message log"
    press Return
    in_window "$logon_window"
    type_text setup516
    press_for_window Return
    in_window "$program_name"

    start_console
    expect_clean_exit "$console"
    [[ -s $QVHR_HOME/Logs/MsgDlgCode.log ]] || fail "the second start has deleted the message log"
    leave "$first"
}

# Every write fails as on a full disk: the console says so, and neither ends nor leaves an empty or a half file.
under_a_file_size_limit() {
    echo "Under a limit on the size of files: a wrong code, the right one, a save"
    export QVHR_HOME=$work/limited
    start_console # the first start must write its settings
    in_window "$logon_window"
    press Escape
    expect_clean_exit "$console"
    file_size_limit=0 start_console
    in_window "$logon_window"
    type_text wrong
    press Return
    wait_until "the refusal" message_is_active
    [[ ! -e $QVHR_HOME/Logs/MsgDlgCode.log ]] || fail "a message log has been left that holds nothing"
    press Return
    in_window "$logon_window"
    type_text setup516
    press_for_window Return
    in_window "$program_name"
    press ctrl+n
    in_window "$program_name"
    press ctrl+s
    choose_file "Save System Data" "$work/limited.qvd"
    answer_message Return
    in_window "$program_name"
    [[ ! -e $work/limited.qvd ]] || fail "the failed save has left a file"
    leave "$console"
}

# after_transfer <title of its dialog> <pattern of a command>: the dialog is there by the time the PBX is spoken to.
after_transfer() {
    wait_until "the command $2" grep -q "$2" "$commands"
    wait_until "the end of \"$1\"" has_no_window "$1"
}

choose_file() {
    in_window "$1"
    type_text "$2"
    press Return
}

log_on_and_connect() {
    in_window "$logon_window"
    type_text setup516
    press Tab space alt+w
    type_text 5907
    press_for_window Return
}

see_pbx_information() {
    press alt+h a
    in_window "About*"
    xdotool keydown ctrl keydown alt keydown shift key q z w l o r keyup shift keyup alt keyup ctrl
    in_window "PBX Information"
    press Escape
    in_window "About*"
    press Escape
    in_window "$program_name"
}

change_a_timer() {
    press alt+v s Return Down Down Down Down Down Return
    after_transfer "Reading from the PBX" ^113
    in_window "*Timers*"
    : >"$commands"
    press End alt+a
    after_transfer "Writing to the PBX" .
    in_window "*Timers*"
    [[ $(<"$commands") == 113S/3/ ]] || fail "Apply has sent: $(<"$commands")"
    press alt+o
    in_window "$program_name"
}

program_list_is_in_front() {
    local list top
    list=$(xdotool search --onlyvisible --name "^Program List$") || return 1
    top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[#,] //')
    ((top == list))
}

program_list_is_hidden() {
    ! xdotool search --onlyvisible --name "^Program List$"
}

# The list stays in front of the screen that it opens, and Escape in its results closes it.
jump_from_the_program_list() {
    press ctrl+f
    in_window "Program List"
    type_text recall
    press Return Return
    in_window "*Timers*"
    program_list_is_in_front || fail "the Program List has fallen behind the screen that it opened"
    press ctrl+f
    in_window "Program List"
    press Escape
    wait_until "the Program List to close" program_list_is_hidden
    in_window "*Timers*"
    press alt+o
    in_window "$program_name"
}

transfer_there_and_back() {
    press alt+f f
    choose_file "Transfer PBX to File" "$work/site.qvd"
    answer_message Return
    in_window "$program_name"
    : >"$commands"
    press alt+f t
    choose_file "Transfer File to PBX" "$work/site.qvd"
    answer_message Return
    in_window "$program_name"
    grep -qx 113S/3/ "$commands" || fail "the changed timer has not come back from the file"
}

port_is_closed() {
    ! find "/proc/$console/fd" -lname "$(readlink "$QVHR_HOME/pbx")" | grep -q .
}

port_is_open() {
    ! port_is_closed
}

disconnect() {
    port_is_closed && fail "the console has lost the PBX"
    press alt+c d
    wait_until "the port to close" port_is_closed
}

first_visit() {
    echo "First visit: connect, PBX information, a timer, the Program List, both transfers, disconnect"
    export QVHR_HOME=$work/visit
    commands=$work/commands
    start_simulator "$programs" --log "$commands"
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    log_on_and_connect
    in_window "$program_name"
    see_pbx_information
    change_a_timer
    jump_from_the_program_list
    transfer_there_and_back
    disconnect
    [[ ! -e $QVHR_HOME/Logs/MsgDlgCode.log ]] || fail "an error has been shown"
    leave "$console"
}

# Presses the keys of the About box, and gives it a moment to come.
about_box_opens_by_its_keys() {
    press alt+h a
    local checks
    for checks in {1..20}; do
        active_window_is "About*" && return
        sleep 0.1
    done
    return 1
}

# A reset runs in a hidden dialog behind its question, and every dialog that hid itself gives the keys back.
keys_after_a_reset() {
    echo "A system reset: the main window takes the keys at once afterwards"
    export QVHR_HOME=$work/reset
    start_simulator "$programs"
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    log_on_and_connect
    in_window "$program_name"
    press alt+u r n
    answer_message Return
    wait_until "the port to close" port_is_closed
    # A key that comes while the reset is still ending is lost, so they are pressed again until the About box opens;
    # without the keyboard it never does.
    wait_until "the main window to take the keys after the reset" about_box_opens_by_its_keys
    press Escape
    in_window "$program_name"
    leave "$console"
    kill "$simulator"
    wait "$simulator" || true
}

new_pbx() {
    echo "A new PBX: the quick setup starts by itself"
    export QVHR_HOME=$work/new
    commands=$work/new-commands
    start_simulator "$programs" --log "$commands" --first-start
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    log_on_and_connect
    for step in 1 2 3 4; do
        in_window "Quick Setup - Step $step*"
        press alt+n
    done
    in_window "Quick Setup - Step 5*"
    press 2 4 6 8 Tab 2 4 6 8 Return
    after_transfer "Writing to the PBX" ^002S/2468/
    answer_message Return
    in_window "$program_name"

    press alt+u q
    in_window "Quick Setup - Step 1*"
    press Escape
    answer_message alt+y
    wait_until "the wizard to close" has_no_window "Quick Setup"
    in_window "$program_name"
    disconnect
    leave "$console"
}

by_modem() {
    echo "By modem: set-up, modem test, connect, and a line cut in mid-transfer"
    export QVHR_HOME=$work/modem
    start_simulator "$programs" --modem --speed 9600 # slow enough to be cut in time
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    in_window "$logon_window"
    type_text setup516
    press Tab space alt+m alt+s
    in_window "Modem Setup"
    press alt+n 1 2 3 alt+p Home alt+i
    answer_message Return
    in_window "Modem Setup"
    press alt+o
    in_window "$logon_window"
    press alt+w 5 9 0 7
    press_for_window Return
    in_window "$program_name"

    echo "the last backup" >"$work/old.qvd"
    press alt+f f
    choose_file "Transfer PBX to File" "$work/old.qvd"
    wait_until "the question whether to replace the file" another_window_is_active "$window"
    press alt+y
    in_window "Transfer from the PBX"
    kill "$simulator"
    answer_message Return
    in_window "$program_name"
    [[ $(grep -c "Code = " "$QVHR_HOME/Logs/MsgDlgCode.log") == 1 ]] || fail "the cut has not been reported just once"
    [[ $(<"$work/old.qvd") == "the last backup" ]] || fail "the failed transfer has touched the old file"
    press alt+c c
    in_window "Connect to PBX"
    press Escape
    in_window "$program_name"
    leave "$console"
}

# The lock that the console's port has in the system's folder of locks, which holds the number of its process.
port_lock() {
    grep -lsx "$console" /var/lock/LCK..*
}

# end_by_signal <signal>: the console ends as by Exit, without a question, and the PBX hears that the link has ended.
end_by_signal() {
    port_is_closed && fail "the console has lost the PBX"
    : >"$frames"
    kill -s "$1" "$console"
    expect_clean_exit "$console"
    [[ $(tail -n 1 "$frames" | cut -d ' ' -f 2-) == "05 00 11 00 E9" ]] || fail "after $1 the PBX has heard: $(<"$frames")"
    ! port_lock || fail "after $1 the port's lock is left: $(port_lock)"
}

ended_by_the_system() {
    echo "Ended by the system: a signal while connected, over a dialog and in a transfer"
    frames=$work/frames
    export QVHR_HOME=$work/ended
    start_simulator "$programs" --frames "$frames"
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    log_on_and_connect
    in_window "$program_name"
    [[ ! -w /var/lock ]] || port_lock >/dev/null || fail "the console holds the port without a lock"
    press alt+h a
    in_window "About*"
    end_by_signal TERM
    [[ -s $QVHR_HOME/ScreenInfo.ini ]] || fail "the placement of the window has not been saved"
    kill "$simulator"

    export QVHR_HOME=$work/ended-in-transfer
    start_simulator "$programs" --frames "$frames" --speed 9600 # slow enough to be ended in mid-transfer
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    log_on_and_connect
    in_window "$program_name"
    press alt+f f
    choose_file "Transfer PBX to File" "$work/ended.qvd"
    in_window "Transfer from the PBX"
    end_by_signal HUP
    [[ ! -e $work/ended.qvd ]] || fail "the ended transfer has left a file"
    kill "$simulator"
}

# Remembered for the next start in the same home, with no modem test.
fill_in_modem_logon() {
    in_window "$logon_window"
    type_text setup516
    press Tab space alt+m alt+s
    in_window "Modem Setup"
    press alt+n 1 2 3 alt+p Home alt+o
    in_window "$logon_window"
    press alt+w 5 9 0 7
}

log_on_by_modem() {
    fill_in_modem_logon
    press_for_window Return
    in_window "$program_name"
}

# expect_hang_up <end>: the farewell, a second's silence, the escape, and then the modem is put on hook.
expect_hang_up() {
    local said
    said=$(tail -n 3 "$frames" | cut -d ' ' -f 2- | paste -sd '|')
    [[ $said == "05 00 11 00 E9|+++|ATH0" ]] || fail "after $1 the line has heard: $(<"$frames")"
    # The simulator notes a frame when it comes to read it, which on a busy machine may be later for the farewell than
    # for the escape. Half the guard tells a guard from none; the communication tests hold its length.
    local times=($(tail -n 3 "$frames" | cut -d ' ' -f 1))
    ((times[1] - times[0] >= 500)) || fail "after $1 the escape came $((times[1] - times[0])) ms after the farewell"
}

hung_up_by_every_end() {
    echo "Every end of a modem call hangs up: Exit, the close box, SIGTERM, SIGHUP and SIGINT"
    frames=$work/modem-frames
    local end
    for end in Exit close TERM HUP INT; do
        export QVHR_HOME=$work/modem-$end
        start_simulator "$programs" --modem --frames "$frames"
        wait_until "the simulator" test -e "$QVHR_HOME/pbx"
        start_console
        log_on_by_modem
        : >"$frames"
        case $end in
        Exit) press alt+f x ;;
        close) press alt+F4 ;;
        *) kill -s "$end" "$console" ;;
        esac
        if [[ $end == [Ec]* ]]; then
            wait_until "the question" message_is_active
            press Return
        fi
        expect_clean_exit "$console"
        expect_hang_up "$end"
        ! port_lock || fail "after $end the port's lock is left: $(port_lock)"
        kill "$simulator"
    done
}

# A PBX that does not answer at all keeps a connect waiting through every retry, unless the console is ended.
ended_in_a_connect() {
    echo "Ended while the PBX keeps a connect waiting"
    export QVHR_HOME=$work/stopped
    frames=$work/stopped-frames
    start_simulator "$programs" --frames "$frames"
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    kill -s STOP "$simulator"
    start_console
    in_window "$logon_window"
    type_text setup516
    press Tab space alt+w
    type_text 5907
    press Return
    wait_until "the console to open the port" port_is_open
    # Into the greeting. Should a slow start leave the console in the pause before it, the signal must end the
    # connect there as well.
    sleep 2
    kill -s TERM "$console"
    patience=10 expect_clean_exit "$console"
    ! port_lock || fail "the ended connect has left the port's lock: $(port_lock)"
    kill -s CONT "$simulator"
    kill "$simulator" # it takes in what the console has written before it ends
    wait "$simulator" || true
    ! grep -q "05 00 11 00 E9" "$frames" || fail "the PBX that never let the console in has heard a farewell"

    # Behind a modem that has gone silent as well, the hang-up does not sit out the escape's time-out.
    export QVHR_HOME=$work/stopped-modem
    start_simulator "$programs" --modem --frames "$frames"
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    fill_in_modem_logon
    : >"$frames"
    press Return
    wait_until "the dialling" grep -q ATD "$frames"
    kill -s STOP "$simulator"
    sleep 2 # in the greeting
    kill -s TERM "$console"
    patience=8 expect_clean_exit "$console"
    ! port_lock || fail "the ended modem connect has left the port's lock: $(port_lock)"
    kill -s CONT "$simulator"
    kill "$simulator"
    wait "$simulator" || true
}

start_desktop
ended_by_the_system
hung_up_by_every_end
ended_in_a_connect
first_start
under_a_file_size_limit
first_visit
keys_after_a_reset
new_pbx
by_modem
echo "Passed"
