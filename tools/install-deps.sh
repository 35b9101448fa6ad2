#!/usr/bin/env bash
# Installs the Debian packages that are missing from the lists given by
# name (default: deps, the desktop build's list tools/deps.txt; "web" is
# tools/deps-web.txt). Quiet when everything is in place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("${@:-deps}")
wanted=()
for list in "${lists[@]}"; do
  [[ $list == deps ]] || list="deps-$list"
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' "$here/$list.txt")
done
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
((${#missing[@]} == 0)) && exit 0
echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
