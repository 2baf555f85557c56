#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test (window tests offscreen,
# web-engine tests under a virtual X display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BQ_WERROR=ON scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
xvfb-run -a ctest --output-on-failure -j "$(nproc)" --timeout 600
