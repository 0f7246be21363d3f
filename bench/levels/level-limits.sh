#!/bin/bash
# The slowest level file the game accepts (bench/levels/level-limits.py: every list at its limit,
# the world as wide as it may be) against the largest shipped race level: `levels validate` on
# each, then each loaded headless (two frames) and ridden 60 s by the autopilot, with the wall time
# and the peak memory of each run.
#
#   bench/levels/level-limits.sh [GAME]   (default build/vardune)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/vardune}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/../../assets" "$work/assets"
mkdir "$work/limits"
cp -r "$here/../../assets/config" "$work/limits/config"
mkdir "$work/limits/levels"
"$here/level-limits.py" "$work/limits/levels/race-01.json"

measure() { # label assets args...
    local label=$1 assets=$2
    shift 2
    VARDUNE_ASSETS=$assets /usr/bin/time -f "$label: %e s, %M KB peak" "$game" "$@" >/dev/null 2>"$work/err" || true
    tail -1 "$work/err"
}
for set in assets limits; do
    file=$work/$set/levels/race-01.json
    [[ $set == assets ]] && file=$(ls -S "$work/assets/levels/"race-*.json | head -1)
    echo "$set: $(basename "$file"), $(stat -c %s "$file") bytes"
    measure "  validate" "$work/$set" levels validate "$file"
    [[ $set == assets ]] && level=$(basename "$file" .json | sed 's/race-0*//') || level=1
    measure "  load" "$work/$set" --headless --data-dir "$work/data-$set" --mode cartoon --level "$level" --frames 2
    measure "  ride 60 s" "$work/$set" --headless --data-dir "$work/data-$set" --mode cartoon --level "$level" --autopilot --max-seconds 60
done
