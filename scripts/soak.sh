#!/usr/bin/env bash
# The long form of tests/app/soak, under the sanitizers: scripts/soak.sh [seed...]
# For each seed 20,000 random actions; then some 200 kills, a full disk and the logs. The trails stay in build/test/soak/.
# QVHR_SOAK_ACTIONS and QVHR_SOAK_KILLS (kills of each kind) make a run shorter or longer.
source "$(dirname "$0")/common.sh"

(($#)) || set -- 1
install_packages build test
build test soak_tests
tests=build/test/bin/soak_tests
mkdir -p build/test/soak
# A hang ends in an abort, which then shows its stack.
export ASAN_OPTIONS=handle_abort=1 UBSAN_OPTIONS=print_stacktrace=1

# run <name> <command...>
run() {
    local name=$1 log=build/test/soak/$1.log
    shift
    if "$@" &>"$log"; then
        echo "$name: passed"
        sed -n 's/^Figures:/   /p' "$log"
    else
        echo "$name: FAILED, see $log"
        return 1
    fi
}

# Where no disk may be mounted, a limit on the size of files stands in for it.
on_small_disk() {
    local folder=$PWD/build/test/soak/disk
    local mount=(unshare --map-root-user --mount sh -c 'mount -t tmpfs -o size=8m disk "$0" && exec "$@"' "$folder")
    mkdir -p "$folder"
    if "${mount[@]}" true; then
        echo "Figures: on a real disk of 8 MiB"
        "${mount[@]}" env TMPDIR="$folder" QVHR_SOAK_SMALL_DISK=1 "$@"
    else
        "$@"
    fi
}

jobs=()
for seed in "$@"; do
    run "seed-$seed" env QVHR_SOAK_SEED="$seed" QVHR_SOAK_ACTIONS=${QVHR_SOAK_ACTIONS:-20000} $tests --gtest_filter='*RandomUser' &
    jobs+=($!)
done
status=0
run kills env QVHR_SOAK_SEED="$1" QVHR_SOAK_KILLS=${QVHR_SOAK_KILLS:-67} $tests --gtest_filter='Soak/Kill.*' || status=1
run full-disk on_small_disk $tests --gtest_filter='*FullDisk*' || status=1
run logs $tests --gtest_filter='Soak/Logs.*' || status=1
for job in "${jobs[@]}"; do
    wait "$job" || status=1
done
exit "$status"
