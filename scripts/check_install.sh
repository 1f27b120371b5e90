#!/usr/bin/env bash
# Installs a build into a temporary prefix and plays the installed game from the root folder, to
# show that it finds its assets wherever it is started, and brings its desktop entry and icon.
#   scripts/check_install.sh [BUILD_FOLDER]      build/release by default
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
build=$(readlink -f "${1:-$root/build/release}")
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT

fail() {
    echo "check_install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/pawkeep bin/pawkeep-drive share/pawkeep/assets/symbols share/pawkeep/sounds \
    share/applications/pawkeep.desktop share/icons/hicolor/scalable/apps/pawkeep.svg; do
    [[ -e $prefix/$file ]] || fail "the prefix lacks $file"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/pawkeep.desktop"
fi

cd /
"$prefix/bin/pawkeep" --help | grep -q -- --data-dir || fail "pawkeep --help says nothing of its options"
# Past the loading screen, and a sound heard from the installed library.
answers=$(printf 'wait 6000\ntap 640 400\nwait 500\ntree\n' |
    "$prefix/bin/pawkeep-drive" --data-dir "$data" --offline 2>"$data/trace") ||
    fail "the installed driver failed: $(tail -n 5 "$data/trace")"
[[ $(head -n 3 <<<"$answers") == $'ok\nok\nok' ]] || fail "the driver answered: $answers"
grep -q '"name":"root"' <<<"$answers" || fail "the installed game shows no root: $answers"
echo "The installed game runs from / and finds its assets in $prefix/share/pawkeep."
