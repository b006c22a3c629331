"""What Calc must show for barfont's functions: the catalogue as the function
list shows it, and, per function, input cells with the exact FontString of the
formula cell.

An input is a text (each character one Latin-1 byte), a number (the cell
holds a value, which Calc hands over as its text) or None (an empty cell).
FROM_CLI marks a long input whose FontString is taken from `barfont --hex`.
"""

FROM_CLI = object()

# host-side name, entry point, description, argument name, argument description
CATALOGUE = [
    ("CODE39", "soCode39", "Encoded Data For Code39", "Input Data", "Data To Be Encoded"),
    ("CODE39MOD43", "soCode39mod43", "Encoded Data For Code39mod43", "Input Data",
     "Data To Be Encoded"),
    ("CODE128", "soCode128", "Encoded Data For Code128", "Input Data", "Data To Be Encoded"),
    ("CODE128A", "soCode128A", "Encoded Data For Code128A", "Input Data", "Data To Be Encoded"),
    ("CODE128B", "soCode128B", "Encoded Data For Code128B", "Input Data", "Data To Be Encoded"),
    ("CODE128C", "soCode128C", "Encoded Data For Code128C", "Input Data", "Data To Be Encoded"),
    ("CODABAR", "soCodabar", "Data Formatted for Codabar", "Data To Be Encoded",
     "Data To Be Encoded"),
    ("I2OF5", "soI2of5", "Encoded Data For Interleaved 2 of 5", "Input Data",
     "Data To Be Encoded"),
    ("I2OF5MOD10", "soI2of5mod10", "Encoded Data For Interleaved 2 of 5 mod 10", "Input Data",
     "Data To Be Encoded"),
    ("POSTNET", "soPostnet", "Encoded Data For Postnet", "Input Data", "Data To Be Encoded"),
    ("EAN8", "soEAN8", "Encoded Data For EAN 8.  Must be 7 digits.", "Input Data",
     "Data To Be Encoded.  Must be 7 digits."),
    ("EAN13", "soEAN13", "Encoded Data For EAN 13", "Input Data", "Data To Be Encoded"),
    ("UPCA", "soUPCA", "Encoded Data For UPCa", "Input Data", "Data To Be Encoded"),
    ("MSI", "soMSI", "Encoded Data For MSI", "Input Data", "Data To Be Encoded"),
]

EAN8_REFUSAL = (b"Cannot process; you MUST enter a 7 digit NUMBER for this type of barcode."
                b" Do not use any spaces or dashes.")

EMPTY_CELL = ("empty cell", None, b"")

EAN13_1234 = b"V(23E5GH*STKLMS( "
UPCA_1234 = b"V(b23456*RSTKLm(W "
EAN8_1234 = b"(1234*PQRK( "

# Bytes above 127 are written as \x escapes: 203 to 206 (\xcb to \xce) are the
# Code 128 starts and stop and the Interleaved 2 of 5 frame, 194 (\xc2) the
# Code 128 space, 199 to 202 its switches and FNC1.
CASES = {
    "CODE39": [
        ("lower case and a space", "abc 12", b"!ABC=12! "),
        ("trimmed, other characters passed", "  x*y  ", b"!X*Y! "),
        ("Latin-1 letter passed", "Prix \xe9", b"!PRIX=\xe9! "),
        ("spaces only", "   ", b"!! "),
        EMPTY_CELL,
        ("255 bytes in, 255 out", "   " + "x" * 252, b"!" + b"X" * 252 + b"! "),
    ],
    "CODE39MOD43": [
        ("typical", "CODE 39", b"!CODE=39R! "),
        ("lower case and a separator", "a-b", b"!A-BE! "),
        ("characters outside the set dropped", "12#3", b"!1236! "),
        ("Latin-1 letter dropped", "1\xe92", b"!123! "),
        ("check value 38 drawn by =", "Z3", b"!Z3=! "),
        EMPTY_CELL,
        ("255 bytes in, 255 out", "####" + "0" * 250 + "Z",
         b"!" + b"0" * 250 + b"ZZ! "),
    ],
    "CODE128": [
        ("four digits: start B, then C", "1234", b"\xcc\xc7,B4\xce "),
        ("five digits: start C", "12345", b"\xcd,B\xc85V\xce "),
        ("digits, spaces, lower case", "12  ab", b"\xcd,\xc8\xc2\xc2ab(\xce "),
        ("a space before digits, check 102", " 1234", b"\xcd\xc8\xc2\xc7,B\xca\xce "),
        ("Latin-1 letter left out", "A\xe9B", b"\xccAB\xca\xce "),
        ("a tab: set A", "\tA", b"\xcbiAD\xce "),
        ("byte 202 as FNC1", "\xca0123", b"\xcd\xca!7h\xce "),
        EMPTY_CELL,
        ("255 bytes", "A" * 251 + "\xe9" * 4, FROM_CLI),
    ],
    "CODE128A": [
        ("typical, check 0", "ABC", b"\xcbABC\xc2\xce "),
        ("trimmed, inner space", " a b ", b"\xcba\xc2bY\xce "),
        ("lower case letter", "a", b"\xcbaa\xce "),
        EMPTY_CELL,
        ("255 bytes", "  " + "A" * 251 + "  ", FROM_CLI),
    ],
    "CODE128B": [
        ("typical", "ABC", b"\xccABC!\xce "),
        ("check 102", "AB", b"\xccAB\xca\xce "),
        ("lower case, trimmed, inner space", " a b ", b"\xcca\xc2bZ\xce "),
        ("Latin-1 letter", "\xe9", b"\xcc\xe9?\xce "),
        EMPTY_CELL,
        ("255 bytes", "  " + "a" * 251 + "  ", FROM_CLI),
    ],
    "CODE128C": [
        ("odd count", "123", b"\xcd,>j\xce "),
        ("pair 99, check 101", "99", b"\xcd\xc7\xc9\xce "),
        ("pair 00", "00", b"\xcd\xc2\"\xce "),
        ("letter dropped", "A1", b"\xcd*,\xce "),
        ("separator dropped", "1 2", b"\xcd,.\xce "),
        EMPTY_CELL,
        ("255 bytes", "-" + "12" * 127, FROM_CLI),
    ],
    "CODABAR": [
        ("typical", "12.50$", b"A12.50$B "),
        ("typed start and stop dropped", "A123B", b"A123B "),
        ("spaces", "  12 34  ", b"A1234B "),
        ("lower case dropped", "abc", b"AB "),
        ("Latin-1 letter dropped", "1\xe92", b"A12B "),
        EMPTY_CELL,
        ("255 bytes in, 255 out", "xxx" + "1" * 252, b"A" + b"1" * 252 + b"B "),
    ],
    "I2OF5": [
        ("typical", "1234", b"\xcb-C\xcc "),
        ("odd count, separator", "1-23", b"\xcb\"8\xcc "),
        ("pairs 99", "9999", b"\xcb\xca\xca\xcc "),
        ("pair 94", "94", b"\xcb\xc5\xcc "),
        ("Latin-1 letter dropped", "12\xe934", b"\xcb-C\xcc "),
        ("no digits", "abc", b"\xcb\xcc "),
        ("number cell", 1234.0, b"\xcb-C\xcc "),
        EMPTY_CELL,
        ("255 bytes", "---" + "12" * 126, b"\xcb" + b"-" * 126 + b"\xcc "),
    ],
    "I2OF5MOD10": [
        ("even count", "1234", b"\xcb\"8Q\xcc "),
        ("odd count", "123", b"\xcb-E\xcc "),
        ("one digit", "7", b"\xcbp\xcc "),
        ("eight digits", "12345670", b"\xcb\"8Nd)\xcc "),
        ("no digits", "abc", b"\xcb!\xcc "),
        EMPTY_CELL,
        ("255 bytes", "---" + "12" * 126, FROM_CLI),
    ],
    "POSTNET": [
        ("ZIP", "12345", b"(123455) "),
        ("ZIP+4", "12345-6789", b"(1234567895) "),
        ("check digit 0", "19", b"(190) "),
        ("no digits", "ABC", b"(0) "),
        ("Latin-1 letter dropped", "123\xe945", b"(123455) "),
        ("number cell", 12345.0, b"(123455) "),
        EMPTY_CELL,
        ("255 bytes in, 255 out", "----" + "1" * 251, b"(" + b"1" * 251 + b"9) "),
    ],
    "EAN8": [
        ("typical", "1234567", EAN8_1234),
        ("separator", "123-4567", EAN8_1234),
        ("spaces", " 1 2 3 4 5 6 7 ", EAN8_1234),
        ("Latin-1 letter dropped", "123\xe94567", EAN8_1234),
        ("check digit 7", "5512345", b"(5512*NOPR( "),
        ("eight digits refused", "12345670", b""),
        ("letters refused", "abc", b""),
        EMPTY_CELL,
        ("255 bytes", "-" * 248 + "1234567", EAN8_1234),
    ],
    "EAN13": [
        ("with its check digit", "1234567890128", EAN13_1234),
        ("separators", "1-234567-89012-8", EAN13_1234),
        ("wrong check digit dropped", "1234567890121", EAN13_1234),
        ("Latin-1 letter dropped", "123456\xe97890128", EAN13_1234),
        ("two-digit add-on", "123456789012 12", EAN13_1234[:-1] + b" +#!$ "),
        ("five-digit add-on", "1234567890128 51234", EAN13_1234[:-1] + b" +,!#!?!%![ "),
        ("leading digit 0", "012345678901", b"U(123456*RSTKLM( "),
        ("number cell", 1234567890128.0, EAN13_1234),
        EMPTY_CELL,
        ("255 bytes", "-" * 242 + "1234567890128", EAN13_1234),
    ],
    "UPCA": [
        ("data digits", "12345678901", UPCA_1234),
        ("separators", "1-23456-78901-2", UPCA_1234),
        ("Latin-1 letter dropped", "12345\xe9678901", UPCA_1234),
        ("two-digit add-on", "12345678901 12", UPCA_1234[:-1] + b"+#!$ "),
        ("five-digit add-on", "123456789012 51234", UPCA_1234[:-1] + b"+,!#!?!%![ "),
        ("first digit 5", "51234567890", b"u(f12345*QRSTKk(U "),
        EMPTY_CELL,
        ("255 bytes", "-" * 243 + "123456789012", UPCA_1234),
    ],
    "MSI": [
        ("typical", "1234", b"(12344) "),
        ("zero at an even position", "80523", b"(805230) "),
        ("separators", " 12-34 ", b"(12344) "),
        ("one digit", "7", b"(73) "),
        ("no digits", "ABC", b"(0) "),
        ("Latin-1 letter dropped", "12\xe934", b"(12344) "),
        EMPTY_CELL,
        ("255 bytes", "-" * 240 + "80523" * 3, b"(8052380523805234) "),
    ],
}

assert [row[0] for row in CATALOGUE] == list(CASES)
assert all(isinstance(i, float) or i is None or len(i) <= 255
           for rows in CASES.values() for _, i, _ in rows)
