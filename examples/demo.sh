#!/bin/sh
# Builds the release programs, then runs each on its bundled example in a scratch folder and
# shows the input and the output.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
scratch=$(mktemp -d)
cp examples/lee.in examples/asteroid07.in "$scratch"
cd "$scratch"
"$root/build/release/gridcost"
"$root/build/release/rayhop"
for f in lee.in lee.out asteroid07.in asteroid.out; do
  printf '==> %s <==\n' "$f"
  cat "$f"
  [ "$f" = asteroid.out ] && [ "$(tail -c 1 "$f")" != "" ] && echo
done
printf '(run in %s; rayhop also left gmon.out there for gprof)\n' "$scratch"
