#!/bin/sh
# The add-in and the command need the compiler and CMake alone. With every
# other package hidden from CMake, the configure with the default preset (a
# newcomer's `cmake --preset default`) must pass and say what it leaves out,
# and the build must give a working libbarfont.so and barfont.
# Usage: bare_configure_test.sh CMAKE SOURCE_DIR CXX_COMPILER
set -eu
cmake=$1 source=$2 compiler=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

multiarch=$("$compiler" -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)
hidden="/usr/include;/usr/local/include;/usr/lib/$multiarch;/usr/lib/$multiarch/cmake"
hidden="$hidden;/usr/lib/cmake;/usr/share/cmake;/usr/lib/libreoffice"
if ! (cd "$source" && "$cmake" --preset default -B "$work/build" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_IGNORE_PATH="$hidden" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DBARFONT_PYTHON=/nonexistent -DBARFONT_LIBREOFFICE_SDK=/nonexistent \
    -DBARFONT_LIBREOFFICE_INCLUDE=/nonexistent -DBARFONT_LIBREOFFICE_PROGRAM=/nonexistent \
    >"$work/configure.log" 2>&1); then
  cat "$work/configure.log"
  echo "FAILED: the configure needs more than the compiler and CMake"
  exit 1
fi
for part in "the tests" "the benchmark" "the fonts" "the Calc extension"; do
  if ! grep -q "Left out for missing packages.*$part" "$work/configure.log"; then
    cat "$work/configure.log"
    echo "FAILED: the configure does not say that it leaves out $part"
    exit 1
  fi
done
"$cmake" --build "$work/build" -j 4 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; echo "FAILED: the build"; exit 1; }
test -f "$work/build/libbarfont.so" || { echo "FAILED: no libbarfont.so"; exit 1; }
printed=$("$work/build/barfont" code39 "abc 12")
[ "$printed" = "!ABC=12! " ] || { echo "FAILED: barfont code39 printed '$printed'"; exit 1; }
echo "configured and built with the compiler and CMake alone"
