#!/bin/sh
# Runs a Windows program under wine, quietly: wine's own messages on standard error would
# spoil the one-line diagnostics the tests check.
#
# WINEPREFIX picks the wine folder (the tests give each build its own). No display is needed;
# the Mono and Gecko add-ons are not wanted by console programs, so they are neither asked
# for nor installed.
#
# Under a lock, so that runs started in parallel do it once: a fresh prefix is made first
# (wine announces that on standard error), and a new wine server is started with wine's own
# background services, their output sent nowhere. Started by the program's run instead, those
# services would hold the caller's pipes open until the server quits, and a caller that reads
# the program's output to its end would wait for that. The server is kept 30 s after the last
# program, since a cold start costs many warm ones (CONTRIBUTING.md, Windows and wine).
set -eu
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${WINEPREFIX:-${HOME:-/tmp}/.wine}"
mkdir -p "$(dirname "$WINEPREFIX")"
flock -o "$WINEPREFIX.lock" sh -c '
  [ -f "$WINEPREFIX/system.reg" ] || { wineboot -i; wineserver -w; }
  if wineserver -p30; then wine cmd /c exit 0; fi
' </dev/null >/dev/null 2>&1 || :
exec wine "$@"
