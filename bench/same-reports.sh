#!/bin/bash
# Two builds, the same rides: every `--report` must match field for field once the wall-clock
# figures are left out (the run's wall time, frame times, load and navigation-mesh build times).
# A speed-up that changes what a player or a report sees shows here.
# Usage: bench/same-reports.sh OLD_GAME NEW_GAME [RIDE...]
# A RIDE is "MODE LEVEL AUTOPILOT SECONDS" (AUTOPILOT: plain, keyboard or none); without rides:
# story levels 1-30 and races 1-30 with the autopilot, races 1-30 with the player standing, and
# the endless track for 300 s.
set -uo pipefail
old=$1 new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rides=("$@")
if ((${#rides[@]} == 0)); then
    for n in $(seq 1 30); do rides+=("level $n plain 60" "cartoon $n plain 90" "cartoon $n none 90"); done
    rides+=("free 1 plain 300")
fi

ride() { # game out mode level autopilot seconds
    local game=$1 out=$2 mode=$3 level=$4 pilot=$5 seconds=$6
    local args=(--headless --mode "$mode" --level "$level" --max-seconds "$seconds" --seed 7 --report "$out.json"
        --data-dir "$out.data")
    [[ $pilot != none ]] && args+=(--autopilot "$pilot")
    "$game" "${args[@]}" >/dev/null 2>&1
    python3 - "$out.json" >"$out.txt" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
for key in ("wall_seconds", "frame_ms_median", "frame_ms_p99"):
    r.pop(key, None)
r.get("race", {}).pop("load_ms", None)
for build in (r.get("nav") or {}).get("builds", []):
    build.pop("ms", None)
print(json.dumps(r, indent=1, sort_keys=True))
PY
}

differ=0
for entry in "${rides[@]}"; do
    read -r mode level pilot seconds <<<"$entry"
    name="$mode-$level-$pilot"
    ride "$old" "$work/old-$name" "$mode" "$level" "$pilot" "$seconds" &
    ride "$new" "$work/new-$name" "$mode" "$level" "$pilot" "$seconds" &
    wait
    if ! diff -q "$work/old-$name.txt" "$work/new-$name.txt" >/dev/null; then
        echo "DIFFERENT: $entry"
        diff "$work/old-$name.txt" "$work/new-$name.txt" | head -20
        differ=1
    fi
done
((differ)) || echo "all ${#rides[@]} reports the same"
exit $differ
