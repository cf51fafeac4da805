#!/usr/bin/env bash
# Makes sure the Debian packages Varnok builds against are installed.
# Source it and call varnok_deps, or run it directly. Silent when nothing is missing;
# installs only what is missing, as root or through passwordless sudo.

VARNOK_PACKAGES=(
  cmake ninja-build g++
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)

# Prints, space-separated, those of the given packages that are not installed.
varnok_missing() {
  local pkg status missing=()
  local -A installed=()
  # One dpkg-query for the lot; unknown packages only complain on stderr.
  while read -r pkg status; do
    if [[ $status == "install ok installed" ]]; then installed[$pkg]=1; fi
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
  for pkg in "$@"; do
    [[ -n ${installed[$pkg]-} ]] || missing+=("$pkg")
  done
  echo "${missing[*]-}"
}

varnok_deps() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "varnok: no dpkg-query here, so packages cannot be checked; make sure these are installed:" >&2
    echo "  ${VARNOK_PACKAGES[*]}" >&2
    return 0
  fi

  local missing
  missing=$(varnok_missing "${VARNOK_PACKAGES[@]}")
  [[ -z $missing ]] && return 0

  local -a sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo=(sudo -n)
    else
      echo "varnok: these packages are missing: $missing" >&2
      echo "Install them with:" >&2
      echo "  sudo apt-get install -y --no-install-recommends $missing" >&2
      return 1
    fi
  fi

  echo "varnok: installing missing packages: $missing" >&2
  local -a install=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive
                    apt-get install -y --no-install-recommends)
  # shellcheck disable=SC2086 # $missing is a list of package names
  if ! "${install[@]}" $missing; then
    # Usually the package lists are absent or stale: refresh them once and retry.
    echo "varnok: install failed; refreshing package lists and retrying" >&2
    "${sudo[@]}" apt-get update || true
    # shellcheck disable=SC2086
    "${install[@]}" $missing || {
      echo "varnok: could not install: $missing" >&2
      return 1
    }
  fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -euo pipefail
  varnok_deps
fi
