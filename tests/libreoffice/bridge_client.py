#!/usr/bin/python3
"""A program that calls the extension's component over a bridge, as
docs/calc.md shows it: its own UNO learns the extension's types from
barfont.rdb, then it calls CODE128 and EAN13 through the office's
org.barfont.Barcodes (None for the strict argument leaves it out, True
gives it). Without the types (no RDB given) the bridge ends at
createInstance.

usage: bridge_client.py PIPE [BARFONT_RDB]

Prints the CODE128 result of "Hello" as repr(), the message of the EAN13
refusal of 20 digits and that of the strict refusal of a wrong check digit,
one line each.
"""

import sys

import uno


def main(argv):
    local = uno.getComponentContext()
    if len(argv) > 2:
        local.getValueByName(
            "/singletons/com.sun.star.reflection.theTypeDescriptionManager"
        ).insert(uno.systemPathToFileUrl(argv[2]))
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    office = resolver.resolve(f"uno:pipe,name={argv[1]};urp;StarOffice.ComponentContext")
    barcodes = office.ServiceManager.createInstanceWithContext("org.barfont.Barcodes", office)
    print(repr(barcodes.CODE128("Hello", None)))
    for text, strict in (("12345678901234567890", None), ("1234567890123", True)):
        try:
            barcodes.EAN13(text, strict)
            print("no refusal")
        except Exception as refusal:  # com.sun.star.lang.IllegalArgumentException
            print(refusal.Message)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
