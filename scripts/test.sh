#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test (window tests offscreen,
# web-engine tests under a virtual X display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# An unoptimised build of its own: the tests need no speed, and it builds much faster.
BQ_WERROR=ON BQ_BUILD_TYPE=Debug BQ_BUILD_DIR=build-tests scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build-tests
xvfb-run -a ctest --output-on-failure -j "$(nproc)" --timeout 600
