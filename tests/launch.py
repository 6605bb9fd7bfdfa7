"""How the test runners start a program and judge its console: the options they share.

--emulator WORD (repeatable) runs the program through another command, e.g. wine for a Windows
build; --windows expects what a Windows build does: output lines that end in "\r\n", and the
system's own wording in the reasons of diagnostics.
"""
import os
import subprocess
import sys


def add_options(ap):
    ap.add_argument("--emulator", action="append", default=[],
                    help="run the program through this command (repeat for its arguments)")
    ap.add_argument("--windows", action="store_true", help="the program is a Windows build")


def command(args, program):
    """The argv that starts the program."""
    return args.emulator + [os.path.abspath(program)]


def run(args, program, produced=None, **options):
    """subprocess.run of the program in its emulator, if any. Both programs always say why they
    fail, and a successful run always writes its output file; under load, wine now and then
    runs nothing and ends with neither (a status, an empty standard error), or its own host
    loader fails an assertion as it exits and says so on standard error, which no Windows
    program can write. Such a run is made again, at most twice. produced(), if given, tells
    whether the output file was written."""
    for attempt in range(3):
        r = subprocess.run(command(args, program), **options)
        err = r.stderr if isinstance(r.stderr, bytes) else (r.stderr or "").encode()
        lost = args.emulator and (
            err.startswith(HOST_LOADER) or
            (not err and (r.returncode != 0 or (produced is not None and not produced()))))
        if not lost:
            break
        print(f"note: {' '.join(args.emulator)} failed on its own (status "
              f"{r.returncode}, standard error {err[:80]!r}), attempt {attempt + 1}",
              file=sys.stderr)
    return r


# How the emulator's host dynamic loader starts a message of its own.
HOST_LOADER = b"Inconsistency detected by ld.so:"


def name(program):
    """The name a diagnostic starts with: the file's, without a Windows ".exe"."""
    base = os.path.basename(program)
    return base[:-4] if base.lower().endswith(".exe") else base


def line_ends(args, data):
    """Expected output bytes, written with "\n" line ends, in the platform's convention."""
    return data.replace(b"\n", b"\r\n") if args.windows and data is not None else data


def console(args, err):
    """Standard error as text, with a Windows "\r\n" line end read as "\n"."""
    text = err.decode("utf-8", "replace")
    return text.replace("\r\n", "\n") if args.windows else text


def one_diagnostic(err, prog):
    """Whether standard error is exactly one line starting with the program's name."""
    return err.count("\n") == 1 and err.endswith("\n") and err.startswith(prog + ": ")


def workers():
    """Cores this process may use (taskset and cgroups count), for a default pool size."""
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1
