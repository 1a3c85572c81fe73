#!/usr/bin/env bash
# A screenshot of a running page beside the video its VIDEO object plays, on a
# virtual X11 display: <build>/page_video.png. The project (the default plant
# with a three-second clip that plays and loops from the start of the run) is
# written by the tests' genere_page_video.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
dossier=$(mktemp -d)
"$build/tests/genere_page_video" "$dossier"

fifo="$dossier/display"
mkfifo "$fifo"
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$fifo" 2>/dev/null &
xvfb=$!
read -r numero < "$fifo"
simulateur=""
fin() {
  set +e
  if [ -n "$simulateur" ]; then
    # The viewers it started first: once it is gone they would wait for a Stop.
    for v in $(pgrep -P "$simulateur" -x Dor32Video || true); do kill "$v" 2>/dev/null || true; done
    kill "$simulateur" 2>/dev/null && wait "$simulateur" 2>/dev/null
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$dossier"
}
trap fin EXIT

export DISPLAY=":$numero" QT_QPA_PLATFORM=xcb DOR32_SANS_A_PROPOS=1
"$build/dor32nexoEN" "$dossier/MEDIAS.SIM" >/dev/null 2>&1 &
simulateur=$!
# The project opens and runs after a quarter of a second each; the clip then loads.
sleep 6
import -display "$DISPLAY" -window root "$build/page_video.png"
echo "$build/page_video.png"
# The viewer stands at the top right of the screen: a black picture there is a
# video that is not drawn.
pixel=$(convert "$build/page_video.png" -format "%[pixel:p{1120,90}]" info:)
if [ "$pixel" = "srgb(0,0,0)" ] || [ "$pixel" = "black" ]; then
  echo "no video drawn at the viewer's place" >&2
  exit 1
fi
