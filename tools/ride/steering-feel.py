#!/usr/bin/env python3
"""How the keyboard steering and pedalling feel on the flat test ground, measured with
`vardune ride --start flat` as a player rides it: the throttle key held from a standstill, let go
at a speed, then D tapped or held. Prints three tables: the start (time to 15 km/h, top speed),
the heading a tap of D turns at several speeds, and the turn rate a held D gives.

    tools/ride/steering-feel.py [build/vardune] [--vehicle N]
"""
import argparse
import json
import subprocess

SPEEDS = (15, 24, 32, 35)              # km/h when the tap begins
TAPS = (0.05, 0.1, 0.2, 0.3, 0.6)      # s the key is held
FRAME = 1 / 60
SETTLE = 0.8                           # s after the key's release when the heading is read


def ride(binary, vehicle, keys, seconds):
    args = [binary, "ride", "--start", "flat", "--vehicle", str(vehicle), "--seconds", str(seconds), "--every", "0"]
    for k in keys:
        args += ["--key", k]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def at(samples, t):
    return next(s for s in samples if s["t"] >= t - 1e-6)


def turned(samples, start, end):
    """Degrees the heading turned from start to end (s), summed frame by frame."""
    total, prev = 0.0, None
    for s in samples:
        if start <= s["t"] <= end:
            if prev is not None:
                total += (s["yaw"] - prev + 540) % 360 - 180
            prev = s["yaw"]
    return total


def knocked(samples, since):
    """Whether the speed fell by more than a brake would take in a frame after `since` (s)."""
    after = [s["speed_kmh"] for s in samples if s["t"] >= since]
    return any(a - b > 1.5 for a, b in zip(after, after[1:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="?", default="build/vardune")
    parser.add_argument("--vehicle", type=int, default=1, help="the garage's bicycle, 1 to 5")
    options = parser.parse_args()
    binary, vehicle = options.binary, options.vehicle
    pedalled = ride(binary, vehicle, ["0:up:down"], 60)
    reach = {v: next((s["t"] for s in pedalled if s["speed_kmh"] >= v), None) for v in SPEEDS}
    print(f"vehicle {vehicle}: 15 km/h after {reach[15]:.2f} s, top speed {max(s['speed_kmh'] for s in pedalled):.1f} km/h,"
          f" {at(pedalled, 3)['speed_kmh']:.1f} km/h at 3 s, {at(pedalled, 10)['speed_kmh']:.1f} km/h at 10 s")

    print("\nheading turned by a tap of D (degrees), the throttle let go as the speed is reached")
    print("km/h  " + "".join(f"{t:>8.2f} s" for t in TAPS))
    for v in SPEEDS:
        t0 = reach[v]
        if t0 is None:
            continue
        row = []
        for tap in TAPS:
            # Frame-aligned, so the key is held for round(tap / frame) frames.
            down = round((t0 + 0.2) / FRAME) * FRAME
            end = down + tap + SETTLE
            s = ride(binary, vehicle, [f"0:up:down", f"{t0}:up:up", f"{down}:d:down", f"{down + tap}:d:up"], end)
            row.append(f"{turned(s, down - 0.05, end):.1f}" + ("*" if knocked(s, down) else " "))
        print(f"{v:>4}  " + "".join(f"{a:>10}" for a in row))
    print("(* the bicycle knocked into something on the way: a post or a rock beside the run)")

    # Held only 0.6 s: the posts 3 m either side of the run leave no room for more at speed.
    print("\nturn rate with D held (degrees per second, from 0.3 to 0.6 s after the press) and the speed then")
    for v in SPEEDS:
        t0 = reach[v]
        if t0 is None:
            continue
        down = t0 + 0.2
        s = ride(binary, vehicle, [f"0:up:down", f"{t0}:up:up", f"{down}:d:down"], down + 0.6)
        rate = turned(s, down + 0.3, down + 0.6) / 0.3
        print(f"{v:>4} km/h: {rate:6.1f} deg/s at {at(s, down + 0.6)['speed_kmh']:.1f} km/h" + (" *" if knocked(s, down) else ""))


if __name__ == "__main__":
    main()
