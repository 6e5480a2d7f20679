#!/usr/bin/env bash
# Installs every Debian package the project needs, when it is missing.
set -euo pipefail

PAKKETTEN=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n
  nlohmann-json3-dev libssl-dev
  fonts-liberation2 xdg-utils xvfb xauth poppler-utils
  locales
)

ontbrekend=()
for p in "${PAKKETTEN[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    ontbrekend+=("$p")
  fi
done

if [ ${#ontbrekend[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${ontbrekend[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${ontbrekend[@]}"
