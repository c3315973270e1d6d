#!/usr/bin/env bash
# Installs whatever the build, the tests and the Wine run need and is missing.
# As root it installs with apt-get; any other user is told what to install.
set -euo pipefail

packages=(
  cmake ninja-build g++ git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64 mingw-w64-tools
  wine64 xvfb xauth fonts-ipafont-gothic
  locales
)
# Screenshots of the window; small, and without their recommended extras.
quiet_packages=(imagemagick xdotool)

missing() {
  local out=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || out+=("$p")
  done
  echo "${out[@]}"
}

# Wine passes non-ASCII arguments and Unix file names through the glibc
# locale itself: without ja_JP.UTF-8 generated, every high bit is lost.
have_locale() {
  locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'
}

make_locale() {
  have_locale && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Tarn needs the ja_JP.UTF-8 locale; as root, run:" >&2
    echo "  localedef -i ja_JP -f UTF-8 ja_JP.UTF-8" >&2
    return 1
  fi
  echo "Generating the ja_JP.UTF-8 locale" >&2
  localedef -i ja_JP -f UTF-8 ja_JP.UTF-8 >/dev/null 2>&1 || {
    echo "cannot generate ja_JP.UTF-8" >&2
    return 1
  }
}

need=$(missing "${packages[@]}")
need_quiet=$(missing "${quiet_packages[@]}")
if [ -z "$need$need_quiet" ]; then
  make_locale
  exit
fi

if [ "$(id -u)" != 0 ]; then
  echo "Tarn needs these Debian packages; as root, run:" >&2
  echo "  apt-get update && apt-get install -y $need $need_quiet" >&2
  exit 1
fi

echo "Installing: $need $need_quiet" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
[ -n "$need" ] && apt-get install -y -qq $need >/dev/null
[ -n "$need_quiet" ] && apt-get install -y -qq --no-install-recommends $need_quiet >/dev/null
make_locale
