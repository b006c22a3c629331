#!/usr/bin/env bash
# What a user of the installed package finds, run as that user in a new
# home with nothing configured: the command and its manual, the fonts
# through fontconfig, a C program built with pkg-config, and Calc under a
# UTF-8 locale in fresh profiles: every function of the extension (the
# extension test on the installed extension) and the print path in the
# installed fonts. Every check runs; the status says whether any failed.
#
# usage: user_checks.sh WORK   (the staged tests and tools, from installed_system_test.sh)
set -uo pipefail
work=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
pass() { echo "ok: $*"; }

out=$(barfont code39 "abc 12") && [ "$out" = "!ABC=12! " ] &&
  pass "/usr/bin/barfont code39 'abc 12' gives '$out'" ||
  fail "/usr/bin/barfont code39 'abc 12' gave '$out'"
[ -f /usr/share/man/man1/barfont.1.gz ] && zcat /usr/share/man/man1/barfont.1.gz | grep -q '^\.SH OPTIONS' &&
  pass "the manual page barfont(1)" || fail "no manual page /usr/share/man/man1/barfont.1.gz"

fonts=/usr/share/fonts/truetype/barfont
families=$(fc-list : family file | grep -i barfont | LC_ALL=C sort)
expected="$fonts/barfont-codabar.ttf: barfont Codabar
$fonts/barfont-code128.ttf: barfont Code 128
$fonts/barfont-code39.ttf: barfont Code 39
$fonts/barfont-eanupc.ttf: barfont EAN UPC
$fonts/barfont-i2of5.ttf: barfont Interleaved 2 of 5
$fonts/barfont-imb.ttf: barfont Intelligent Mail
$fonts/barfont-itf14.ttf: barfont ITF\-14
$fonts/barfont-itf14frame.ttf: barfont ITF\-14 Frame
$fonts/barfont-matrix.ttf: barfont Matrix
$fonts/barfont-msi.ttf: barfont MSI
$fonts/barfont-postnet.ttf: barfont Postnet"
[ "$families" = "$expected" ] && pass "fc-list lists every barfont font in $fonts" ||
  fail "fc-list lists these barfont fonts:
$families"
[ -f $fonts/OFL.txt ] && pass "the fonts' licence beside them" || fail "no $fonts/OFL.txt"

program=$HOME/addin_user
# shellcheck disable=SC2046  # pkg-config gives several words
if cc -Wall -Werror -x c "$work/tests/package/addin_user.c" $(pkg-config --cflags --libs barfont) \
     -o "$program"; then
  out=$("$program") && [ "$out" = "14 !ABC=12! " ] &&
    pass "a C program built with pkg-config barfont prints '$out'" ||
    fail "the C program built with pkg-config barfont printed '$out'"
else
  fail "a C program does not build with pkg-config --cflags --libs barfont"
fi

# A check that may skip (77) when a program it needs is missing.
calc_check() {
  what=$1
  shift
  "$@"
  case $? in
    0) pass "$what" ;;
    77) echo "skipped: $what" ;;
    *) fail "$what" ;;
  esac
}
libreoffice=$work/tests/libreoffice
calc_check "the installed extension: every function in a fresh profile under C.UTF-8" \
  /usr/bin/python3 "$libreoffice/extension_test.py" --installed - \
    /usr/lib/x86_64-linux-gnu/barfont/addin/libbarfont.so
calc_check "a profile kept for after the purge sees the extension" \
  /usr/bin/python3 "$work/tests/package/profile_check.py" installed "$libreoffice" \
    "$HOME/used-profile"
calc_check "Calc -> PDF -> raster of the sample formulas in the installed fonts scans" \
  /usr/bin/python3 "$work/tests/package/installed_print_test.py" "$libreoffice" "$work/tools"
exit $failed
