# Sourced: the environment every Wine run of the project uses, and a private
# prefix inside the build tree, made once with a Japanese locale (code page 932).
TARN_ROOT=${TARN_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX=${TARN_WINEPREFIX:-$TARN_ROOT/build/wine-prefix}
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Code page 932 from the name alone; non-ASCII arguments and file names also
# need the glibc locale generated (scripts/deps.sh does).
{ export LC_ALL=ja_JP.UTF-8; } 2>/dev/null

# Creates the prefix when it is not there yet. The locale must be set before
# the first boot, or menus keep non-Japanese fonts.
tarn_wine_prefix() {
  [ -f "$WINEPREFIX/.tarn-ready" ] && return 0
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  # Without a window manager, unmapping waits 2 s per window unless unmanaged.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  local face
  for face in 'ＭＳ ゴシック' 'ＭＳ Ｐゴシック' 'ＭＳ 明朝' 'ＭＳ Ｐ明朝' 'MS Gothic' 'MS PGothic' 'MS UI Gothic' 'MS Mincho'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d IPAGothic /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.tarn-ready"
}

# Starts the Wine server so that its background services do not inherit the
# output pipes of whatever runs next (CTest would wait on them).
tarn_wine_server() {
  wineserver -p >/dev/null 2>&1 || true
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# Starts a private Xvfb when no display is set; TARN_XVFB_PID names it.
tarn_private_display() {
  local n
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    TARN_XVFB_PID=$!
    export DISPLAY=:$n
    local i
    for i in $(seq 1 50); do
      [ -e /tmp/.X11-unix/X$n ] && return 0
      sleep 0.1
    done
    kill $TARN_XVFB_PID 2>/dev/null || true
  done
  echo "could not start Xvfb" >&2
  return 1
}
