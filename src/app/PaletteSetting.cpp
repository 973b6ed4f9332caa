// The remembered palette.
#include "app/PaletteSetting.h"

#include "app/MainWindow.h"

namespace kabefuda {

namespace {
const QString PaletteKey = QStringLiteral("view/palette");
const QString StandardName = QStringLiteral("standard");
const QString ColourVisionName = QStringLiteral("colour-vision");
}  // namespace

PaletteSetting::PaletteSetting(MainWindow& window, std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {
  window.ShowPalette(Remembered(*settings_));
  connect(&window, &MainWindow::paletteShown, this, [this](PaletteKind kind) { Remember(*settings_, kind); });
}

PaletteKind PaletteSetting::Remembered(QSettings& settings) {
  return settings.value(PaletteKey).toString() == ColourVisionName ? PaletteKind::ColourVision : PaletteKind::Standard;
}

void PaletteSetting::Remember(QSettings& settings, PaletteKind kind) {
  settings.setValue(PaletteKey, kind == PaletteKind::ColourVision ? ColourVisionName : StandardName);
  settings.sync();
}

}  // namespace kabefuda
