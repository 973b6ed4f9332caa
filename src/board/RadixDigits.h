// Radix digits: integers as digit texts in any base from 2 to 62, and back.
//
// The digits are RadixDigits; a digit's value is its position there. The board stores a clue
// as one base-62 digit, so one character holds a clue from 0 to 61.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kabefuda {

inline constexpr std::string_view RadixDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

inline constexpr int MinRadix = 2;
inline constexpr int MaxRadix = 62;

// The digit text of value, most significant digit first, no leading zeros ("0" for 0).
// A negative value gets a leading "-"; a base outside 2..62 gives the empty text.
std::string IntToRadix(int32_t value, int base);
std::string IntToRadix62(int32_t value);

struct RadixScan {
  int32_t Value;
  // 1-based position of the first character that is not a digit of the base, 0 if none.
  int Position;
};

// Reads the digits at the start of text. A character outside RadixDigits, a digit too large for
// the base, and a digit that would carry the value past INT32_MAX all stop the scan there.
// No blanks are skipped and no sign is read. A base outside 2..62 has no digits at all.
RadixScan RadixToIntPos(std::string_view text, int base);
int32_t RadixToInt(std::string_view text, int base);
int32_t RadixToInt62(std::string_view text);

// The value of one digit character, or -1 when it is none of the 62.
int RadixDigitValue(unsigned char ch);

}  // namespace kabefuda
