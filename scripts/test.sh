#!/usr/bin/env bash
# Builds Quendra with every test and benchmark (installing what is missing) and
# runs the whole test suite offscreen. In CI (CI=true) warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --test
preset=default
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j"$(nproc)" --timeout 120
