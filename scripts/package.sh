#!/usr/bin/env bash
# Builds the optimised programs and the Debian package build/brontalqor_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/brontalqor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BQ_BUILD_DIR=build scripts/build.sh -DBQ_BUILD_TESTS=OFF
cd build
cpack -G DEB
ls -1 brontalqor_*.deb
