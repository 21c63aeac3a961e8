#!/usr/bin/env bash
# Drives the real program on a virtual desktop: tests/app/end-to-end/run.sh <folder of the programs>
# With QVHR_JOURNEYS=brief it leaves out the longest journey, which ends the console in each exchange with a silent PBX.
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

start_transfer_to_file() {
    press alt+f f
    choose_file "Transfer PBX to File" "$1"
}

transfer_to_file() {
    start_transfer_to_file "$1"
    answer_message Return
    in_window "$program_name"
}

start_transfer_to_pbx() {
    press alt+f t
    choose_file "Transfer File to PBX" "$1"
}

transfer_there_and_back() {
    transfer_to_file "$work/site.qvd"
    : >"$commands"
    start_transfer_to_pbx "$work/site.qvd"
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
    start_transfer_to_file "$work/old.qvd"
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
# The simulator notes a frame only when it comes to read it, which may be after the console has gone, so it is ended
# first: it takes in what is left on the line before it goes.
end_by_signal() {
    port_is_closed && fail "the console has lost the PBX"
    : >"$frames"
    kill -s "$1" "$console"
    expect_clean_exit "$console"
    end_simulator
    expect_farewell "$1"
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

    export QVHR_HOME=$work/ended-in-transfer
    start_simulator "$programs" --frames "$frames" --speed 9600 # slow enough to be ended in mid-transfer
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    log_on_and_connect
    in_window "$program_name"
    start_transfer_to_file "$work/ended.qvd"
    in_window "Transfer from the PBX"
    end_by_signal HUP
    [[ ! -e $work/ended.qvd ]] || fail "the ended transfer has left a file"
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
        end_simulator
        expect_hang_up "$end"
        ! port_lock || fail "after $end the port's lock is left: $(port_lock)"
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

# A ROM file that the simulated PBX takes, whose image goes in twenty blocks.
make_rom_file() {
    {
        printf '\0\0HR516 ROM File\377\377\0\0\140\011\0\0\064\0221.1.0'
        head -c 61 /dev/zero
        head -c 164 /dev/zero | tr '\0' '\356'
        head -c 2400 /dev/urandom
    } >"$1"
}

# connect_over_link <name> [option of the simulator...]: a console logged in, over $link, to a PBX of its own.
connect_over_link() {
    export QVHR_HOME=$work/silent-$link-$1
    frames=$work/silent-$link-$1-frames
    commands=$work/silent-$link-$1-commands
    shift
    if [[ $link == modem ]]; then
        start_simulator "$programs" --modem --frames "$frames" --log "$commands" "$@"
    else
        start_simulator "$programs" --frames "$frames" --log "$commands" "$@"
    fi
    wait_until "the simulator" test -e "$QVHR_HOME/pbx"
    start_console
    if [[ $link == modem ]]; then
        log_on_by_modem
    else
        log_on_and_connect
        in_window "$program_name"
    fi
}

# end_and_time <what> [bound]: a SIGTERM, after which the console ends within seconds, or within the bound given; the
# time that it took is told.
end_and_time() {
    local start
    start=$(date +%s%3N)
    kill -s TERM "$console"
    patience=${2:-20} expect_clean_exit "$console"
    echo "  $1 over a $link link: ended $(($(date +%s%3N) - start)) ms after SIGTERM"
    ! port_lock || fail "after $1 the port's lock is left: $(port_lock)"
}

# end_in_silence <what> [greeting]: the console waits for a PBX that has fallen silent, and ends at a SIGTERM without
# asking it again. It takes its leave of a PBX that had let it in, and hangs up a modem.
end_in_silence() {
    : >"$frames"
    end_and_time "$1"
    end_simulator
    local said expected="05 00 11 00 E9"
    [[ ${2-} != greeting ]] || expected=
    [[ $link != modem ]] || expected+="${expected:+|}+++|ATH0"
    said=$(cut -d ' ' -f 2- "$frames" | paste -sd '|')
    [[ $said == "$expected" ]] || fail "after $1 the line has heard: $said"
    [[ $link != modem || ${2-} == greeting ]] || expect_hang_up "$1"
}

end_simulator() {
    kill "$simulator"
    wait "$simulator" || true
}

# expect_farewell <end>: the PBX has heard that the link ends, and a modem has been hung up.
expect_farewell() {
    if [[ ${link-} == modem ]]; then
        expect_hang_up "$1"
    elif [[ $(tail -n 1 "$frames" | cut -d ' ' -f 2-) != "05 00 11 00 E9" ]]; then
        fail "after $1 the PBX has heard: $(<"$frames")"
    fi
}


open_timers_screen() {
    press alt+v s Return Down Down Down Down Down Return
}

# start_install <ROM file>: from the menu to the first step. The selection asks the PBX first, and takes no keys until
# it has answered.
start_install() {
    press alt+u i
    wait_until "the ROM file's dialog" press_until "Software Install" alt+s active_window_is "Select ROM File"
    type_text "$1"
    press Return
    wait_until "the question" press_until "Software Install" alt+i message_is_active
    press alt+y
}

# press_until <window> <key> <test...>: presses the key in that window until the test holds.
press_until() {
    local title=$1 key=$2
    shift 2
    "$@" || {
        active_window_is "$title" && press "$key"
        false
    }
}

# expect_no_file_of <name>: nothing of a half transfer to a file of this name is left, not even hidden.
expect_no_file_of() {
    [[ -z $(ls -A "$work" | grep -F -- "$1") ]] || fail "the half transfer has left a file: $(ls -A "$work")"
}

# has_sent <count> <pattern>: the PBX has been sent that many frames that match, after the time of their line.
has_sent() {
    (($(cut -d ' ' -f 2- "$frames" | grep -c "$2") >= $1))
}

# The PBX stops answering in each exchange of a screen, a transfer and an install, and a SIGTERM ends the console.
ended_in_a_silent_exchange() {
    echo "Ended while the PBX keeps an exchange waiting"
    make_rom_file "$work/software.s"
    local step silence count frame kept backup whole
    for link in direct modem; do
        # The whole simulator stopped, the modem in front of it too: nothing is heard until it goes on.
        connect_over_link stopped --speed 9600
        start_transfer_to_file "$work/$link-half-stopped.qvd"
        wait_until "the third block" has_sent 3 "^.. 02 14 "
        kill -s STOP "$simulator"
        : >"$frames"
        end_and_time "Transfer PBX to File, the simulator stopped"
        kill -s CONT "$simulator"
        wait_until "the farewell" grep -q "05 00 11 00 E9" "$frames"
        ! grep -q "06 F0 FE" "$frames" || fail "the stopped PBX has been asked again: $(<"$frames")"
        expect_no_file_of "$link-half-stopped"
        end_simulator

        connect_over_link screen --fall-silent show
        open_timers_screen
        in_window "Reading from the PBX"
        wait_until "the request" has_sent 1 "^.. 02 11 "
        end_in_silence "a screen's read"

        connect_over_link from --fall-silent show-block:3
        start_transfer_to_file "$work/$link-half-read.qvd"
        wait_until "the third block" has_sent 3 "^.. 02 14 "
        end_in_silence "Transfer PBX to File"
        expect_no_file_of "$link-half-read"

        connect_over_link to --fall-silent edit:3
        transfer_to_file "$work/$link-site.qvd"
        start_transfer_to_pbx "$work/$link-site.qvd"
        wait_until "the fourth block" has_sent 4 "^.. 02 01 "
        end_in_silence "Transfer File to PBX"

        # A PBX that still answers is given the whole of the file before the console ends.
        connect_over_link answered
        start_transfer_to_pbx "$work/$link-site.qvd"
        answer_message Return
        in_window "$program_name"
        whole=$(wc -l <"$commands")
        : >"$commands"
        start_transfer_to_pbx "$work/$link-site.qvd"
        wait_until "the fourth block" has_sent 4 "^.. 02 01 "
        : >"$frames"
        end_and_time "Transfer File to PBX that the PBX answers" "$patience"
        end_simulator
        [[ $(wc -l <"$commands") == "$whole" ]] || fail "the PBX has been given $(wc -l <"$commands") of $whole commands"
        expect_farewell "the whole transfer"

        # The step, where the PBX falls silent, how many of which frame the console has sent by then, and whether a
        # backup is kept for the next start: half a backup is none. A software install is not offered over a modem.
        [[ $link == direct ]] || continue
        while read -r step silence count frame kept; do
            connect_over_link "install-$step" --fall-silent "$silence"
            start_install "$work/software.s"
            wait_until "the silence in the $step" has_sent "$count" "${frame//_/ }"
            end_in_silence "the install's $step" "${silence%%:*}"
            backup=$(find "$QVHR_HOME" -mindepth 1 -name '*backup*')
            [[ $kept == yes && $backup == */backup.qvd || $kept == no && -z $backup ]] ||
                fail "after the $step the backup is: ${backup:-none}"
        done <<'END'
backup show-block:3 3 ^.._02_14_ no
reset reset 1 ^.._04_01_ yes
reconnect greeting:1 2 ^08_0D$ yes
download download-block:5 6 ^.._01_03_ yes
restore edit:3 4 ^.._02_01_ yes
END
    done
}

start_desktop
ended_by_the_system
hung_up_by_every_end
ended_in_a_connect
# Some minutes of waits that the tests of the library and the console also cover, so a brief run leaves them out.
[[ ${QVHR_JOURNEYS-} == brief ]] || ended_in_a_silent_exchange
first_start
under_a_file_size_limit
first_visit
keys_after_a_reset
new_pbx
by_modem
echo "Passed"
