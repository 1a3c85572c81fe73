#!/usr/bin/env bash
# Starts a main program headless on a project in a fresh folder and checks that
# it builds its frame (the monitor lines of the start are in the journal) and
# keeps running; then ends it.
set -u
programme="$1"
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
export QT_QPA_PLATFORM=offscreen DOR32_SANS_A_PROPOS=1
# Names and locks of its own, away from a program the user runs.
export DOR32_KERNEL_PREFIX="demarre$$_" XDG_RUNTIME_DIR="$dossier"
"$programme" "$dossier/essai.sim" &
pid=$!
# The monitor lines are written once the frame is built. The minute only keeps a
# broken run from hanging: a loaded machine may take tens of seconds to get there.
cadre="ESSAI.SIM	MonitorInfos	Screen1 WorkSize:"
for _ in $(seq 600); do
  grep -q "$cadre" "$dossier/TANDORIL.LOG" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "$cadre" "$dossier/TANDORIL.LOG" 2>/dev/null && kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"; wait "$pid"
  echo "no frame built within a minute (no monitor line in the journal)"; exit 1
fi
sleep 0.5
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the program ended by itself"; exit 1
fi
# SIGTERM ends the session as a logout does: the program ends by itself.
kill "$pid"; wait "$pid"; statut=$?
[ "$statut" -eq 0 ] || { echo "SIGTERM did not end the program normally ($statut)"; exit 1; }
grep -q "MonitorInfos" "$dossier/TANDORIL.LOG" || { echo "no monitor line in the journal"; exit 1; }
echo "started"
