#!/usr/bin/env bash
# Configures and builds everything (programs, tests) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBQ_WERROR="${BQ_WERROR:-OFF}" "$@"
cmake --build build -j "$(nproc)"
