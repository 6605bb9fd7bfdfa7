#!/usr/bin/env python3
"""Malformed-input sweep: bad and odd inputs of every kind, each run in a scratch folder.

Each run must end either with exit status 0 and the model's output, or with exit status 1,
exactly one line on standard error starting with the program's name, and the output file as
it was before the run (gridcost: "lee.out" empty; rayhop: "asteroid.out" untouched). The model
decides which of the two is due. No signal, no sanitizer report, no hang (each run is bounded).

Usage: malformed.py gridcost|rayhop PROGRAM [--jobs J] [--sample N] [--address-bits B]
                    [--emulator WORD]... [--windows]
--sample keeps every case not made from a base and an even spread of the rest.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

import launch
import models

GRID_BASES = [
    b"3 3\n1 1 3 3\n0 1 0\n1 1 1\n0 1 0\n",
    b"2 3\n2 1 1 3\n-4 9 -2\n5 -3 8\n",
    b"1 2\n1 1 1 2\n2000000000 2000000000\n",
]
MAP_BASES = [
    b"5 3\n010\n101\n010\n101\n000\n",
    b"3 4\n0#00\n1101\n#0.0\n",
    b"2 2 11 00",
]
GARBAGE = [b"x", b"12ab", b"+", b"-", b"--1", b"1e3", b"0x10", b"\x00", b"\x00\x31",
           "\u0661".encode(), b"2147483648", b"-2147483649", b"4294967296",
           b"99999999999999999999", b"+7", b"-0", b"007", b"\xff\xfe"]


def variants(bases, headers):
    """(name, bytes) pairs: the bases, their truncations and spoiled copies."""
    out = []
    for k, base in enumerate(bases):
        out.append((f"base {k}", base))
        out += [(f"base {k} cut at {c}", base[:c]) for c in range(len(base))]
        toks = base.split()
        for t in range(len(toks)):
            for g in GARBAGE:
                spoiled = toks[:t] + [g] + toks[t + 1:]
                out.append((f"base {k} token {t} = {g!r}", b" ".join(spoiled) + b"\n"))
        for c in range(0, len(base), 3):
            out.append((f"base {k} NUL at {c}", base[:c] + b"\x00" + base[c:]))
        out.append((f"base {k} CR LF", base.replace(b"\n", b"\r\n")))
        out.append((f"base {k} byte-order mark", b"\xef\xbb\xbf" + base))
        for junk in (b"junk", b"\x00\xff", b" 1 2 3 4 5 6 7 8 9", b"\n\n\n"):
            out.append((f"base {k} trailing {junk!r}", base + junk))
    out += [(f"header {h!r}", h) for h in headers]
    return out


GRID_HEADERS = [b"0 3\n1 1 1 1\n", b"-1 3\n", b"3 0\n", b"3 -5\n", b"2147483647 2147483647\n1 1 1 1\n0\n",
                b"100000 100000\n1 1 1 1\n0 0 0 0\n", b"1 1\n1 1 1 1\n", b"1 1\n1 1 1 1\n5",
                b"1 1\n0 1 1 1\n5", b"1 1\n1 1 1 2\n5", b" \t\r\n\v\f"]
MAP_HEADERS = [b"0 3\n", b"3 0\n", b"-1 3\n", b"3 -5\n", b"0 2147483647\n", b"2147483647 0\n",
               b"1 1\n", b"1\n", b" \t\r\n\v\f"]
# Headers of open maps too big for the model, with the answer they must give (None: refused).
BIG_MAPS = {b"2147483647 2147483647\n": None, b"100000 100000\n": None, b"65534 65535\n": None,
            b"65533 65534\n": b"0\n", b"20000 20000\n": b"0\n", b"1 1000000\n": b"0\n"}


def long_tokens(which):
    """Numbers padded with zeros to about 1 MiB, where the readers judge a token too long to
    keep whole: a padded int is still an int, more than 10 significant digits never are."""
    if which == "gridcost":  # a cell value, the last token of the file
        head, tail, ends, values = b"1 1\n1 1 1 1\n", b"", (b"\n", b""), b"7 1234567"
    else:  # the number of columns
        head, tail, ends, values = b"2 ", b"\n0\n0\n", (b"\n",), b"3 12"
    cases = []
    for size in (2**20 - 2, 2**20 - 1, 2**20, 2**20 + 1, 2**21 - 33):
        for digits in values.split() + [b"123456789012", b"12x"]:
            token = b"0" * (size - len(digits)) + digits
            for end in ends:
                cases.append((f"{size}-byte token ending {digits!r}{' at the end' if not end else ''}",
                              head + token + end + tail))
    return cases


def run(a, name, data):
    """Runs one input in a scratch folder of its own; a problem's description, or None."""
    which = a.which
    input_name, output_name = ("lee.in", "lee.out") if which == "gridcost" else ("asteroid07.in", "asteroid.out")
    before = b"an earlier answer\n"
    with tempfile.TemporaryDirectory(prefix="malformed-") as scratch:
        if name == "missing file":
            pass
        elif name == "input is a folder":
            os.mkdir(os.path.join(scratch, input_name))
        else:
            with open(os.path.join(scratch, input_name), "wb") as f:
                f.write(data)
        with open(os.path.join(scratch, output_name), "wb") as f:
            f.write(before)
        try:
            written = lambda: open(os.path.join(scratch, output_name), "rb").read() != before
            r = launch.run(a, a.program, written, cwd=scratch, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return "hang (no exit within 60 s)"
        out = open(os.path.join(scratch, output_name), "rb").read()
    err = launch.console(a, r.stderr)
    if name in ("missing file", "input is a folder"):
        want = None
    elif which == "rayhop" and data in BIG_MAPS:
        want = BIG_MAPS[data]
    else:
        want = getattr(models, which)(data)
    want = launch.line_ends(a, want)
    # A 32-bit build cannot hold the largest open maps: there, refusing one is fine too.
    may_refuse = a.address_bits < 64 and which == "rayhop" and data in BIG_MAPS
    if r.returncode < 0:
        return f"killed by signal {-r.returncode}: {err[:2000]}"
    if want is not None and not (may_refuse and r.returncode == 1):
        if r.returncode != 0 or err or out != want:
            return f"expected status 0 and {want!r}; got status {r.returncode}, {out!r}, stderr {err!r}"
        return None
    if r.returncode != 1:
        return f"expected status 1, got {r.returncode}; stderr {err[:2000]!r}"
    if not launch.one_diagnostic(err, which):
        return f"expected one diagnostic line starting '{which}: ', got {err[:2000]!r}"
    expect_out = b"" if which == "gridcost" else before
    if out != expect_out:
        return f"output file {out[:200]!r}, expected {expect_out!r}"
    return None


def sample(cases, count):
    """About count cases: every one not made from a base (missing files, headers, huge claims)
    and an even spread of the variants of the bases."""
    kept = [c for c in cases if not c[0].startswith("base ")]
    spread = [c for c in cases if c[0].startswith("base ")]
    room = max(1, count - len(kept))
    step = max(1, -(-len(spread) // room))
    return kept + spread[::step]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("which", choices=("gridcost", "rayhop"))
    ap.add_argument("program")
    ap.add_argument("--jobs", type=int, default=launch.workers(), help="programs run at once")
    ap.add_argument("--sample", type=int, help="run about this many cases, huge claims included")
    ap.add_argument("--address-bits", type=int, default=64, help="the build's pointer width")
    launch.add_options(ap)
    a = ap.parse_args()
    which = a.which
    bases, headers = (GRID_BASES, GRID_HEADERS) if which == "gridcost" else (MAP_BASES, MAP_HEADERS)
    cases = [("missing file", b""), ("input is a folder", b"")] + variants(bases, headers)
    if which == "rayhop":
        cases += [(f"big map {h!r}", h) for h in BIG_MAPS]
    cases += long_tokens(which)
    if a.sample:
        cases = sample(cases, a.sample)
    with concurrent.futures.ThreadPoolExecutor(max(1, a.jobs)) as pool:
        problems = list(pool.map(lambda c: run(a, *c), cases))
    failures = 0
    for (name, data), problem in zip(cases, problems):
        if problem:
            failures += 1
            print(f"FAIL {name}: input {data[:300]!r}\n  {problem}")
    print(f"{which}: {len(cases) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
