// A little colour science for checking palettes: how a colour looks to the two common red-green
// deficiencies, and how far apart two colours are.
//
// - Deuteranopia and protanopia are simulated with the matrices of Machado, Oliveira and Fernandes
//   (2009) at full severity, applied to linear RGB (as colour-science libraries do).
// - Contrast is the WCAG 2 ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05): 3 is the least
//   WCAG asks of large text and of the parts of a graphic that must be told apart.
// - Colour difference is CIEDE2000 (Sharma, Wu and Dalal 2005) in CIELAB under D65: about 2.3 is
//   a just noticeable difference.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Color.h"

namespace kabefuda::testing {

enum class Vision { Normal, Deuteranopia, Protanopia };

struct LinearRgb {
  double R, G, B;
};

struct Lab {
  double L, A, B;
};

inline double LinearOf(int channel) {
  const double s = channel / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline LinearRgb LinearOf(TColor c) { return {LinearOf(RedOf(c)), LinearOf(GreenOf(c)), LinearOf(BlueOf(c))}; }

// How c looks to a viewer with vision, in linear RGB.
inline LinearRgb SeenWith(Vision vision, TColor c) {
  static constexpr double Deutan[3][3] = {
      {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
  static constexpr double Protan[3][3] = {
      {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
  const LinearRgb l = LinearOf(c);
  if (vision == Vision::Normal) return l;
  const auto& m = vision == Vision::Deuteranopia ? Deutan : Protan;
  const auto row = [&](int k) { return std::clamp(m[k][0] * l.R + m[k][1] * l.G + m[k][2] * l.B, 0.0, 1.0); };
  return {row(0), row(1), row(2)};
}

inline double RelativeLuminance(const LinearRgb& c) { return 0.2126 * c.R + 0.7152 * c.G + 0.0722 * c.B; }

inline double ContrastRatio(const LinearRgb& a, const LinearRgb& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline Lab LabOf(const LinearRgb& c) {
  const double x = (0.4124 * c.R + 0.3576 * c.G + 0.1805 * c.B) / 0.95047;
  const double y = 0.2126 * c.R + 0.7152 * c.G + 0.0722 * c.B;
  const double z = (0.0193 * c.R + 0.1192 * c.G + 0.9505 * c.B) / 1.08883;
  const auto f = [](double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double DeltaE2000(const Lab& p, const Lab& q) {
  constexpr double pi = 3.14159265358979323846;
  const auto rad = [&](double deg) { return deg * pi / 180; };
  const auto deg = [&](double r) { return r * 180 / pi; };
  const double c1 = std::hypot(p.A, p.B), c2 = std::hypot(q.A, q.B), cMean = (c1 + c2) / 2;
  const double c7 = std::pow(cMean, 7), g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.A, a2 = (1 + g) * q.A;
  const double cp1 = std::hypot(a1, p.B), cp2 = std::hypot(a2, q.B);
  const auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.B, a1), h2 = hue(q.B, a2);
  const double dL = q.L - p.L, dC = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(rad(dh) / 2);
  const double lMean = (p.L + q.L) / 2, cpMean = (cp1 + cp2) / 2;
  double hMean = h1 + h2;
  if (cp1 * cp2 != 0) {
    hMean = (h1 + h2) / 2;
    if (std::abs(h1 - h2) > 180) hMean += h1 + h2 < 360 ? 180 : -180;
  }
  const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                   0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cp7 = std::pow(cpMean, 7), rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  const double rt = -std::sin(rad(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// The two measures for a pair of colours as a viewer with vision sees them.
inline double ContrastSeen(Vision vision, TColor a, TColor b) { return ContrastRatio(SeenWith(vision, a), SeenWith(vision, b)); }
inline double DifferenceSeen(Vision vision, TColor a, TColor b) {
  return DeltaE2000(LabOf(SeenWith(vision, a)), LabOf(SeenWith(vision, b)));
}

}  // namespace kabefuda::testing
