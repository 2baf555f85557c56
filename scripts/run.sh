#!/usr/bin/env bash
# Installs what is needed, builds and starts the desktop program with its data below
# ${BRONTALQOR_BASE:-the user's data folder}.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/brontalqor "$@"
