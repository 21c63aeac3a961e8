#!/usr/bin/env bash
# Runs clang-tidy over the product's sources, or over the named ones: scripts/tidy.sh [file...]
source "$(dirname "$0")/common.sh"

install_packages build tidy
# clang-tidy can read only the precompiled headers that clang has made.
build fuzz texts pch_core pch_widgets
(($#)) || set -- $(find src -name '*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 clang-tidy -p build/fuzz --quiet 2>&1 | { grep -v 'warnings\? generated' || true; }
