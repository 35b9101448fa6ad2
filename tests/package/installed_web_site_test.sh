#!/usr/bin/env bash
# The installed pimbrook-dev makes web sites from the package's page files
# and serves them itself (tests/web/site_test.js with --serve).
# usage: installed_web_site_test.sh PACKAGE_ROOT GUIDE OUT
set -euo pipefail
root=$(cat "$1/unpacked")/root
exec node "$(dirname "$0")/../web/site_test.js" --tool "$root/usr/lib/pimbrook/pimbrook-dev" --guide "$2" \
  --serve yes --out "$3"
