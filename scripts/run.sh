#!/usr/bin/env bash
# Builds tarn.exe and starts it under Wine with the files named after this
# command. With $DISPLAY set the window opens there; without one the program
# runs under a private Xvfb, a screenshot of its window is saved as a PNG, its
# path printed, and the program ended.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

bash scripts/deps.sh
cmake --preset win >build-configure.log 2>&1 || { cat build-configure.log >&2; exit 1; }
rm -f build-configure.log
cmake --build --preset win --target tarn >/dev/null || { echo "build failed" >&2; exit 1; }

source scripts/wine-env.sh
exe=$ROOT/build/win/bin/tarn.exe

# The program sees Windows paths: turn each existing Linux path into one.
args=()
for a in "$@"; do
  if [ -e "$a" ]; then
    args+=("Z:$(realpath "$a" | sed 's|/|\\|g')")
  else
    args+=("$a")
  fi
done

if [ -n "${DISPLAY:-}" ]; then
  tarn_wine_prefix
  exec wine "$exe" "${args[@]}"
fi

tarn_private_display
tarn_wine_prefix
tarn_wine_server
wine "$exe" "${args[@]}" >/dev/null 2>&1 &
tarn_pid=$!
shot=$ROOT/build/screenshot.png
window=""
for i in $(seq 1 100); do
  # The main window; the application window of no size (the taskbar's) has such a title too.
  window=""
  widest=0
  for w in $(xdotool search --name ' - Tarn$' 2>/dev/null || true); do
    width=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^WIDTH=//p')
    if [ -n "$width" ] && [ "$width" -gt "$widest" ]; then
      widest=$width
      window=$w
    fi
  done
  [ "$widest" -gt 100 ] || window=""
  [ -n "$window" ] && break
  sleep 0.2
done
status=0
if [ -n "$window" ]; then
  sleep 1  # let it paint
  import -window "$window" "$shot"
  echo "$shot"
else
  echo "the main window did not appear" >&2
  status=1
fi
kill "$tarn_pid" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
kill "$TARN_XVFB_PID" 2>/dev/null || true
exit $status
