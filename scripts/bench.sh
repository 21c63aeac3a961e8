#!/usr/bin/env bash
# Measures speed and memory, each figure beside its yardstick: scripts/bench.sh [program...]
source "$(dirname "$0")/common.sh"

install_packages build
(($#)) || set -- $(basename -s .cpp tests/*/bench/*.cpp)
build release "$@" >&2
printf '%-60s %10s %10s %-5s %7s\n' figure measured yardstick unit allowed
for program in "$@"; do
    QT_QPA_PLATFORM=offscreen "build/release/bin/$program"
done
