#!/usr/bin/env bash
# Builds with the sanitizers and runs the tests: ./test.sh [label], where a label is a folder of tests/.
source "$(dirname "$0")/scripts/common.sh"

install_packages build test
build test
scripts/format.sh --check
ctest --preset test --parallel "$(nproc)" ${1:+--label-regex "^$1\$"}
[[ ${1:-app} != app ]] || tests/app/end-to-end/run.sh build/test/bin
