#!/usr/bin/env python3
"""Environment faults: one row per hostile setting, each run in a scratch folder of its own.

Every run of a row must end in one of two ways: status 0 and the exact answer, or status 1 with
exactly one diagnostic line starting with the program's name and the output file as promised
("lee.out" empty; "asteroid.out" as it was before the run). Never a signal, never a hang: each
run is killed past a hard time bound or past a memory cap that keeps the machine usable, and a
row also has its own time and memory bounds.

Peak memory is the child's ru_maxrss, which includes some 10 MiB of this script's own pages that
the child starts with; the bounds below allow for that.

Usage: environment.py gridcost|rayhop PROGRAM [--sanitized] [--close-fails LIBRARY]
                      [--emulator WORD]... [--windows]
  --sanitized: the build carries sanitizers, which reserve huge address ranges and shadow
  memory, so rows that limit the address space are skipped, memory bounds are not checked and
  time bounds are widened.
  --close-fails: a library to preload whose close() fails on the output file (close_fails.cpp);
  without it, that row is skipped.
  --emulator, --windows: a Windows build, started through the emulator (wine); only the rows
  about links run, as wine shows a folder's symbolic links to a Windows program.
"""
import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import time

import launch

KiB, MiB, GiB = 1 << 10, 1 << 20, 1 << 30
CAP = 1536 * MiB  # a run past this much memory is killed: a reader that takes it all
HARD = 20.0  # a run past this many seconds is killed
SMALL = 32 * MiB  # peak memory of a run on a small problem, reading buffers included
QUICK = 2.0  # seconds for a run on a small problem, wherever the rest of its file goes
BEFORE = b"an earlier answer\n"
# Lines the profiling runtime built into rayhop prints of its own failures (no room for its
# buffers, gmon.out not written): they are its own, beside the program's output.
PROFILER = (b"monstartup: ", b"_mcleanup: ")
NO_ROOM = "fit in memory"  # held by a refusal for want of memory ("... do not fit in memory")
ROOT = None  # the folder that holds every scratch folder of this run

# Small problems with their answers (the README's worked examples).
GRID = b"4 6\n1 1 4 6\n0 1 0 0 5 0\n0 1 0 1 1 0\n0 0 0 1 120 0\n1 1 0 0 0 7\n"
GRID_ANSWER = b"7\n  0 []  0  0  5  2\n  0 []  0 [] []  2\n  0  0  0 []120  2\n [] []  0  0  0  7\n"
MAP = b"6 8\n00100100\n11101011\n00000000\n01111110\n0#000000\n11110111\n"
MAP_ANSWER = b"3\n"


class Setting:
    """What the run of one program needs: its name, files, and flags from the command line."""

    def __init__(self, which, program, sanitized, close_fails=None, emulator=(), windows=False):
        self.which, self.program, self.sanitized = which, program, sanitized
        self.close_fails = close_fails
        self.emulator, self.windows = list(emulator), windows
        self.input, self.output = (("lee.in", "lee.out") if which == "gridcost"
                                   else ("asteroid07.in", "asteroid.out"))
        self.quick = QUICK * (4 if sanitized else 1)
        self._profiled = None

    def profiled(self):
        """Whether a normal run leaves a profile (rayhop built with profiling)."""
        if self._profiled is None:
            data, _ = small(self)
            d = scratch(self, data)
            run(self, d)
            self._profiled = os.path.exists(os.path.join(d, "gmon.out"))
        return self._profiled


class Run:
    """The end of one child: status (negative: signal), peak memory, seconds, the two streams."""
    status = None
    peak = 0
    seconds = 0.0
    killed = None  # why this script killed it, if it did
    out = err = b""


def resident(pid):
    """Resident memory of a live process in bytes, 0 once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) * KiB
    except OSError:
        pass
    return 0


def run(s, cwd, limits=None, closed=(), cap=CAP, hard=HARD, tick=None, wrap=(), env=None,
        bare=False):
    """Runs the program in cwd with resource limits set and descriptors closed in the child,
    started through the command wrap if given (else through the emulator, if any), with
    variables env added to its environment (bare: env alone). tick(seconds) is called while it
    runs. Bounded: killed past hard seconds or cap bytes. Under load, wine now and then runs
    nothing and ends with no diagnostic and a failing status, or its host loader says on
    standard error that it failed as it exited: such a run is made again, at most twice."""
    for _ in range(3):
        r = run_once(s, cwd, limits or {}, closed, cap, hard, tick, wrap or s.emulator,
                     env if bare else {**os.environ, **(env or {})})
        lost = r.err.startswith(launch.HOST_LOADER) or (not r.err and r.status != 0)
        if not s.emulator or not lost:
            break
    if s.windows:
        r.err = r.err.replace(b"\r\n", b"\n")
    return r


def run_once(s, cwd, limits, closed, cap, hard, tick, wrap, env):
    """One run of the program, as run describes."""

    def child():
        for res, v in limits.items():
            resource.setrlimit(res, (v, v))
        for fd in closed:
            os.close(fd)

    r = Run()
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        start = time.monotonic()
        p = subprocess.Popen([*wrap, s.program], cwd=cwd, stdin=subprocess.DEVNULL, stdout=out,
                             stderr=err, preexec_fn=child, env=env)
        while True:
            pid, status, usage = os.wait4(p.pid, os.WNOHANG)
            if pid:
                break
            now = time.monotonic() - start
            if tick:
                tick(now)
            if now > hard:
                r.killed = f"no exit within {hard:g} s"
            elif resident(p.pid) > cap:
                r.killed = f"memory past {cap // MiB} MiB"
            if r.killed:
                p.kill()
                pid, status, usage = os.wait4(p.pid, 0)
                break
            time.sleep(0.003)
        r.seconds = time.monotonic() - start
        p.returncode = r.status = os.waitstatus_to_exitcode(status)
        r.peak = usage.ru_maxrss * KiB
        out.seek(0)
        err.seek(0)
        r.out, r.err = out.read(), err.read()
    return r


def judge(s, r, cwd, answer, before, quick=None, memory=None, refuse=None, seen=True):
    """The row rule for one run: None when it holds, else what went wrong. answer: the expected
    output on success (None: the input must be refused); before: the output file's bytes before
    the run; refuse: text the diagnostic must hold; quick, memory: the run's own bounds; seen:
    False when standard error was closed, so a diagnostic cannot be looked at."""
    if r.killed:
        return f"killed by this test: {r.killed} (peak {r.peak // MiB} MiB, {r.seconds:.1f} s)"
    if r.status < 0:
        return (f"killed by signal {signal.Signals(-r.status).name}; "
                f"stderr {r.err[:300]!r}")
    r.err = own(s, r.err)
    path = os.path.join(cwd, s.output)
    got = open(path, "rb").read() if os.path.isfile(path) else None
    if r.out:
        return f"standard output not empty: {r.out[:200]!r}"
    if r.status == 0:
        if answer is None:
            return f"status 0 for an input that must be refused; {s.output} {(got or b'')[:100]!r}"
        if r.err or got != answer:
            return (f"status 0 with {s.output} {(got or b'')[:100]!r} (expected {answer[:100]!r}), "
                    f"stderr {r.err[:300]!r}")
    elif r.status == 1:
        err = r.err.decode("utf-8", "replace") if seen else f"{s.which}: (not seen)\n"
        if err.count("\n") != 1 or not err.endswith("\n") or not err.startswith(s.which + ": "):
            return f"status 1, expected one line starting '{s.which}: ', got {err[:300]!r}"
        promised = b"" if s.which == "gridcost" else before
        if got != promised:
            return (f"status 1 ({err.strip()!r}) but {s.output} is {(got or b'')[:100]!r}, "
                    f"expected {promised!r}")
        if refuse and refuse not in err:
            return f"status 1 with {err.strip()!r}, expected a diagnostic holding {refuse!r}"
    else:
        return f"status {r.status}, stderr {r.err[:300]!r}"
    over = []
    if quick and r.seconds > quick:
        over.append(f"took {r.seconds:.2f} s, bound {quick:g} s")
    if memory and not s.sanitized and r.peak > memory:
        over.append(f"peak memory {r.peak / MiB:.0f} MiB, bound {memory // MiB} MiB")
    return "; ".join(over) or None


def own(s, err):
    """Standard error without the lines of rayhop's profiling runtime."""
    if s.which != "rayhop":
        return err
    return b"".join(l for l in err.splitlines(True) if not l.startswith(PROFILER))


def scratch(s, data=None, before=BEFORE):
    """A fresh folder holding the input (unless data is None) and an earlier output file."""
    d = tempfile.mkdtemp(dir=ROOT)
    if data is not None:
        with open(os.path.join(d, s.input), "wb") as f:
            f.write(data)
    with open(os.path.join(d, s.output), "wb") as f:
        f.write(before)
    return d


def small(s):
    return (GRID, GRID_ANSWER) if s.which == "gridcost" else (MAP, MAP_ANSWER)


def measured(r):
    return f"{r.seconds:.2f} s, {r.peak / MiB:.0f} MiB"


# ---- Rows: each returns (problem, detail); problem is None when the row holds, "skip" when
# it cannot run here (detail says why) ----

def sparse_tail(s, d):
    """A small valid input followed by 1 GiB, then 64 GiB, of a sparse hole: nothing after the
    last item is read, so the answer comes in the time and memory of the small part."""
    data, answer = small(s)
    seen, problems = [], []
    for tail in (GiB, 64 * GiB):
        d = scratch(s, data)
        os.truncate(os.path.join(d, s.input), len(data) + tail)
        r = run(s, d)
        problem = judge(s, r, d, answer, BEFORE, s.quick, SMALL)
        if problem:
            problems.append(f"{tail // GiB} GiB tail: {problem}")
        seen.append(f"{tail // GiB} GiB: {measured(r)}")
    return "; ".join(problems) or None, ", ".join(seen)


def fifo_held_open(s, d):
    """The input is a FIFO whose writer sends a whole valid input and keeps it open: the answer
    must come without waiting for the end of the file."""
    data, answer = small(s)
    path = os.path.join(d, s.input)
    os.mkfifo(path)
    hold = s.quick + 1.0
    writer = {"fd": None}

    def tick(now):
        if writer["fd"] is None and now < hold:
            try:  # succeeds once the program has the FIFO open for reading
                writer["fd"] = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
                os.write(writer["fd"], data)  # fits in the pipe's buffer
            except OSError:
                pass
        elif writer["fd"] is not None and writer["fd"] >= 0 and now >= hold:
            os.close(writer["fd"])  # let a reader that waits for the end go on
            writer["fd"] = -1

    r = run(s, d, tick=tick, hard=hold + 5)
    if writer["fd"] is not None and writer["fd"] >= 0:
        os.close(writer["fd"])
    problem = judge(s, r, d, answer, BEFORE)
    if problem:
        return problem, None
    if writer["fd"] is None:
        return "ended without opening the FIFO", None
    if r.seconds >= hold:
        return f"answered only after the writer closed the FIFO ({r.seconds:.1f} s)", None
    return None, measured(r)


def endless_zeros(s, d):
    """The input is /dev/zero (a symbolic link by the input's name): refused at its first byte."""
    os.symlink("/dev/zero", os.path.join(d, s.input))
    r = run(s, d)
    return judge(s, r, d, None, BEFORE, s.quick, SMALL), measured(r)


def endless_digits(s, d):
    """The input is a FIFO whose writer sends a header whose second count is an endless run of
    digits: no int is that long, so it is refused within a block or so, not read for ever."""
    path = os.path.join(d, s.input)
    os.mkfifo(path)
    writer = {"fd": None, "sent": 0}
    chunk = b"9" * 65536

    def tick(now):
        try:
            if writer["fd"] is None:  # succeeds once the program has the FIFO open for reading
                writer["fd"] = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
                writer["sent"] += os.write(writer["fd"], b"3 ")
            while True:
                writer["sent"] += os.write(writer["fd"], chunk)
        except OSError:  # not open yet, the pipe full, or the reader gone
            pass

    r = run(s, d, tick=tick, hard=s.quick + 5)
    if writer["fd"] is not None:
        os.close(writer["fd"])
    problem = judge(s, r, d, None, BEFORE, s.quick, SMALL, refuse="outside the int range")
    return problem, f"{measured(r)}, {writer['sent'] // KiB} KiB sent"


def unbacked_claim(s, d):
    """A header claiming 40000 x 40000 cells, then 1 GiB of NUL bytes (a sparse hole): the grid
    is never sized from bytes not read yet, so the first cell is refused at once. The address
    space is limited to 4 GiB, room for the file mapped whole but not for the claim, so that a
    grid sized from the claim and never touched is refused for want of memory instead."""
    head = b"40000 40000\n1 1 1 1\n"
    with open(os.path.join(d, s.input), "wb") as f:
        f.write(head)
        f.truncate(len(head) + GiB)
    r = run(s, d, limits={} if s.sanitized else {resource.RLIMIT_AS: 4 * GiB})
    return judge(s, r, d, None, BEFORE, s.quick, SMALL, refuse="cell (1, 1)"), measured(r)


def banded_grid(n=1000):
    """An n x n grid with a known answer: value 3 in the top half, 10^6 below (wide steps).
    The least path to (i, j) runs along the cheap half and straight down at column j."""
    h, big = n // 2, 1000000

    def cost(i, j):
        return 3 * (i + j + 1) if i < h else 3 * (h + j) + big * (i - h + 1)

    cheap, dear = " ".join(["3"] * n) + "\n", " ".join([str(big)] * n) + "\n"
    data = f"{n} {n}\n1 1 {n} {n}\n" + cheap * h + dear * (n - h)
    answer = f"{cost(n - 1, n - 1)}\n" + "".join(
        "".join("%3d" % cost(i, j) for j in range(n)) + "\n" for i in range(n))
    return data.encode(), answer.encode()


def corridor_map(m=2000, n=2000):
    """An m x n map (m even) with a known answer: every odd row but the last is a wall with one
    gap, at the left and right end in turn; each wall costs a slide through its gap and one
    along the row below it, so the answer is m - 4."""
    rows = []
    for r in range(m):
        if r % 2 and r <= m - 3:
            g = 0 if r // 2 % 2 == 0 else n - 1
            rows.append("1" * g + "0" + "1" * (n - g - 1))
        else:
            rows.append("0" * n)
    return f"{m} {n}\n".encode() + "\n".join(rows).encode() + b"\n", f"{m - 4}\n".encode()


def unloadable(r):
    """Whether the loader could not map the program's libraries: no code of ours ran."""
    return r.status == 127 and (b"error while loading shared libraries" in r.err
                                or r.err == b"out of memory\n"
                                or r.err.startswith(b"cannot allocate TLS data structures"))


def address_limits(s, d):
    """The address space limited in the child from about 6 to 40 MB over a 1000 x 1000 grid or a
    2000 x 2000 map: at every limit the answer, or "do not fit in memory"; never a signal.
    The lowest limits that let the program load at all come first, 25 kB apart: there even
    the first small allocations fail. The largest limit leaves room for the answer."""
    if s.sanitized:
        return "skip", "sanitizers reserve more address space than any limit here"
    data, answer = banded_grid() if s.which == "gridcost" else corridor_map()
    d = scratch(s, data)
    low = 5000000
    while low < 8000000 and unloadable(run(s, d, limits={resource.RLIMIT_AS: low})):
        low += 25000
    limits = [low + k * 25000 for k in range(4)] + [mb * 1000000 for mb in (8, 11, 15, 20, 27, 40)]
    fits, refused, problems = [], [], []
    for limit in limits:
        d = scratch(s, data)
        r = run(s, d, limits={resource.RLIMIT_AS: limit})
        at = f"{limit / 1e6:g}"
        problem = judge(s, r, d, answer, BEFORE, refuse=NO_ROOM)
        if problem:
            problems.append(f"at {at} MB: {problem[:160]}")
        elif r.status in (0, 1):
            (fits if r.status == 0 else refused).append(at)
    if "40" not in fits and not problems:
        problems.append("refused even at 40 MB")
    detail = f"loads from {low / 1e6:g} MB; answer at {', '.join(fits) or 'none'} MB"
    return "; ".join(problems) or None, detail + f"; refused at {', '.join(refused) or 'none'} MB"


def refusals_at_address_limits(s, d):
    """Bad inputs (no input file, a bad count, a bad cell or a negative count) under
    address-space limits from the least that loads, 8 KiB apart: where even a small
    allocation fails, the diagnostic still comes, formatted without the heap; never an abort."""
    if s.sanitized:
        return "skip", "sanitizers reserve more address space than any limit here"
    inputs = {"no input file": None, "a bad count": b"2 x\n"}
    if s.which == "gridcost":
        inputs["a negative pair"] = b"1 2\n1 1 1 2\n-3 2\n"
    else:
        inputs["a negative count"] = b"3 -5\n"
    # Below some 2 MB the system cannot even start the program, and kills it (SIGSEGV).
    cannot_start = lambda r: unloadable(r) or (r.status == -signal.SIGSEGV and not r.err)
    seen, problems = [], []
    for what, data in inputs.items():
        low = 1000000
        while low < 9000000 and cannot_start(run(s, scratch(s, data), limits={resource.RLIMIT_AS: low})):
            low += 25000
        for k in range(32):
            limit = low + k * 8192
            d = scratch(s, data)
            r = run(s, d, limits={resource.RLIMIT_AS: limit})
            if unloadable(r):
                continue
            problem = judge(s, r, d, None, BEFORE)
            if problem:
                problems.append(f"{what} at {limit / 1e6:g} MB: {problem[:160]}")
                break
        seen.append(f"{what}: from {low / 1e6:g} MB")
    return "; ".join(problems) or None, ", ".join(seen)


def full_disk(s, d):
    """lee.out on a 64 KiB file system with a larger answer: the reason is told and lee.out
    is left empty."""
    if os.geteuid() != 0:
        return "skip", "mounting a small file system needs root"
    disk = os.path.join(d, "disk")
    os.mkdir(disk)
    try:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", disk],
                                 capture_output=True, timeout=10)
    except OSError as e:
        return "skip", f"no mount: {e}"
    if mounted.returncode != 0:
        return "skip", f"mount failed: {mounted.stderr.decode().strip()}"
    try:
        return wide_answer(s, disk, {})
    finally:
        subprocess.run(["umount", disk], capture_output=True, timeout=10)


def size_limit(s, d):
    """A file-size limit of 64 KiB with a larger answer: no death by signal, the reason is told
    and lee.out is left empty."""
    return wide_answer(s, d, {resource.RLIMIT_FSIZE: 64 * KiB})


def wide_answer(s, d, limits):
    """Runs a 150 x 150 grid whose answer takes some 90 KiB (its input 45 KiB) in folder d."""
    n = 150
    with open(os.path.join(d, s.input), "wb") as f:
        f.write(f"{n} {n}\n1 1 {n} {n}\n".encode() + (" ".join(["9"] * n) + "\n").encode() * n)
    with open(os.path.join(d, s.output), "wb") as f:
        f.write(BEFORE)
    r = run(s, d, limits=limits)
    reason = "File too large" if limits else "No space left on device"
    want = f"gridcost: lee.out: {reason}\n".encode()
    problem = judge(s, r, d, None, BEFORE, s.quick)
    if not problem and r.err != want:
        problem = f"stderr {r.err!r}, expected {want!r}"
    return problem, None if problem else measured(r)


def stderr_closed(s, d):
    """Descriptor 2 closed at start: a diagnostic must not land in a data file. Then 0 and 1
    closed with a good input: the exact answer."""
    if s.which == "gridcost":
        bad, limits = None, {}  # no lee.in: lee.out is then the first file opened
    else:
        # A long open row under a limit: a search that allocates after asteroid.out is opened
        # is refused there, with asteroid.out on descriptor 2.
        bad = b"1 100000000\n"
        limits = {} if s.sanitized else {resource.RLIMIT_AS: 600 * MiB}
    d = scratch(s, bad)
    r = run(s, d, limits=limits, closed=(2,))
    problem = judge(s, r, d, None if s.which == "gridcost" else b"0\n", BEFORE, seen=False)
    if problem:
        return f"descriptor 2 closed: {problem}", None
    data, answer = small(s)
    d = scratch(s, data)
    r = run(s, d, closed=(0, 1))
    problem = judge(s, r, d, answer, BEFORE)
    if problem:
        return f"descriptors 0 and 1 closed: {problem}", None
    return None, "status and files as promised"


def no_null_device(s, d):
    """Standard descriptors closed on a system without a null device (/dev an empty file system
    in a mount namespace of the run's own; root only): a closed descriptor is still taken
    before any file is opened, so a diagnostic never lands in a data file and a good input is
    answered."""
    if os.geteuid() != 0:
        return "skip", "a mount namespace of its own needs root"
    without = lambda closing: ["unshare", "-m", "sh", "-c",
                               f'mount -t tmpfs tmpfs /dev && exec "$0" {closing}']
    try:
        probe = subprocess.run(without("") + ["true"], capture_output=True, timeout=10)
    except OSError as e:
        return "skip", f"no unshare: {e}"
    if probe.returncode != 0:
        return "skip", f"no mount namespace: {probe.stderr.decode().strip()[:100]}"
    data, answer = small(s)
    bad = None if s.which == "gridcost" else b"2 -3\n"  # no lee.in: lee.out is opened next
    for what, closing, given, want, seen in (("2 closed, bad input", "2>&-", bad, None, False),
                                             ("0 closed", "0<&-", data, answer, True),
                                             ("0 and 1 closed", "0<&- 1>&-", data, answer, True)):
        d = scratch(s, given)
        r = run(s, d, wrap=without(closing))
        problem = judge(s, r, d, want, BEFORE, seen=seen)
        if problem:
            return f"descriptor {what}: {problem}", None
    return None, "status and files as promised"


def descriptor_limit(s, d):
    """Room for one descriptor beyond the standard three (the loader needs one): gridcost opens
    lee.in and lee.out at once, so it is refused with the reason, and an earlier lee.out is
    still emptied; rayhop, which holds one file at a time, answers."""
    if s.sanitized:
        return "skip", "the leak checker opens files of its own at exit"
    data, answer = small(s)
    d = scratch(s, data)
    r = run(s, d, limits={resource.RLIMIT_NOFILE: 4})
    if s.which == "gridcost":
        return judge(s, r, d, None, BEFORE, refuse="Too many open files"), measured(r)
    return judge(s, r, d, answer, BEFORE), measured(r)


def stderr_unread(s, d):
    """Standard error a pipe whose reader has gone, and a bad input: no death by SIGPIPE, the
    status is still 1 and the output file as promised."""
    d = scratch(s, b"2 -3\n")
    r, w = os.pipe()
    os.close(r)
    try:
        p = subprocess.Popen([s.program], cwd=d, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=w)
    finally:
        os.close(w)
    try:
        status = p.wait(timeout=HARD)
    except subprocess.TimeoutExpired:
        p.kill()
        return f"no exit within {HARD:g} s", None
    got = open(os.path.join(d, s.output), "rb").read()
    promised = b"" if s.which == "gridcost" else BEFORE
    if status != 1 or got != promised:
        what = f"signal {-status}" if status < 0 else f"status {status}"
        return f"{what}, {s.output} {got[:60]!r} (expected status 1, {promised!r})", None
    return None, "status 1"


def answer_cut(s, d):
    """A file-size limit of one byte, shorter than the answer: the reason is told and
    asteroid.out is left empty, not holding half an answer."""
    data, _ = small(s)
    d = scratch(s, data)
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (1, 1))
    # Standard error a pipe: the limit would cut a diagnostic written to a file as well.
    r = subprocess.run([s.program], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                       preexec_fn=limit, timeout=HARD)
    err = own(s, r.stderr)
    got = open(os.path.join(d, s.output), "rb").read()
    want = b"rayhop: asteroid.out: File too large\n"
    if r.returncode != 1 or err != want or got != b"":
        return (f"status {r.returncode}, stderr {err[:200]!r}, asteroid.out {got[:60]!r} "
                f"(expected 1, {want!r}, empty)"), None
    return None, "status 1, asteroid.out empty"


def close_fails(s, d):
    """The output file's close fails (a write error that a network file system reports only
    then): the reason is told, and no answer is left behind."""
    if not s.close_fails:
        return "skip", "no library given to make close() fail"
    data, _ = small(s)
    d = scratch(s, data)
    r = run(s, d, env={"LD_PRELOAD": s.close_fails, "CLOSE_FAILS": "/" + s.output})
    problem = judge(s, r, d, None, b"")  # empty, whatever it held before
    return problem, None if problem else r.err.decode().strip()


def same_file(s, d):
    """The output file a symbolic link, then a hard link, to the input: refused, and the input
    survives."""
    data, _ = small(s)
    want = f"{s.which}: {s.output}: is the same file as {s.input}\n".encode()
    for kind, link in (("symbolic", os.symlink), ("hard", os.link)):
        d = scratch(s, data)
        os.remove(os.path.join(d, s.output))
        try:
            link(s.input if kind == "symbolic" else os.path.join(d, s.input),
                 os.path.join(d, s.output))
        except OSError as e:
            return "skip", f"cannot make a {kind} link: {e}"
        r = run(s, d)
        err = own(s, r.err)
        kept = open(os.path.join(d, s.input), "rb").read()
        if r.killed or r.status != 1 or err != want or kept != data:
            return (f"{kind} link: status {r.status}, stderr {err[:200]!r}, {s.input} "
                    f"{'kept' if kept == data else 'changed to ' + repr(kept[:60])}"), None
    return None, f"{s.input} kept, refused"


def names(d):
    """Every name under folder d, links included, for telling what a run created."""
    return sorted(os.path.relpath(os.path.join(top, n), d)
                  for top, dirs, files in os.walk(d) for n in dirs + files)


def links(d, pairs):
    """Makes each (name, target) of pairs in folder d: a symbolic link (target a text, or a
    function of d), or a folder where target is None."""
    for name, target in pairs:
        if target is None:
            os.makedirs(os.path.join(d, name))
        else:
            os.symlink(target(d) if callable(target) else target, os.path.join(d, name))


def created_nothing(s, cases):
    """Runs gridcost once a case, (what, pairs, want), in a folder with no lee.out where
    links(pairs) sets up the names: None when each is refused with the diagnostic want and no
    name is created or removed, "skip" when no link can be made here, else what went wrong."""
    for what, pairs, want in cases:
        d = scratch(s)
        os.remove(os.path.join(d, s.output))
        try:
            links(d, pairs)
        except OSError as e:
            return "skip", f"cannot make a symbolic link: {e}"
        before = names(d)
        r = run(s, d)
        after = names(d)
        if r.killed or r.status != 1 or r.err != want or after != before:
            made = sorted(set(after) - set(before)) or "nothing"
            gone = sorted(set(before) - set(after)) or "nothing"
            return (f"{what}: status {r.status}, stderr {r.err[:200]!r}, created {made}, "
                    f"removed {gone}{', ' + r.killed if r.killed else ''}"), None
    return None, None


SAME = b"gridcost: lee.out: is the same file as lee.in\n"
# Windows: a link that does not resolve is no file to the C runtime, and where it points
# cannot be read, so it is refused wherever it points.
DANGLES = b"gridcost: lee.out: is a link that does not resolve\n"
LOOP = b"gridcost: lee.out: Too many levels of symbolic links\n"


def link_to_missing_input(s, d):
    """No lee.in, and lee.out a symbolic link that would create it: by its name, from this
    folder, through a folder and back, by its full path, through a second link. Refused, and
    nothing created. A link to another missing name is still followed: the run answers there."""
    full = lambda d: os.path.join(d, "lee.in")
    problem, detail = created_nothing(s, [
        (f"link to {target}", [("sub", None), ("sub/link", "../lee.in"),
                               ("lee.out", full if target == "FULL" else target)], SAME)
        for target in ("lee.in", "./lee.in", "sub/../lee.in", "FULL", "sub/link")])
    if problem:
        return problem, detail
    data, answer = small(s)
    d = scratch(s, data)
    os.remove(os.path.join(d, s.output))
    os.symlink("answer.out", os.path.join(d, s.output))
    problem = judge(s, run(s, d), d, answer, BEFORE)
    if problem:
        return f"link to a missing answer.out: {problem}", None
    return None, "refused, nothing created; a link elsewhere answered"


def links_into_missing_input(s, d):
    """lee.in a symbolic link that does not resolve, and lee.out a link through it, or to where
    it ends, or lee.in's chain passing through a missing lee.out: creating lee.out would create
    the file lee.in names. Refused, and nothing created. Links to other missing names are still
    followed, outside Windows: lee.out is created there, and lee.in is missing."""
    cases = [("lee.in a link to a missing name", [("lee.in", "missing"), ("lee.out", "lee.in")]),
             ("lee.in a link into a folder", [("sub", None), ("lee.in", "sub/x"),
                                             ("lee.out", "lee.in")]),
             ("both links to one missing name", [("lee.in", "x"), ("lee.out", "x")]),
             ("lee.in a link through lee.out", [("lee.in", "lee.out"), ("lee.out", "x")]),
             ("lee.in a link to a missing lee.out", [("lee.in", "lee.out")])]
    dangles = lambda pairs: s.windows and any(n == "lee.out" for n, _ in pairs)
    cases = [(what, pairs, DANGLES if dangles(pairs) else SAME) for what, pairs in cases]
    other = [("lee.in", "x"), ("lee.out", "y")]  # links to two other missing names
    if s.windows:
        cases.append(("links to two missing names", other, DANGLES))
    problem, detail = created_nothing(s, cases)
    if problem:
        return problem, detail
    if s.windows:
        return None, "refused, nothing created; a link to another missing name refused too"
    d = scratch(s)
    os.remove(os.path.join(d, s.output))
    links(d, other)
    r = run(s, d)
    if (r.status != 1 or r.err != b"gridcost: lee.in: No such file or directory\n"
            or names(d) != ["lee.in", "lee.out", "y"]):
        return (f"links to two missing names: status {r.status}, stderr {r.err[:200]!r}, "
                f"names {names(d)} (expected y created)"), None
    return None, "refused, nothing created; a link to another missing name followed"


def long_link_chains(s, d):
    """lee.out a chain of links whose targets each fit the system's path limit but whose
    joined text passes it, ending at lee.in; a loop; 41 links, past Linux's limit of 40:
    refused, nothing created. 40 links to another missing name are followed: the answer is
    written there."""
    deep = "/".join(["x" * 250] * 9)  # 2258 bytes of folders
    back = "./" * 1000 + "../" * 9 + "lee.in"  # from there back to lee.in, 2033 bytes
    chain = lambda k, end: ([("lee.out", "l1")] + [(f"l{i}", f"l{i + 1}") for i in range(1, k - 1)]
                            + [(f"l{k - 1}", end)])  # k links
    problem, detail = created_nothing(s, [
        ("joined targets of 4291 bytes",
         [(deep, None), ("lee.out", f"./{deep}/l"), (f"{deep}/l", back)], SAME),
        ("a loop", [("lee.out", "l1"), ("l1", "lee.out")], LOOP),
        ("41 links to lee.in", chain(41, "lee.in"), LOOP),
        ("41 links to another name", chain(41, "answer.out"), LOOP)])
    if problem:
        return problem, detail
    data, answer = small(s)
    d = scratch(s, data)
    os.remove(os.path.join(d, s.output))
    links(d, chain(40, "answer.out"))
    problem = judge(s, run(s, d), d, answer, BEFORE)
    if problem:
        return f"40 links to a missing answer.out: {problem}", None
    return None, "refused, nothing created; 40 links followed"


def profile_kept_out(s, ways):
    """gmon.out set up by each of ways, (what, make(folder), why): a good map and a bad one. The
    row rule holds, the map and the file behind gmon.out are as before, and a profiled build
    says why on one line (why None: the profiling runtime refuses it itself)."""
    seen, skipped = [], []
    for what, make, why in ways:
        for data, answer in (small(s), (b"2 -3\n", None)):
            d = scratch(s, data)
            try:
                make(d)
            except OSError as e:
                skipped.append(f"no {what} here: {e.strerror}")
                break
            gmon = os.path.join(d, "gmon.out")
            kind = os.lstat(gmon).st_mode
            r = run(s, d, hard=s.quick + 5)
            err = r.err
            told = f"rayhop: gmon.out: {why}; profile not written\n".encode()
            r.err = err.replace(told, b"", 1)  # beside the run's own diagnostic, if any
            problem = judge(s, r, d, answer, BEFORE)
            if not problem and open(os.path.join(d, s.input), "rb").read() != data:
                problem = f"{s.input} changed"
            if not problem and os.lstat(gmon).st_mode != kind:
                problem = "gmon.out replaced"
            if not problem and why and s.profiled() and told not in err:
                problem = f"stderr {err[:300]!r}, expected a line {told!r}"
            if problem:
                return f"{what}, {'good' if answer else 'bad'} map: {problem}", None
        else:
            seen.append(what)
    if not seen:
        return "skip", "; ".join(skipped)
    detail = ", ".join(seen + skipped)
    return None, detail + ("" if s.profiled() else "; no profiling in this build")


def profile_fifo(s, d):
    """gmon.out a FIFO nobody reads, or a device (the null device's numbers; root only): the run
    ends with its status, the profile not written."""
    null = os.stat("/dev/null").st_rdev
    return profile_kept_out(s, [
        ("FIFO", lambda d: os.mkfifo(os.path.join(d, "gmon.out")), "is a FIFO"),
        ("device", lambda d: os.mknod(os.path.join(d, "gmon.out"), 0o600 | stat.S_IFCHR, null),
         "is a device")])


def linked(name, make):
    """A maker of gmon.out as a link of kind make (os.link or os.symlink) to name."""
    return lambda d: make(name if make is os.symlink else os.path.join(d, name),
                          os.path.join(d, "gmon.out"))


def profile_on_answer(s, d):
    """gmon.out a hard link to asteroid.out: the answer stays. A symbolic link the runtime
    refuses itself."""
    return profile_kept_out(s, [
        ("hard link", linked(s.output, os.link), "is the same file as asteroid.out"),
        ("symbolic link", linked(s.output, os.symlink), None)])


def profile_on_map(s, d):
    """gmon.out a hard link to asteroid07.in: the map is never written. A symbolic link the
    runtime refuses itself."""
    return profile_kept_out(s, [
        ("hard link", linked(s.input, os.link), "is the same file as asteroid07.in"),
        ("symbolic link", linked(s.input, os.symlink), None)])


def profile_name_from_environment(s, d):
    """GMON_OUT_PREFIX set, which would have the profiling runtime write PREFIX.PID in place of
    gmon.out: there a FIFO nobody reads, a hard link to asteroid.out or to asteroid07.in, or a
    folder elsewhere. The name is made before the program starts, by a shell that then becomes
    it, keeping its process number. The run ends as the row rule says, with nothing behind that
    name changed and nothing made elsewhere; a profiled build writes gmon.out here."""
    data, answer = small(s)
    elsewhere = tempfile.mkdtemp(dir=ROOT)
    ways = [("a FIFO", "pfx", 'mkfifo "pfx.$$"'),
            ("a link to asteroid.out", "pfx", 'ln asteroid.out "pfx.$$"'),
            ("a link to asteroid07.in", "pfx", 'ln asteroid07.in "pfx.$$"'),
            ("a folder elsewhere", os.path.join(elsewhere, "pfx"), ":")]
    for what, prefix, make in ways:
        for given, want in ((data, answer), (b"2 -3\n", None)):
            d = scratch(s, given)
            r = run(s, d, hard=s.quick + 5, env={"GMON_OUT_PREFIX": prefix},
                    wrap=["sh", "-c", make + ' && exec "$0"'])
            problem = judge(s, r, d, want, BEFORE)
            if not problem and open(os.path.join(d, s.input), "rb").read() != given:
                problem = f"{s.input} changed"
            behind = [n for n in names(d) if n.startswith("pfx.")]
            if not problem and (names(elsewhere) or len(behind) != (prefix == "pfx")):
                problem = f"profile written to {behind + names(elsewhere)}"
            if not problem and s.profiled() and not os.path.isfile(os.path.join(d, "gmon.out")):
                problem = "no gmon.out"
            if problem:
                return f"{what}, {'good' if want else 'bad'} map: {problem}", None
    return None, "gmon.out here" if s.profiled() else "no profiling in this build"


def profiler_without_memory(s, d):
    """Address-space limits from the least that loads, 16 KiB apart, up to where the profile is
    written: where the profiling runtime finds no room for its buffers it says so in its own
    words, and the run goes on without a profile. At every limit the row rule holds, and
    gmon.out is written unless a line of the runtime says why not."""
    if s.sanitized:
        return "skip", "sanitizers reserve more address space than any limit here"
    if not s.profiled():
        return "skip", "no profiling in this build"
    data, answer = small(s)
    written, told = 0, []
    for limit in range(1000000, 9000000, 16 * KiB):
        if written == 4:
            break
        d = scratch(s, data)
        r = run(s, d, limits={resource.RLIMIT_AS: limit})
        if unloadable(r) or (r.status == -signal.SIGSEGV and not r.err):
            continue  # the system cannot even start the program
        runtime = [l for l in r.err.splitlines() if l.startswith(PROFILER)]
        problem = judge(s, r, d, answer, BEFORE, refuse=NO_ROOM)
        profiled = os.path.isfile(os.path.join(d, "gmon.out"))
        if not problem and not profiled and not runtime:
            problem = "no gmon.out, and no word from the profiling runtime"
        if problem:
            return f"at {limit / 1e6:g} MB: {problem}", None
        written = written + 1 if profiled else 0
        told += [limit / 1e6] if runtime else []
    if written < 4:
        return "no profile written even at 9 MB", None
    span = f"{min(told):g} to {max(told):g} MB" if told else "no limit"
    return None, f"the runtime out of room at {span}; gmon.out above"


def small_stack(s, d):
    """A stack limit of 16 KiB, then 20 KiB, and an environment of 1 KB: the answer, every time
    (static initialisation opens the files, on that stack). The room left varies from run to
    run with where the system places the stack, so each limit is run 20 times."""
    if s.sanitized:
        return "skip", "sanitizers need a larger stack"
    data, answer = small(s)
    for size in (16 * KiB, 20 * KiB):
        for k in range(20):
            d = scratch(s, data)
            r = run(s, d, limits={resource.RLIMIT_STACK: size}, env={"PAD": "x" * 1000},
                    bare=True)
            problem = judge(s, r, d, answer, BEFORE)
            if problem:
                return f"at {size // KiB} KiB, run {k + 1}: {problem}", None
    return None, "answered"


def header_alone(s, d):
    """A header alone claiming 10^9 x 1 open cells, under address-space limits of 256 MiB to
    3 GiB: the answer, or a refusal with asteroid.out untouched (everything the search needs is
    reserved before the output file is opened); in bounded time."""
    if s.sanitized:
        return "skip", "sanitizers reserve more address space than the limits here"
    seen = []
    for limit in (256 * MiB, GiB, 3 * GiB):
        d = scratch(s, b"1000000000 1\n")
        r = run(s, d, limits={resource.RLIMIT_AS: limit}, cap=limit)
        problem = judge(s, r, d, b"0\n", BEFORE, 10.0, refuse=NO_ROOM)
        if problem:
            return f"at {limit // MiB} MiB: {problem}", None
        outcome = "answer" if r.status == 0 else "refused"
        seen.append(f"{limit // MiB} MiB: {outcome}, {measured(r)}")
    return None, "; ".join(seen)


ROWS = [  # name, programs it applies to, row
    ("valid input, then a sparse tail of 1 GiB and of 64 GiB", ("gridcost", "rayhop"), sparse_tail),
    ("FIFO input, writer keeps it open", ("gridcost", "rayhop"), fifo_held_open),
    ("/dev/zero as the input", ("gridcost", "rayhop"), endless_zeros),
    ("FIFO input, a count of endless digits", ("gridcost", "rayhop"), endless_digits),
    ("40000 x 40000 claimed, then 1 GiB of NUL bytes", ("gridcost",), unbacked_claim),
    ("address-space limit swept from the least that loads to 40 MB", ("gridcost", "rayhop"),
     address_limits),
    ("bad inputs under address-space limits just above the least that loads",
     ("gridcost", "rayhop"), refusals_at_address_limits),
    ("full disk (64 KiB file system)", ("gridcost",), full_disk),
    ("file-size limit of 64 KiB", ("gridcost",), size_limit),
    ("file-size limit of 1 byte", ("rayhop",), answer_cut),
    ("one descriptor beyond the standard three", ("gridcost", "rayhop"), descriptor_limit),
    ("standard error a pipe nobody reads", ("gridcost", "rayhop"), stderr_unread),
    ("standard descriptors closed", ("gridcost", "rayhop"), stderr_closed),
    ("standard descriptors closed, no null device", ("gridcost", "rayhop"), no_null_device),
    ("the output file a link to the input", ("gridcost", "rayhop"), same_file),
    ("lee.out a symbolic link to a missing lee.in", ("gridcost",), link_to_missing_input),
    ("lee.in a symbolic link that does not resolve, lee.out a link through it", ("gridcost",),
     links_into_missing_input),
    ("lee.out a chain of links longer than a path, a loop, 41 links", ("gridcost",),
     long_link_chains),
    ("gmon.out a FIFO nobody reads, or a device", ("rayhop",), profile_fifo),
    ("gmon.out a link to asteroid.out", ("rayhop",), profile_on_answer),
    ("gmon.out a link to asteroid07.in", ("rayhop",), profile_on_map),
    ("GMON_OUT_PREFIX naming a FIFO, a link or a folder elsewhere", ("rayhop",),
     profile_name_from_environment),
    ("the profiling runtime out of memory", ("rayhop",), profiler_without_memory),
    ("the output file's close fails", ("gridcost", "rayhop"), close_fails),
    ("header alone, 10^9 x 1 open cells", ("rayhop",), header_alone),
    ("a stack limit of 16 and 20 KiB", ("gridcost", "rayhop"), small_stack),
]
# The rows a Windows build runs under wine, which shows a folder's symbolic links to it.
ON_WINDOWS = (same_file, links_into_missing_input)


def report(s, name, row, counts):
    """Runs one row in a scratch folder of its own and prints its line."""
    try:
        problem, detail = row(s, scratch(s))
    except Exception as e:  # a row that cannot even be set up is a failure, not a crash
        problem, detail = f"{type(e).__name__}: {e}", None
    if problem == "skip":
        counts["skipped"] += 1
        print(f"skip {name}: {detail}")
    elif problem:
        counts["failed"] += 1
        print(f"FAIL {name}: {problem}" + (f" ({detail})" if detail else ""))
    else:
        counts["passed"] += 1
        print(f"ok   {name} ({detail})")
    sys.stdout.flush()


def main():
    global ROOT
    which, program = sys.argv[1], os.path.abspath(sys.argv[2])
    rest = sys.argv[3:]
    library = rest[rest.index("--close-fails") + 1] if "--close-fails" in rest else None
    emulator = [rest[k + 1] for k, a in enumerate(rest) if a == "--emulator"]
    s = Setting(which, program, "--sanitized" in rest, library and os.path.abspath(library),
                emulator, "--windows" in rest)
    counts = {"passed": 0, "failed": 0, "skipped": 0}
    with tempfile.TemporaryDirectory(prefix="environment-") as ROOT:
        for name, programs, row in ROWS:
            if which in programs and (not s.windows or row in ON_WINDOWS):
                report(s, name, row, counts)
    line = f"{which}: {counts['passed']} passed, {counts['failed']} failed"
    print(line + (f", {counts['skipped']} skipped" if counts["skipped"] else ""))
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
