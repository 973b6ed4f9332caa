// Remembers the palette the player chose across starts, in the program's settings ("view/palette":
// "standard" or "colour-vision"). main() installs one; a window without it always starts with
// the standard colours, as tests build theirs.
#pragma once

#include <QObject>
#include <QSettings>
#include <memory>

#include "app/Settings.h"
#include "view/Palette.h"

namespace kabefuda {

class MainWindow;

class PaletteSetting : public QObject {
  Q_OBJECT

 public:
  // Shows the remembered palette on window at once and remembers every palette shown from now
  // on, for as long as this object lives.
  PaletteSetting(MainWindow& window, std::unique_ptr<QSettings> settings);

  // The palette settings hold; the standard one when they hold none or something unknown.
  static PaletteKind Remembered(QSettings& settings);
  static void Remember(QSettings& settings, PaletteKind kind);

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace kabefuda
