#!/usr/bin/env bash
# Installs what is needed, builds and starts the desktop program with its data below
# ${BRONTALQOR_BASE:-the user's data folder}, talking to a local marlio-sim (the embedded
# default service) that runs in the background with its state in the same base folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
base=${BRONTALQOR_BASE:-${XDG_DATA_HOME:-$HOME/.local/share}}
mkdir -p "$base"
sim_pid=
if ! curl -s -o /dev/null "http://127.0.0.1:8765/MarlioWsdl.wsdl?3_5_4"; then
  build/sim/marlio-sim --port 8765 --data "$base/marlio-sim" >"$base/marlio-sim.log" 2>&1 &
  sim_pid=$!
fi
status=0
build/src/brontalqor "$@" || status=$?
[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
exit "$status"
