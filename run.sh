#!/usr/bin/env bash
# Builds the console and starts it: ./run.sh [file]
started_in=$PWD
source "$(dirname "$0")/scripts/common.sh"

install_packages build
build release
program=$PWD/build/release/bin/QVHRA516MainteConsole
cd "$started_in"
exec "$program" "$@"
