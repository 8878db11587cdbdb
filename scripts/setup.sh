#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Sourced by run.sh, test.sh and .ci/run; safe to call again.
truvex_packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl1-mesa-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsodium-dev pkg-config libboost1.81-dev
  coinor-libcbc-dev liblapack-dev libblas-dev libbz2-dev zlib1g-dev
  xvfb xauth
  qt6-translations-l10n
  desktop-file-utils appstream shared-mime-info
)

truvex_install_packages() {
  local missing=()
  local package
  for package in "${truvex_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

truvex_build() {
  local top
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  truvex_install_packages
  local launcher=()
  # A compiler cache, when the machine has one, makes rebuilds of several work trees cheap.
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$top"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
  cmake --build "$top/build" "$@"
}
