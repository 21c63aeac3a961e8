#!/usr/bin/env bash
# Saves a picture of every screen and dialog in build/gallery/. QT_SCALE_FACTOR=1.5 shows them at 150%.
source "$(dirname "$0")/common.sh"

install_packages build
build test
rm -rf build/gallery
QVHR_GALLERY=$PWD/build/gallery ctest --preset test --parallel "$(nproc)" --tests-regex Gallery
