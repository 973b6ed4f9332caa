// Radix conversions. Arguments outside the ranges the board uses get a defined result rather
// than an endless loop (base 1), a division by zero (base 0) or a read past the alphabet.
#include "board/RadixDigits.h"

#include <algorithm>
#include <limits>

namespace kabefuda {

int RadixDigitValue(unsigned char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 36;
  return -1;
}

std::string IntToRadix(int32_t value, int base) {
  if (base < MinRadix || base > MaxRadix) return {};
  // Widened so that the magnitude of INT32_MIN fits.
  int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  std::string text;
  do {
    text.push_back(RadixDigits[static_cast<size_t>(magnitude % base)]);
    magnitude /= base;
  } while (magnitude != 0);
  if (value < 0) text.push_back('-');
  std::reverse(text.begin(), text.end());
  return text;
}

std::string IntToRadix62(int32_t value) { return IntToRadix(value, 62); }

RadixScan RadixToIntPos(std::string_view text, int base) {
  RadixScan scan{0, 0};
  for (size_t i = 0; i < text.size(); ++i) {
    const int d = RadixDigitValue(static_cast<unsigned char>(text[i]));
    const bool isDigit = base >= MinRadix && base <= MaxRadix && d >= 0 && d < base;
    const int64_t next = static_cast<int64_t>(scan.Value) * base + d;
    if (!isDigit || next > std::numeric_limits<int32_t>::max()) {
      scan.Position = static_cast<int>(i) + 1;
      break;
    }
    scan.Value = static_cast<int32_t>(next);
  }
  return scan;
}

int32_t RadixToInt(std::string_view text, int base) { return RadixToIntPos(text, base).Value; }

int32_t RadixToInt62(std::string_view text) { return RadixToInt(text, 62); }

}  // namespace kabefuda
