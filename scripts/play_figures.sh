#!/usr/bin/env bash
# The play-throughs' figures as one table: a row a step, a column a window size, and in each cell
# the seconds of each pet in turn ("over" past the limit).
#   scripts/play_figures.sh STEPS.TSV...   the steps.tsv files of scripts/play_through.sh runs
set -euo pipefail
awk -F '\t' '
    !(($1 SUBSEP $3) in seen) { seen[$1, $3] = 1; rows[++n] = $1 SUBSEP $3 }
    !($4 in sized) { sized[$4] = 1; sizes[++m] = $4 }
    { had = ($1, $3, $4) in cell; cell[$1, $3, $4] = (had ? cell[$1, $3, $4] " / " : "") $5 }
    END {
        printf "| game | step |"
        for (j = 1; j <= m; j++) printf " %s |", sizes[j]
        printf "\n|---|---|"
        for (j = 1; j <= m; j++) printf "---|"
        printf "\n"
        for (i = 1; i <= n; i++) {
            split(rows[i], key, SUBSEP)
            printf "| %s | %s |", key[1], key[2]
            for (j = 1; j <= m; j++) printf " %s |", ((key[1], key[2], sizes[j]) in cell ? cell[key[1], key[2], sizes[j]] : "")
            printf "\n"
        }
    }' "$@"
