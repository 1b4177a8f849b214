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

# A virtual display of a number no other server holds. Given a number, Xvfb takes its lock file
# before it listens and ends at once when another live server holds it; one left to pick a number
# itself takes no lock, and where the system has no abstract sockets it can land on another's.
number=
for candidate in $(seq 20 399); do
  holder=$(cat "/tmp/.X$candidate-lock" 2>/dev/null | tr -d ' ') || true
  [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null && continue
  Xvfb ":$candidate" -screen 0 1366x768x24 -nolisten tcp 2>/dev/null &
  display=$!
  waited=0
  while kill -0 "$display" 2>/dev/null; do
    if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$candidate-lock")" = "$display" ] &&
      DISPLAY=:$candidate xdotool getdisplaygeometry >/dev/null 2>&1; then
      number=$candidate
      break 2
    fi
    [ $((waited += 1)) -le 600 ] || fail "Xvfb did not answer on display $candidate"
    sleep 0.1
  done
done
[ -n "$number" ] || fail "Xvfb found no free display"

# The game, far from the build tree, from a folder of its own.
cd "$scratch"
DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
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
