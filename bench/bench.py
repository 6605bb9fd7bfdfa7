#!/usr/bin/env python3
"""Benchmark: generates inputs of growing size, runs each program and its I/O floor on them.

Prints per kind and size: the median wall time of several runs, cells per second, peak memory
(bytes per cell beyond the input file's size, and the whole peak per cell: gridcost reads in
blocks, so the file no longer counts) and the ratio to each floor measured in the same run.

Usage: bench.py [--build DIR] [--program gridcost|rayhop|all] [--sizes 500,1000,2000] [--runs 5]
                [--kinds "K1;K2"]... [--rayhop BINARY] [--against BINARY]...
Kinds with a shape of their own (the narrow and wide rayhop maps) run once, at the first size.
Kinds with sizes of their own run at those of --sizes among them; named in --kinds, at all of
theirs when --sizes holds none. The header-only claims take seconds and gigabytes today: they
run only when --kinds names them (or their group, "claims"). --kinds also takes the groups
"near percolation" and "cost model". Kinds are separated by ";" (names hold commas), and
--kinds may be given more than once.
--rayhop BINARY times another rayhop (an older build) in turns with the build's own on every
map, checks that both answer alike, and prints its time and the build's ratio against it; given
several times, it times each of them so.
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


def grid_serpent(n, rng):
    """Attacks row sweeps: the corridor turned on its side, columns of zeros joined by one gap at
    alternate ends through walls of 1000, so that the way turns up and down n / 2 times."""
    return [list(r) for r in zip(*grid_corridor(n, rng))]


def grid_serpent_thick(n, rng):
    """Attacks the choice of sweeps: the up-and-down corridor one column in four, so that most
    cells equal their right neighbour (walls three thick), which sends it to the sweeps."""
    rows = [[0 if j % 4 == 0 else 1000 for j in range(n)] for _ in range(n)]
    for j in range(1, n, 4):  # corridor j - 1 meets j + 3 at the top or the bottom, in turn
        end = 0 if j // 4 % 2 == 0 else n - 1
        for k in range(j, min(j + 3, n)):
            rows[end][k] = 0
    return rows


def grid_deep_fall(n, rng):
    """Attacks row sweeps with negative values: the up-and-down corridor through walls of 10^6,
    its floor a checkerboard of -10^6 beside 10^6, so that sums fall deep beside high walls."""
    rows = grid_serpent(n, rng)
    return [[(-10**6 if (i + j) % 2 == 0 else 10**6) if v == 0 else 10**6 + 9
             for j, v in enumerate(row)] for i, row in enumerate(rows)]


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


def grid_stripes(n, rng):
    """Attacks the exact buckets of the radix heap: rows of zeros between rows of ones, each pair
    a wave of a key of its own, so that thousands of keys in turn hold a whole row or two; one
    INT_MAX cell sends the grid to the radix heap."""
    rows = [[0] * n if i % 2 == 0 else [1] * n for i in range(n)]
    rows[n - 1][n - 1] = INT_MAX
    return rows


def grid_walls_4096(n, rng):
    """Attacks the memory of entries that hold their keys: walls of 4096 on three rows in four,
    joined by rows and a column of 2, so that values count as spread evenly (none below 2) and
    the walls wait in the queue all at once, in a small file."""
    return [[2 if j == 0 or i % 4 == 0 else 4096 for j in range(n)] for i in range(n)]


def grid_negative_walls(n, rng):
    """The same attack on the negative path: wide negative values on a checkerboard in every
    fourth row, walls of 10^6 beside 10^6 elsewhere, all of them spread evenly."""
    return [[(-rng.randint(0, 10**6) if (i + j) % 2 == 0 else 10**6 + rng.randint(0, 9))
             if i % 4 == 0 or j == 0 else 10**6 for j in range(n)] for i in range(n)]


def grid_negative_walls_1024(n, rng):
    """The same in a small file: walls of 1024 between rows of -2 beside 2; with the doubled
    keys of negative values the walls wait at once, while values count as spread evenly."""
    return [[(-2 if (i + j) % 2 == 0 else 2) if i % 4 == 0 or j == 0 else 1024
             for j in range(n)] for i in range(n)]


def grid_some_narrow(n, rng):
    """Attacks coarse buckets taken in any order: random 0..10^6 with one cell in 18 of 0..9
    (just under the share that sends a grid to the radix heap), which must wait in a heap."""
    return [[rng.randint(0, 9) if rng.random() < 1 / 18 else rng.randint(0, 10**6)
             for _ in range(n)] for _ in range(n)]


def grid_negative_some_narrow(n, rng):
    """Attacks coarse buckets with negative values: the wide negative checkerboard with one row
    in 48 of -10^6 beside 10^6, whose pairs add up to 0, and so do half the pairs from the rows
    beside it: each such row settles at one key, through the heap, while the narrow cells stay
    (about one in 19) just under the share that sends a grid to the radix heap."""
    rows = grid_negative(n, rng, -10**6)
    for i in range(0, n, 48):
        rows[i] = [-10**6 if (i + j) % 2 == 0 else 10**6 for j in range(n)]
    return rows


def grid_mid(n, rng):
    """Attacks wide coarse buckets: values of 256..4095, narrow beside a bucket 16 times the
    width the largest value asks for, and one cell in 100 of 10^6."""
    return [[10**6 if rng.random() < 0.01 else rng.randint(256, 4095) for _ in range(n)]
            for _ in range(n)]


def grid_dense_keys(n, rng):
    """Attacks the look-ahead over the radix heap's exact buckets: values 0..4095 and one INT_MAX
    cell, so that every rise stays within the exact block and each key holds a few cells, some
    added after the buckets ahead were asked for."""
    rows = grid_random(n, rng, 4095)
    rows[n // 2][n // 2] = INT_MAX
    return rows


def grid_diagonal_serpent(n, rng):
    """Attacks the tile wave: stairs of zeros running down to the right, two cells wide in three,
    through walls of 1000, joined at alternate ends, so that the one cheap way crosses each
    tile some five times, each crossing at a cost of its own."""
    rows = [[0 if (i - j) % 3 != 2 else 1000 for j in range(n)] for i in range(n)]
    for k, d in enumerate(range(2 - n, n, 3)):  # the walls i - j = d, d = 2 mod 3
        # a gap at the top or the bottom end of each wall, in turn
        cells = [(i, i - d) for i in range(max(0, d), min(n, n + d))]
        if cells:
            i, j = cells[0] if k % 2 else cells[-1]
            rows[i][j] = 0
    return rows


def grid_maze(n, rng):
    """Attacks the tile wave: a maze of corridors of zeros one cell wide (a random spanning tree
    of the cells at even rows and columns) through walls of 10^6, whose one way winds through
    every tile many times, each time at a cost of its own."""
    rows = [[10**6] * n for _ in range(n)]
    rows[0][0] = 0
    stack = [(0, 0)]
    while stack:
        i, j = stack[-1]
        steps = [(i + di, j + dj, i + di // 2, j + dj // 2)
                 for di, dj in ((2, 0), (-2, 0), (0, 2), (0, -2))
                 if 0 <= i + di < n and 0 <= j + dj < n and rows[i + di][j + dj]]
        if not steps:
            stack.pop()
            continue
        a, b, wi, wj = rng.choice(steps)
        rows[wi][wj] = rows[a][b] = 0
        stack.append((a, b))
    return rows


def grid_two_columns(n, rng):
    """Attacks the tiles' lanes and the memory of narrow grids: n x n random 0..9 cells in two
    columns, so that a tile holds two columns of its eight and every row needs a pad."""
    return [[rng.randint(0, 9), rng.randint(0, 9)] for _ in range(n * n // 2)]


def grid_walls_on_side(n, rng):
    """Attacks the choice of sweeps: walls of 10^6 turned on their side, their values uneven, so
    that like values run down the columns and the rows hold few alike (the tiles' grid)."""
    return [list(r) for r in zip(*grid_walls(n, rng))]


def grid_uneven_walls(n, rng):
    """Attacks the choice of sweeps: rows of 0..9 between walls of 10^6..10^6 + 15000 with no
    gap, each crossed where it is lowest, so the way turns at every wall; the walls' values are
    alike within a 64th along the rows, which sends the grid to the sweeps."""
    return [[rng.randint(0, 9) if i % 2 == 0 else 10**6 + rng.randint(0, 15000) for _ in range(n)]
            for i in range(n)]


GRID_KINDS = {
    "random 0..9": lambda n, rng: grid_random(n, rng, 9),
    "zeros": lambda n, rng: [[0] * n for _ in range(n)],
    "corridor": grid_corridor,
    "random 0..1e6": lambda n, rng: grid_random(n, rng, 10**6),
    "negative": grid_negative,
    "up-down corridor": grid_serpent,
    "deep fall, high walls": grid_deep_fall,
    "up-down corridor, thick walls": grid_serpent_thick,
    # The hard ones: each attacks a queue or a key path.
    "INT_MAX spine": grid_spine,
    "INT_MAX spine, negative": lambda n, rng: grid_spine(n, rng, True),
    "offered again": grid_offered,
    "powers of two": grid_bits,
    "walls of 10^6": grid_walls,
    "wide negative": lambda n, rng: grid_negative(n, rng, -10**6),
    "stripes and INT_MAX": grid_stripes,
    "walls of 4096": grid_walls_4096,
    "0..1e6 and 1 in 18 of 0..9": grid_some_narrow,
    "256..4095 and 10^6": grid_mid,
    "0..4095 and INT_MAX": grid_dense_keys,
    "wide negative, rows of 0": grid_negative_some_narrow,
    "negative walls": grid_negative_walls,
    "negative walls of 1024": grid_negative_walls_1024,
    # Against the tile wave: ways that cross each tile many times, falls deeper than 32-bit
    # tiles take (the 64-bit way), and grids of two columns.
    "diagonal serpent": grid_diagonal_serpent,
    "maze": grid_maze,
    "negative past the tiles": lambda n, rng: grid_negative(n, rng, -3 * 10**8),
    # Against the tiles' cap: falls of 10^7 on the checkerboard, so that most costs pass Inf,
    # and the tiles carry every one of them up to Inf + 10^7, where they may still come back.
    "negative, costs past Inf": lambda n, rng: grid_negative(n, rng, -10**7),
    "two columns": grid_two_columns,
    # Against the sweeps' statistic (Straight): values alike within a 64th.
    "walls of 10^6 on their side": grid_walls_on_side,
    "uneven walls": grid_uneven_walls,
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
    return n, m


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


def map_zigzag(n, rng):
    """320000 x 3: open rows between walls "110" and "011" in turn, a level every row or two."""
    walls = ["110", "011"]
    return ["000" if i % 2 == 0 else walls[i // 2 % 2] for i in range(320000)]


def map_wide(n, rng):
    """5 x 160000, blocks 0.3: rows far longer than the map is tall."""
    return map_random_shape(5, 160000, rng, 0.3)


def map_tall(cols):
    """1000000 x cols, blocks 0.3: against the row bookkeeping. 31 columns take the transposed
    layout (31 long rows, every one visited each level), 33 to 65 the plain one (a million rows
    of one or two words, the second nearly empty): each level touches every row of a band with a
    few words each."""
    return lambda n, rng: map_random_shape(1000000, cols, rng, 0.3)


def map_random_shape(rows, cols, rng, density):
    return ["".join("1" if rng.random() < density else "0" for _ in range(cols))
            for _ in range(rows)]


def map_diagonals(n, rng):
    """Open cells on crossing diagonal lines, each level a turn from one line onto another."""
    return ["".join("0" if (i + j) % 3 == 0 or (i - j) % 5 == 0 else "1" for j in range(n))
            for i in range(n)]


def map_room(n, rng):
    """A room of short words: n rows of "01", the rest of every row open (tiny file)."""
    return n, n, ["01"] * n


def map_serpent(n, rng):
    """One corridor winding through every other row: walls with a gap at alternate ends."""
    rows = []
    for i in range(n):
        if i % 2 == 0:
            rows.append("0" * n)
        else:
            rows.append("1" * (n - 1) + "0" if i % 4 == 1 else "0" + "1" * (n - 1))
    return rows


def map_fat_then_thin(n, rng):
    """Against the choice's memory of what each way cost: blocks 0.3 over the top half, fat levels
    whose sweeps cost little a word, then a wall with one gap and a staircase a cell wide down the
    bottom half, hundreds of levels of a cell or two, then an open last row."""
    top = map_random_shape(n // 2, n, rng, 0.3)
    stairs = []
    for k in range((n - n // 2 - 2) // 2):
        stairs.append("".join("0" if j in (k, k + 1) else "1" for j in range(n)))
        stairs.append("".join("0" if j == k + 1 else "1" for j in range(n)))
    return top + ["0" + "1" * (n - 1)] + stairs + ["0" * n] * (n - len(top) - len(stairs) - 1)


def map_narrow_serpent(n, rng):
    """200000 x 39: the serpent, narrow: each level lands a whole row of 39 cells, which along the
    columns (once the layout of maps under 40 columns) is a word in each of 39 board rows
    (against the list's size in words and cells)."""
    return ["0" * 39 if i % 2 == 0 else "1" * 38 + "0" if i % 4 == 1 else "0" + "1" * 38
            for i in range(200000)]


def map_two_fronts(n, rng):
    """A narrow map whose search works at two far-apart places every level: a free column to the
    middle, then zigzags below the top and below the middle (against one span of words a row)."""
    rows = 320000
    walls = ["110", "011"]
    out = []
    for i in range(rows):
        if i < rows // 2:
            zig = "000" if i % 2 == 0 else walls[i // 2 % 2]
            out.append(zig[:2] + "0")  # the last column runs free down to the middle
        else:
            out.append("000" if i % 2 == 0 else walls[i // 2 % 2])
    return out


def map_corridors(n, rng):
    """1000000 x 31: stacked rooms of 300 rows, each a serpent of corridors down the columns that a
    gap in a full wall joins to the next: each level lands a corridor of 300 cells, a few words in
    one board row along the columns (against a band over every board row)."""
    out = []
    for i in range(1000000):
        room, r = divmod(i, 301)
        if r == 300:
            gap = 0 if room % 2 else 30
            out.append("".join("0" if j == gap else "1" for j in range(31)))
        else:
            out.append("".join("0" if j % 2 == 0 or r == (0 if j // 2 % 2 else 299) else "1"
                               for j in range(31)))
    return out


def map_crawled(n, rng, cols=None):
    """Corridors of two rows, one above the other every third row, each a zigzag of diagonal
    steps (so a slide moves one cell) that open columns feed from both ends: each is crawled a
    column a level from both ends at once, in one board row, and only the middle of the last one
    leads down to the last row (about n / 2 levels). A level's frontier is two cells in each of
    n / 3 rows, some thousand cells whose rows' spans cover the width between the two ends.
    cols: as many columns (n rows)."""
    rows_, n = n, cols or n
    e = n - 1 if (n - 1) % 2 == 0 else n - 2  # the right feeder: even, so both ends share a row
    top = "".join("0" if j <= e and j % 2 == 0 else "1" for j in range(n))
    bottom = "".join("0" if j <= e and (j % 2 == 1 or j in (0, e)) else "1" for j in range(n))
    wall = "".join("0" if j in (0, e) else "1" for j in range(n))
    gap = "".join("0" if j == (e // 2 | 1) else "1" for j in range(n))  # below a bottom cell
    count = (rows_ - 3) // 3
    rows = ["0" * n] + [wall] * (1 + rows_ - 3 - 3 * count)
    for k in range(count):
        rows += [top, bottom, wall if k < count - 1 else gap]
    return rows + ["0" * n]


def map_hash_slides(n, rng):
    """Few cells, long slides: one corridor of two rows under the first, a zigzag crawled a column
    a level from its left end (about n levels) to a column down to the last row, over a block of
    '#' cells as wide and tall as the map. Each level's new cell slides down and diagonally across
    the block: '#' is never landed, so every level's slides cross it again, thousands of cells
    that land nothing (a guess from the frontier's cell or two says cheap)."""
    e = n - 3  # the corridor's last column; column n - 2 walls the block off the way down
    top = "".join("0" if j % 2 == 0 and j <= e or j == n - 2 else "1" for j in range(n - 1)) + "0"
    bottom = "".join("0" if j % 2 == 1 or j >= n - 2 else "1" for j in range(n))
    block = "#" * (n - 2) + "10"
    return (["0" * n, "0" + "1" * (n - 1), top, bottom] + [block] * (n - 6)
            + ["1" * (n - 1) + "0", "0" * n])


def map_chambers(n, rng):
    """Spans wide, words few, levels thin and fat in turn: corridors, every third row, of
    chambers of 15 cells, joined by a cell below each wall between two chambers and fed from both
    ends. At each end one level lands a whole chamber, the next the cell below its far end, the
    next the first cell of the next chamber: a frontier row holds a word or two at each end of a
    span as wide as the corridor left, its cells 30, 2 and 2 a corridor in turn; the middle of
    the last corridor leads down to the last row."""
    e = (n - 1) // 16 * 16  # the right feeder; walls every 16 columns, so both ends mirror
    chambers = "".join("0" if j <= e and (j % 16 or j in (0, e)) else "1" for j in range(n))
    below = "".join("0" if j <= e and j % 16 == 0 else "1" for j in range(n))
    wall = "".join("0" if j in (0, e) else "1" for j in range(n))
    mid = e // 32 * 16 + 8  # inside the middle chamber
    gap = "".join("0" if j == mid else "1" for j in range(n))
    count = (n - 3) // 3
    rows = ["0" * n] + [wall] * (1 + n - 3 - 3 * count)
    for k in range(count - 1):
        rows += [chambers, below, wall]
    return rows + [chambers, below[:mid] + "0" + below[mid + 1:], gap, "0" * n]

def map_far_serpents(n, rng, length=40000):
    """120003 x 31, spans wide, words few, along the columns: three serpents of full rows between
    walls with a gap at alternate ends, stacked far apart and entered at once from a free column,
    each level landing a row's gap and first cell (a few cells), then the whole row: some 90
    cells in three words of each board row, spans of some 1250 words round them. Only the
    third serpent leads down to the last row."""
    def row(k, s):
        free = "0" if s < 2 or k == 0 else "1"  # the free column ends at the third serpent
        if k % 2 == 0:
            return "0" * 29 + ("0" if k == 0 else "1") + free
        if k == length - 1 and s < 2:
            return "1" * 30 + free
        gap = 0 if k // 2 % 2 == 0 else 28
        return "".join("0" if j == gap else "1" for j in range(30)) + free
    out = ["0" * 31, "1" * 30 + "0"]
    for s in range(3):
        out += [row(k, s) for k in range(length)]
    return out + ["0" * 31]


MAP_KINDS = {
    "blocks 0.1": lambda n, rng: map_random(n, rng, 0.1),
    "blocks 0.3": lambda n, rng: map_random(n, rng, 0.3),
    "blocks 0.4": lambda n, rng: map_random(n, rng, 0.4),
    "blocks 0.5": lambda n, rng: map_random(n, rng, 0.5),
    "blocks 0.7": lambda n, rng: map_random(n, rng, 0.7),
    "wall gaps": map_gaps,
    "open": lambda n, rng: ["0" * n for _ in range(n)],
    # Hard kinds; those with a shape of their own run once, whatever the sizes.
    # Near the density where the open cells stop joining up (a 5000 x 5000 map still crosses at
    # 0.59, not at 0.6): thousands of levels, each a band of hundreds of rows that hold a few
    # frontier cells each, against the rows' bookkeeping and the fills.
    "blocks 0.55": lambda n, rng: map_random(n, rng, 0.55),
    "blocks 0.58": lambda n, rng: map_random(n, rng, 0.58),
    "zigzag": map_zigzag,
    "wide": map_wide,
    "diagonals": map_diagonals,
    "room": map_room,
    "all #": lambda n, rng: ["#" * n for _ in range(n)],
    "serpent": map_serpent,
    "two fronts": map_two_fronts,
    "serpent 39": map_narrow_serpent,
    "tall 31": map_tall(31),
    "corridors 31": map_corridors,
    "tall 33": map_tall(33),
    "tall 39": map_tall(39),
    "tall 47": map_tall(47),
    "tall 63": map_tall(63),
    "tall 65": map_tall(65),
    # All open and narrow, just wide enough for the plain layout: one level that lands a million
    # rows of one word each (along the columns it would be 33 long rows).
    "open 33": lambda n, rng: ["0" * 33] * 1000000,
    # The same, blocks 0.1: some 37000 levels whose reach spans hundreds of rows of one word.
    "sparse tall 33": lambda n, rng: map_random_shape(1000000, 33, rng, 0.1),
    # Along the columns, blocks 0.1: frontiers of wider spans, which take the band less often.
    "sparse tall 31": lambda n, rng: map_random_shape(1000000, 31, rng, 0.1),
    # A header alone claims an open map: one column of 10^8 rows, one row of 10^8 columns.
    "header tall": lambda n, rng: (100000000, 1, []),
    "header wide": lambda n, rng: (1, 100000000, []),
    # Near where the open cells stop joining up, at 5000 x 5000 only: thousands of levels whose
    # rows hold a few cells in spans of dozens of words, against a level that costs its spans.
    "blocks 0.56": lambda n, rng: map_random(n, rng, 0.56),
    "blocks 0.57": lambda n, rng: map_random(n, rng, 0.57),
    "blocks 0.59": lambda n, rng: map_random(n, rng, 0.59),
    "blocks 0.6": lambda n, rng: map_random(n, rng, 0.6),
    # The same density on 4000 rows of 1000 columns: a few cells a row in spans of 16 words.
    "blocks 0.58 4000x1000": lambda n, rng: map_random_shape(4000, 1000, rng, 0.58),
    # Against a level that costs its rows and their spans, not its cells.
    "crawled corridors": map_crawled,
    # The same with fewer rows than words a row: against the order of the frontier's words that
    # the chains take from the sweeps' rows, which is by row there.
    "crawled wide": lambda n, rng: map_crawled(600, rng, 60000),
    # Against a guess of a level's cost from its frontier: few cells whose slides are long.
    "slides over #": map_hash_slides,
    # Against the choice's memory: fat levels first, then a long run of thin ones.
    "fat then thin": map_fat_then_thin,
    # Against the same guess: spans wide, few words in them, thin and fat levels in turn.
    "chambers": map_chambers,
    # The same along the columns: thin and fat levels in turn, in spans of some 1250 words.
    "far serpents 31": map_far_serpents,
    # A header alone, the whole file, claiming a huge open map whose answer is 0: against a
    # level that lands every row before it looks at the last one (seconds and gigabytes).
    "claim 100000000 32": lambda n, rng: (100000000, 32, []),
    "claim 130150522 32": lambda n, rng: (130150522, 32, []),
    "claim 100000000 33": lambda n, rng: (100000000, 33, []),
    "claim 1000000 4000": lambda n, rng: (1000000, 4000, []),
    "claim 65533 65534": lambda n, rng: (65533, 65534, []),
}
CLAIMS = [k for k in MAP_KINDS if k.startswith("claim ")]
FIXED_SHAPE = {"zigzag", "wide", "two fronts", "serpent 39", "tall 31", "corridors 31", "tall 33",
               "tall 39", "tall 47", "tall 63", "tall 65", "open 33", "sparse tall 33",
               "sparse tall 31", "header tall", "header wide", "blocks 0.58 4000x1000",
               "far serpents 31", "crawled wide", *CLAIMS}
# Kinds that run only at these sizes (at all of them when --kinds names the kind and --sizes
# holds none), so that the default run stays short.
OWN_SIZES = {"blocks 0.56": (5000,), "blocks 0.57": (5000,), "blocks 0.59": (5000,),
             "blocks 0.6": (5000,), "crawled corridors": (2000, 5000),
             "slides over #": (2000, 5000), "chambers": (2000, 5000)}
# Kinds that run only when --kinds names them; they take no floors (their targets are a time and
# a peak of their own, and a floor would fill gigabytes).
ON_REQUEST = set(CLAIMS)
# Names that --kinds takes for several kinds at once.
GROUPS = {"claims": CLAIMS,
          "near percolation": ["blocks 0.55", "blocks 0.56", "blocks 0.57", "blocks 0.58",
                               "blocks 0.59", "blocks 0.6", "blocks 0.58 4000x1000"],
          "cost model": ["crawled corridors", "slides over #", "chambers", "far serpents 31"]}


def write_map(path, rows):
    """Writes a map, given as its rows or as (m, n, words) for words shorter than the map."""
    m, n, words = rows if isinstance(rows, tuple) else (len(rows), len(rows[0]), rows)
    with open(path, "w") as f:
        f.write(f"{m} {n}\n")
        for row in words:
            f.write(row)
            f.write("\n")
    return m, n


def answer(d, output_name):
    """The output's first line (a rayhop answer, or a gridcost target's cost)."""
    with open(os.path.join(d, output_name), "rb") as f:
        return f.readline().strip().decode(errors="replace")


def spread(ratios):
    return f"{min(ratios):.2f}-{max(ratios):.2f}"


def sizes_of(kind, sizes, fixed, own, named):
    """The sizes a kind runs at: the first alone for a shape of its own; for sizes of its own,
    those of sizes among them, or all of them when the kind was named and none is."""
    if kind in fixed:
        return sizes[:1]
    if kind in own:
        return [n for n in sizes if n in own[kind]] or (list(own[kind]) if kind in named else [])
    return sizes


def bench(launcher, name, program, floors, kinds, write, input_name, output_name, sizes, runs,
          fixed=(), holds_input=True, paired=(), own=None, named=(), no_floors=()):
    """floors: the command of each floor to compare with; an argument "SIZE" stands for the size
    of the program's output. fixed: kinds of a shape of their own, run at the first size only;
    own: kinds with sizes of their own (see sizes_of); named: the kinds --kinds named;
    no_floors: kinds timed without the floors. holds_input: the floors hold the whole input, so
    its size is taken off the memory figure. paired: other programs, each timed in turns with the
    first and the floors, which must give the same output; their times, peaks, ratios to the
    first floor and the first program's ratio against each are printed too.
    Each ratio is of the medians; beside it, the least and the most of the runs' own ratios (a
    run of each program, then of each floor, in turns)."""
    what = "peak RSS minus the input's size" if holds_input else "peak RSS"
    print(f"\n{name}: median of {runs} runs; memory is {what}, per cell, and the whole peak RSS")
    head = "".join(f" {'floor' + str(k + 1) + ' s':>9} {'ratio':>6} {'range':>11}"
                   for k in range(len(floors)))
    for k in range(len(paired)):
        head += f" {f'p{k + 1} s':>9} {f'p{k + 1} MB':>6} {f'p{k + 1}/fl1':>8} {f'x vs p{k + 1}':>8} {'range':>11}"
    wide = max([24] + [len(k) for k in kinds])  # a kind's name never pushes the columns along
    print(f"{'kind':<{wide}} {'size':>13} {'answer':>11} {'time s':>8} {'Mcells/s':>9} {'B/cell':>7} "
          f"{'RSS/cell':>8} {'peak MB':>8}" + head)
    for kind, make in kinds.items():
        for n in sizes_of(kind, sizes, fixed, own or {}, named):
            # A map of its own seed, so that it is the same whichever kinds and sizes run.
            rng = random.Random(kind if kind in fixed else f"{kind} {n}")
            with tempfile.TemporaryDirectory(prefix="bench-") as d:
                rows_, cols_ = write(os.path.join(d, input_name), make(n, rng))
                size_in = os.path.getsize(os.path.join(d, input_name))
                # Program and floors take turns, so that a slower spell of the machine
                # weighs on all alike.
                run_once(launcher, [program], d)
                out_size = os.path.getsize(os.path.join(d, output_name))
                said = answer(d, output_name)
                for other in paired:
                    run_once(launcher, [other], d)
                    if answer(d, output_name) != said:
                        sys.exit(f"{kind} {n}: {program} answers {said!r}, {other} "
                                 f"{answer(d, output_name)!r}")
                commands = [] if kind in no_floors else \
                    [[str(out_size) if a == "SIZE" else a for a in f] for f in floors]
                ours, theirs, pairs = [], [[] for _ in commands], [[] for _ in paired]
                for _ in range(runs):
                    ours.append(run_once(launcher, [program], d))
                    for other, pair in zip(paired, pairs):
                        pair.append(run_once(launcher, [other], d))
                    for f, times in zip(commands, theirs):
                        times.append(run_once(launcher, f, d))
                t = statistics.median(r[0] for r in ours)
                mem = max(r[1] for r in ours)
                cells = rows_ * cols_
                per_cell = max(0, mem - (size_in if holds_input else 0)) / cells
                cols = ""
                for times in theirs:
                    tf = statistics.median(r[0] for r in times)
                    cols += (f" {tf:9.3f} {t / tf:6.2f} "
                             f"{spread([o[0] / f[0] for o, f in zip(ours, times)]):>11}")
                cols += f" {'-':>9} {'-':>6} {'-':>11}" * (len(floors) - len(commands))
                for pair in pairs:
                    tp = statistics.median(r[0] for r in pair)
                    peak = max(r[1] for r in pair) / 2**20
                    tf = f"{tp / statistics.median(r[0] for r in theirs[0]):8.2f}" if theirs else \
                        f"{'-':>8}"
                    cols += (f" {tp:9.3f} {peak:6.0f} {tf} {t / tp:8.2f} "
                             f"{spread([o[0] / p[0] for o, p in zip(ours, pair)]):>11}")
                print(f"{kind:<{wide}} {f'{rows_}x{cols_}':>13} {said[:11]:>11} {t:8.3f} "
                      f"{cells / t / 1e6:9.1f} {per_cell:7.1f} {mem / cells:8.1f} "
                      f"{mem / 2**20:8.0f}" + cols, flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--program", default="all", choices=["gridcost", "rayhop", "all"])
    ap.add_argument("--sizes", default=None)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--kinds", action="append", default=[],
                    help="kinds or groups (" + ", ".join(GROUPS) + ") separated by ';'; "
                         "may be given more than once")
    ap.add_argument("--rayhop", action="append", default=[],
                    help="another rayhop binary (e.g. an older build), timed in turns with the "
                         "build's own; may be given several times")
    ap.add_argument("--against", action="append", default=[],
                    help="another gridcost binary (e.g. an older one), timed in turns as a last "
                         "floor; may be given several times")
    a = ap.parse_args()
    b = a.build
    launcher = os.path.abspath(os.path.join(b, "bench", "measure"))
    named = set()
    for k in (k.strip() for arg in a.kinds for k in arg.split(";")):
        if k:
            named.update(GROUPS.get(k, [k]))
    if named - GRID_KINDS.keys() - MAP_KINDS.keys():
        sys.exit(f"no such kind: {', '.join(sorted(named - GRID_KINDS.keys() - MAP_KINDS.keys()))}")
    pick = lambda kinds: {k: v for k, v in kinds.items()
                          if (k in named if a.kinds else k not in ON_REQUEST)}
    if a.program in ("gridcost", "all"):
        sizes = [int(s) for s in (a.sizes or "500,1000,2000").split(",")]
        # Two floors: the one of old, and one that parses as gridcost does.
        floor = os.path.abspath(os.path.join(b, "bench", "floor_gridcost"))
        floors = [[floor, "SIZE"], [floor, "SIZE", "blocks"]]
        floors += [[os.path.abspath(other)] for other in a.against]
        bench(launcher, "gridcost", os.path.abspath(os.path.join(b, "gridcost")), floors,
              pick(GRID_KINDS), write_lee, "lee.in", "lee.out", sizes, a.runs)
    if a.program in ("rayhop", "all"):
        sizes = [int(s) for s in (a.sizes or "1000,2000,5000").split(",")]
        # Two floors: reading into a byte map as a plain program would, and mapping the file
        # and packing it into bits, the least any search over bitboards can take.
        floors = [[os.path.abspath(os.path.join(b, "bench", f))]
                  for f in ("floor_rayhop", "floor_rayhop_bits")]
        bench(launcher, "rayhop", os.path.abspath(os.path.join(b, "rayhop")), floors,
              pick(MAP_KINDS), write_map, "asteroid07.in", "asteroid.out", sizes, a.runs,
              FIXED_SHAPE, holds_input=False,
              paired=[os.path.abspath(p) for p in a.rayhop], own=OWN_SIZES, named=named,
              no_floors=ON_REQUEST)

if __name__ == "__main__":
    main()
