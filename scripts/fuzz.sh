#!/usr/bin/env bash
# Builds the fuzz targets with clang and replays each over its corpus in tools/fuzz/corpus/.
#   scripts/fuzz.sh            replays every corpus once
#   scripts/fuzz.sh NAME ARGS  runs one target with libFuzzer's arguments, e.g. -max_total_time=60
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
cd "$root"
# shellcheck source=scripts/build.sh
source scripts/build.sh

build fuzz
if (($# > 0)); then
    target=$1
    shift
    exec "build/fuzz/fuzz_$target" "$@" "tools/fuzz/corpus/$target"
fi
for corpus in tools/fuzz/corpus/*/; do
    target=$(basename "$corpus")
    echo "-- fuzz_$target over $(find "$corpus" -type f | wc -l) inputs"
    "build/fuzz/fuzz_$target" -runs=0 "$corpus"
done
