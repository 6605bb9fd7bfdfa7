#!/bin/sh
# Runs a Windows program under wine, quietly: wine's own messages on standard error would
# spoil the one-line diagnostics the tests check.
#
# WINEPREFIX picks the wine folder (the tests give each build its own). A fresh prefix is made
# first, under a lock, because wine announces the making of one on standard error, and runs
# started in parallel would each try to make it. No display is needed; the Mono and Gecko
# add-ons are not wanted by console programs, so they are neither asked for nor installed.
set -eu
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${WINEPREFIX:-${HOME:-/tmp}/.wine}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c \
    '[ -f "$WINEPREFIX/system.reg" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }'
fi
# Keep the prefix's wine server for 30 s after its last program: a cold start costs a second
# or two, a warm one some 20 ms. When one is running already this returns at once.
wineserver -p30 2>/dev/null || :
exec wine "$@"
