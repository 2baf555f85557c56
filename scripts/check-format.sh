#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says; changes nothing.
# Prints the places that differ and exits non-zero when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | grep -zv '^tests/layering/' | xargs -0 clang-format --dry-run --Werror
