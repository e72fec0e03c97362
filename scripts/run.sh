#!/usr/bin/env bash
# Builds Quendra (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target Quendra
exec build/default/app/Quendra "$@"
