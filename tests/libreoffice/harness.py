"""What the Calc tests share around the office: whether they can run here,
the Xvfb screen the window tests show Calc on, and the exit status."""

import contextlib
import os
import shutil
import struct
import subprocess

from host_check import find_host

SKIP = 77
NO_READER = "the ZXing reader is not built (needs libzxing-dev and libpng-dev)"
SCREEN = (1280, 1024)


def ready(programs=(), reader=""):
    """soffice when the host and every program of `programs` ((program,
    package) pairs) are here and, when `reader` is given (None or a path), the
    ZXing reader is built; else None, having printed why the test is
    skipped."""
    soffice, why_not = find_host()
    for program, package in programs:
        if why_not is None and shutil.which(program) is None:
            why_not = f"no {program}; install {package} (scripts/deps)"
    if why_not is None and reader != "" and not (reader and os.access(reader, os.X_OK)):
        why_not = NO_READER
    if why_not is not None:
        print(f"skipped: {why_not}")
        return None
    return soffice


def built_reader(reader):
    """The ZXing reader's path when it is built there, else None."""
    return reader if reader and os.access(reader, os.X_OK) else None


def start_xvfb():
    """An Xvfb on a display it picks itself: (process, ":N")."""
    read, write = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
         "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    return process, f":{number}"


def screenshot(display):
    """The whole screen, grey: (width, height, pixels) from xwd's ZPixmap of
    32-bit pixels."""
    dump = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True,
                          timeout=30, check=True).stdout
    fields = struct.unpack(">25I", dump[:100])
    header, width, height = fields[0], fields[4], fields[5]
    bits, line, colours = fields[11], fields[12], fields[19]
    if bits != 32:
        raise RuntimeError(f"xwd gave {bits} bits a pixel")
    pixels = dump[header + 12 * colours:]
    grey = bytearray(width * height)
    for y in range(height):
        row = pixels[y * line:y * line + 4 * width]
        # Blue, green, red, unused: the luma of the three.
        grey[y * width:(y + 1) * width] = bytes(
            (row[i] * 29 + row[i + 1] * 150 + row[i + 2] * 77) >> 8
            for i in range(0, 4 * width, 4))
    return width, height, bytes(grey)


@contextlib.contextmanager
def office_on_screen(soffice, oxt, locale):
    """A started Calc with the extension installed, shown on an Xvfb of its
    own: yields (session, display), and stops both afterwards."""
    from calc_session import CalcSession

    xvfb, display = start_xvfb()
    try:
        installed = CalcSession.with_extension(soffice, oxt, locale)
        session = CalcSession(soffice, None, locale=locale, root=installed.root, display=display)
        try:
            session.start()
            yield session, display
        finally:
            session.stop()
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=30)


def verdict(failures, work=None, kept="the documents, PDFs and pages", reader=""):
    """Prints the failures and gives the exit status: 1 for any (`work`, with
    `kept`, stays to look at), else 77 when the ZXing reader was wanted
    (`reader` given) and is missing, else 0."""
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        if work:
            print(f"{kept} are kept in {work}")
        return 1
    if work:
        shutil.rmtree(work, ignore_errors=True)
    if reader is None:
        print(f"skipped: ZXing: {NO_READER}")
        return SKIP
    return 0
