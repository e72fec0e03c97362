#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quendra need, only
# those that are missing. Works as root or through sudo, never asks.
set -euo pipefail

packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libfftw3-dev
          libgl-dev libsleef-dev libbenchmark-dev python3 libsndfile1-dev qt6-multimedia-dev)
# --test: what the tests need besides; --fuzz: Debian's clang with libFuzzer
# and its sanitizer runtimes (tests/fuzz). The sanitizer stage needs nothing
# more: g++ brings GCC's AddressSanitizer and UBSan runtimes. --package:
# dpkg-shlibdeps and dpkg-buildflags, which building the Debian package
# needs; --lint: lintian and appstreamcli, which check the package
# (scripts/check-package.sh).
for option in "$@"; do
    case "$option" in
        --test) packages+=(xvfb xauth python3-numpy poppler-utils) ;;
        --package) packages+=(dpkg-dev) ;;
        --lint) packages+=(lintian appstream) ;;
        --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installo: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
