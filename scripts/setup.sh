#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential g++ pkg-config lld
  cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libxkbcommon-dev libfontconfig-dev
  qt6-translations-l10n
  libsqlcipher-dev sqlcipher
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation fonts-urw-base35
  fonts-noto-cjk
  poppler-utils qpdf mupdf-tools
  zlib1g-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A German locale lets the tests prove that numbers never go through the
# C locale ("1,5" vs "1.5"). Generated once; the test fails without it in CI.
has_german() { locale -a 2>/dev/null | grep -i '^de_DE\.utf-\?8$' >/dev/null; }
if ! has_german; then
  if ! $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || ! has_german; then
    echo "setup: cannot make the de_DE.UTF-8 locale (package locales)" >&2
    exit 1
  fi
fi
