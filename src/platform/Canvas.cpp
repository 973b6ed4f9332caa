// The retained canvas: straight lines, rectangles and flood fills written straight into the image's
// scanlines (they decide which pixels bound a fill, so they must be exact and fast), slanted lines
// and text through QPainter.
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kabefuda {

namespace {

// Rendered text boxes kept before the cache starts again; a board uses a few dozen.
constexpr qsizetype MaxRenderedTexts = 4096;

// The default face: a condensed sans serif. The board writes its numbers at a point size equal to
// its zoom, and the opaque box of a two-digit number must stay inside a cell walled on both sides
// (2 * zoom - 3 pixels) or it would cut the walls that bound the cell fills; condensed, it does from
// zoom 6 up. Without a condensed face installed, Qt narrows the regular one.
const QString DefaultFontFamily = QStringLiteral("DejaVu Sans");

// Points to pixels of em height at 96 pixels per inch, rounded like the platform's MulDiv.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

// A short key for a font's description: the caches look text up by font for every label, and
// hashing a short key is cheaper than hashing the family name each time. Shared by all canvases
// (all live on the one UI thread); one entry per font ever used.
QString FontKeyOf(const QString& description) {
  static QHash<QString, QString> keys;
  auto found = keys.constFind(description);
  if (found != keys.constEnd()) return *found;
  return *keys.insert(description, QString::number(keys.size()));
}

bool IsBlank(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == QLatin1Char(' '); });
}

// The predicates of the flood fills: whether a pixel belongs to the area. OutsideMask gives one bit
// per pixel of four that does not, so that runs are searched four pixels at a time.
struct IsColour {
  QRgb colour;
  bool operator()(QRgb v) const { return v == colour; }
#if defined(__SSE2__)
  unsigned OutsideMask(__m128i v) const {
    return ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(colour)))))) & 15u;
  }
#endif
};

struct IsNotColour {
  QRgb colour;
  bool operator()(QRgb v) const { return v != colour; }
#if defined(__SSE2__)
  unsigned OutsideMask(__m128i v) const {
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(colour))))));
  }
#endif
};

struct IsNeitherColour {
  QRgb first, second;
  bool operator()(QRgb v) const { return v != first && v != second; }
#if defined(__SSE2__)
  unsigned OutsideMask(__m128i v) const {
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(first))),
                                      _mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(second))));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(hits)));
  }
#endif
};

// The first x in from..end-1 whose pixel is outside the area (inside, for FirstInside), or end.
template <typename Inside>
int FirstOutside(const QRgb* line, int from, int end, const Inside& inside) {
  int x = from;
#if defined(__SSE2__)
  // Sixteen at a time while nothing is found: the long runs of a large area go at memory speed.
  for (; x + 16 <= end; x += 16) {
    const __m128i* at = reinterpret_cast<const __m128i*>(line + x);
    const unsigned outside = inside.OutsideMask(_mm_loadu_si128(at)) | inside.OutsideMask(_mm_loadu_si128(at + 1)) |
                             inside.OutsideMask(_mm_loadu_si128(at + 2)) | inside.OutsideMask(_mm_loadu_si128(at + 3));
    if (outside != 0) break;
  }
  for (; x + 4 <= end; x += 4) {
    const unsigned outside = inside.OutsideMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x)));
    if (outside != 0) return x + __builtin_ctz(outside);
  }
#endif
  for (; x < end; ++x)
    if (!inside(line[x])) return x;
  return end;
}

template <typename Inside>
int FirstInside(const QRgb* line, int from, int end, const Inside& inside) {
  int x = from;
#if defined(__SSE2__)
  for (; x + 4 <= end; x += 4) {
    const unsigned insideLanes = ~inside.OutsideMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x))) & 15u;
    if (insideLanes != 0) return x + __builtin_ctz(insideLanes);
  }
#endif
  for (; x < end; ++x)
    if (inside(line[x])) return x;
  return end;
}

// The area of the fill when it is a rectangle: the run through the start point, and every row
// above and below it with exactly the same run, closed at both ends and, beyond the last row each
// way, by a row that is outside all along the run. Such an area is painted with a single write
// per pixel and no bookkeeping; it is what nearly every cell of the board and the board's own
// base are. Nothing is painted and false is returned for any other shape.
// Precondition: (x, y) lies on the image and is inside; no pixel carries a fill's marker.
template <typename Inside>
bool FillRectangularArea(QImage& image, int x, int y, QRgb paint, const Inside& inside, QRect& painted) {
  const int width = image.width(), height = image.height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  auto row = [&](int yy) { return reinterpret_cast<QRgb*>(bits + yy * stride); };
  const QRgb* line = row(y);
  int xl = x;
  while (xl > 0 && inside(line[xl - 1])) --xl;
  const int xr = FirstOutside(line, x + 1, width, inside) - 1;
  auto sameRun = [&](const QRgb* next) {
    return (xl == 0 || !inside(next[xl - 1])) && (xr == width - 1 || !inside(next[xr + 1])) &&
           FirstOutside(next, xl, xr + 1, inside) > xr;
  };
  auto closed = [&](int yy) { return yy < 0 || yy >= height || FirstInside(row(yy), xl, xr + 1, inside) > xr; };
  int top = y, bottom = y;
  while (top > 0 && sameRun(row(top - 1))) --top;
  if (!closed(top - 1)) return false;
  while (bottom < height - 1 && sameRun(row(bottom + 1))) ++bottom;
  if (!closed(bottom + 1)) return false;
  for (int yy = top; yy <= bottom; ++yy) std::fill(row(yy) + xl, row(yy) + xr + 1, paint);
  painted = QRect(QPoint(xl, top), QPoint(xr, bottom));
  return true;
}

}  // namespace

Canvas::Canvas(int width, int height, double pixelRatio) {
  RebuildFont();
  Resize(width, height, pixelRatio);
}

void Canvas::Resize(int width, int height) { Resize(width, height, ratio_); }

void Canvas::Resize(int width, int height, double pixelRatio) {
  if (!(pixelRatio >= 1)) pixelRatio = 1;
  if (pixelRatio != ratio_) rendered_.clear();  // text boxes are device pixels
  ratio_ = pixelRatio;
  unitRatio_ = pixelRatio == 1;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  image_ = QImage(ToDevice(width_), ToDevice(height_), QImage::Format_RGB32);
  if (!image_.isNull()) {
    image_.setDevicePixelRatio(ratio_);
    image_.fill(ToQRgb(clWhite));
  }
  changed_ = ClipRect();
}

QRect Canvas::DeviceRect(const QRect& logical) const {
  if (unitRatio_ || logical.isEmpty()) return logical;
  return QRect(QPoint(ToDevice(logical.left()), ToDevice(logical.top())),
               QPoint(ToDevice(logical.right() + 1) - 1, ToDevice(logical.bottom() + 1) - 1));
}

QRect Canvas::LogicalRect(const QRect& device) const {
  if (unitRatio_ || device.isEmpty()) return device;
  return QRect(QPoint(ToLogical(device.left()), ToLogical(device.top())),
               QPoint(ToLogical(device.right()), ToLogical(device.bottom())));
}

void Canvas::SetFontSize(int points) {
  fontPoints_ = std::max(points, 1);
  RebuildFont();
}

void Canvas::SetFontStyle(TFontStyles style) {
  fontStyle_ = style;
  RebuildFont();
}

void Canvas::RebuildFont() {
  font_ = QFont();
  font_.setFamily(DefaultFontFamily);
  font_.setStretch(QFont::Condensed);
  font_.setPixelSize(std::max(PointsToPixels(fontPoints_), 1));
  font_.setBold(fontStyle_ & fsBold);
  font_.setItalic(fontStyle_ & fsItalic);
  font_.setUnderline(fontStyle_ & fsUnderline);
  font_.setStrikeOut(fontStyle_ & fsStrikeOut);
  fontKey_ = FontKeyOf(QString::number(font_.pixelSize()) + QLatin1Char('/') + QString::number(fontStyle_));
}

void Canvas::MarkChanged(const QRect& rect) {
  if (!rect.isEmpty()) changed_ = changed_.united(rect);
}

QRect Canvas::TakeChangedRect() {
  const QRect rect = changed_;
  changed_ = QRect();
  return rect;
}

void Canvas::FillClipped(QRect rect, QRgb value) {
  rect = rect.normalized().intersected(ClipRect());
  if (rect.isEmpty()) return;
  const QRect device = DeviceRect(rect);
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = device.top(); y <= device.bottom(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(line + device.left(), line + device.right() + 1, value);
  }
  MarkChanged(rect);
}

void Canvas::FillRect(const QRect& rect) {
  if (brushStyle_ == bsClear) return;
  FillClipped(rect, ToQRgb(brushColor_));
}

void Canvas::Clear(TColor color) { FillClipped(ClipRect(), ToQRgb(color)); }

TColor Canvas::Pixel(int x, int y) const {
  if (!ClipRect().contains(x, y)) return clInvalid;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(ToDevice(y)))[ToDevice(x)]);
}

void Canvas::MoveTo(int x, int y) {
  penPos_ = QPoint(x, y);
  pathStart_ = penPos_;
  segmentsSinceMove_ = 0;
}

void Canvas::LineTo(int x, int y) {
  const QPoint from = penPos_, to(x, y);
  if (segmentsSinceMove_ > 0) FillJoin(from);
  if (from.x() == to.x() || from.y() == to.y())
    DrawStraightLine(from, to);
  else
    DrawSlantedLine(from, to);
  if (segmentsSinceMove_ > 0 && to == pathStart_) FillJoin(to);
  ++segmentsSinceMove_;
  penPos_ = to;
}

// The pen's w x w square centred on a vertex: where one segment of a path meets the next.
void Canvas::FillJoin(QPoint at) {
  const int lo = (penWidth_ - 1) / 2;
  FillClipped(QRect(at.x() - lo, at.y() - lo, penWidth_, penWidth_), ToQRgb(penColor_));
}

void Canvas::DrawStraightLine(QPoint from, QPoint to) {
  const int lo = (penWidth_ - 1) / 2, hi = penWidth_ / 2;
  // A wide line leaves the squares around its end points to the joins.
  const int shrink = lo;
  const QRgb value = ToQRgb(penColor_);
  if (from.y() == to.y()) {
    const int x0 = std::min(from.x(), to.x()) + shrink, x1 = std::max(from.x(), to.x()) - shrink;
    if (x0 <= x1) FillClipped(QRect(QPoint(x0, from.y() - lo), QPoint(x1, from.y() + hi)), value);
  } else {
    const int y0 = std::min(from.y(), to.y()) + shrink, y1 = std::max(from.y(), to.y()) - shrink;
    if (y0 <= y1) FillClipped(QRect(QPoint(from.x() - lo, y0), QPoint(from.x() + hi, y1)), value);
  }
}

void Canvas::DrawSlantedLine(QPoint from, QPoint to) {
  if (image_.isNull()) return;
  // The painter works in logical pixels; the image's device pixel ratio scales it.
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A 1-pixel line includes its last pixel, as the straight ones do.
  QPen pen(ToQColor(penColor_), penWidth_, Qt::SolidLine, penWidth_ == 1 ? Qt::SquareCap : Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(from, to);
  const int margin = penWidth_ + 1;
  MarkChanged(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin).intersected(ClipRect()));
}

// Span fill. A seed is a run of pixels known to be inside when it was found; it grows into the
// widest inside run of its row, which is painted in one go. The row beyond it is then searched for
// inside runs over the whole span; the row it came from only where the span reaches past its
// parent, since under the parent everything is painted already. Each pixel is thus read about
// once and written once. inside() must be false for painted pixels.
//
// Most areas the board fills are rectangles (a cell between its lines, the board inside its
// frame): while the next row's run is exactly the span just painted, the fill walks straight on
// to it without a seed, which is what the seed would have led to.
template <typename Inside>
void Canvas::FillSpans(int x, int y, QRgb paint, Inside inside) {
  const int width = image_.width(), height = image_.height();
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  auto row = [&](int yy) { return reinterpret_cast<QRgb*>(bits + yy * stride); };
  // Pushes a seed for every inside run of row ny between from and to.
  auto seedRow = [&](int ny, int from, int to, int dir, int parentLeft, int parentRight) {
    if (ny < 0 || ny >= height || from > to) return;
    const QRgb* line = row(ny);
    for (int nx = FirstInside(line, from, to + 1, inside); nx <= to; nx = FirstInside(line, nx, to + 1, inside)) {
      const int end = FirstOutside(line, nx + 1, to + 1, inside);
      seeds_.push_back(Seed{ny, nx, end - 1, dir, parentLeft, parentRight});
      nx = end + 1;
    }
  };
  auto paintSpan = [&](QRgb* line, int yy, int left, int right) {
    std::fill(line + left, line + right + 1, paint);
    spans_.push_back(Span{yy, left, right});
  };

  spans_.clear();
  seeds_.clear();
  seeds_.push_back(Seed{y, x, x, 0, 0, -1});
  while (!seeds_.empty()) {
    const Seed seed = seeds_.back();
    seeds_.pop_back();
    QRgb* line = row(seed.y);
    // Painted since it was found: the span that did it took the whole run.
    if (!inside(line[seed.left])) continue;
    int xl = seed.left;
    while (xl > 0 && inside(line[xl - 1])) --xl;
    const int xr = FirstOutside(line, seed.right + 1, width, inside) - 1;
    paintSpan(line, seed.y, xl, xr);
    if (seed.dir == 0) {
      seedRow(seed.y - 1, xl, xr, -1, xl, xr);
      seedRow(seed.y + 1, xl, xr, 1, xl, xr);
      continue;
    }
    const int dir = seed.dir;
    int cy = seed.y, parentLeft = seed.parentLeft, parentRight = seed.parentRight;
    for (;;) {
      seedRow(cy - dir, xl, std::min(parentLeft - 1, xr), -dir, xl, xr);
      seedRow(cy - dir, std::max(parentRight + 1, xl), xr, -dir, xl, xr);
      const int ny = cy + dir;
      if (ny < 0 || ny >= height) break;
      QRgb* next = row(ny);
      const bool sameRun = (xl == 0 || !inside(next[xl - 1])) && (xr == width - 1 || !inside(next[xr + 1])) &&
                           FirstOutside(next, xl, xr + 1, inside) > xr;
      if (!sameRun) {
        seedRow(ny, xl, xr, dir, xl, xr);
        break;
      }
      paintSpan(next, ny, xl, xr);
      cy = ny;
      parentLeft = xl;
      parentRight = xr;
    }
  }
}

// Marks the spans of the last fill as changed, after giving them their final colour.
void Canvas::FinishSpans(QRgb fill, bool repaint) {
  if (spans_.empty()) return;
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (const Span& span : spans_) {
    if (repaint) {
      QRgb* line = reinterpret_cast<QRgb*>(bits + span.y * stride);
      std::fill(line + span.left, line + span.right + 1, fill);
    }
    left = std::min(left, span.left);
    right = std::max(right, span.right);
    top = std::min(top, span.y);
    bottom = std::max(bottom, span.y);
  }
  MarkChanged(LogicalRect(QRect(QPoint(left, top), QPoint(right, bottom))));
}

// The fill runs over device pixels, from the first device pixel of the logical start: the lines
// that bound it cover whole logical pixels, so it reaches the same logical pixels at any ratio.
void Canvas::FloodFill(int logicalX, int logicalY, TColor color, TFillStyle style) {
  if (!ClipRect().contains(logicalX, logicalY) || brushStyle_ == bsClear) return;
  const int x = ToDevice(logicalX), y = ToDevice(logicalY);
  const QRgb target = ToQRgb(color), fill = ToQRgb(brushColor_);
  const QRgb start = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
  QRect painted;

  if (style == fsSurface) {
    // Painted pixels no longer have the target colour, so the colour alone stops the fill.
    if (start != target || fill == target) return;
    if (FillRectangularArea(image_, x, y, fill, IsColour{target}, painted)) return MarkChanged(LogicalRect(painted));
    FillSpans(x, y, fill, IsColour{target});
    FinishSpans(fill, false);
    return;
  }
  if (start == target) return;
  if (FillRectangularArea(image_, x, y, fill, IsNotColour{target}, painted)) return MarkChanged(LogicalRect(painted));
  if (fill == target) {
    // Painted pixels become border pixels themselves.
    FillSpans(x, y, fill, IsNotColour{target});
    FinishSpans(fill, false);
    return;
  }
  // The brush colour may already lie inside the area, so the fill first paints with a marker no
  // pixel can have (every pixel of the surface is opaque; the marker is not), then gives the
  // marked spans the brush colour.
  const QRgb marker = fill & 0x00FFFFFFu;
  FillSpans(x, y, marker, IsNeitherColour{target, marker});
  FinishSpans(fill, true);
}

QSize Canvas::TextExtent(const QString& text) {
  QHash<QString, QSize>& sizes = extents_[fontKey_];
  auto found = sizes.constFind(text);
  if (found != sizes.constEnd()) return *found;
  const QFontMetrics metrics(font_);
  const QSize size(metrics.horizontalAdvance(text), metrics.height());
  sizes.insert(text, size);
  return size;
}

const QImage& Canvas::RenderedText(const QString& text) {
  TextKey key{text, fontKey_, fontColor_, brushColor_};
  auto found = rendered_.constFind(key);
  if (found != rendered_.constEnd()) return *found;
  if (rendered_.size() >= MaxRenderedTexts) rendered_.clear();

  // The box in device pixels (rounded up: its place on the canvas may take a pixel more or less
  // at a ratio that is no whole number), drawn on in logical pixels.
  const QSize size = TextExtent(text);
  QImage box(static_cast<int>(std::ceil(size.width() * ratio_)), static_cast<int>(std::ceil(size.height() * ratio_)),
             QImage::Format_RGB32);
  box.fill(ToQRgb(brushColor_));
  if (!box.isNull()) {
    box.setDevicePixelRatio(ratio_);
    QPainter painter(&box);
    painter.setFont(font_);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(0, QFontMetrics(font_).ascent(), text);
  }
  return *rendered_.insert(key, box);
}

// Copies a text box of the given logical extent whose top-left corner is at logical (x, y).
void Canvas::Blit(const QImage& source, int x, int y, QSize extent) {
  const QRect logical = QRect(QPoint(x, y), extent).intersected(ClipRect());
  if (logical.isEmpty()) return;
  const QRect target = DeviceRect(logical);
  const int originX = ToDevice(x), originY = ToDevice(y);
  // The box may be a device pixel short of its place at a ratio that is no whole number.
  const int right = std::min(target.right(), originX + source.width() - 1);
  const int bottom = std::min(target.bottom(), originY + source.height() - 1);
  if (right < target.left() || bottom < target.top()) return;
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  const size_t bytes = static_cast<size_t>(right - target.left() + 1) * sizeof(QRgb);
  for (int ty = target.top(); ty <= bottom; ++ty) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - originY)) + (target.left() - originX);
    std::memcpy(bits + ty * stride + target.left() * sizeof(QRgb), from, bytes);
  }
  MarkChanged(logical);
}

void Canvas::TextOut(int x, int y, const QString& text) {
  if (text.isEmpty() || image_.isNull()) return;
  if (brushStyle_ == bsClear) {
    // Glyphs only, over what is there; rare, so not cached.
    const QSize size = TextExtent(text);
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(x, y + QFontMetrics(font_).ascent(), text);
    MarkChanged(QRect(QPoint(x, y), size).intersected(ClipRect()));
    return;
  }
  const bool plainBox = IsBlank(text) && !(fontStyle_ & (fsUnderline | fsStrikeOut));
  if (plainBox) {
    // Spaces draw no ink: the opaque box is all there is.
    FillClipped(QRect(QPoint(x, y), TextExtent(text)), ToQRgb(brushColor_));
    return;
  }
  Blit(RenderedText(text), x, y, TextExtent(text));
}

}  // namespace kabefuda
