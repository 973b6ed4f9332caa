// The two palettes.
#include "view/Palette.h"

#include <cmath>

namespace kabefuda {

namespace {

Palette MakeStandardPalette() {
  Palette p;
  p.Kind = PaletteKind::Standard;
  p.Cells = {clYellow,           clWhite, clLime, RGBColor(191, 191, 0), clGray, RGBColor(63, 175, 0),
             RGBColor(111, 111, 0), clRed};
  p.ClueOpen.fill(clRed);
  p.ClueClosed.fill(clBlue);
  return p;
}

// WCAG relative luminance of an sRGB colour.
double RelativeLuminance(TColor c) {
  const auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
}

Palette MakeColourVisionPalette() {
  Palette p;
  p.Kind = PaletteKind::ColourVision;
  // Vermilion: apart from the blue-green and the yellow cells under every simulated vision.
  p.Highlight = 0x00005ED5;
  // Yellow light, green dark and bluish; the flood's reach a light sky blue, the chain classes
  // blue (free), orange (touching the border once) and a dark red (cutting the board), all apart
  // along the blue-yellow and light-dark axes that both deficiencies keep.
  p.Cells = {RGBColor(0xFF, 0xE4, 0x5C), clWhite,
             RGBColor(0x0F, 0x76, 0x6E), RGBColor(0xA6, 0xD8, 0xF5),
             clGray,                     RGBColor(0x2A, 0x55, 0xC0),
             RGBColor(0xE3, 0x9A, 0x1E), RGBColor(0xB2, 0x18, 0x2B)};
  // Open numbers warm, closed ones cool; dark shades on light cells, light shades on dark ones.
  constexpr TColor openOnLight = RGBColor(0x8A, 0x2A, 0x00), closedOnLight = RGBColor(0x1F, 0x3A, 0x93);
  constexpr TColor openOnDark = RGBColor(0xFF, 0xD0, 0x8A), closedOnDark = RGBColor(0xD6, 0xE9, 0xFF);
  constexpr TColor dotsOnLight = RGBColor(0x30, 0x30, 0x30), dotsOnDark = RGBColor(0xE8, 0xF6, 0xF3);
  for (int s = 0; s < Palette::StateCount; ++s) {
    const auto k = static_cast<size_t>(s);
    const bool dark = RelativeLuminance(p.Cells[k]) < 0.25;
    p.ClueOpen[k] = dark ? openOnDark : openOnLight;
    p.ClueClosed[k] = dark ? closedOnDark : closedOnLight;
    // Green cells, and green cells marked by the chain warning.
    p.Dotted[k] = s == 2 || s >= 5;
    p.Dots[k] = dark ? dotsOnDark : dotsOnLight;
  }
  return p;
}

}  // namespace

const Palette& StandardPalette() {
  static const Palette palette = MakeStandardPalette();
  return palette;
}

const Palette& ColourVisionPalette() {
  static const Palette palette = MakeColourVisionPalette();
  return palette;
}

const Palette& PaletteOf(PaletteKind kind) {
  return kind == PaletteKind::ColourVision ? ColourVisionPalette() : StandardPalette();
}

}  // namespace kabefuda
