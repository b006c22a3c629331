#!/usr/bin/env bash
# The Debian package on the machine, as a user gets it: `apt-get install
# ./barfont_*.deb`, then, as an ordinary user with a new home and nothing
# configured (no Add-ins path, no extension install step, no font set-up),
# the checks of user_checks.sh; then `apt-get purge`, always, even when a
# check failed, and no file of the package may be left.
#
# It changes the machine, so it runs only as root where BARFONT_MAY_CHANGE_SYSTEM=1
# (CI sets it) and no barfont package is installed; elsewhere it says why it
# skips (exit 77). While the package is installed every LibreOffice profile
# of the machine sees its extension: run it after every other LibreOffice test.
#
# usage: installed_system_test.sh PACKAGE.deb BUILD_DIR SOURCE_DIR
set -euo pipefail
deb=$(realpath "$1") build=$(realpath "$2") source=$(realpath "$3")
skip=77
user=nobody
skipped() { echo "skipped: the installed-system test: $*"; exit $skip; }

[ "$(id -u)" -eq 0 ] || skipped "it installs the package system-wide and must run as root"
[ "${BARFONT_MAY_CHANGE_SYSTEM:-}" = 1 ] ||
  skipped "BARFONT_MAY_CHANGE_SYSTEM=1 is not set: this machine is not one the tests may change (.ci/run sets it)"
if dpkg-query -W -f='${Status}' barfont 2>/dev/null | grep -q 'installed'; then
  skipped "a barfont package is installed already, and the test would remove it"
fi
id "$user" >/dev/null 2>&1 || skipped "no user '$user' to run the checks as"

work=$(mktemp -d /tmp/barfont-installed-XXXXXX)
# What the user's checks need from the tree, where that user can read it.
stage() {
  mkdir -p "$work/tests"
  cp -r "$source/tests/libreoffice" "$source/tests/package" "$work/tests/"
  cp "$source/tests/install/addin_user.c" "$work/tests/package/"
  mkdir -p "$work/tools"
  for tool in barfont_scan_cases barfont_zxing_reader; do
    [ -x "$build/tests/$tool" ] && cp "$build/tests/$tool" "$work/tools/"
  done
  mkdir "$work/home"
  chown -R "$user" "$work/home"
  chmod -R a+rX "$work"
}

# As the user, in a new home, with nothing configured.
as_user() {
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 "$@"
}

apt() {
  DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300 "$@"
}

# Every path of the package that the machine does not have yet must be gone
# after the purge.
new_paths=$work/new-paths
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$' |
  while read -r path; do [ -e "$path" ] || echo "$path"; done >"$new_paths"

# Nor may any other file named after barfont appear for good (a cache, a
# registration).
named_barfont() {
  find /usr /etc /var/lib/dpkg/info -name '*barfont*' 2>/dev/null | LC_ALL=C sort
}
named_before=$work/named-before
named_barfont >"$named_before"

failed=0
purge_and_check() {
  # An exit on an error (set -e) fails the test too.
  [ $? -eq 0 ] || failed=1
  trap - EXIT
  echo "purging the package"
  apt purge barfont >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; failed=1; }
  if dpkg-query -W -f='${Status}' barfont 2>/dev/null | grep -qv 'not-installed'; then
    echo "FAIL: after the purge dpkg still has barfont: $(dpkg-query -W -f='${Status}' barfont)"
    failed=1
  fi
  left=$(while read -r path; do [ -e "$path" ] && echo "$path"; done <"$new_paths" || true)
  if [ -n "$left" ]; then
    echo "FAIL: left after the purge:"
    echo "$left"
    failed=1
  else
    echo "purged: none of the package's $(wc -l <"$new_paths") new paths is left"
  fi
  appeared=$(named_barfont | LC_ALL=C comm -13 "$named_before" -)
  if [ -n "$appeared" ]; then
    echo "FAIL: after the purge these are new:"
    echo "$appeared"
    failed=1
  fi
  # The profile the user's checks used while the package was installed.
  if [ -d "$work/home/used-profile/profile" ]; then
    as_user /usr/bin/python3 "$work/tests/package/profile_check.py" purged \
      "$work/tests/libreoffice" "$work/home/used-profile" || {
      echo "FAIL: the profile used before still sees the extension after the purge"
      failed=1
    }
  fi
  if fc-list : family | grep -q '^barfont'; then
    echo "FAIL: fontconfig still lists barfont fonts after the purge"
    failed=1
  fi
  rm -rf "$work"
  exit $failed
}
trap purge_and_check EXIT
# An interrupted run purges too.
trap 'failed=1; exit 130' INT TERM

stage
echo "installing $deb"
if ! apt install "$deb" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: apt-get install $deb"
  failed=1
  exit
fi
as_user bash "$work/tests/package/user_checks.sh" "$work" || failed=1
