# Sourced by the benchmark scripts: a scratch folder and a marlio-sim on a free loopback port.
#
#   source "$(dirname "$0")/lib/sim.sh"
#   bench_workspace            # sets $work and removes it (and the sim) on exit
#   start_sim SIM [ARGS...]    # fresh data folder; sets $url and $sim_pid; waits up to 120 s.
#                              # A later start takes the port of the first: request bodies name
#                              # the service's address, and the sim checks it.
#   stop_sim

bench_workspace() {
  work=$(mktemp -d)
  sim_pid=
  trap bench_cleanup EXIT
}

bench_cleanup() {
  [ -n "${sim_pid:-}" ] && kill "$sim_pid" 2>/dev/null || true
  rm -rf "$work"
}

start_sim() {
  local program=$1
  shift
  rm -rf "$work/data" "$work/sim.log"
  "$program" --port "${sim_port:-0}" --data "$work/data" "$@" >"$work/sim.log" 2>&1 &
  sim_pid=$!
  url=
  for _ in $(seq 1200); do
    url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/sim.log" | head -1 || true)
    if [ -n "$url" ]; then
      sim_port=${url##*:}
      return 0
    fi
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "marlio-sim did not start" >&2
  cat "$work/sim.log" >&2
  exit 1
}

stop_sim() {
  kill "$sim_pid"
  wait "$sim_pid" 2>/dev/null || true
  sim_pid=
}
