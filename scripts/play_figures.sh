#!/usr/bin/env bash
# The play-throughs' figures as one table in Markdown: a row a step, a column a window size, and in
# each cell the seconds of each pet in turn, "over" past the limit (a step that took longer, or was
# left unfinished), "-" for a pet whose step was not reached. Below the table, the steps that needed
# more than the limit: the pets at each size, with the seconds of those finished all the same.
#   scripts/play_figures.sh [--limit SECONDS] STEPS.TSV...   the steps.tsv of scripts/play_through.sh runs
set -euo pipefail
limit=40
if [[ ${1:-} == --limit ]]; then
    limit=$2
    shift 2
fi
(($# > 0)) || { echo "usage: scripts/play_figures.sh [--limit SECONDS] STEPS.TSV..." >&2; exit 2; }
awk -F '\t' -v limit="$limit" '
    function pets(game) { return game == "hotel" ? 1 : 3 }
    function slow(s) { return s == "over" || s + 0 > limit }
    !(($1 SUBSEP $3) in seen) { seen[$1, $3] = 1; rows[++n] = $1 SUBSEP $3 }
    !($4 in sized) { sized[$4] = 1; sizes[++m] = $4 }
    {
        k = ++count[$1, $3, $4]
        cell[$1, $3, $4, k] = slow($5) ? "over" : $5
        if (slow($5)) {
            late[$1, $3] = 1
            many[$1, $3, $4]++
            pet = $2 ($5 == "over" ? "" : " (" $5 " s)")
            late[$1, $3, $4] = late[$1, $3, $4] (late[$1, $3, $4] == "" ? "" : ", ") pet
        }
    }
    END {
        printf "| game | step |"
        for (j = 1; j <= m; j++) printf " %s |", sizes[j]
        printf "\n|---|---|"
        for (j = 1; j <= m; j++) printf "---|"
        printf "\n"
        for (i = 1; i <= n; i++) {
            split(rows[i], key, SUBSEP)
            printf "| %s | %s |", key[1], key[2]
            for (j = 1; j <= m; j++) {
                text = ""
                c = count[key[1], key[2], sizes[j]]
                for (k = 1; k <= (c > pets(key[1]) ? c : pets(key[1])); k++)
                    text = text (k > 1 ? " / " : "") (k <= c ? cell[key[1], key[2], sizes[j], k] : "-")
                printf " %s |", text
            }
            printf "\n"
        }
        printf "\nOver %d s:\n", limit
        none = 1
        for (i = 1; i <= n; i++) if (rows[i] in late) {
            split(rows[i], key, SUBSEP)
            text = ""
            for (j = 1; j <= m; j++) if ((key[1], key[2], sizes[j]) in late)
                text = text (text == "" ? "" : "; ") sizes[j] ", pet" \
                    (many[key[1], key[2], sizes[j]] > 1 ? "s " : " ") late[key[1], key[2], sizes[j]]
            printf "- %s %s: %s\n", key[1], key[2], text
            none = 0
        }
        if (none) print "- none"
    }' "$@"
