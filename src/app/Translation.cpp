// Choosing, finding and installing the translation, and translating the core's texts.
#include "app/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <vector>

namespace kabefuda {

// The length is passed along, so a zero byte inside text does not cut it short.
QString FromUtf8Bytes(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Whether a locale or language name is of the language code: "ja", "ja_JP", "ja.UTF-8", "ja@x".
bool IsOfLanguage(const QString& name, QLatin1String code) {
  if (!name.startsWith(code)) return false;
  if (name.size() == code.size()) return true;
  // The character after the code decides: "jam" starts with "ja" but goes on with "m", so it is
  // another language. The size check above keeps this index in range.
  const QChar next = name[code.size()];
  return next == QLatin1Char('_') || next == QLatin1Char('.') || next == QLatin1Char('@');
}

// True for no locale at all, "POSIX", "C" and forms such as "C.UTF-8".
bool IsPlainLocale(const QString& name) {
  return name.isEmpty() || name == QStringLiteral("POSIX") || IsOfLanguage(name, QLatin1String("C"));
}

}  // namespace

// An unset or plain locale means Japanese, as does "ja_JP.UTF-8"; any other, such as "de_DE",
// means English.
Language LanguageOfLocale(const QString& localeName) {
  return IsPlainLocale(localeName) || IsOfLanguage(localeName, QLatin1String("ja")) ? Language::Japanese
                                                                                      : Language::English;
}

// The first variable that is not empty decides the locale. A plain one ends the search before
// LANGUAGE is read, so LANG=C with LANGUAGE=en gives Japanese. Otherwise the first LANGUAGE entry
// that is Japanese or English wins: "fr:ja" gives Japanese even under de_DE.
Language SystemLanguage() {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(name);
    if (!locale.isEmpty()) break;
  }
  if (IsPlainLocale(locale)) return Language::Japanese;
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'))) {
    if (IsOfLanguage(entry, QLatin1String("ja"))) return Language::Japanese;
    if (IsOfLanguage(entry, QLatin1String("en"))) return Language::English;
  }
  return LanguageOfLocale(locale);
}

// Takes the exact codes that CodeOf gives; "ja_JP" or an empty string gives nullopt.
std::optional<Language> LanguageOfCode(const QString& code) {
  if (code == QStringLiteral("en")) return Language::English;
  if (code == QStringLiteral("ja")) return Language::Japanese;
  return std::nullopt;
}

QString CodeOf(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja"); }

namespace {

// Loads a translation and installs it on app, which keeps it as long as it lives.
bool InstallTranslator(QCoreApplication& app, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(name, folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

// Japanese succeeds whether or not Qt's own texts load, as it needs no translation of the
// program's. For English, false means that the translation was not installed.
bool InstallTranslation(QCoreApplication& app, Language language) {
  if (language == Language::Japanese) {
    // Optional (the package recommends it): without it only Qt's own buttons stay English.
    InstallTranslator(app, QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
  }
  return InstallTranslator(app, QStringLiteral("kabefuda_") + CodeOf(language), TranslationsFolder());
}

QString TranslatedCoreText(const std::string& text) {
  return QCoreApplication::translate(CoreTextContext, text.c_str());
}

// Arguments marked MayBeSourceText are translated on their own before being put into the
// translated sentence; the others go in unchanged. A text without a translation comes back from
// translate as it was.
QString TranslatedCoreText(const UserText& text) {
  std::vector<std::string> args;
  args.reserve(text.Args.size());
  for (const UserText::Arg& arg : text.Args)
    args.push_back(arg.MayBeSourceText ? TranslatedCoreText(arg.Text).toStdString() : arg.Text);
  return FromUtf8Bytes(SubstituteArgs(QCoreApplication::translate(CoreTextContext, text.Source).toStdString(), args));
}

}  // namespace kabefuda
