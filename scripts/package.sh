#!/usr/bin/env bash
# Makes the Debian package, build/release/qvhra516-console_<version>_<architecture>.deb.
source "$(dirname "$0")/common.sh"

install_packages build package
build release
rm -f build/release/*.deb
cpack --config build/release/CPackConfig.cmake -B build/release
