#!/bin/sh
# The manual page documents every option that `barfont --help` lists, and
# says the version the command says.
# usage: manual_test.sh BARFONT_COMMAND MANUAL_PAGE.1
set -eu
cli=$1 manual=$2
failed=0
for option in $("$cli" --help | grep -oE '(^|[ ,[])--?[a-z0-9]+' | tr -d ' ,[' | sort -u); do
  roff=$(printf '%s' "$option" | sed 's/-/\\-/g')
  grep -qF -- "$roff" "$manual" || { echo "FAIL: $manual does not document $option"; failed=1; }
done
version=$("$cli" --version | sed 's/^barfont //')
head -1 "$manual" | grep -qF "\"barfont $version\"" ||
  { echo "FAIL: $manual is not for version $version: $(head -1 "$manual")"; failed=1; }
exit $failed
