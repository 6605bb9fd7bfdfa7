"""Deliberately simple models of both programs, written independently of them.

Each model takes the input file's bytes and returns the output file's bytes, or None when the
input must be refused (the program then exits with status 1 and one diagnostic).
"""
import re

INF = 0x3F3F3F3F
INT_MIN, INT_MAX = -(2**31), 2**31 - 1
NUMBER = re.compile(rb"[+-]?[0-9]+\Z")


def tokens(data):
    """Whitespace-separated tokens: space, tab, LF, VT, FF, CR (bytes.split uses exactly these)."""
    return data.split()


def integer(tok):
    """The int a token holds, or None when it is not a whole [+-]digits int."""
    if tok is None or not NUMBER.match(tok):
        return None
    digits = tok.lstrip(b"+-").lstrip(b"0")
    if len(digits) > 10:  # no int has more, and zeros may pad a token to any length
        return None
    v = int(digits or b"0") * (-1 if tok[:1] == b"-" else 1)
    return v if INT_MIN <= v <= INT_MAX else None


# ---- gridcost: relax every cell from its neighbours in full sweeps until nothing changes ----

def gridcost(data):
    t = tokens(data)
    get = lambda k: integer(t[k]) if k < len(t) else None
    n, m = get(0), get(1)
    if n is None or m is None or n < 1 or m < 1:
        return None
    coords = [get(k) for k in range(2, 6)]
    if None in coords:
        return None
    ip, jp, is_, js = coords
    if not (1 <= ip <= n and 1 <= jp <= m and 1 <= is_ <= n and 1 <= js <= m):
        return None
    if len(t) < 6 + n * m:
        return None
    vals = [get(6 + k) for k in range(n * m)]
    if None in vals:
        return None
    L = [vals[i * m:(i + 1) * m] for i in range(n)]
    for i in range(n):
        for j in range(m):
            if (j + 1 < m and L[i][j] + L[i][j + 1] < 0) or (i + 1 < n and L[i][j] + L[i + 1][j] < 0):
                return None
    ip, jp, is_, js = ip - 1, jp - 1, is_ - 1, js - 1
    # Exact least path sums (Python ints never wrap); no negative pair means no negative cycle.
    best = [[None] * m for _ in range(n)]
    best[ip][jp] = L[ip][jp]
    changed = True
    while changed:
        changed = False
        for i in range(n):
            for j in range(m):
                for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1)):
                    if 0 <= a < n and 0 <= b < m and best[a][b] is not None:
                        s = best[a][b] + L[i][j]
                        if best[i][j] is None or s < best[i][j]:
                            best[i][j] = s
                            changed = True

    def shown(i, j):
        if (i, j) == (ip, jp):
            return L[i][j]
        return best[i][j] if best[i][j] < INF else INF

    out = [b"%d\n" % shown(is_, js)]
    for i in range(n):
        row = []
        for j in range(m):
            if L[i][j] == 1:
                row.append(b" []")
            elif shown(i, j) == INF:
                row.append(b" oo")
            else:
                row.append(b"%3d" % shown(i, j))
        out.append(b"".join(row) + b"\n")
    return b"".join(out)


# ---- rayhop: level by level, every slide runs to a block or the edge, stamping the map ----

def rayhop(data):
    t = tokens(data)
    if len(t) < 2:
        return None
    m, n = integer(t[0]), integer(t[1])
    if m is None or n is None or m < 0 or n < 0:
        return None
    if m == 0 or n == 0:
        return b"NO SOLUTION"  # nothing to seed, or no slide stays inside
    words = t[2:2 + m]
    a = [bytearray(w[:n].ljust(n, b"\0")) for w in words] + [bytearray(n) for _ in range(m - len(words))]
    di = (-1, -1, 0, 1, 1, 1, 0, -1)
    dj = (0, 1, 1, 1, 0, -1, -1, -1)
    ok = lambda i, j: 0 <= i < m and 0 <= j < n and a[i][j] != ord("1")
    frontier = [(0, j) for j in range(n)] if m > 0 else []
    level = -1
    while frontier:
        level += 1
        nxt = []
        for i, j in frontier:
            for d in range(8):
                y, x = i + di[d], j + dj[d]
                while ok(y, x):
                    if a[y][x] != ord("#"):
                        if y == m - 1:
                            return b"%d\n" % level
                        a[y][x] = ord("#")
                        nxt.append((y, x))
                    y, x = y + di[d], x + dj[d]
        frontier = nxt
    return b"NO SOLUTION"
