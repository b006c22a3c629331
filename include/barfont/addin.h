/* barfont: barcode FontStrings for spreadsheets, through the legacy add-in
 * interface for function libraries.
 *
 * Buffer contract: every character buffer the host passes (names,
 * descriptions and the ResultBuffer) holds at least BARFONT_BUFFER_SIZE
 * bytes. The library never writes past byte 255 of any of them. Input texts
 * are NUL-terminated and only read.
 *
 * Calls must not overlap: the library keeps its scratch storage in static
 * buffers and takes no lock. Call it from one thread at a time.
 */
#ifndef BARFONT_ADDIN_H
#define BARFONT_ADDIN_H

#include <stdint.h>

#define BARFONT_BUFFER_SIZE 256
#define BARFONT_FUNCTION_COUNT 14
/* The host's type code for a text argument (a pointer to an 8-bit buffer). */
#define BARFONT_PARAM_TYPE_TEXT 1

#if defined(__GNUC__)
#define BARFONT_API __attribute__((visibility("default")))
#else
#define BARFONT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Catalogue. Indexes are only read. A row's text is written as a NUL-padded
 * 256-byte field; an empty text (the name of parameter 0, an index beyond
 * the catalogue) has only its first byte written. */
BARFONT_API void GetFunctionCount(uint16_t* count);
BARFONT_API void GetFunctionData(const uint16_t* function_index, char* entry_name,
                                 uint16_t* param_count, uint32_t* param_types, char* host_name);
BARFONT_API void GetParameterDescription(const uint16_t* function_index,
                                         const uint16_t* param_index, char* name,
                                         char* description);

/* Entry points: write the FontString for `input` into `result`, the empty
 * text for an empty input or for input the symbology refuses. */
BARFONT_API void soCode39(char* result, const char* input);
BARFONT_API void soCode39mod43(char* result, const char* input);
BARFONT_API void soCode128(char* result, const char* input);
BARFONT_API void soCode128A(char* result, const char* input);
BARFONT_API void soCode128B(char* result, const char* input);
BARFONT_API void soCode128C(char* result, const char* input);
BARFONT_API void soCodabar(char* result, const char* input);
BARFONT_API void soI2of5(char* result, const char* input);
BARFONT_API void soI2of5mod10(char* result, const char* input);
BARFONT_API void soPostnet(char* result, const char* input);
BARFONT_API void soEAN8(char* result, const char* input);
BARFONT_API void soEAN13(char* result, const char* input);
BARFONT_API void soUPCA(char* result, const char* input);
BARFONT_API void soMSI(char* result, const char* input);

#ifdef __cplusplus
}
#endif

#endif
