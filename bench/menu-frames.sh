#!/usr/bin/env bash
# Frame times of each menu screen in the game's window on two cores, from a fresh profile:
#   bench/menu-frames.sh [QUALITY] [SCREEN...]     QUALITY 0 (a fresh profile's) or 5
# SCREEN is main, mode, level, garage or settings (all when none is named). Each run presses its
# way to the screen, holds it for HOLD seconds (default 8) and prints the median and p99 ms a
# frame of its --report and the CPU time a frame (perf stat's task-clock, every thread of the
# game: it moves far less with the machine's load than the wall clock). CORES (default 4,5) are
# the two cores it is pinned to; VARDUNE names another binary than build/vardune.
# INSTRUCTIONS=1 counts instead the instructions a frame of every thread (the rasteriser's too)
# under valgrind's callgrind, offscreen at a fixed frame time: the same count on a busy machine
# or a quiet one (about five minutes a screen; the kernel's time is not in it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
quality="${1:-0}"
shift || true
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(main mode level garage settings)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

route() {
    case "$1" in
    main) ;;
    mode) echo "press MainMenuManager.StartMenuDrive" ;;
    level) echo "press MainMenuManager.StartMenuDrive"; echo "press ModeSelectionMenu.SelectMode 2" ;;
    garage) route level; echo "press LevelSelectionMenuManager.onLevelClick 1" ;;
    settings) echo "press MainMenuManager.openSettings" ;;
    *) echo "unknown screen $1" >&2; exit 2 ;;
    esac
}

# The presses to the screen, the quality switched first when asked.
steps() {
    if [ "$quality" = 5 ]; then
        echo "press MainMenuManager.openSettings"
        echo "press SettingMenuManger.ToggleQuality"
        echo "wait 2"
        echo "press MainMenuManager.CloseSubMenu"
    fi
    route "$1"
}

# Instructions of 30 frames less those of 6, over 24: start-up and the route drop out.
instructions() {
    local counts=()
    for frames in 6 30; do
        { steps "$1"; echo "wait 0.5"; echo "frames $frames"; echo "quit"; } > "$work/i$frames.txt"
        LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy taskset -c "${CORES:-4,5}" \
            valgrind --tool=callgrind --smc-check=all-non-file --callgrind-out-file="$work/cg$frames" \
            "${VARDUNE:-$here/build/vardune}" --script "$work/i$frames.txt" --data-dir "$work/i$frames" --ads never \
            --fixed-frame-time > /dev/null 2>&1 &
    done
    wait
    for frames in 6 30; do counts+=("$(grep -m1 '^summary:' "$work/cg$frames" | cut -d' ' -f2)"); done
    python3 -c "print(f'$1 q$quality {(${counts[1]} - ${counts[0]}) / 24 / 1e6:.1f} M instructions a frame')"
}

for screen in "${screens[@]}"; do
    if [ -n "${INSTRUCTIONS:-}" ]; then
        instructions "$screen"
        continue
    fi
    script="$work/$screen.txt"
    {
        steps "$screen"
        echo "wait ${HOLD:-8}"
        echo "quit"
    } > "$script"
    rm -rf "$work/data"
    LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy taskset -c "${CORES:-4,5}" \
        xvfb-run -a -s "-screen 0 1280x720x24" perf stat -x, -e task-clock -o "$work/perf" \
        "${VARDUNE:-$here/build/vardune}" --script "$script" --data-dir "$work/data" --ads never --report "$work/r.json" \
        > /dev/null 2> "$work/err" || { cat "$work/err" >&2; exit 1; }
    python3 - "$work/r.json" "$work/perf" "$screen" "$quality" <<'PY'
import json, sys
report, perf, screen, quality = sys.argv[1:]
r = json.load(open(report))
clock = next((float(l.split(",")[0]) for l in open(perf) if ",task-clock" in l and l[0].isdigit()), 0.0)
frames = max(r["frames"], 1)
print(f"{screen:9s} q{quality} median {r['frame_ms_median']:.1f} p99 {r['frame_ms_p99']:.1f} ms, CPU {clock / frames:.1f} ms/frame ({frames} frames)")
PY
done
