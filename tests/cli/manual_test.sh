#!/bin/sh
# The manual page documents every option that `barfont --help` lists, says
# the version the command says, and names the functions as the registry
# has them (from `barfont --list FUNCTION...`): those with an optional
# argument, and no other, in the paragraph of --arg; every 2D one in the
# paragraph of the 2D functions; every one the legacy add-in does not have
# somewhere in the page.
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

# "NAME ENTRY OPTIONAL 2D" for each function: its entry point ("-" for
# none), whether it has an --arg line, whether its result is 2D.
# shellcheck disable=SC2046  # one word per function
functions=$("$cli" --list $("$cli" --list | cut -d' ' -f1) | awk '
  function flush() { if (name != "") print name, entry, optional, matrix }
  /^[^ ]/ { flush(); name = $1; entry = $2; optional = "no"; matrix = "no" }
  /^  --arg / { optional = "yes" }
  /^  result +2D/ { matrix = "yes" }
  END { flush() }')
[ -n "$functions" ] || { echo "FAIL: barfont --list FUNCTION... lists no function"; exit 1; }
arg_paragraph=$(sed -n '/^\.BI \\-\\-arg /,/^\.TP/p' "$manual")
matrix_paragraph=$(sed -n '/^The 2D functions /,/^\./p' "$manual")
names() { printf '%s\n' "$1" | grep -qw -- "$2"; }
echo "$functions" | {
  while read -r name entry optional matrix; do
    if [ "$optional" = yes ] && ! names "$arg_paragraph" "$name"; then
      echo "FAIL: $manual does not say under --arg what $name's optional arguments are"
      failed=1
    elif [ "$optional" = no ] && names "$arg_paragraph" "$name"; then
      echo "FAIL: $manual names $name under --arg, which takes no optional argument"
      failed=1
    fi
    if [ "$matrix" = yes ] && ! names "$matrix_paragraph" "$name"; then
      echo "FAIL: $manual does not name $name among the 2D functions"
      failed=1
    fi
    if [ "$entry" = - ] && ! grep -qw -- "$name" "$manual"; then
      echo "FAIL: $manual does not say what $name gives"
      failed=1
    fi
  done
  exit $failed
} || failed=1
exit $failed
