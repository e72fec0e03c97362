#!/usr/bin/env bash
# Builds the Debian package of Quendra in a clean build folder and prints the
# package's path. Installs what is missing (through sudo when not root) and
# never asks.
#   scripts/package.sh [build-folder]     (default: build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/package}"

scripts/setup-deps.sh --package

# Only a folder CMake made is wiped, never an arbitrary one given by mistake.
if [ -f "$build/CMakeCache.txt" ]; then
    rm -rf -- "$build"
elif [ -e "$build" ] && [ -n "$(ls -A -- "$build")" ]; then
    echo "$build non è una cartella di build di CMake: la lascio com'è." >&2
    exit 1
fi

# Compiled and linked with Debian's hardening flags (stack protector,
# fortified calls, read-only relocations bound at start), as Debian's own
# packages are. The optimisation level stays the release build's, and no
# debugging symbols are compiled, as the package ships none.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DQUENDRA_BUILD_TESTS=OFF -DQUENDRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null && ls "$PWD"/quendra_*.deb)
