#!/usr/bin/env bash
# Installs whatever the build, the tests and the Wine run need and is missing.
# As root it installs with apt-get; any other user is told what to install.
set -euo pipefail

packages=(
  cmake ninja-build g++ git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64 mingw-w64-tools
  wine64 xvfb xauth fonts-ipafont-gothic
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

need=$(missing "${packages[@]}")
need_quiet=$(missing "${quiet_packages[@]}")
[ -z "$need$need_quiet" ] && exit 0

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
exit 0
