#!/usr/bin/env python3
"""Benchmark: generates inputs of growing size, runs each program and its I/O floor on them.

Prints per kind and size: the median wall time of several runs, cells per second, peak memory
(bytes per cell beyond the input file's size, and the whole peak per cell: gridcost reads in
blocks, so the file no longer counts) and the ratio to each floor measured in the same run.

Usage: bench.py [--build DIR] [--program gridcost|rayhop|all] [--sizes 500,1000,2000] [--runs 5]
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile


def run_once(launcher, argv, cwd):
    """Wall time and peak resident memory (bytes) of one run, taken by the launcher."""
    run = subprocess.run([launcher] + argv, cwd=cwd, stdin=subprocess.DEVNULL,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{argv[0]} failed in {cwd}: {run.stderr}")
    wall, peak = run.stdout.split()
    return float(wall), int(peak)


# ---- gridcost inputs ----
# A kind makes rows from a size n; most are n x n, the strips hold as many cells in one line.

INT_MAX = 2**31 - 1


def grid_random(n, rng, hi):
    return [[rng.randint(0, hi) for _ in range(n)] for _ in range(n)]


def grid_corridor(n, rng):
    """Rows of zeros joined by one gap at alternate ends, through walls of 1000."""
    rows = []
    for i in range(n):
        if i % 2 == 0:
            rows.append([0] * n)
        else:
            row = [1000] * n
            row[n - 1 if i % 4 == 1 else 0] = 0
            rows.append(row)
    return rows


def grid_negative(n, rng, lo=-9):
    """Checkerboard of lo..9 beside -lo..-lo+9: negative values, no neighbouring pair below zero."""
    return [[rng.randint(lo, 9) if (i + j) % 2 == 0 else rng.randint(-lo, -lo + 9)
             for j in range(n)] for i in range(n)]


def grid_spine(n, rng, negative=False):
    """Attacks buckets sized from the largest value: one INT_MAX cell, a zero column and zero
    rows every fourth row reaching most cells at nearly equal cost, small values elsewhere."""
    rows = grid_negative(n, rng) if negative else grid_random(n, rng, 3)
    for i in range(n):
        rows[i][0] = 0 if not negative or i % 2 == 0 else 9
        if i % 4 == 0:
            rows[i] = [0 if not negative or j % 2 == i % 2 else 9 for j in range(n)]
    rows[n // 2][n // 2 + 1] = INT_MAX
    return rows


def grid_offered(n, rng):
    """Attacks the negative path: deep falls beside high walls, so that a cell is lowered by one
    neighbour after another (doubled keys settle it late) and sums climb past Inf and come back."""
    rows = []
    for i in range(n):
        row = []
        for j in range(n):
            if (i + j) % 2 == 0:
                row.append(-rng.choice([0, 10**3, 10**6, 10**8, 10**9]))
            else:
                row.append(10**9 + rng.randint(0, 10**8))
        rows.append(row)
    return rows


def grid_walls(n, rng):
    """Attacks the choice of queue: rows of small values joined by a zero column, between
    walls of 10^6 on over half the rows; many values narrow next to the widest, so coarse
    buckets crowd, and the walls wait in the queue all at once."""
    rows = []
    for i in range(n):
        big = i % 2 == 1 or i % 10 == 4
        rows.append([0 if j == 0 else 10**6 - rng.randint(0, 9) if big else rng.randint(0, 3)
                     for j in range(n)])
    return rows


def grid_bits(n, rng):
    """Attacks a radix heap: values 2^k for random k up to 24, so live keys differ in every bit."""
    return [[1 << rng.randint(0, 24) for _ in range(n)] for _ in range(n)]


GRID_KINDS = {
    "random 0..9": lambda n, rng: grid_random(n, rng, 9),
    "zeros": lambda n, rng: [[0] * n for _ in range(n)],
    "corridor": grid_corridor,
    "random 0..1e6": lambda n, rng: grid_random(n, rng, 10**6),
    "negative": grid_negative,
    # The hard ones: each attacks a queue or a key path.
    "INT_MAX spine": grid_spine,
    "INT_MAX spine, negative": lambda n, rng: grid_spine(n, rng, True),
    "offered again": grid_offered,
    "powers of two": grid_bits,
    "walls of 10^6": grid_walls,
    "wide negative": lambda n, rng: grid_negative(n, rng, -10**6),
    "row strip": lambda n, rng: [[rng.randint(0, 9) for _ in range(n * n)]],
    "column strip": lambda n, rng: [[rng.randint(0, 9)] for _ in range(n * n)],
}


def write_lee(path, rows):
    n, m = len(rows), len(rows[0])
    with open(path, "w") as f:
        f.write(f"{n} {m}\n1 1 {n} {m}\n")
        for row in rows:
            f.write(" ".join(map(str, row)))
            f.write("\n")


# ---- rayhop inputs ----

def map_random(n, rng, density):
    return ["".join("1" if rng.random() < density else "0" for _ in range(n)) for _ in range(n)]


def map_gaps(n, rng):
    """Every odd row a wall with one gap, at a random place."""
    rows = []
    for i in range(n):
        if i % 2 == 1:
            g = rng.randrange(n)
            rows.append("1" * g + "0" + "1" * (n - g - 1))
        else:
            rows.append("0" * n)
    return rows


MAP_KINDS = {
    "blocks 0.1": lambda n, rng: map_random(n, rng, 0.1),
    "blocks 0.3": lambda n, rng: map_random(n, rng, 0.3),
    "blocks 0.5": lambda n, rng: map_random(n, rng, 0.5),
    "blocks 0.7": lambda n, rng: map_random(n, rng, 0.7),
    "wall gaps": map_gaps,
    "open": lambda n, rng: ["0" * n for _ in range(n)],
}


def write_map(path, rows):
    with open(path, "w") as f:
        f.write(f"{len(rows)} {len(rows[0])}\n")
        for row in rows:
            f.write(row)
            f.write("\n")


def bench(launcher, name, program, floor, kinds, write, input_name, output_name, sizes, runs,
          floor_modes):
    """floor_modes: the floor's extra arguments for each floor to compare with, after the output
    size when its first is "SIZE" (gridcost's floor of old, and the one parsing as gridcost does)."""
    print(f"\n{name}: median of {runs} runs; memory is peak RSS minus the input's size, per cell")
    head = "".join(f" {'floor' + str(k + 1) + ' s':>9} {'ratio':>6}" for k in range(len(floor_modes)))
    print(f"{'kind':<24} {'size':>11} {'time s':>8} {'Mcells/s':>9} {'B/cell':>7} {'RSS/cell':>8}"
          + head)
    rng = random.Random(7)
    for kind, make in kinds.items():
        for n in sizes:
            with tempfile.TemporaryDirectory(prefix="bench-") as d:
                rows = make(n, rng)
                write(os.path.join(d, input_name), rows)
                size_in = os.path.getsize(os.path.join(d, input_name))
                # Program and floors take turns, so that a slower spell of the machine
                # weighs on all alike.
                run_once(launcher, [program], d)
                out_size = os.path.getsize(os.path.join(d, output_name))
                floors = [[floor] + [str(out_size) if a == "SIZE" else a for a in mode]
                          for mode in floor_modes]
                ours, theirs = [], [[] for _ in floors]
                for _ in range(runs):
                    ours.append(run_once(launcher, [program], d))
                    for f, times in zip(floors, theirs):
                        times.append(run_once(launcher, f, d))
                t = statistics.median(r[0] for r in ours)
                mem = max(r[1] for r in ours)
                cells = len(rows) * len(rows[0])
                shape = f"{len(rows)}x{len(rows[0])}"
                per_cell = max(0, mem - size_in) / cells
                cols = ""
                for times in theirs:
                    tf = statistics.median(r[0] for r in times)
                    cols += f" {tf:9.3f} {t / tf:6.2f}"
                print(f"{kind:<24} {shape:>11} {t:8.3f} {cells / t / 1e6:9.1f} "
                      f"{per_cell:7.1f} {mem / cells:8.1f}" + cols, flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--program", default="all", choices=["gridcost", "rayhop", "all"])
    ap.add_argument("--sizes", default=None)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--kinds", default=None, help="comma-separated subset of kinds")
    a = ap.parse_args()
    b = a.build
    launcher = os.path.abspath(os.path.join(b, "bench", "measure"))
    pick = lambda kinds: {k: v for k, v in kinds.items()
                          if not a.kinds or k in a.kinds.split(",")}
    if a.program in ("gridcost", "all"):
        sizes = [int(s) for s in (a.sizes or "500,1000,2000").split(",")]
        bench(launcher, "gridcost", os.path.abspath(os.path.join(b, "gridcost")),
              os.path.abspath(os.path.join(b, "bench", "floor_gridcost")),
              pick(GRID_KINDS), write_lee, "lee.in", "lee.out", sizes, a.runs,
              [["SIZE"], ["SIZE", "blocks"]])
    if a.program in ("rayhop", "all"):
        sizes = [int(s) for s in (a.sizes or "1000,2000,5000").split(",")]
        bench(launcher, "rayhop", os.path.abspath(os.path.join(b, "rayhop")),
              os.path.abspath(os.path.join(b, "bench", "floor_rayhop")),
              pick(MAP_KINDS), write_map, "asteroid07.in", "asteroid.out", sizes, a.runs, [[]])


if __name__ == "__main__":
    main()
