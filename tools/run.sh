#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the sample
# meet (or on the meet file given as argument).
#   tools/run.sh [meet file]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
BUILD="${BUILD:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"
MEET="${1:-$BUILD/bin/bestanden/voorbeeld.zul}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Geen beeldscherm gevonden: het programma draait zonder zichtbaar venster (offscreen)." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec "$BUILD/bin/zul" "$MEET"
