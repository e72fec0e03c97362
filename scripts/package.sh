#!/usr/bin/env bash
# Builds the Debian package of Quendra in a clean build folder and prints the
# package's path. Installs what is missing (through sudo when not root) and
# never asks.
#   scripts/package.sh [build-folder]     (default: build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/package}"

scripts/setup-deps.sh
# dpkg-shlibdeps reads the executable's libraries to write the dependencies.
if ! command -v dpkg-shlibdeps >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installo: dpkg-dev"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends dpkg-dev </dev/null
fi

# Only a folder CMake made is wiped, never an arbitrary one given by mistake.
if [ -f "$build/CMakeCache.txt" ]; then
    rm -rf -- "$build"
elif [ -e "$build" ] && [ -n "$(ls -A -- "$build")" ]; then
    echo "$build non è una cartella di build di CMake: la lascio com'è." >&2
    exit 1
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DQUENDRA_BUILD_TESTS=OFF -DQUENDRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null && ls "$PWD"/quendra_*.deb)
