// Whether a text holds a Japanese character, for the tests that the English window has none.
#pragma once

#include <QString>

namespace kabefuda::testing {

// Hiragana, katakana, CJK punctuation and ideographs, and full-width forms.
inline bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
  }
  return false;
}

}  // namespace kabefuda::testing
