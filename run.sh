#!/usr/bin/env bash
# Builds the console and starts it: ./run.sh [--simulator] [file]
# With --simulator it has settings of its own, and a simulated PBX on COM1.
started_in=$PWD
source "$(dirname "$0")/scripts/common.sh"

install_packages build
programs=$PWD/build/release/bin
if [[ ${1-} == --simulator ]]; then
    shift
    build release QVHRA516MainteConsole QVHRSimulator QVHRAttachPort
    export QVHR_HOME=$PWD/build/simulator
    # A second start only brings the first console to the front, and must leave it its PBX.
    exec 9>"$QVHR_HOME.lock"
    if flock --nonblock 9; then
        start_simulator "$programs" 9>&-
        trap 'kill $simulator' EXIT
    fi
    echo "Programmer code setup516, system password 5907, RS-232C on COM1"
else
    build release
fi
cd "$started_in"
"$programs/QVHRA516MainteConsole" "$@" 9>&- # a help browser that outlives the console must not keep the lock
