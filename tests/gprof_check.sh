#!/bin/sh
# A normal rayhop run leaves "gmon.out", and gprof reads it with the binary.
# Usage: gprof_check.sh PROGRAM [GPROF [EMULATOR...]] (a cross build names its target's gprof
# and the command that runs its programs)
set -eu
program=$1
gprof=${2:-gprof}
[ $# -ge 2 ] && shift 2 || shift $#
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
cd "$d"
printf '5 3\n010\n101\n010\n101\n000\n' > asteroid07.in
"$@" "$program"
test -s gmon.out || { echo "no gmon.out left"; exit 1; }
"$gprof" -b "$program" gmon.out > report.txt || { echo "gprof refused gmon.out"; exit 1; }
grep -q "Lee()" report.txt || { echo "gprof report does not name Lee"; cat report.txt; exit 1; }
echo "ok: gmon.out read by gprof"
