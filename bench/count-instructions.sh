#!/bin/bash
# Instructions per timed region (a frame, a build, a move), counted by callgrind over the timed
# region only (steady on a loaded machine, unlike wall-clock figures).
#   bench/count-instructions.sh 'BM_KitchenFrame.*' [build dir]
# Environment passes through (KR_TIMELINE_FRAME=N counts one frame of a level).
set -euo pipefail
filter=$1
build=${2:-build}
out=$(mktemp)
log=$(mktemp)
trap 'rm -f "$out" "$log"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
    "$build/krbench" --benchmark_filter="$filter" --benchmark_min_time=0.01 >"$log" 2>&1
total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
regions=$(awk '/^counted regions:/ {print $3}' "$log")
echo "$filter: $total instructions over $regions timed regions: $((total / regions)) per region"
