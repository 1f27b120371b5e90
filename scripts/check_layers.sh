#!/usr/bin/env bash
# Fails when a module includes a header of one that comes after it in src/CMakeLists.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t modules < <(sed -nE 's/^pawkeep_module\(([a-z0-9_]+).*/\1/p' src/CMakeLists.txt)
status=0
for index in "${!modules[@]}"; do
    folder=src/${modules[index]}
    [[ -d $folder ]] || continue
    # ".." would get round the rule.
    forbidden=$(printf '%s|' "${modules[@]:index+1}")'\.\.'
    if grep -rnE "^\s*#\s*include\s*[\"<]($forbidden)/" "$folder"; then
        status=1
    fi
done
((status == 0)) || echo "These includes run upward: see the order in src/CMakeLists.txt." >&2
exit "$status"
