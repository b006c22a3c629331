#!/bin/sh
# usage: with_office.sh FOLDER COMMAND [ARGUMENT...]
#
# Runs COMMAND in the environment of the LibreOffice that scripts/libreoffice-25
# unpacked into FOLDER (FOLDER/env). Exits 77 (skipped), saying why, when there
# is none.
folder=$1
shift
if [ ! -r "$folder/env" ]; then
  if [ -r "$folder/unavailable" ]; then
    echo "skipped: LibreOffice 25.2 could not be fetched: $(cat "$folder/unavailable")"
  else
    echo "skipped: no LibreOffice 25.2 in $folder (scripts/libreoffice-25 unpacks it there)"
  fi
  exit 77
fi
. "$folder/env"
exec "$@"
