#!/usr/bin/env bash
# Saves a picture of every screen, dialog and tab page in build/gallery/: scripts/gallery.sh [model [PBX type]]
# The model is 0 to 26 and the type 1 or 2. QT_SCALE_FACTOR=1.5 shows the pictures at 150%.
source "$(dirname "$0")/common.sh"

install_packages build
build test
rm -rf build/gallery
QVHR_GALLERY=$PWD/build/gallery QVHR_GALLERY_MODEL=${1-0} QVHR_GALLERY_TYPE=${2-1} \
    ctest --preset test --parallel "$(nproc)" --tests-regex Gallery
