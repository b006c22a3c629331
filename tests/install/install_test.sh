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
gzip -dc "$prefix/usr/share/man/man1/barfont.1.gz" 2>/dev/null | grep -q '^\.TH BARFONT 1' ||
  fail "no manual page share/man/man1/barfont.1.gz"

for language in c c++; do
  # shellcheck disable=SC2046  # pkg-config gives several words
  "$compiler" -Wall -Wextra -Wpedantic -Werror -x "$language" \
    "$source/tests/install/addin_user.c" -x none \
    $(pkg-config --cflags --libs barfont) -o "$prefix/user" || fail "building as $language"
  out=$("$prefix/user")
  [ "$out" = "14 !ABC=12! " ] || fail "$language program printed '$out'"
done
# The fonts, where fontconfig looks for TrueType fonts, with their licence.
if ls "$build"/fonts/*.ttf >/dev/null 2>&1; then
  fontdir="$prefix/usr/share/fonts/truetype/barfont"
  expected="OFL.txt barfont-codabar.ttf barfont-code128.ttf barfont-code39.ttf barfont-eanupc.ttf barfont-i2of5.ttf barfont-imb.ttf barfont-itf14.ttf barfont-itf14frame.ttf barfont-matrix.ttf barfont-msi.ttf barfont-postnet.ttf"
  [ "$(ls "$fontdir" 2>/dev/null | LC_ALL=C sort | tr '\n' ' ')" = "$expected " ] ||
    fail "$fontdir holds: $(ls -A "$fontdir" 2>/dev/null)"
  if command -v fc-query >/dev/null; then
    families=$(fc-query --format '%{family}\n' "$fontdir"/*.ttf | LC_ALL=C sort | tr '\n' ',')
    [ "$families" = "barfont Codabar,barfont Code 128,barfont Code 39,barfont EAN UPC,barfont ITF-14,barfont ITF-14 Frame,barfont Intelligent Mail,barfont Interleaved 2 of 5,barfont MSI,barfont Matrix,barfont Postnet," ] ||
      fail "the installed fonts are the families $families"
  fi
fi
echo "installed: $(cd "$prefix/usr" && find . -type f | sort | tr '\n' ' ')"
