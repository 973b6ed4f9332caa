// Font substitutions from the program's font names to the installed Japanese font.
#include "platform/Fonts.h"

#include <QFont>

namespace kabefuda {

QStringList ProgramFontNames() {
  return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳゴシック")};
}

void RegisterFontSubstitutions() {
  // Qt keeps each substitute once, so a second call changes nothing.
  for (const QString& name : ProgramFontNames()) QFont::insertSubstitution(name, JapaneseFontFamily);
}

}  // namespace kabefuda
