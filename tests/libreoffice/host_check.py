"""Whether this machine has the real host: Debian's soffice and its UNO bridge."""

import os
import shutil
import sys


def find_soffice():
    for candidate in (shutil.which("soffice"), "/usr/lib/libreoffice/program/soffice"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def find_host():
    """(soffice, None) when the host can run here, else (None, why it cannot)."""
    try:
        import uno  # noqa: F401  (python3-uno)
    except ImportError as error:
        return None, (f"no UNO bridge for {sys.executable} ({error}); "
                      "install python3-uno (scripts/deps)")
    soffice = find_soffice()
    if soffice is None:
        return None, "no soffice found; install libreoffice-calc (scripts/deps)"
    return soffice, None
