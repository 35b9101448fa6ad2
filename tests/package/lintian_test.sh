#!/usr/bin/env bash
# lintian finds no error in the package; its warnings are listed.
# usage: lintian_test.sh PACKAGE_ROOT
set -euo pipefail
deb=$1/pimbrook.deb
[[ -e $deb ]] || { echo "FAIL: no package in $1" >&2; exit 1; }
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
echo "$report"
if grep -q '^E:' <<<"$report"; then
  echo "FAIL: lintian reports errors" >&2
  exit 1
fi
echo "lintian: no errors, $(grep -c '^W:' <<<"$report" || true) warnings"
