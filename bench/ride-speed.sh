#!/bin/bash
# Headless ride speed: game seconds per wall second of an autopilot ride of story level 1 and
# of race level 1 (the player and two AI riders), from the game's own --report, best of RUNS;
# with CALLGRIND=1 also the instructions the frame loop takes per game second (repeatable on a
# busy machine). Usage: bench/ride-speed.sh [build/vardune]
set -euo pipefail
game=${1:-build/vardune}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ride() { # mode report [runner...]
    local mode=$1 report=$2
    shift 2
    "$@" "$game" --headless --mode "$mode" --level 1 --autopilot --max-seconds 60 --seed 1 \
        --report "$report" --data-dir "$work/data-$mode" >/dev/null 2>&1
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for mode in level cartoon; do
    for ((i = 0; i < runs; ++i)); do
        ride "$mode" "$work/$mode-$i.json"
    done
    python3 - "$mode" "$work"/"$mode"-*.json <<'PY'
import json, sys
reports = [json.load(open(f)) for f in sys.argv[2:]]
game = reports[0]["frames"] / 60.0
best = min(r["wall_seconds"] for r in reports)
print(f"{sys.argv[1]:8s} {reports[0]['frames']} frames ({game:.1f} game s), best wall {best * 1000:.0f} ms: {game / best:.0f}x real time")
PY
    if [[ ${CALLGRIND:-0} == 1 ]]; then
        ride "$mode" "$work/$mode-cg.json" valgrind --tool=callgrind --callgrind-out-file="$work/$mode.cg" \
            --toggle-collect='vd::Engine::runFrame(float)'
        instructions=$(callgrind_annotate "$work/$mode.cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
        python3 -c "import json,sys; f=json.load(open(sys.argv[1]))['frames']; n=int(sys.argv[2]); print(f'{sys.argv[3]:8s} callgrind: {n/f/1000:.0f}k instructions a frame, {n/(f/60)/1e6:.1f}M a game second')" \
            "$work/$mode-cg.json" "$instructions" "$mode"
    fi
done
