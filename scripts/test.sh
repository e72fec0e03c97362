#!/usr/bin/env bash
# Builds Quendra with every test and benchmark (installing what is missing) and
# runs the whole test suite offscreen, with a short soak walk. In CI (CI=true)
# warnings are errors.
#   scripts/test.sh          the suite
#   scripts/test.sh --long   the suite, then the long soak walk (label "long")
set -euo pipefail
cd "$(dirname "$0")/.."
long=false
[ "${1:-}" = "--long" ] && long=true
scripts/setup-deps.sh --test
preset=default
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j"$(nproc)" --timeout 120
if $long; then
    # Outside the preset, whose filter leaves the long walk out.
    ctest --test-dir "build/$preset" -L long --output-on-failure --timeout 600
fi
