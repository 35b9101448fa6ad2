#!/usr/bin/env bash
# Removes what package_unpack.sh made: ROOT and the unpacked package it names.
# usage: package_remove.sh ROOT
set -uo pipefail
root=$1
if [[ -f $root/unpacked ]]; then
  unpacked=$(cat "$root/unpacked")
  # Only a folder this script's sibling made.
  if [[ $unpacked == /tmp/pimbrook-package.* && -d $unpacked ]]; then
    chmod -R u+w "$unpacked" 2>/dev/null
    rm -rf "$unpacked"
  fi
fi
chmod -R u+w "$root" 2>/dev/null
rm -rf "$root"
exit 0
