#!/usr/bin/env bash
# Runs the communication library's tests under ThreadSanitizer.
source "$(dirname "$0")/common.sh"

install_packages build
build tsan

# The sanitizer cannot start where the kernel spreads a program's addresses very widely.
fixed_addresses=()
if setarch --addr-no-randomize true 2>/dev/null; then
    fixed_addresses=(setarch --addr-no-randomize)
fi
"${fixed_addresses[@]}" ctest --preset tsan --parallel "$(nproc)"
