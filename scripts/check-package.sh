#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as a user's
# system would see it: lintian reports no error and no warning, the AppStream
# metadata validates, and the packaged program answers --version with the
# package's version without a display. Installs what is missing.
#   scripts/check-package.sh [build-folder]     (default: build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/package}"

scripts/setup-deps.sh --package --lint
scripts/package.sh "$build"
debs=("$build"/quendra_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "Attesi un pacchetto in $build, trovati: ${debs[*]}" >&2; exit 1; }
deb="${debs[0]}"

# Infos are shown but pass: they name habits, not faults.
lintian --fail-on error,warning --info "$deb"

tree="$(mktemp -d)"
trap 'rm -rf -- "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml

# The upstream version is the package's version without its Debian revision.
version="$(dpkg-deb -f "$deb" Version)"
expected="Quendra ${version%-*}"
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/usr/bin/quendra" --version)"
answer="${answer%%$'\n'*}"
if [ "$answer" != "$expected" ]; then
    echo "quendra --version risponde \"$answer\", atteso \"$expected\"" >&2
    exit 1
fi
echo "Pacchetto controllato: $deb"
