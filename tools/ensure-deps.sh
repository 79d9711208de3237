#!/usr/bin/env bash
# Installs the Debian packages that building and testing VELDOR need, when missing;
# with "bench", also what the whole-process benchmark scripts use (hyperfine).
# As root it runs apt-get; otherwise it names the packages to install and fails.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev
          fp-compiler tmux clang libclang-rt-dev libxml2-utils python3
          dpkg-dev lintian man-db groff-base bash-completion)
[ "${1:-}" = bench ] && packages+=(hyperfine)

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
for pkg in "${packages[@]}"; do
  have_pkg "$pkg" || need+=("$pkg")
done
# The browser only draws the diagram pages in one test, which says so and skips without it.
wanted=()
have_pkg chromium || wanted+=(chromium)

[ ${#need[@]} -eq 0 ] && [ ${#wanted[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    apt-get install -y -qq --no-install-recommends "${need[@]}"
  fi
  if [ ${#wanted[@]} -gt 0 ]; then
    echo "Installing: ${wanted[*]}"
    apt-get install -y -qq --no-install-recommends "${wanted[@]}" ||
      echo "Could not install ${wanted[*]}: the diagram page is not drawn in a browser." >&2
  fi
elif [ ${#need[@]} -eq 0 ]; then
  echo "Missing packages: ${wanted[*]} (the diagram page is not drawn in a browser)" >&2
else
  echo "Missing packages: ${need[*]}" >&2
  echo "Install them with: sudo apt-get install ${need[*]}" >&2
  exit 1
fi
