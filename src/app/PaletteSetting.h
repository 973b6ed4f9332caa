// Remembers the palette the player chose across starts, in the program's settings ("view/palette":
// "standard" or "colour-vision"). main() installs one; a window without it always starts with
// the standard colours, as tests build theirs.
#pragma once

#include <QObject>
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
  PaletteSetting(MainWindow& window, std::shared_ptr<SettingsFile> settings);

  // The palette settings hold; the standard one when they hold none or something unknown.
  static PaletteKind Remembered(const SettingsFile& settings);
  static void Remember(SettingsFile& settings, PaletteKind kind);

 private:
  std::shared_ptr<SettingsFile> settings_;
};

}  // namespace kabefuda
