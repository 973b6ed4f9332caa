// Pictures of the board to share and print: PNG and SVG files made whole in memory and then
// written atomically, and printing with the board fitted to the page. All drawn by the picture
// painter (view/BoardPicture.h).
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "board/Board.h"
#include "view/BoardPicture.h"
#include "view/Palette.h"

class QPrinter;

namespace kabefuda {

enum class PictureFormat { Png, Svg };

// The format a file name asks for: ".svg" (any case) gives SVG, anything else PNG.
PictureFormat PictureFormatOf(const QString& fileName);

// An image larger than this many pixels is refused rather than drawn: memory, not quality, limits it.
inline constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;

// The bytes of a PNG image of the board at cellPixels pixels per cell, or empty when the image
// would exceed MaxPicturePixels or could not be made.
QByteArray BoardPngBytes(const Board& board, const Palette& palette, PictureContent content, int cellPixels);
// The bytes of an SVG drawing of the board at cellPixels units per cell, titled title.
QByteArray BoardSvgBytes(const Board& board, const Palette& palette, PictureContent content, int cellPixels,
                         const QString& title);

// The board's layout on a page of pageSize device units (the printable area): the largest cell
// that fits the picture on the page, and where the picture's top-left corner goes to be centred.
struct PagePlacement {
  PictureLayout Layout;
  QPointF Offset;
};
PagePlacement PlaceOnPage(const Board& board, QSizeF pageSize);

// Prints the board on one page of printer, fitted and centred. False when the printer could not
// be started.
bool PrintBoard(QPrinter& printer, const Board& board, const Palette& palette, PictureContent content);

}  // namespace kabefuda
