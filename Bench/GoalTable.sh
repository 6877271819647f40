#!/bin/sh
# Prints the goal lines the benchmark programs and runs collected ("what|goal|figure|PASS or FAIL") as one
# table, and says how many goals hold. Usage: sh Bench/GoalTable.sh FILE
file=${1:?goal file}
[ -s "$file" ] || { echo "no goal lines in $file"; exit 0; }
echo
echo "Goals of this run (this machine; timings are noisy when it is shared):"
awk -F'|' '
    { what[NR] = $1; goal[NR] = $2; fig[NR] = $3; ok[NR] = $4; if (length($1) > w) w = length($1)
      if (ok[NR] == "PASS") pass++ }
    END {
        fmt = "  %-" w "s  %-10s  %-14s  %s\n"
        printf fmt, "measure", "goal", "figure", ""
        for (i = 1; i <= NR; ++i) printf fmt, what[i], goal[i], fig[i], ok[i]
        printf "  %d of %d goals hold\n", pass, NR
    }' "$file"
