// The language the window speaks. The Japanese texts in the sources are the source texts; an
// English translation (translations/kabefuda_en.ts, built to kabefuda_en.qm) is installed for
// every locale that is not Japanese, or when --lang en asks for it. In Japanese, Qt's own
// dialogs and buttons speak Japanese too, with Qt's translation from the system. The core's texts
// (board/UserText.h) are translated here, when the window shows them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/DataFolders.h"
#include "board/UserText.h"

class QCoreApplication;

namespace kabefuda {

enum class Language { Japanese, English };

// Japanese for a Japanese locale name ("ja", "ja_JP.UTF-8", ...) and for the plain locales that
// choose no language (unset, "C", "C.UTF-8", "POSIX"): a program shows its source texts there.
// English for any other.
Language LanguageOfLocale(const QString& localeName);
// The language of the locale of messages: LC_ALL, else LC_MESSAGES, else LANG, as the C library
// reads them. Unless that locale is a plain one, the first Japanese or English entry of LANGUAGE
// (a list of languages separated by colons, as GNU programs read it) comes first.
Language SystemLanguage();
// The language code of --lang: "en" or "ja"; nothing for anything else.
std::optional<Language> LanguageOfCode(const QString& code);
QString CodeOf(Language language);

// Installs the translation of language on app: English from TranslationsFolder(); for Japanese,
// the source language, Qt's own Japanese (qtbase_ja.qm from Qt's translations folder) when the
// system has it. False when the English translation cannot be loaded; the window then speaks
// Japanese.
bool InstallTranslation(QCoreApplication& app, Language language);

// The core's byte strings (names, texts) are UTF-8: as a QString.
QString FromUtf8Bytes(const std::string& text);

// A core text in the language shown: its translation when it is a source text, else as it is.
QString TranslatedCoreText(const std::string& text);
// A core text with variable parts: the translated template filled with the arguments, those
// that may be source texts translated too.
QString TranslatedCoreText(const UserText& text);

}  // namespace kabefuda
