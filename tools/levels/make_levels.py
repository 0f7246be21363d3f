#!/usr/bin/env python3
"""Writes the generated level files into assets/levels/ (story-07..30, race-04..30).

Deterministic: each level draws from its own seeded random numbers, so running it again writes
the same files. Levels 1-6 of the story and 1-3 of the race are laid out by hand; of those, only
the race levels' AI riders are touched up (their pace, and a route that runs on past the finish).

A course is a chain of straight legs, each ending in a checkpoint. A leg may carry kickers, cross
a river on a bridge (the leg then runs straight along +z over a gap in the ground, a fall zone in
it), narrow to a single track, or be lined with hazards. What a level may use grows with its
number, which makes the difficulty curve. Every fifth race level is a lap race round a closed
circuit instead, and the AI riders' pace rises with the race level's number.
"""
import json
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")

PATH_Y = 0.02         # the dirt path's top, just over the grass
AUTOPILOT_SPEED = 6.5 # m/s the timed limits are reckoned from, corners and hops included
HAIRPIN_GATE = 12.0   # m round a hairpin to the narrow gate behind it
HILL = (14.0, 8.0, 1.6)  # m: each ramp's length, the top's length, the height
HILL_CLEAR = 14.0     # m from the foot of the hill to the hairpin's gate
HAIRPIN_SECONDS = 5.0 # s a hairpin adds to the reckoned ride: braking, turning and pedalling off again
RUN_OUT = 12.0        # m a route runs on past the finish: its rider counts a waypoint 8 m short of
                      # it and would turn back for the route's first one before the line
STUNT_PIECES = ("kicker", "tabletop", "hip", "quarterPipe")
# The stunt levels, over the curve: (score to reach, tricks to land, tabletops in a line). Early
# ones ask for air, later ones for back flips, the last for flips chained into a combo.
STUNT_LEVELS = {
    4: (300, [], 1), 6: (400, [], 1), 9: (500, [], 1), 13: (500, ["Back Flip"], 1),
    16: (500, ["Back Flip"], 1), 20: (500, ["Back Flip"], 1), 25: (500, ["Back Flip"], 1), 27: (500, ["Back Flip"], 1),
}
PARK_SIDE = 26.0      # m from the start's line to the park's jump line, on the side the course leaves free
PARK_CLEAR = 6.0      # m of clear ground kept round the park's pieces
PARK_Z = 95.0         # m ahead of the start: the first tabletop's middle, after a long straight run-up


def r2(v):
    return round(v, 2)


def vec(x, y, z):
    return [r2(x), r2(y), r2(z)]


class Course:
    """The legs of one level from the origin: headings, lengths and what each carries. A lap
    course (`loop`) comes back round to the origin, where its line is."""

    def __init__(self, plan, width, loop=False):
        self.points = [(0.0, 0.0)]
        self.legs = []
        self.loop = loop
        # the course comes back alongside itself (a lap, or a hairpin's return leg)
        self.folded = loop or any(feature == "hairpin" for _, _, feature in plan)
        x, z = 0.0, 0.0
        for heading, length, feature in plan:
            leg_width = width if feature != "narrow" else max(3.5, width - 3.5)
            x0, z0 = x, z
            x += length * math.sin(math.radians(heading))
            z += length * math.cos(math.radians(heading))
            self.legs.append({"from": (x0, z0), "to": (x, z), "heading": heading, "length": length,
                              "feature": feature, "width": leg_width})
            self.points.append((x, z))

    def length(self):
        return sum(leg["length"] for leg in self.legs)


def winding(rng, legs, max_turn, features, hairpin_at=None, hairpin_turn=150.0):
    """A course that winds away from the start, each leg turning at most max_turn degrees and
    keeping within 40 degrees of its way. A hairpin (leg `hairpin_at`) turns the way round by
    `hairpin_turn` degrees at the gate before it, with a narrow gate HAIRPIN_GATE metres round
    the bend, which a rider who comes in too fast runs wide of."""
    plan, heading, way = [], 0.0, 0.0
    for i in range(legs):
        if i == hairpin_at:
            heading = way = way + hairpin_turn
            length = rng.uniform(55.0, 75.0)
            plan += [(heading, HAIRPIN_GATE, "hairpin"), (heading, length - HAIRPIN_GATE, "plain")]
            continue
        else:
            feature = rng.choice(features) if i > 0 else "plain"
            if feature == "river":
                heading = 0.0  # a river runs across x: its bridge leg runs straight along +z
            else:
                heading = max(way - 40.0, min(way + 40.0, heading + rng.uniform(-max_turn, max_turn)))
        plan.append((heading, rng.uniform(55.0, 75.0) if feature != "river" else 70.0, feature))
    return plan


def circuit(rng, features):
    """A closed lap: four straights joined by short diagonals (a turn of 45 degrees at each gate),
    starting and ending halfway along the first straight, where the line is. Opposite legs are
    as long as each other, so the lap closes."""
    straight, diagonal = rng.uniform(45.0, 60.0), rng.uniform(18.0, 24.0)
    plan = [(0.0, straight / 2, "plain")]
    for k in range(1, 8):
        length = diagonal if k % 2 else straight
        plan.append((45.0 * k, length, "plain" if k % 2 else rng.choice(features)))
    plan.append((360.0, straight / 2, "plain"))
    return plan


def along(leg, t, side=0.0):
    """The point a fraction t along a leg, `side` metres to its right."""
    (x0, z0), (x1, z1) = leg["from"], leg["to"]
    h = math.radians(leg["heading"])
    return (x0 + (x1 - x0) * t + side * math.cos(h), z0 + (z1 - z0) * t - side * math.sin(h))


def path_piece(cx, cz, length, width, heading, surface="dirt"):
    return {"kind": "ground", "position": vec(cx, PATH_Y, cz), "size": [width, 0.5, r2(length)], "yaw": r2(heading), "surface": surface}


def build_track(course, path_surface, rng):
    track, props, coins, kits = [], [], [], []
    rivers = []  # z ranges of the gaps in the ground
    for i, leg in enumerate(course.legs):
        f = leg["feature"]
        if f == "river":
            (x0, z0) = leg["from"]
            gap0, gap1 = z0 + 25.0, z0 + 25.0 + rng.uniform(14.0, 22.0)
            rivers.append((gap0, gap1))
            track.append(path_piece(x0, (z0 - 0.4 + gap0) / 2, gap0 - z0 + 0.8, leg["width"], 0, path_surface))
            track.append(path_piece(x0, (gap1 + leg["to"][1] + 0.4) / 2, leg["to"][1] - gap1 + 0.8, leg["width"], 0, path_surface))
            width = 6.0 if i < 6 else 4.5
            track.append({"kind": "bridge", "position": vec(x0, 0, (gap0 + gap1) / 2), "size": [width, 0.6, r2(gap1 - gap0 + 6)], "surface": "wood"})
            for side in (-1, 1):
                for zz in (gap0 - 2, gap1 + 2):
                    props.append({"kind": "post", "position": vec(x0 + side * (width / 2 + 0.4), 0, zz)})
            coins += [vec(x0, 0, gap0 + k * (gap1 - gap0) / 3) for k in range(1, 3)]
            continue
        cx, cz = along(leg, 0.5)
        track.append(path_piece(cx, cz, leg["length"] + 0.8, leg["width"], leg["heading"], path_surface))
        if f == "kickers":
            count = rng.choice([1, 2, 2, 3])
            for k in range(count):
                kx, kz = along(leg, (k + 1) / (count + 1))
                track.append({"kind": "ramp", "position": vec(kx, PATH_Y, kz), "size": [4, r2(rng.uniform(0.25, 0.45)), r2(rng.uniform(4.0, 5.0))],
                              "yaw": r2(leg["heading"]), "surface": "wood"})
        elif f == "hazards":
            for k in range(4):
                side = (leg["width"] / 2 + 0.8) * (1 if k % 2 else -1)
                hx, hz = along(leg, 0.2 + 0.18 * k, side)
                props.append({"kind": rng.choice(["barrel", "crate", "rock"]), "position": vec(hx, 0, hz), "yaw": rng.randrange(0, 360)})
            kx, kz = along(leg, 0.5, -leg["width"] / 4)
            kits.append({"position": vec(kx, 0, kz)})
        elif f == "narrow":
            for k in range(5):
                for side in (-1, 1):
                    px, pz = along(leg, 0.1 + 0.2 * k, side * (leg["width"] / 2 + 0.6))
                    props.append({"kind": "cone", "position": vec(px, 0, pz), "solid": False})
        coins += [vec(*_xz(along(leg, t))) for t in (0.3, 0.4, 0.5)]
    return track, rivers, props, coins, kits


def _xz(p):
    return (p[0], 0, p[1])


def field(course):
    """The middle and width (x) of the grass the course runs over."""
    xs = [p[0] for p in course.points]
    return (min(xs) + max(xs)) / 2, max(xs) - min(xs) + 160


def ground_bands(course, rivers, surface):
    """The grass the course runs over, split where the rivers run, and their beds and fall zones."""
    zs = [p[1] for p in course.points]
    cx, width = field(course)
    z_lo, z_hi = min(zs) - 60, max(zs) + 80
    cuts = [z_lo] + [z for gap in sorted(rivers) for z in gap] + [z_hi]
    track, zones = [], []
    for k in range(0, len(cuts), 2):
        a, b = cuts[k], cuts[k + 1]
        track.append({"kind": "ground", "position": vec(cx, 0, (a + b) / 2), "size": [r2(width), 1, r2(b - a)], "surface": surface})
    for a, b in rivers:
        track.append({"kind": "ground", "position": vec(cx, -6, (a + b) / 2), "size": [r2(width), 1, r2(b - a + 4)], "surface": "stone"})
        zones.append({"position": vec(cx, -3, (a + b) / 2), "size": [r2(width), 4, r2(b - a - 1)]})
    return track, zones


def scenery(course, rng, props):
    """Trees, bushes and rocks beside each leg; on a course that comes back alongside itself none
    that would stand on another leg."""
    kinds = ["tree", "tree", "bush", "rock", "tree"]
    for leg in course.legs:
        if leg["feature"] == "river":
            continue
        for t in (0.1, 0.3, 0.5, 0.7, 0.9):
            side = rng.uniform(8, 24) * rng.choice([-1, 1])
            x, z = along(leg, t, side)
            kind, yaw = rng.choice(kinds), rng.randrange(0, 360)
            if course.folded and min(off_leg(l, x, z) for l in course.legs) < 7.0:
                continue
            props.append({"kind": kind, "position": vec(x, 0, z), "yaw": yaw})


def animators(course, rivers, n, race):
    """Moving scenery, from its own random numbers so the course stays as it was: water flowing in
    each river, a few birds crossing over the first leg of every third level, a swinging board
    beside a race's start, and in the hazard yards a parked car that a passing rider sets off,
    driving away from the track."""
    rng = random.Random(9000 + n + (100 if race else 0))
    out = []
    cx, width = field(course)
    for a, b in rivers:
        out.append({"kind": "water", "position": vec(cx, -1.5, (a + b) / 2), "size": [r2(width), r2(b - a)], "flow": [0.1, 0.6]})
    if n % 3 == 0:
        x, z = along(course.legs[0], 0.6)
        for k in range(rng.randint(2, 4)):
            out.append({"kind": "bird", "position": vec(x - 30 - 3 * k + rng.uniform(-1, 1), rng.uniform(4.5, 6.5), z + rng.uniform(-4, 4)),
                        "speed": r2(rng.uniform(2.0, 3.0))})
    if race:
        leg = course.legs[0]
        x, z = along(leg, 0.25, -(leg["width"] / 2 + 3.5))
        out.append({"kind": "sign", "position": vec(x, 0, z), "yaw": r2(leg["heading"]), "swing": 8, "period": 1.2})
    hazard = next((l for l in course.legs if l["feature"] == "hazards"), None)
    if hazard:
        side = hazard["width"] / 2 + 6
        x, z = along(hazard, 0.7, side)
        tx, tz = along(hazard, 0.7, side + 25)
        trigger = along(hazard, 0.5)
        out.append({"kind": "car", "position": vec(x, 0, z), "yaw": r2(hazard["heading"] + 90), "to": vec(tx, 0, tz), "speed": 6,
                    "trigger": {"position": vec(trigger[0], 1, trigger[1]), "size": [r2(hazard["width"]), 2, 3], "yaw": r2(hazard["heading"])}})
    return out


def off_leg(leg, x, z):
    """How far (x, z) lies from the leg's middle line."""
    (x0, z0), (x1, z1) = leg["from"], leg["to"]
    dx, dz = x1 - x0, z1 - z0
    t = max(0.0, min(1.0, ((x - x0) * dx + (z - z0) * dz) / (dx * dx + dz * dz)))
    return math.hypot(x - x0 - t * dx, z - z0 - t * dz)


def hill_before_hairpin(course, track):
    """A hill on the plain leg into the hairpin (up a ramp, over a top, down a ramp) ending
    HILL_CLEAR metres before the hairpin's gate, so that the rider comes downhill into the bend.
    Returns whether there was room for one."""
    at = next((i for i, leg in enumerate(course.legs) if leg["feature"] == "hairpin"), 0)
    if at < 2 or course.legs[at - 1]["feature"] != "plain":
        return False
    leg = course.legs[at - 1]
    h, rise, top = leg["heading"], HILL[0], HILL[1]
    end = leg["length"] - HILL_CLEAR  # metres along the leg where the way down ends
    pieces = [(end - 1.5 * rise - top, "ramp", h), (end - rise - top / 2, "top", h), (end - rise / 2, "ramp", h + 180)]
    for d, kind, yaw in pieces:
        x, z = along(leg, d / leg["length"])
        if kind == "ramp":
            track.append({"kind": "ramp", "position": vec(x, PATH_Y, z), "size": [leg["width"], HILL[2], rise], "yaw": r2(yaw), "surface": "dirt"})
        else:
            track.append({"kind": "ground", "position": vec(x, HILL[2], z), "size": [leg["width"], HILL[2], top], "yaw": r2(yaw), "surface": "dirt"})
    return True


def bend_patches(course, track, sharpest=45.0):
    """A square of path at each gate where the course bends by `sharpest` degrees or more,
    filling the outside of the bend between the two legs' strips."""
    for leg, nxt in zip(course.legs, course.legs[1:]):
        if abs(nxt["heading"] - leg["heading"]) >= sharpest:
            x, z = leg["to"]
            width = max(leg["width"], nxt["width"])
            track.append(path_piece(x, z, width, width, bisector(leg["heading"], nxt["heading"])))


def bisector(heading, next_heading):
    """The heading halfway between two legs' (a lap's last leg comes round to 360)."""
    mid = (heading + next_heading) / 2
    return mid - 360 if mid >= 360 else mid


def checkpoints(course):
    out = []
    for i, leg in enumerate(course.legs):
        nxt = course.legs[i + 1]["heading"] if i + 1 < len(course.legs) else leg["heading"]
        width = 9 if leg["width"] >= 6 and leg["feature"] != "hairpin" else 7
        x, z = leg["to"]
        out.append({"position": vec(x, 0, z), "yaw": r2(bisector(leg["heading"], nxt)), "width": width})
    return out


def routes(course, brake_turn):
    """Two lines a metre and a half either side of the course's middle, braking into sharp turns
    and running on past the finish; on a lap course each is one lap, ridden round and round."""
    lines = []
    for name, side in (("left", -1.5), ("right", 1.5)):
        points, zones = [] if course.loop else [vec(side, 0, 0)], []
        for i, leg in enumerate(course.legs):
            for t in (0.5, 1.0):
                x, z = along(leg, t, side * (0.6 if leg["width"] < 6 else 1.0))
                points.append(vec(x, 0, z))
            nxt = course.legs[i + 1]["heading"] if i + 1 < len(course.legs) else leg["heading"]
            if abs(nxt - leg["heading"]) >= brake_turn:
                x, z = leg["to"]
                zones.append({"position": vec(x, 1, z), "size": [10, 2, 12], "yaw": r2(leg["heading"]), "speed": 16})
        if not course.loop:
            run_out(points, course.legs[-1]["to"])
        lines.append({"name": name, "waypoints": points, "brakeZones": zones})
    return lines


def run_out(points, finish):
    """Adds a waypoint RUN_OUT past the finish in the route's last direction, unless one is there."""
    (ax, _, az), (bx, _, bz) = points[-2], points[-1]
    d = math.hypot(bx - ax, bz - az)
    ux, uz = (bx - ax) / d, (bz - az) / d
    if (bx - finish[0]) * ux + (bz - finish[1]) * uz >= RUN_OUT - 0.5:
        return
    points.append(vec(bx + ux * RUN_OUT, 0, bz + uz * RUN_OUT))


def start_tape(start, width=9):
    """The tape across the track 3 m ahead of the player's start marker, which the player breaks."""
    (x, _, z), yaw = start["position"], start.get("yaw", 0)
    return {"position": vec(x + 3 * math.sin(math.radians(yaw)), 0, z + 3 * math.cos(math.radians(yaw))), "yaw": r2(yaw), "width": width}


def ball_drop(gate, height=7.0, ahead=8.0):
    """Balls hung 7 m up, three a side clear of the track 8 m past a gate, dropped in front of the
    first bicycle through it: a sprint's finish, or a lap race's line as the race sets off."""
    (x, _, z), yaw = gate["position"], gate.get("yaw", 0)
    right = (math.cos(math.radians(yaw)), -math.sin(math.radians(yaw)))
    forward = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
    bx, bz = x + ahead * forward[0], z + ahead * forward[1]
    balls = [vec(bx + s * d * right[0], height, bz + s * d * right[1]) for s in (-1, 1) for d in (7.0, 8.2, 9.4)]
    trigger = {"position": vec(x, 1.5, z), "size": [9, 3, 3], "yaw": r2(yaw)}
    return {"trigger": trigger, "balls": balls}


def pace(n):
    """The AI riders' speed limits (km/h) in race level n, the first rider's and the second's
    1.5 km/h less. The first three races forgive a slow rider (26.5: the riders come home about a
    fifth of the time after a rider who keeps to the autopilot's pace); from race 4 the pace rises
    to 32 at race 10, as fast as a good rider on the starter bicycle, and on to 32.5 by race 20
    (the lap races 1 km/h more).
    The race's catch-up (assets/levels/README.md) then keeps the riders close to the player."""
    if n <= 3:
        lead = 26.5
    elif n <= 10:
        lead = 28.0 + 4.0 * (n - 4) / 6.0
    else:
        lead = 32.0 + 0.5 * (n - 10) / 20.0
    if n % 5 == 0 and n > 3:
        lead += 1.0  # a circuit's riders brake into each of its eight corners: 1 km/h more between them
    lead = round(lead * 2) / 2
    return lead, lead - 1.5


def ai_riders(n, routes_named, z=-3.0):
    """The two riders' start markers, 2.5 m either side and 3 m behind the player's start at z = 0
    (or at `z`), with their routes and pace."""
    return [{"start": {"position": [x, 0, z], "yaw": 0}, "route": route, "maximumSpeed": speed}
            for x, route, speed in zip((-2.5, 2.5), routes_named, pace(n))]


PLACES = ["Meadow", "Birch", "Mill", "Ridge", "Quarry", "Willow", "Heath", "Copper", "Fox", "Orchard", "Stone",
          "Harbour", "Pine", "Dune", "Cedar", "Lark", "Marsh", "Summit", "Hollow", "Canyon", "Ember", "Frost", "Oak",
          "Raven", "Thistle", "Amber", "Bracken", "Sorrel", "Juniper", "Gorse"]
RACE_PLACES = ["Brook", "Kestrel", "Bramble", "Valley", "Granite", "Hazel", "Flint", "Meadowsweet", "Tumble", "Heron",
               "Clover", "Rowan", "Sparrow", "Badger", "Moss", "Saffron", "Otter", "Beacon", "Drift", "Falcon", "Linden",
               "Pebble", "Sundown", "Thunder", "Whistle", "Crown", "Champion"]
FEATURE_WORDS = {"plain": ["Run", "Bends", "Trail", "Lanes"], "kickers": ["Kickers", "Hops", "Jumps"],
                 "river": ["Crossing", "Bridges", "Ford"], "narrow": ["Narrows", "Single Track", "Ledge"],
                 "hazards": ["Gauntlet", "Yard", "Scrapes"], "hairpin": ["Hairpin", "Switchback", "Turnback"]}


def title(rng, course, n, suffix=""):
    """A place and the feature the course has most of (kickers, rivers, narrows, hazards)."""
    counts = {}
    for leg in course.legs:
        weight = {"plain": 1, "hairpin": 4}.get(leg["feature"], 2)  # a hairpin is what a player remembers
        counts[leg["feature"]] = counts.get(leg["feature"], 0) + weight
    main = max(sorted(counts), key=lambda f: counts[f])
    return "%s %s%s" % (PLACES[(n * 7) % len(PLACES)], rng.choice(FEATURE_WORDS[main]), suffix)


def story_level(n):
    rng = random.Random(1000 + n)
    stage = (n - 7) / 23.0  # 0 at level 7, 1 at level 30
    features = ["plain", "plain"]
    if n >= 10: features += ["kickers", "kickers"]
    if n >= 14: features += ["river", "narrow"]
    if n >= 18: features += ["hazards", "narrow"]
    legs = 4 + round(stage * 4)
    width = 8 if n < 14 else 7
    # Braking lessons: from level 7 to 13 the course turns back on itself once, at a gate.
    hairpin = (legs // 2, 150.0 if n % 2 else -150.0) if n <= 13 else (None, 0.0)
    course = Course(winding(rng, legs, 12 + 20 * stage, features, *hairpin), width)
    survival = n in (12, 18, 24, 29)
    track, rivers, props, coins, kits = build_track(course, "dirt", rng)
    bend_patches(course, track)
    hill = n >= 9 and hill_before_hairpin(course, track)  # from level 9 the way into it runs downhill
    ground, zones = ground_bands(course, rivers, "grass")
    scenery(course, rng, props)
    ride = course.length() / AUTOPILOT_SPEED + HAIRPIN_SECONDS * sum(l["feature"] == "hairpin" for l in course.legs)
    if survival:
        mission = {"kind": "survival", "time": round(ride * 0.6), "text": "Stay in the saddle and keep riding through the gates until the clock runs out."}
    else:
        slack = 1.7 - 0.3 * stage
        text = "Ride through all %d gates before the clock runs out." % len(course.legs)
        if any(l["feature"] == "hairpin" for l in course.legs):
            text += " Brake before the hairpin%s: its gate is just round the bend." % (" at the foot of the hill" if hill else "")
        if rivers: text += " Keep to the bridge: the river sends you back."
        if any(l["feature"] == "kickers" for l in course.legs): text += " Pedal hard into the kickers."
        if any(l["feature"] == "narrow" for l in course.legs): text += " Slow down where the cones narrow the track."
        if any(l["feature"] == "hazards" for l in course.legs): text += " Barrels and crates hurt; grab the health kit."
        mission = {"kind": "timed", "time": round(ride * slack), "text": text}
    first = course.legs[0]["to"]
    return {
        "name": title(rng, course, n, " Survival" if survival else ""), "mission": mission,
        "storyCamera": {"position": vec(14, 8, -14), "lookAt": vec(first[0] / 2, 1, first[1] / 2)},
        "start": {"position": [0, 0, 0], "yaw": 0},
        "track": ground + track, "checkpoints": checkpoints(course), "coins": coins,
        "healthKits": kits + ([{"position": vec(*_xz(along(course.legs[len(course.legs) // 2], 0.6, 2)))}] if n >= 14 else []),
        "fallZones": zones, "props": props, **animated(course, rivers, n, False),
    }


def animated(course, rivers, n, race):
    """The level's `animated` and `hazards` fields, each left out when it has none."""
    found = animators(course, rivers, n, race)
    fields = {"animated": found} if found else {}
    barrels = explosive_barrels(course)
    return {**fields, "hazards": barrels} if barrels else fields


def explosive_barrels(course):
    """On each hazard leg, explosive barrels just off the right edge near its end: a rider who
    cuts the edge there sets them off and loses health."""
    out = []
    for leg in course.legs:
        if leg["feature"] == "hazards":
            x, z = along(leg, 0.88, leg["width"] / 2 + 1.2)
            out.append({"position": vec(x, 0, z), "yaw": r2(leg["heading"])})
    return out


def race_level(n):
    rng = random.Random(5000 + n)
    stage = (n - 4) / 26.0
    features = ["plain", "plain", "kickers"]
    if n >= 8: features += ["river"]
    if n >= 12: features += ["narrow", "kickers"]
    if n >= 18: features += ["hazards"]
    course = Course(winding(rng, 4 + round(stage * 3), 10 + 18 * stage, features), 8)
    track, rivers, props, coins, kits = build_track(course, "dirt", rng)
    ground, zones = ground_bands(course, rivers, "grass")
    scenery(course, rng, props)
    return {
        "name": "%s %s" % (RACE_PLACES[n - 4], ["Dash", "Derby", "Cup", "Rally", "Sprint"][n % 5]),
        "mission": {"kind": "untimed", "time": round(course.length() / AUTOPILOT_SPEED * 1.5), "text": SPRINT_TEXT},
        "start": {"position": [0, 0, 0], "yaw": 0},
        "track": ground + track, "checkpoints": checkpoints(course), "coins": coins, "healthKits": kits,
        "fallZones": zones, "props": props, "routes": routes(course, 20),
        "aiRiders": ai_riders(n, ("left", "right")), **animated(course, rivers, n, True),
        "startTape": start_tape({"position": [0, 0, 0]}), "ballDrops": [ball_drop(checkpoints(course)[-1])],
    }


LAPS = 2
LAP_START = -9.0 # m: the player starts behind the line (its first crossing opens lap 1), the riders
                 # 3 m further back; the lap's last gate stands on the line, the lap line 2 m on
                 # and its checker 3 m before the gate
# What the race rules do: at the finish of a sprint every rider home counts and the first AI rider
# there stops the other; the line of a lap race gives the place, and only first place wins.
SPRINT_TEXT = "Race the two riders to the finish: reaching it wins, and the first one there takes first place."
LAP_TEXT = ("Two laps against the two riders: cross the line first to win; behind either of them the race is lost. "
            "Ride the line the right way round: the wrong way ends the race.")


def lap_race_level(n):
    """A lap race round a closed circuit: the chain of gates runs round every lap to the gate on
    the line, the riders ride their one-lap routes round, the line ends the race with the place,
    and a wrong-way crossing of the line is caught by its guard."""
    rng = random.Random(5000 + n)
    features = ["plain", "kickers"] + (["narrow"] if n >= 12 else []) + (["hazards"] if n >= 18 else [])
    course = Course(circuit(rng, features), 8, loop=True)
    track, _, props, coins, kits = build_track(course, "dirt", rng)
    bend_patches(course, track)
    ground, _ = ground_bands(course, [], "grass")
    scenery(course, rng, props)
    line = lambda z: {"position": [0, 1.5, z], "size": [12, 3, 1]}
    return {
        "name": "%s Circuit" % RACE_PLACES[n - 4],
        "mission": {"kind": "untimed", "time": round(LAPS * course.length() / AUTOPILOT_SPEED * 1.5),
                    "text": LAP_TEXT},
        "start": {"position": [0, 0, LAP_START], "yaw": 0},
        "track": ground + track, "checkpoints": checkpoints(course), "coins": coins, "healthKits": kits,
        "props": props, "routes": routes(course, 20), "aiRiders": ai_riders(n, ("left", "right"), LAP_START - 3.0),
        "laps": {"count": LAPS, "line": line(2.0), "checker": line(-3.0)}, **animated(course, [], n, True),
        "startTape": start_tape({"position": [0, 0, LAP_START]}), "ballDrops": [ball_drop({"position": [0, 0, 2.0]})],
    }


def stunt_park(level, n):
    """Turns a story level into a stunt level: a small park beside the start (a tabletop line for
    back flips, a kicker, a hip and a quarter-pipe), props cleared from it, and a stunt mission that
    asks for the score (and tricks) before the time runs out. Running it again gives the same level."""
    score, tricks, tabletops = STUNT_LEVELS[n]
    first = level["checkpoints"][0]["position"]
    side = -1.0 if first[0] >= 0 else 1.0  # away from where the course heads
    x = side * PARK_SIDE
    pieces = [{"kind": "tabletop", "position": [x, 0, PARK_Z + 23.5 * i], "size": [5, 2.5, 17]} for i in range(tabletops)]
    pieces += [{"kind": "kicker", "position": [x + side * 9, 0, PARK_Z - 12], "size": [3, 1.2, 2.4]},
               {"kind": "hip", "position": [x + side * 10, 0, PARK_Z + 10], "size": [6, 1.5, 6]},
               {"kind": "quarterPipe", "position": [x - side * 9, 0, PARK_Z + 6], "size": [8, 2, 3], "yaw": side * 90}]
    level["track"] = [p for p in level["track"] if p["kind"] not in STUNT_PIECES] + pieces
    # The park and the way to it from the start, clear of props.
    lo_x, hi_x = sorted((side * 3.0, x + side * (13 + PARK_CLEAR)))
    lo_z, hi_z = 0.0, PARK_Z + 23.5 * (tabletops - 1) + 8.5 + PARK_CLEAR
    inside = lambda p: lo_x <= p[0] <= hi_x and lo_z <= p[2] <= hi_z
    level["props"] = [p for p in level.get("props", []) if not inside(p["position"])]
    level["coins"] = [c for c in level.get("coins", []) if not inside(c)]
    for zone in level.get("fallZones", []):
        assert not inside(zone["position"]), "story-%02d: a fall zone in the park" % n
    named = " and ".join(tricks)
    ask = ("land a %s and " % named if tricks else "") + "score %d points" % score
    line = "off the tabletop line" if tabletops > 1 else "off the tabletop"
    tip = "Chain tricks within 2 s of a clean landing for a combo." if tabletops > 1 else "Hop, wheelie, fly and flip: every trick scores."
    text = "Stunt park on the %s: %s %s, then ride the gates. %s" % ("left" if side < 0 else "right", ask, line, tip)
    mission = {"kind": "stunt", "time": level["mission"]["time"] + 40, "score": score, "text": text}
    if tricks: mission["tricks"] = tricks
    level["mission"] = mission
    return level


def touch_up_hand_made_stunt_level(n):
    path = os.path.join(OUT, "story-%02d.json" % n)
    with open(path) as f:
        level = json.load(f)
    write("story-%02d.json" % n, stunt_park(level, n))


def write(name, level):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(level, f, indent=1)
        f.write("\n")


def touch_up_hand_made_race(n):
    """A hand-made race level keeps its course and start markers; its riders get the pace of
    their level and routes that run on past the finish, and its mission says the race's rules."""
    path = os.path.join(OUT, "race-%02d.json" % n)
    with open(path) as f:
        level = json.load(f)
    finish = level["checkpoints"][-1]["position"]
    for route in level["routes"]:
        run_out(route["waypoints"], (finish[0], finish[2]))
    for rider, speed in zip(level["aiRiders"], pace(n)):
        rider["maximumSpeed"] = speed
    level["mission"]["text"] = SPRINT_TEXT
    level["startTape"] = start_tape(level["start"])
    level["ballDrops"] = [ball_drop(level["checkpoints"][-1])]
    write("race-%02d.json" % n, level)


def main():
    for n in range(7, 31):
        level = story_level(n)
        write("story-%02d.json" % n, stunt_park(level, n) if n in STUNT_LEVELS else level)
    for n in (n for n in STUNT_LEVELS if n < 7):
        touch_up_hand_made_stunt_level(n)
    for n in range(1, 4):
        touch_up_hand_made_race(n)
    for n in range(4, 31):
        write("race-%02d.json" % n, lap_race_level(n) if n % 5 == 0 else race_level(n))


if __name__ == "__main__":
    main()
