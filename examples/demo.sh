#!/bin/sh
# Builds the two programs (no tests, so no Python), runs each on its bundled example in a
# scratch folder, shows the input and the output, and removes the folder. A failed build shows
# its output and ends the script with its status.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/demo
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$scratch/build.log
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
       cmake --build "$build"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "demo.sh: the build failed (its output is above)" >&2
  exit 1
fi
mkdir "$scratch/run"
cp "$root/examples/lee.in" "$root/examples/asteroid07.in" "$scratch/run"
cd "$scratch/run"
"$build/gridcost"
"$build/rayhop"
for f in lee.in lee.out asteroid07.in asteroid.out; do
  printf '==> %s <==\n' "$f"
  cat "$f"
  [ "$f" = asteroid.out ] && [ "$(tail -c 1 "$f")" != "" ] && echo
done
printf '==> the run folder now holds <==\n'
ls
printf '(built in %s; this scratch folder is removed now)\n' "$build"
