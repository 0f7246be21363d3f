#!/bin/bash
# Windowed frame times of one or more builds, run in turn round by round so that each round's
# builds share the machine's load: the ride ground (`ride`) or race level 1 with the autopilot
# (`race`), at a quality level, on two cores under Xvfb. Prints each run's median and p99 frame
# time from the game's --report, its CPU time per frame (perf stat task-clock, which
# moves far less with the load than the wall clock), and the load average before the round.
#
#   bench/render/frame-times.sh ride|race QUALITY ROUNDS GAME...
set -euo pipefail
if (($# < 4)); then
    echo "usage: $0 ride|race QUALITY ROUNDS GAME..." >&2
    exit 2
fi
place=$1 quality=$2 rounds=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=${CORES:-4,5}

run() { # game report
    local game=$1 report=$2 args
    if [[ $place == ride ]]; then
        args=(ride --window --throttle 0.9 --seconds 8 --quality "$quality")
    else
        args=(--mode cartoon --level 1 --autopilot --max-seconds 8 --quality "$quality" --data-dir "$work/data")
    fi
    LP_NUM_THREADS=2 taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" \
        perf stat -x, -e task-clock -o "$report.perf" \
        "$game" "${args[@]}" --report "$report" >/dev/null 2>&1
}

for ((round = 1; round <= rounds; ++round)); do
    load=$(cut -d' ' -f1 /proc/loadavg)
    for game in "$@"; do
        report="$work/r.json"
        rm -f "$report" "$report.perf"
        run "$game" "$report"
        python3 - "$report" "$game" "$round" "$load" <<'PY'
import json, sys
report, game, round_, load = sys.argv[1:]
r = json.load(open(report))
perf = {}
for line in open(report + ".perf"):
    parts = line.strip().split(",")
    if len(parts) > 2 and parts[0] and parts[0][0].isdigit():
        perf[parts[2].split(":")[0]] = float(parts[0])
frames = max(r["frames"], 1)
print(f"round {round_} load {load:>5} {game}: median {r['frame_ms_median']:.1f} p99 {r['frame_ms_p99']:.1f} ms, "
      f"CPU {perf.get('task-clock', 0) / frames:.1f} ms/frame ({frames} frames)")
PY
    done
done
