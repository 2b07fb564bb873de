#!/usr/bin/env bash
# The instructions of a frame of the laboratory's worker in the real program, counted by
# callgrind: kalvex started under valgrind by the program probe (a private Xvfb, Qt's X
# platform, the 200 g cargo clicked and a run of SECONDS), then the worker thread's instructions
# over its frames, its calls of CDevice::Step. The worker's start (its surface, the texts and
# figure shapes made once) is in the total; over a run of a few hundred frames it adds a few
# thousand instructions a frame.
#
#   bench/probes/worker_instructions.sh [BUILD] [SECONDS] [KALVEX]
#
# BUILD is the build folder with the probe (build), KALVEX the program to count (BUILD's own).
set -euo pipefail

build=${1:-build}
seconds=${2:-20}
program=${3:-$build/app/kalvex}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

KALVEX_PROBE_PROGRAM=$(realpath "$program") \
KALVEX_PROBE_WRAPPER="/usr/bin/valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file=$out/callgrind.out" \
    "$build/bench/probes/kalvex_program_probe" --starts 1 --run "$seconds" --idle 0.1 \
    --pictures 0 --clicks 0 --limit 0 >"$out/probe.log" 2>&1 || {
    cat "$out/probe.log" >&2
    exit 1
}

# callgrind names a function in full once, then by its number: cfn=(12) name, later cfn=(12).
count() {
    awk '
        /^c?fn=\([0-9]+\) / { id = $1; sub(/^c?fn=/, "", id); name[id] = substr($0, index($0, " ") + 1) }
        /^cfn=/ { id = $1; sub(/^cfn=/, "", id); called = name[id] }
        /^calls=/ && called ~ /^CDevice::Step\(/ { split($1, part, "="); steps += part[2] }
        /^summary:/ { total = $2 }
        END { printf "%.0f %.0f\n", total, steps }
    ' "$1"
}

for file in "$out"/callgrind.out*; do
    if grep -q "AnimationThreadProc" "$file"; then
        read -r total steps < <(count "$file")
        echo "$program: the worker thread, $total instructions over $steps frames:" \
            "$((total / (steps > 0 ? steps : 1))) a frame"
        exit 0
    fi
done
echo "no worker thread in callgrind's output" >&2
exit 1
