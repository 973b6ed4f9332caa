// Colours as the program names them: TColor values $00BBGGRR (red in the lowest byte), and their
// conversion to Qt's colours. Only this layer knows Qt's form; the rest of the program compares
// and stores TColor values.
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace kabefuda {

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite = 0xFFFFFF;

// What a pixel read answers for a point outside the surface; no colour has this value.
inline constexpr TColor clInvalid = 0xFFFFFFFF;

inline constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// An opaque QRgb (0xFFRRGGBB), the pixel value of a Format_RGB32 image. The top byte of a TColor
// is ignored.
inline constexpr QRgb ToQRgb(TColor c) {
  return 0xFF000000u | (static_cast<QRgb>(RedOf(c)) << 16) | (static_cast<QRgb>(GreenOf(c)) << 8) |
         static_cast<QRgb>(BlueOf(c));
}

inline constexpr TColor FromQRgb(QRgb rgb) { return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline TColor FromQColor(const QColor& color) { return RGBColor(color.red(), color.green(), color.blue()); }

}  // namespace kabefuda
