// The fonts the window is drawn with, named as on the system it was designed on (the platform
// layer maps the names to the fonts at hand), shared by the layout and the added commands.
#pragma once

#include <QFont>
#include <QString>

namespace kabefuda {

inline const QString FontPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString FontGothic = QStringLiteral("ＭＳ ゴシック");

inline QFont FontOf(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace kabefuda
