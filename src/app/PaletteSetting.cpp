// The remembered palette.
#include "app/PaletteSetting.h"

#include "app/MainWindow.h"

namespace kabefuda {

namespace {
// These strings are stored in the user's settings: renaming the key or the colour-vision value
// would bring existing users back to the standard palette.
const QString PaletteKey = QStringLiteral("view/palette");
const QString StandardName = QStringLiteral("standard");
const QString ColourVisionName = QStringLiteral("colour-vision");
}  // namespace

PaletteSetting::PaletteSetting(MainWindow& window, std::shared_ptr<SettingsFile> settings)
    : settings_(std::move(settings)) {
  // Shown before the connection is made, so restoring the palette does not write it back. settings
  // must not be null.
  window.ShowPalette(Remembered(*settings_));
  connect(&window, &MainWindow::paletteShown, this, [this](PaletteKind kind) { Remember(*settings_, kind); });
}

PaletteKind PaletteSetting::Remembered(const SettingsFile& settings) {
  return settings.Value(PaletteKey).toString() == ColourVisionName ? PaletteKind::ColourVision : PaletteKind::Standard;
}

// Written out at once, not when the program ends.
void PaletteSetting::Remember(SettingsFile& settings, PaletteKind kind) {
  settings.SetValue(PaletteKey, kind == PaletteKind::ColourVision ? ColourVisionName : StandardName);
  settings.Write();
}

}  // namespace kabefuda
