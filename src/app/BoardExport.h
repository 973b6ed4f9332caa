// Pictures of the board to share and print: PNG and SVG files made whole in memory and then
// written atomically, and printing with the board fitted to the page (a PDF file the same way). All drawn by the picture
// painter (view/BoardPicture.h).
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "board/Board.h"
#include "view/BoardPicture.h"
#include "view/Palette.h"

class QPagedPaintDevice;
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

// Paints the board on one page of device (a printer, a PDF writer) at resolution dots per inch,
// fitted and centred. False when the device could not be painted on.
bool PaintBoardPage(QPagedPaintDevice& device, int resolution, const Board& board, const Palette& palette,
                    PictureContent content);

// Prints the board on one page of printer, as PaintBoardPage. A printer set to write a PDF file
// writes it atomically, as every file the program writes: the page is made whole in memory, then
// replaces the file (a link at its name is followed, as for any file the user chose), so a full
// disk leaves an older file whole. False with the reason in error when the printer could not be
// started or the file not written.
bool PrintBoard(QPrinter& printer, const Board& board, const Palette& palette, PictureContent content,
                QString& error);

}  // namespace kabefuda
