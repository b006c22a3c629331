#!/bin/sh
# `cmake --install` into a temporary prefix: the add-in alone in its folder,
# the header, and a barfont.pc with which a C and a C++ program build, link
# and run against the installed add-in.
# usage: install_test.sh CMAKE BUILD_DIR COMPILER SOURCE_DIR
set -eu
cmake=$1 build=$2 compiler=$3 source=$4
skip=77
command -v pkg-config >/dev/null || { echo "skipped: no pkg-config (scripts/deps)"; exit $skip; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix/usr" >/dev/null

pc=$(find "$prefix" -name barfont.pc)
[ -n "$pc" ] || fail "no barfont.pc installed"
export PKG_CONFIG_PATH="$(dirname "$pc")"
addindir=$(pkg-config --variable=addindir barfont)
[ "$(ls -A "$addindir")" = "libbarfont.so" ] || fail "$addindir holds: $(ls -A "$addindir")"
[ -f "$prefix/usr/include/barfont/addin.h" ] || fail "no include/barfont/addin.h"
[ -f "$(pkg-config --variable=addin barfont)" ] || fail "the pc file's addin is not a file"

for language in c c++; do
  # shellcheck disable=SC2046  # pkg-config gives several words
  "$compiler" -Wall -Wextra -Wpedantic -Werror -x "$language" \
    "$source/tests/install/addin_user.c" -x none \
    $(pkg-config --cflags --libs barfont) -o "$prefix/user" || fail "building as $language"
  out=$("$prefix/user")
  [ "$out" = "14 !ABC=12! " ] || fail "$language program printed '$out'"
done
echo "installed: $(cd "$prefix/usr" && find . -type f | sort | tr '\n' ' ')"
