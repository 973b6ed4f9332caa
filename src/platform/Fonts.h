// The program names its fonts as they are called on the system it was designed for. This makes
// those names render with the Japanese font installed here (Noto Sans CJK JP).
#pragma once

#include <QString>
#include <QStringList>

namespace kabefuda {

// The family every program font name is drawn with.
inline const QString JapaneseFontFamily = QStringLiteral("Noto Sans CJK JP");

// The program's font names that are substituted.
QStringList ProgramFontNames();

// Registers the substitutions. Precondition: a QGuiApplication exists. Calling it again is harmless.
void RegisterFontSubstitutions();

}  // namespace kabefuda
