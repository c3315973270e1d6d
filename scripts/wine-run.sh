#!/usr/bin/env bash
# Runs a Windows program of the project under Wine with the project's
# prefix and locale (CTest's emulator for the cross build).
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
tarn_wine_prefix
exec wine "$@"
