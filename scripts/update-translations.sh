#!/usr/bin/env bash
# Refreshes the translation files of translations/ from the sources: every
# text marked for translation (tr, QCoreApplication::translate and
# QT_TRANSLATE_NOOP in the tables of res/) is added to each .ts file, and a
# text no longer in the sources is dropped. New texts come in unfinished,
# with an empty translation, which the translation test reports by name
# until they are translated (with Qt Linguist, `linguist translations/*.ts`,
# or by editing the file). The build makes the .qm catalogues from them.
#   scripts/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    bins="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)"
    for candidate in "$bins/lupdate" /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
        [ -n "$candidate" ] && [ -x "$candidate" ] && { lupdate="$candidate"; break; }
    done
fi
[ -n "$lupdate" ] || { echo "lupdate di Qt 6 non trovato: installare qt6-l10n-tools" >&2; exit 1; }

# The production sources only; tests and benchmarks show nothing to users.
"$lupdate" -silent -no-obsolete -locations none -source-language it -target-language en_GB -I . \
    app brevant constellation engine files params pictures platform res sound spectrum \
    -ts translations/quendra_en.ts
echo "Aggiornato: translations/quendra_en.ts"
