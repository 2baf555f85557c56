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

# A second run under AddressSanitizer and UndefinedBehaviorSanitizer, in a build tree of its own:
# the logic tests (every GoogleTest case, with the programs they start built the same way).
# The window tests stay out of this run to hold the CI time down (it adds about a quarter of an
# hour on two cores). BQ_SANITIZER_RUN=0 leaves it out.
if [ "${BQ_SANITIZER_RUN:-1}" != 0 ]; then
  cd ..
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBQ_WERROR=ON -DBQ_SANITIZE=ON
  cmake --build build-sanitize -j "$(nproc)" --target bq_logic_tests
  cd build-sanitize
  # Leaks are not checked: Qt's own one-time allocations at exit would drown real findings.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$(nproc)" --timeout 900 -R '\.'
fi
