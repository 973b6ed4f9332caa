// Choosing, finding and installing the translation, and translating the core's texts.
#include "app/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <vector>

namespace kabefuda {

QString FromUtf8Bytes(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Language LanguageOfLocale(const QString& localeName) {
  return localeName == QStringLiteral("en") || localeName.startsWith(QStringLiteral("en_")) ? Language::English
                                                                                           : Language::Japanese;
}

Language SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return LanguageOfLocale(value);
  }
  return Language::Japanese;
}

std::optional<Language> LanguageOfCode(const QString& code) {
  if (code == QStringLiteral("en")) return Language::English;
  if (code == QStringLiteral("ja")) return Language::Japanese;
  return std::nullopt;
}

QString CodeOf(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja"); }

QString TranslationsFolder() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  const QString installed = programFolder.absoluteFilePath(QStringLiteral("../share/kabefuda/translations"));
  if (QFileInfo::exists(installed + QStringLiteral("/kabefuda_en.qm"))) return QDir::cleanPath(installed);
  return programFolder.absoluteFilePath(QStringLiteral("translations"));
}

bool InstallTranslation(QCoreApplication& app, Language language) {
  if (language == Language::Japanese) return true;
  // Lives as long as the application it translates for.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("kabefuda_") + CodeOf(language), TranslationsFolder())) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

QString TranslatedCoreText(const std::string& text) {
  return QCoreApplication::translate(CoreTextContext, text.c_str());
}

QString TranslatedCoreText(const UserText& text) {
  std::vector<std::string> args;
  args.reserve(text.Args.size());
  for (const UserText::Arg& arg : text.Args)
    args.push_back(arg.MayBeSourceText ? TranslatedCoreText(arg.Text).toStdString() : arg.Text);
  return FromUtf8Bytes(SubstituteArgs(QCoreApplication::translate(CoreTextContext, text.Source).toStdString(), args));
}

}  // namespace kabefuda
