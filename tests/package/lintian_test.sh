#!/bin/sh
# lintian on the Debian package: no error and no warning. It also shows the
# informational tags; docs/install.md lists them and why they stay.
# usage: lintian_test.sh PACKAGE.deb
set -u
command -v lintian >/dev/null || { echo "skipped: lintian: not installed (scripts/deps)"; exit 77; }
output=$(lintian --fail-on error,warning --display-info "$1" 2>&1)
status=$?
echo "$output" | grep -v 'running with root privileges'
[ $status -eq 0 ] || { echo "FAIL: lintian reports errors or warnings in $1"; exit 1; }
echo "lintian: no error or warning in $1"
