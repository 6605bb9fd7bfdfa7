#!/usr/bin/env python3
"""Runs one case folder in a fresh scratch folder and compares what the program left.

A case folder holds:
  INPUT          the input file, copied in (absent: the program finds no input)
  pre/           optional files and folders copied in before the run
  OUTPUT         the expected output bytes (absent: the program must not create it)
  status         the expected exit status (absent: 0)
  stderr         for a failure, the expected start of its one diagnostic line
  stderr-windows the same for a Windows build, where the system words a reason differently

Usage: run_case.py [--emulator WORD]... [--windows] PROGRAM INPUT OUTPUT CASE_DIR
The expected output is written with "\n" line ends; --windows expects "\r\n" instead.
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

import launch


def show(data):
    return data.decode("latin-1").splitlines(keepends=True)


def main():
    ap = argparse.ArgumentParser()
    launch.add_options(ap)
    for arg in ("program", "input_name", "output_name", "case"):
        ap.add_argument(arg)
    a = ap.parse_args()
    program, input_name, output_name, case = a.program, a.input_name, a.output_name, a.case
    name = os.path.basename(os.path.normpath(case))
    problems = []
    with tempfile.TemporaryDirectory(prefix="case-") as scratch:
        if os.path.isdir(os.path.join(case, "pre")):
            shutil.copytree(os.path.join(case, "pre"), scratch, dirs_exist_ok=True)
        if os.path.exists(os.path.join(case, input_name)):
            shutil.copyfile(os.path.join(case, input_name), os.path.join(scratch, input_name))
        run = launch.run(a, program, cwd=scratch, stdin=subprocess.DEVNULL,
                         capture_output=True, timeout=120)
        want_status = 0
        if os.path.exists(os.path.join(case, "status")):
            want_status = int(open(os.path.join(case, "status")).read())
        if run.returncode != want_status:
            problems.append(f"exit status {run.returncode}, expected {want_status}")
        if run.stdout:
            problems.append(f"standard output not empty: {run.stdout!r}")
        err = launch.console(a, run.stderr)
        if want_status == 0:
            if err:
                problems.append(f"standard error not empty: {err!r}")
        else:
            prog = launch.name(program)
            if not launch.one_diagnostic(err, prog):
                problems.append(f"expected one line starting '{prog}: ' on standard error, got {err!r}")
            stderr_file = os.path.join(case, "stderr")
            if a.windows and os.path.exists(stderr_file + "-windows"):
                stderr_file += "-windows"
            if os.path.exists(stderr_file):
                want = open(stderr_file).read().rstrip("\n")
                if not err.startswith(want):
                    problems.append(f"standard error {err!r} does not start with {want!r}")
        expected_path = os.path.join(case, output_name)
        got_path = os.path.join(scratch, output_name)
        if os.path.exists(expected_path):
            want = open(expected_path, "rb").read()
            if want_status == 0:  # a failure leaves the output as it was, not rewritten
                want = launch.line_ends(a, want)
            if not os.path.isfile(got_path):
                problems.append(f"{output_name} was not written")
            else:
                got = open(got_path, "rb").read()
                if got != want:
                    diff = "".join(difflib.unified_diff(show(want), show(got), "expected", "got"))
                    problems.append(f"{output_name} differs:\nexpected {want[:400]!r}\n"
                                    f"got      {got[:400]!r}\n{diff[:4000]}")
        elif os.path.exists(got_path):
            problems.append(f"{output_name} exists but should not")
    if problems:
        print(f"FAIL {name}")
        for p in problems:
            print("  " + p)
        return 1
    print(f"ok {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
