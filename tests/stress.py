#!/usr/bin/env python3
"""Random differential test: many small inputs from a fixed seed, each run through the real
program in a scratch folder and compared byte for byte with the simple model in models.py.

Usage: stress.py gridcost|rayhop PROGRAM [--count N] [--seed S] [--jobs J] [--emulator WORD]...
                 [--windows]
A failure prints the seed, the case number, the input and both outputs.
"""
import argparse
import collections
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

import launch
import models

FILES = {"gridcost": ("lee.in", "lee.out"), "rayhop": ("asteroid07.in", "asteroid.out")}


def values(rng, kind, n, m):
    """A grid of n x m values of one mix."""
    if kind == "0/1":
        return [[rng.randint(0, 1) for _ in range(m)] for _ in range(n)]
    if kind == "0..9":
        return [[rng.randint(0, 9) for _ in range(m)] for _ in range(n)]
    if kind == "0..1000":
        return [[rng.randint(0, 1000) for _ in range(m)] for _ in range(n)]
    if kind == "wide":  # values spread evenly over a wide range
        hi = rng.choice([10**4, 10**6, 10**9])
        return [[rng.randint(hi // 2, hi) for _ in range(m)] for _ in range(n)]
    if kind == "wide, some narrow":  # few distinct wide values, so that sums meet in a bucket,
        # and fewer than one cell in 16 narrow, below a coarse bucket's width; at 8189 a key
        # may rise a whole ring of coarse buckets
        hi = rng.choice([10**4, 10**6, 8189])
        g = [[rng.choice([hi // 2, hi // 2 + 1, hi]) for _ in range(m)] for _ in range(n)]
        for _ in range(max(0, (n * m - 1) // 16)):
            g[rng.randrange(n)][rng.randrange(m)] = rng.choice(
                [0, rng.randint(0, 9), rng.randint(hi // 400, hi // 160)])
        return g
    if kind == "wide negative":  # falls beside rises of about their size: pair sums spread
        # evenly, so that doubled keys take coarse buckets; a random share of pairs (some cells
        # in 8 at most) add up to just under or just at a bucket's width, as the program sizes
        # it from the largest value, and make their cells narrow
        hi = rng.choice([10**4, 10**6, 10**9])
        g = [[-rng.randint(0, hi) if (i + j) % 2 == 0 else hi + rng.randint(0, 9)
              for j in range(m)] for i in range(n)]
        top = max(max(row) for row in g)
        if top > 0:
            width = 1 << ((4 * top) // 4095).bit_length() + 2
            for _ in range(rng.randint(0, n * m // 8)):
                i, j = rng.randrange(n), rng.randrange(m)
                near = [(a, b) for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1))
                        if 0 <= a < n and 0 <= b < m]
                if (i + j) % 2 == 0 and near:
                    a, b = rng.choice(near)
                    g[i][j] = rng.choice([width - 1, width]) - g[a][b]
        return g
    if kind == "threshold":  # largest value just under or at each size where the queue changes
        hi = rng.choice([63, 64, 4095, 4096])
        g = [[rng.randint(0, min(hi, 9)) for _ in range(m)] for _ in range(n)]
        g[rng.randrange(n)][rng.randrange(m)] = hi
        return g
    if kind == "spine":  # one huge value, zeros reaching most cells at nearly equal cost
        g = [[0 if i % 2 == 0 or j == 0 else rng.randint(0, 3) for j in range(m)] for i in range(n)]
        g[rng.randrange(n)][rng.randrange(m)] = models.INT_MAX
        return g
    if kind == "walls":  # small rows between walls of big values, each wall lowered from both sides
        return [[0 if j == 0 else 10**6 - rng.randint(0, 9) if i % 2 else rng.randint(0, 3)
                 for j in range(m)] for i in range(n)]
    if kind in ("winding", "winding falls"):  # corridors down one column and up the next,
        # joined at alternate ends, through walls one to three cells thick: each turn costs
        # sweeps a pass, and a long one makes them stop; with falls, the corridor's floor is
        # deep falls beside high rises, its walls higher still
        step = rng.randint(2, 4)
        wall = rng.choice([1, 9, 1000, 10**6])
        g = [[0 if j % step == 0 else wall for j in range(m)] for _ in range(n)]
        for c in range(0, m - step, step):
            end = 0 if c // step % 2 == 0 else n - 1
            for j in range(c + 1, c + step):
                g[end][j] = 0
        if kind == "winding falls":
            fall = rng.choice([9, 10**6, 2**24, 2**28])
            g = [[(-fall if (i + j) % 2 == 0 else fall + rng.randint(0, 3)) if v == 0
                  else fall + wall for j, v in enumerate(row)] for i, row in enumerate(g)]
        return g
    if kind == "bound":  # values and falls at 2^24, 2^28 (the most sweeps take) and just past,
        # many alike (so sweeps run): walls and falls whose sums pass Inf and come back
        hi = rng.choice([2**24, 2**28 - 1, 2**28, 2**28 + 1, 2**29])
        rises = [v for v in (hi, hi, hi + 1, 2 * hi) if v <= models.INT_MAX]
        return [[-rng.choice([hi, hi - 1, 7, 0]) if (i + j) % 2 == 0 and rng.random() < 0.5
                 else rng.choice(rises) for j in range(m)] for i in range(n)]
    if kind == "powers":  # keys that differ in every digit of a radix queue
        return [[1 << rng.randint(0, 30) for _ in range(m)] for _ in range(n)]
    if kind == "large":  # sums run past Inf and the int range
        pick = lambda: rng.choice([0, 1, models.INF - 1, models.INF, models.INF + 1,
                                   models.INT_MAX, rng.randint(0, models.INT_MAX)])
        return [[pick() for _ in range(m)] for _ in range(n)]
    # Negative values on one colour of a checkerboard, each neighbour at least as large as
    # the fall next to it: no neighbouring pair adds up to less than zero. "negative threshold"
    # puts the largest value just under or at a size where the queue changes, "negative spine"
    # one INT_MAX among small values.
    big = kind == "negative large"
    lo, hi = (-(2**31 - 1), models.INT_MAX) if big else (-9, None)
    if kind == "negative threshold":
        lo, hi = rng.choice([(-7, 15), (-8, 16), (-511, 1023), (-512, 1024)])
    g = [[0] * m for _ in range(n)]
    for i in range(n):
        for j in range(m):
            if (i + j) % 2 == 0:
                g[i][j] = rng.randint(lo, 0) if rng.random() < 0.7 else rng.randint(0, -lo)
    odd = []
    for i in range(n):
        for j in range(m):
            if (i + j) % 2 == 1:
                fall = max([0] + [-g[a][b] for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1))
                                  if 0 <= a < n and 0 <= b < m])
                g[i][j] = rng.randint(fall, hi if hi is not None else fall + 9)
                odd.append((i, j))
    if kind == "negative threshold" and odd:
        i, j = rng.choice(odd)
        g[i][j] = hi
    if kind == "negative spine" and odd:  # one huge value among small ones, some negative
        i, j = rng.choice(odd)
        g[i][j] = models.INT_MAX
    return g


def gridcost_input(rng):
    shape = rng.random()
    if shape < 0.15:
        n, m = 1, rng.randint(1, 9)
    elif shape < 0.3:
        n, m = rng.randint(1, 9), 1
    else:
        n, m = rng.randint(1, 8), rng.randint(1, 8)
    kind = rng.choice(["0/1", "0..9", "0..1000", "wide", "large", "negative", "negative large",
                       "threshold", "negative threshold", "spine", "negative spine", "powers",
                       "walls", "wide, some narrow", "wide negative", "winding",
                       "winding falls", "bound"])
    if kind in ("wide, some narrow", "wide negative") and rng.random() < 0.5:  # room for
        # coarse buckets to run
        n, m = rng.randint(16, 40), rng.randint(16, 40)
    if kind in ("winding", "winding falls") and rng.random() < 0.5:  # turns enough to stall
        n, m = rng.randint(8, 20), rng.randint(16, 32)
    g = values(rng, kind, n, m)
    coords = [rng.randint(1, n), rng.randint(1, m), rng.randint(1, n), rng.randint(1, m)]
    end = rng.choice(["\n", "\n", "\r\n"])
    sep = rng.choice([" ", " ", "\t", "  "])
    if rng.random() < 0.03:
        return spread_input(rng, [n, m] + coords + [v for row in g for v in row])
    lines = [f"{n} {m}", " ".join(map(str, coords))] + [sep.join(map(str, row)) for row in g]
    return (end.join(lines) + end).encode()


def spread_input(rng, numbers):
    """The same numbers spread over a few MiB, so that tokens span the reader's blocks: long
    runs of spaces and line ends between them, and some with a long run of leading zeros."""
    sys.set_int_max_str_digits(0)  # the model reads the zero-padded tokens too
    out = []
    for x in numbers:
        out.append(rng.choice([" ", "\n", "\r\n", "\t "]) * rng.choice([1, 1, rng.randint(1, 600000)]))
        zeros = rng.choice([0, 0, 0, rng.randint(1, 40), rng.randint(10**6, 23 * 10**5)])
        sign = "-" if x < 0 else rng.choice(["", "", "+"])
        out.append(sign + "0" * zeros + str(abs(x)))
    return ("".join(out) + rng.choice(["", "\n"])).encode()


EDGES = [63, 64, 65, 127, 128, 129]  # widths and heights around the words of a bit row
# Rows of four words and more, and of several steps of four, for the sweeps' widest steps.
LONG = [255, 256, 257, 320, 321, 575, 576, 577, 700]
WIDEST = [2047, 2048, 2049, 4100]  # rows of more than one mask word (32 words a mask word)


def band_map(rng):
    """A tall narrow map whose only way down is one diagonal slide, far from the first row.

    Column 0 is open from the first row down to row s; rows of open cells hang off it every few
    rows, over half the columns. Row b ends where a diagonal corridor leaves it upwards for the
    last column, open from there down to the last row; all else is closed. Row b is a multiple of
    64 (64 to 448), and in a third of the maps the first of the hanging rows; so the answer hangs
    on a slide that crosses from one 64-row stretch of the map into the next, or starts at the edge
    of the level's cells. Mirrored half the time."""
    n = rng.randint(12, 31)
    h = rng.randint(n // 2 + 1, n - 3)  # the rows' last open column
    lo = rng.randint(0, 3)
    top = 64 * lo + rng.randint(2, 40)
    b = 64 * (max(lo, 1) + 3)
    if lo and rng.random() < 0.35:
        top = b = 64 * lo
    s = rng.randint(b + 2, 64 * (lo + 8) - 1)
    m = 64 * (lo + 12) + rng.randint(0, 200)
    rows = {b} | {r for r in range(top, s + 1, 3) if abs(r - b) >= 2}
    grid = [["1"] * n for _ in range(m)]
    for i in range(s + 1):
        grid[i][0] = "0"
    for i in rows:
        for j in range(1, h + 1):
            grid[i][j] = "0"
    for k in range(1, n - h):  # the corridor, up and away from the end of row b
        grid[b - k][h + k] = "0"
    for i in range(b - (n - 1 - h), m):
        grid[i][n - 1] = "0"
    flip = rng.random() < 0.5
    lines = ["".join(reversed(g) if flip else g) for g in grid]
    return (f"{m} {n}\n" + "\n".join(lines) + "\n").encode()


def swept_after_band_map(rng):
    """A tall narrow map whose answer, 3, hangs on a slide straight down a column from a cell
    that two diagonals far apart land at one level.

    Column 0 is open from the first row to row b; rows a, a + 1, b - 1 and b are open all across;
    all else is closed but for what follows. Level 1 lands the four rows from column 0. A diagonal
    up from row a ends in column t within the first 64 rows, one down from row b ends in column t
    some 200 to 280 rows lower: both land at level 2, so that the level's cells in column t lie
    far apart. A column open from below row b to row 577 or more widens that level; column t,
    open from the lower diagonal's end to the last row, is the way down. Mirrored half the
    time."""
    n = rng.randint(23, 31)
    t = rng.randint(2, n - 21)  # the diagonals' column, not beside column 0
    a = rng.randint(64, 83)
    up = rng.randint(a - 63, 20)  # the upper diagonal ends in the first word
    b = rng.randint(256, 300)
    down = rng.randint(2, n - 1 - t)  # not straight below row b
    side = rng.choice([c for c in range(1, n) if c != t and not t <= c <= t + down])
    end = rng.randint(64 * 9 + 1, 64 * 11)  # the long column's last row
    m = end + rng.randint(2, 150)  # the long column stops short of the last row
    grid = [["1"] * n for _ in range(m)]
    for i in range(b + 1):
        grid[i][0] = "0"
    for i in (a, a + 1, b - 1, b):  # more cells than a list holds
        grid[i] = ["0"] * n
    for k in range(1, up + 1):
        grid[a - k][t + up - k] = "0"
    for k in range(1, down + 1):
        grid[b + k][t + down - k] = "0"
    for i in range(b + 1, end + 1):
        grid[i][side] = "0"
    for i in range(b + down + 1, m):
        grid[i][t] = "0"
    flip = rng.random() < 0.5
    lines = ["".join(reversed(g) if flip else g) for g in grid]
    return (f"{m} {n}\n" + "\n".join(lines) + "\n").encode()


def runs_row(rng, n, stop):
    """A crowded row's cells: long runs of '0' and '#', whole words and lanes of them at any
    alignment, and a block at stop, mostly, so that the cells before it are reached only by a
    run from far along the row."""
    r = ["0"] * n
    for _ in range(rng.choice([0, 0, 1, 2])):  # '#' runs of one to eight words, at a word's edge or not
        a = 64 * rng.randint(0, n // 64) + rng.choice([0, 0, rng.randint(0, 63)])
        for j in range(a, min(n, a + 64 * rng.randint(1, 8) + rng.choice([0, 0, 1, -1]))):
            r[j] = "#"
    if rng.random() < 0.8:
        r[stop] = "1"
    for _ in range(rng.randint(0, 2)):
        r[rng.randrange(n)] = "1"
    return r


def shaft_row(rng, n, stop, last):
    """A wall with a few holes: shafts that drop frontier cells onto the row below. Mostly a few
    in the first two words and one past stop, so that the row below is crowded and its runs
    cross the lanes between; the last row's mostly just before stop."""
    r = ["1"] * n
    ends = rng.random() < 0.7
    for k in range(rng.randint(1, 4) if last or not ends else rng.randint(3, 5)):
        if ends and last:
            j = stop - rng.randint(1, stop % 64 + 64)
        elif ends:
            j = rng.randint(stop + 1, n - 1) if k == 0 else rng.randint(0, 127)
        else:
            j = 64 * rng.randint(0, n // 64) + rng.choice([0, 63, 64, rng.randint(0, 63)])
        r[max(0, min(j, n - 1))] = "0"
    return r


def runs_map(rng):
    """A few long rows (257 to 800 cells, past two and four words of a lane), or as many long
    columns of a tall map laid out along them: walls with a few holes between crowded rows of
    long open and '#' runs, so that slides along a row cross whole lanes holding no frontier
    cell. The first row (or column) open, often the second too, the last a wall with holes."""
    long = rng.choice([rng.randint(257, 400), rng.randint(513, 700), rng.randint(257, 800)])
    stop = rng.randint(long - 40, long - 3)
    g = [["0"] * long]
    if rng.random() < 0.7:  # an open row landed whole: enough cells that the next level is swept
        g.append(["0"] * long)
    for _ in range(rng.choice([1, 1, 1, 2])):
        g += [shaft_row(rng, long, stop, False), runs_row(rng, long, stop)]
    if rng.random() < 0.2:
        g.append(["0"] * long)
    g.append(shaft_row(rng, long, stop, True))
    if rng.random() < 0.4:  # tall: the rows become columns, the first column the open first row;
        # the open columns stop short of the last row, which a slide straight down would answer
        for r in g:
            r[0] = "0"
        for r in g:
            if "1" not in r:
                r[rng.randint(stop - 100, stop)] = "1"
        g = [list(c) for c in zip(*g)]
    return (f"{len(g)} {len(g[0])}\n" + "\n".join("".join(r) for r in g) + "\n").encode()


def runs_column_map(rng):
    """A tall map (300 to 380 rows, or 560 to 640, 5 to 7 columns) laid out along its columns, whose answer
    hangs on a slide down a column across whole lanes of '#' or open cells with no frontier
    cell: column 0 open down to the row above the last, a wall with holes beside it, then the
    column of runs, blocked at stop and at the last row, fed through the holes; a hole in the
    next wall just above stop leads to a column open down to the last row. Mirrored half the
    time."""
    small = rng.random() < 0.7  # past two words of a lane only: quicker for the model
    m, n = rng.randint(300, 380) if small else rng.randint(560, 640), rng.randint(5, 7)
    stop = rng.randint(m - 40, m - 3)
    g = [["1"] * n for _ in range(m)]
    g[0] = ["0"] * n
    for i in range(m - 1):
        g[i][0] = "0"
    for h in (rng.randint(2, 63), rng.randint(64, 127), rng.randint(stop + 1, m - 2)):
        g[h][1] = "0"
    a, b = (128, 256) if small else (rng.choice([128, 192, 256]), rng.choice([448, 512]))
    for i in range(2, m - 1):
        g[i][2] = "#" if a <= i < b and rng.random() < 0.98 else "0"
    g[stop][2] = "1"
    exit = rng.randint(max(b, stop - 70), stop - 1)
    g[exit][3] = "0"
    for i in range(exit, m):
        g[i][4] = "0"
    flip = rng.random() < 0.5
    lines = ["".join(reversed(r) if flip else r) for r in g]
    return (f"{m} {n}\n" + "\n".join(lines) + "\n").encode()


def rayhop_input(rng):
    m = rng.choice([0, 1, 1, 2]) if rng.random() < 0.15 else rng.randint(1, 12)
    n = rng.choice([0, 1, 2]) if rng.random() < 0.1 else rng.randint(1, 12)
    shape = rng.random()
    if shape < 0.1:
        m, n = rng.randint(20, 40), rng.randint(20, 40)
    elif shape < 0.2:  # one side across word boundaries, the other short: wide or tall
        m, n = rng.choice(EDGES + LONG + WIDEST), rng.randint(1, 6)
        if rng.random() < 0.5:
            m, n = n, m
    elif shape < 0.23:  # both sides across word boundaries
        m, n = rng.choice(EDGES), rng.choice(EDGES)
    elif shape < 0.36:  # crowded long rows: winding paths that cross words on the diagonals
        m, n = rng.randint(8, 40), rng.choice(LONG)
        if rng.random() < 0.2:  # and rows of several mask words, in either layout
            m, n = rng.randint(8, 16), rng.choice(WIDEST)
        if rng.random() < 0.3:
            m, n = n, m
    # Walls: walls of a few holes between rows of few blocks, 65 words wide, the last holding
    # one mask word: a level lands sparse cells under the holes across mask words, too few words
    # for the crowded fill, and their slides along the row to the next wall's holes decide the
    # answer. Lattice: only diagonal slides (a checkerboard of blocks), the second row closed from
    # where a whole row's four-word steps hand over to the word-at-a-time tail, the last row
    # before it: every answer carries reach across that word boundary.
    if 0.39 <= shape < 0.41:  # a few % of tall maps whose answers hang on the band's edges
        return band_map(rng)
    if 0.41 <= shape < 0.42:  # and on a level swept right after a band
        return swept_after_band_map(rng)
    if 0.42 <= shape < 0.5:  # and on runs along crowded rows that cross whole lanes
        return runs_map(rng)
    if 0.5 <= shape < 0.53:  # or down a column of a tall map
        return runs_column_map(rng)
    mix = "walls" if 0.36 <= shape < 0.375 else "lattice" if 0.375 <= shape < 0.39 else None
    if mix == "walls":
        m, n = 5, rng.randint(4097, 4160)
    elif mix == "lattice":
        m, n = rng.randint(8, 30), rng.choice(LONG + [400, 512, 513])
        split = 256 * (((n + 63) // 64 - 1) // 4)
    density = rng.choice([0, 0.1, 0.3, 0.5, 0.7, 0.9])
    if shape >= 0.2 and shape < 0.36:
        density = rng.choice([0.2, 0.3, 0.5, 0.6, 0.6, 0.7])  # short slides keep the model fast
    hashes = rng.choice([0, 0, 0.05, 0.2])
    edge_hashes = rng.random() < 0.1  # '#' crowding the first and last rows
    open_chars = rng.choice(["0", "0", ".", "0.x"])
    words = []
    for i in range(m):
        width = n
        r = rng.random()
        if r < 0.1 and not mix:
            width = rng.randint(1, max(1, n))  # a short word
        elif r < 0.2:
            width = n + rng.randint(1, 5)  # an over-long word: the tail is not looked at
        h = 0.5 if edge_hashes and i in (0, m - 1) else hashes
        d = density
        if mix:
            h, d = 0, (0.997 if i % 2 else 0.6 if i == 0 else 0.05) if mix == "walls" else 0.1
        w = "".join("1" if rng.random() < d else "#" if rng.random() < h
                    else rng.choice(open_chars) for _ in range(width))
        if mix == "lattice":
            w = "".join("1" if (i + j) % 2 or (i == 1 and j >= split) or (i == m - 1 and j < split)
                        else c for j, c in enumerate(w))
        words.append(w)
    if words and rng.random() < 0.1 and not mix:
        words = words[:rng.randint(0, len(words))]  # missing words: open rows
    text = f"{m} {n}\n"
    end = "\r\n" if rng.random() < 0.1 else "\n"
    k = 0
    while k < len(words):  # mostly a row a line, sometimes several on one line
        take = rng.randint(2, 3) if rng.random() < 0.1 else 1
        text += " ".join(words[k:k + take]) + end
        k += take
    return text.encode()


def run(a, program, index, data, want):
    """Runs one input in a scratch folder of its own; a failure report, or None."""
    input_name, output_name = FILES[a.which]
    with tempfile.TemporaryDirectory(prefix="stress-") as d:
        with open(os.path.join(d, input_name), "wb") as f:
            f.write(data)
        out = os.path.join(d, output_name)
        run = launch.run(a, program, lambda: os.path.exists(out), cwd=d, stdin=subprocess.DEVNULL,
                         capture_output=True, timeout=60)
        got = open(out, "rb").read() if os.path.exists(out) else None
    want = launch.line_ends(a, want)
    if want is None or run.returncode != 0 or run.stderr or got != want:
        return (f"FAIL {a.which} seed {a.seed} case {index}\n"
                f"input:\n{data.decode('latin-1')}\n"
                f"expected: {want!r}\ngot:      {got!r}\nstatus {run.returncode}, "
                f"stderr {run.stderr.decode(errors='replace')!r}")
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("which", choices=FILES)
    ap.add_argument("program")
    ap.add_argument("--count", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=launch.workers(), help="programs run at once")
    launch.add_options(ap)
    a = ap.parse_args()
    make = gridcost_input if a.which == "gridcost" else rayhop_input
    model = getattr(models, a.which)
    rng = random.Random(a.seed)
    # All inputs come from the one generator in case order, so a seed names the same cases
    # however many run at once; the first failure in case order is the one reported. Only a
    # window of cases is held at a time: all of them at once took gigabytes.
    window = collections.deque()
    with concurrent.futures.ThreadPoolExecutor(max(1, a.jobs)) as pool:
        for k in range(a.count + 1):
            if k < a.count:
                data = make(rng)
                window.append(pool.submit(run, a, a.program, k, data, model(data)))
            while window and (len(window) > 4 * max(1, a.jobs) or k == a.count):
                failure = window.popleft().result()
                if failure:
                    for r in window:
                        r.cancel()
                    print(failure)
                    return 1
    print(f"{a.which}: {a.count} random inputs agree with the model (seed {a.seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
