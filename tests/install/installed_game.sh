#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix, and plays the game from where it now
# lies on a virtual display: the first home frame, then a shared level's link, which needs the
# server library and the baked sample levels. The desktop's own checkers judge the entry and the
# metainfo. Usage: installed_game.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
game= display=
cleanup() {
  for pid in $game $display; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "installed_game: $*" >&2
  [ -f "$scratch/log" ] && sed 's/^/  game: /' "$scratch/log" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
[ ! -e "$prefix/bin/mirelune-drive" ] || fail "the driver is installed"

desktop-file-validate "$prefix/share/applications/town.mirelune.game.desktop"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/town.mirelune.game.metainfo.xml" \
  >"$scratch/appstream" || fail "$(cat "$scratch/appstream")"
grep -qx "x-scheme-handler/mirelune=town.mirelune.game.desktop;" \
  "$prefix/share/applications/mimeinfo.cache" || fail "the link handler is not in the desktop's cache"
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/town.mirelune.game.png
  [ -s "$icon" ] || fail "no icon of $size pixels"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size pixels a side"
done

# A virtual display, which tells its number once it is ready.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
display=$!
waited=0
until [ -s "$scratch/display" ]; do
  [ $((waited += 1)) -le 100 ] || fail "Xvfb did not start"
  sleep 0.1
done

# The game, far from the build tree, from a folder of its own.
cd "$scratch"
DISPLAY=:$(head -n1 "$scratch/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$prefix/bin/mirelune" --data "$scratch/data" \
  --link "https://mirelune.town/share/level/1" 2>"$scratch/log" &
game=$!
waited=0
until grep -q "The home screen is drawn." "$scratch/log"; do
  kill -0 "$game" 2>/dev/null || fail "the game ended before its home screen"
  [ $((waited += 1)) -le 600 ] || fail "no home screen within a minute"
  sleep 0.1
done
until [ -s "$scratch/data/server.db" ]; do
  kill -0 "$game" 2>/dev/null || fail "the game ended before the shared level was asked for"
  [ $((waited += 1)) -le 900 ] || fail "the shared level was never asked of the game's own server"
  sleep 0.1
done
! grep -q "server did not start" "$scratch/log" || fail "the server library was not found"
echo "The moved install reached its home screen and its own server."
