#!/usr/bin/env bash
# Configures and builds everything (programs, tests) into ${BQ_BUILD_DIR:-build}/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BQ_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BQ_BUILD_TYPE:-RelWithDebInfo}" -DBQ_WERROR="${BQ_WERROR:-OFF}" "$@"
cmake --build "$build" -j "$(nproc)"
