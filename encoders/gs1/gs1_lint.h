// The rules of the parts of one element's data (the Lint values of the AI
// table), for gs1_check.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "encoders/gs1/gs1_ai_table.h"

namespace barfont::gs1 {

// The refusal of the first rule a part of `value` breaks, or "". The value
// already has a length its AI allows and characters of each part's set;
// `ai` is the AI as typed.
const char* CheckPartRules(std::string_view ai, const Ai& row, std::string_view value);

// What is wrong with a date YYMMDD (YYYYMMDD for kYyyymmdd) of digits, by
// its Lint: kYymmd0 allows day 00, for a month without its day.
enum class DateFault : uint8_t { kNone, kMonth, kNoDay, kDay };
DateFault FaultOfDate(std::string_view date, Lint lint);

// GS1's mod 10 check digit of the digits before the last: weights 3 and 1 in
// turn from the right.
char CheckDigitOf(std::string_view digits);

// Whether the last of `digits` (1 or more, all digits) is their check digit.
bool HasItsCheckDigit(std::string_view digits);

}  // namespace barfont::gs1
