#!/usr/bin/env bash
# Builds with the sanitizers and runs the tests: ./test.sh [label], where a label is a folder of tests/.
source "$(dirname "$0")/scripts/common.sh"

install_packages build test
build test
scripts/format.sh --check
ctest --preset test --parallel "$(nproc)" ${1:+--label-regex "^$1\$"}
# The longest journey, which mostly waits for a silent PBX, is left to the release build; QVHR_JOURNEYS=all runs it.
[[ ${1:-app} != app ]] || QVHR_JOURNEYS=${QVHR_JOURNEYS-brief} tests/app/end-to-end/run.sh build/test/bin
