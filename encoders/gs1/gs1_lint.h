// The rules of the parts of one element's data (the Lint values of the AI
// table), for gs1_check.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "encoders/gs1/gs1_ai_table.h"
#include "text/refusal.h"

namespace barfont::gs1 {

// The refusal of the first rule a part of `value` breaks, or none. The value
// already has a length its AI allows and characters of each part's set;
// `ai` is the AI as typed.
Refusal CheckPartRules(std::string_view ai, const Ai& row, std::string_view value);

// What is wrong with a date YYMMDD (YYYYMMDD for kYyyymmdd) of digits, by
// its Lint: kYymmd0 allows day 00, for a month without its day.
enum class DateFault : uint8_t { kNone, kMonth, kNoDay, kDay };
DateFault FaultOfDate(std::string_view date, Lint lint);

}  // namespace barfont::gs1
