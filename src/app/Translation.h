// The language the window speaks. The Japanese texts in the sources are the source texts and
// the default; an English translation (translations/kabefuda_en.ts, built to kabefuda_en.qm) is
// installed when the system's locale is English or when --lang en asks for it. The core's texts
// (board/UserText.h) are translated here, when the window shows them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "board/UserText.h"

class QCoreApplication;

namespace kabefuda {

enum class Language { Japanese, English };

// English for an "en" or "en_*" locale name, Japanese for any other.
Language LanguageOfLocale(const QString& localeName);
// The language of the locale of messages: LC_ALL, else LC_MESSAGES, else LANG, as the C library
// reads them.
Language SystemLanguage();
// The language code of --lang: "en" or "ja"; nothing for anything else.
std::optional<Language> LanguageOfCode(const QString& code);
QString CodeOf(Language language);

// Where the compiled translations are: share/kabefuda/translations beside the program's bin
// folder when installed, else the translations folder beside the program (the build folder).
QString TranslationsFolder();

// Installs the translation of language on app (nothing for Japanese, the source language).
// False when the translation file cannot be loaded; the window then speaks Japanese.
bool InstallTranslation(QCoreApplication& app, Language language);

// The core's byte strings (names, texts) are UTF-8: as a QString.
QString FromUtf8Bytes(const std::string& text);

// A core text in the language shown: its translation when it is a source text, else as it is.
QString TranslatedCoreText(const std::string& text);
// A core text with variable parts: the translated template filled with the arguments, those
// that may be source texts translated too.
QString TranslatedCoreText(const UserText& text);

}  // namespace kabefuda
