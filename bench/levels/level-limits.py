#!/usr/bin/env python3
"""Writes a race level that holds the most a level file may hold (every list at its limit, the
world as wide as it may be) and still keeps every rule, to time the slowest level the game would
accept: `vardune levels validate` on it and a headless ride of it (bench/levels/level-limits.sh).

    bench/levels/level-limits.py OUT.json
"""
import json
import math
import sys

REACH = 750  # m from the origin
LIMITS = dict(track=200, checkpoints=100, coins=300, healthKits=50, fallZones=50, cameras=20, rampCuts=20,
              props=300, routes=8, waypoints=200, brakeZones=50, animated=50, hazards=50)


def spread(n, radius, height=0.0):
    """n points on a spiral out to `radius` over the ground."""
    return [[round(radius * math.sqrt((i + 0.5) / n) * math.cos(i * 2.4), 2), height,
             round(radius * math.sqrt((i + 0.5) / n) * math.sin(i * 2.4), 2)] for i in range(n)]


def box(at, size, yaw=0):
    return {"position": at, "size": size, "yaw": yaw}


# Four grounds as wide as the world allows (their riding surface at y 0: the land the scenery is
# scattered over is 2 km across), and the rest of the pieces ramps, walls and bridges spread over it.
half = REACH / 2
track = [{"kind": "ground", "position": [x, 0, z], "size": [2 * half, 1, 2 * half], "surface": "grass"}
         for x in (-half, half) for z in (-half, half)]
kinds = ["ramp", "wall", "bridge", "ground"]
for i, at in enumerate(spread(LIMITS["track"] - len(track), 450)):
    kind = kinds[i % 4]
    size = {"ramp": [4, 1.2, 6], "wall": [6, 2, 0.5], "bridge": [4, 0.4, 12], "ground": [8, 0.3, 30]}[kind]
    if kind in ("bridge", "ground"):
        at = [at[0], 0.3, at[2]]
    track.append({"kind": kind, "position": at, "size": size, "yaw": (i * 37) % 360})

# Gates 6 m apart on a line clear of the spiral's middle; every later marker stays on the ground.
checkpoints = [{"position": [-300 + 6 * i, 0, -470], "yaw": 90} for i in range(LIMITS["checkpoints"])]
waypoints = [[-300 + 3 * i, 0, -480] for i in range(LIMITS["waypoints"])]
level = {
    "name": "Every limit",
    "mission": {"kind": "timed", "time": 600, "text": "Everything a level may hold."},
    "storyCamera": {"position": [0, 40, -490], "lookAt": [0, 0, 0]},
    "start": {"position": [-310, 0, -470], "yaw": 90},
    "track": track,
    "checkpoints": checkpoints,
    "coins": [[p[0], 0.5, p[2]] for p in spread(LIMITS["coins"], 440)],
    "healthKits": [{"position": [p[0], 0, p[2]], "heal": 30} for p in spread(LIMITS["healthKits"], 430)],
    # Pits below the ground: nothing the riders meet lies lower than their tops.
    "fallZones": [box([p[0], -40, p[2]], [6, 2, 6]) for p in spread(LIMITS["fallZones"], 400)],
    "cameras": [{"name": f"cam{i}", "position": [p[0], 12, p[2]], "lookAt": [0, 0, 0]}
                for i, p in enumerate(spread(LIMITS["cameras"], 300))],
    "rampCuts": [{"trigger": box([p[0], 1, p[2]], [4, 2, 1]), "camera": f"cam{i}"}
                 for i, p in enumerate(spread(LIMITS["rampCuts"], 200))],
    "props": [{"kind": ["crate", "barrel", "cone", "rock", "tree", "bush", "post"][i % 7], "position": p, "yaw": i}
              for i, p in enumerate(spread(LIMITS["props"], 460))],
    "routes": [{"name": f"r{r}", "waypoints": [[x, 0, z + 2 * r] for x, _, z in waypoints],
                "brakeZones": [dict(box([-300 + 12 * i, 1, -480 + 2 * r], [4, 2, 4]), speed=20)
                               for i in range(LIMITS["brakeZones"])]} for r in range(LIMITS["routes"])],
    "aiRiders": [{"start": {"position": [-310, 0, -478], "yaw": 90}, "route": "r0"},
                 {"start": {"position": [-310, 0, -474], "yaw": 90}, "route": "r2"}],
    "laps": {"count": 2, "line": box([-100, 1, -470], [8, 3, 1], 90), "checker": box([-104, 1, -470], [8, 3, 1], 90)},
    "animated": [dict({"kind": k, "position": [p[0], 8 if k == "bird" else 0, p[2]]},
                      **({"trigger": box([p[0] + 5, 1, p[2]], [4, 2, 4]), "to": [p[0] + 30, 0, p[2]]} if k == "car" else {}))
                 for k, p in zip(["bird", "sign", "water", "car"] * 13, spread(LIMITS["animated"], 420))],
    "hazards": [{"position": [p[0], 0, p[2]]} for p in spread(LIMITS["hazards"], 410)],
}
with open(sys.argv[1], "w") as out:
    json.dump(level, out)
