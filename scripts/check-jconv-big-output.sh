#!/bin/bash
# Checks by hand (outside the default test run: it needs about 6 GB of memory
# and disk and some minutes) that the Windows jconv.exe writes a result of
# more than 2 GiB completely under Wine. A single fwrite of that size falls
# short there; jconv writes in pieces of 64 MiB and checks each.
#
#   scripts/check-jconv-big-output.sh [SIZE_IN_BYTES]   (default 2.5 GiB)
#
# Needs the win tree built (cmake --preset win && cmake --build --preset win).
# Prints "ok" and exits 0 when the output has every byte.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
size=${1:-2684354560}
exe="$root/build/win/bin/jconv.exe"
[ -f "$exe" ] || { echo "build the win tree first: $exe is missing" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tarn-jconv-big.XXXXXX")
trap 'rm -rf "$work"' EXIT
# ASCII lines with LF breaks: made CR LF, the output is larger than the input.
line='0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789'
lines=$(( size / (${#line} + 2) + 1 ))
set +o pipefail  # yes ends by SIGPIPE when head has enough
yes "$line" | head -n "$lines" > "$work/in.txt"
set -o pipefail
expected=$(( lines * (${#line} + 2) ))
tarn_wine_prefix
status=0
wine "$exe" -l crlf "$work/in.txt" > "$work/out.txt" 2> "$work/err.txt" || status=$?
got=$(stat -c %s "$work/out.txt")
if [ "$status" -ne 0 ] || [ "$got" -ne "$expected" ]; then
  echo "jconv.exe: status $status, wrote $got of $expected bytes: $(cat "$work/err.txt")" >&2
  exit 1
fi
# The bytes themselves: the same conversion natively.
if [ -x "$root/build/native/bin/jconv" ]; then
  "$root/build/native/bin/jconv" -l crlf "$work/in.txt" | cmp - "$work/out.txt"
fi
echo ok
