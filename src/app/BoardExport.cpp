// Picture files and printing, and the window's commands for them.
#include "app/BoardExport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <algorithm>
#include <string>

#include "app/MainWindow.h"
#include "app/Notices.h"
#include "files/FileBytes.h"
#include "view/BoardPanel.h"

namespace kabefuda {

// Only the ending decides, in either case: "a.SVG" gives Svg, while "a.jpg" or a name with no
// ending gives Png.
PictureFormat PictureFormatOf(const QString& fileName) {
  return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

// Returns an empty array when no picture can be made, which ButtonExportClick tests for instead of
// an error code.
QByteArray BoardPngBytes(const Board& board, const Palette& palette, PictureContent content, int cellPixels) {
  const PictureLayout layout = PictureLayoutFor(board, cellPixels);
  const QSize size = layout.Size.toSize();
  // The limit is on the area, not on either side. One factor is widened first, so the product of
  // two large ints cannot overflow before it is compared.
  if (static_cast<qint64>(size.width()) * size.height() > MaxPicturePixels) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  QPainter painter(&image);
  PaintBoardPicture(painter, board, layout, palette, content);
  // The painter has to let go of the image before the image is encoded.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray BoardSvgBytes(const Board& board, const Palette& palette, PictureContent content, int cellPixels,
                         const QString& title) {
  const PictureLayout layout = PictureLayoutFor(board, cellPixels);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(layout.Size.toSize());
  svg.setViewBox(QRectF(QPointF(0, 0), layout.Size));
  svg.setTitle(title);
  QPainter painter(&svg);
  PaintBoardPicture(painter, board, layout, palette, content);
  // The generator writes the document to the buffer when painting ends, so bytes must not be
  // returned before this.
  painter.end();
  return bytes;
}

// Fits the largest whole picture on the page and centres it. With 20 by 20 cells on a page of 2100
// by 2970 units, the cell is min(2100 / 21, 2970 / 21) = 100; a picture of 2100 by 2100 then gets
// the offset (0, 435).
PagePlacement PlaceOnPage(const Board& board, QSizeF pageSize) {
  // The picture is the board plus half a cell of margin on every side: one cell more each way.
  const double cell = std::min(pageSize.width() / (board.Cols + 1), pageSize.height() / (board.Rows + 1));
  PagePlacement placement;
  placement.Layout = PictureLayoutFor(board, cell);
  // The margin is rounded to whole units; should that make the picture a little larger than the
  // page, the cell shrinks by as much.
  const double excess = std::max(placement.Layout.Size.width() - pageSize.width(),
                                 placement.Layout.Size.height() - pageSize.height());
  // Taking the excess off each cell narrows the board by that much per column and row, so the
  // second layout needs no further check.
  if (excess > 0) placement.Layout = PictureLayoutFor(board, cell - excess);
  placement.Offset = QPointF((pageSize.width() - placement.Layout.Size.width()) / 2,
                             (pageSize.height() - placement.Layout.Size.height()) / 2);
  return placement;
}

// Shared by the printer and the PDF writer. The resolution must be the one the device paints at,
// since it turns the page layout into the units of the painter.
bool PaintBoardPage(QPagedPaintDevice& device, int resolution, const Board& board, const Palette& palette,
                    PictureContent content) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF page = device.pageLayout().paintRectPixels(resolution);
  const PagePlacement placement = PlaceOnPage(board, page.size());
  // In the standard page mode the painter's origin is already the corner of the printable area, so
  // only the centring offset is added.
  painter.translate(placement.Offset);
  PaintBoardPicture(painter, board, placement.Layout, palette, content);
  return painter.end();
}

// On failure, an empty error means that no reason is known, and ButtonPrintClick then shows its
// message without one.
bool PrintBoard(QPrinter& printer, const Board& board, const Palette& palette, PictureContent content,
                QString& error) {
  const QString file = printer.outputFileName();
  // Real printers, and output without a file name, are painted directly; only a named PDF goes
  // through memory.
  if (printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
    if (PaintBoardPage(printer, printer.resolution(), board, palette, content)) return true;
    error = QString();
    return false;
  }
  // Qt's printer would write the file in place, cut short by a full disk and never saying so.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer takes over the printer's settings before painting starts, so the page chosen in
    // the dialog is the page laid out. The block ends the writer before bytes is read.
    QPdfWriter pdf(&buffer);
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setPdfVersion(printer.pdfVersion());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    if (!PaintBoardPage(pdf, printer.resolution(), board, palette, content)) {
      error = QString();
      return false;
    }
  }
  std::string why;
  if (WriteFileAtomically(QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                          why))
    return true;
  error = QString::fromLocal8Bit(why.c_str());
  return false;
}

// --- the window's commands ---

namespace {

PictureContent ContentOf(const PictureChoice& choice) {
  return choice.WithColours ? PictureContent::CurrentColours : PictureContent::Problem;
}

}  // namespace

void MainWindow::ButtonExportClick() {
  if (engine_->IsLoading()) return;
  const auto choice = dialogs_->ChoosePicture(this, pictureChoice_, false);
  if (!choice) return;
  // Kept before the file is chosen, so cancelling the file dialog still remembers these settings
  // for the next time.
  pictureChoice_ = *choice;
  const QString name = QFile::decodeName(engine_->View().PuzzleName.c_str());
  const FileDialogOptions options{tr("PNG 画像|*.png|SVG 画像|*.svg"), 1, QStringLiteral("png"),
                                  name + QStringLiteral(".png"),
                                  QFile::decodeName(QByteArray::fromStdString(engine_->Folder())), {}};
  const auto file = dialogs_->ChoosePictureFile(this, options);
  if (!file) return;
  const Board& board = engine_->View().board;
  const Palette& palette = boardPanel_->CurrentPalette();
  // Keeps the cell size in range whatever the dialog returned.
  const int cell = std::clamp(choice->CellPixels, MinPictureCellPixels, MaxPictureCellPixels);
  // The format follows the name the user settled on, not the filter picked in the dialog.
  const QByteArray bytes = PictureFormatOf(*file) == PictureFormat::Svg
                               ? BoardSvgBytes(board, palette, ContentOf(*choice), cell, name)
                               : BoardPngBytes(board, palette, ContentOf(*choice), cell);
  if (bytes.isEmpty()) {
    notices_->ShowError(WindowResult::Picture, tr("画像が大きすぎて作れません（マスを小さくしてください）"));
    return;
  }
  std::string error;
  if (!WriteFileAtomically(QFile::encodeName(*file).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                           error))
    notices_->ShowError(WindowResult::Picture, tr("画像を書き込めません: %1").arg(QString::fromLocal8Bit(error.c_str())));
}

void MainWindow::ButtonPrintClick() {
  if (engine_->IsLoading()) return;
  const auto choice = dialogs_->ChoosePicture(this, pictureChoice_, true);
  if (!choice) return;
  // Only the colour choice is carried over; the cell size remembered for picture files stays, as
  // printing takes its cell size from the page.
  pictureChoice_.WithColours = choice->WithColours;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFile::decodeName(engine_->View().PuzzleName.c_str()));
  if (!dialogs_->SetUpPrinter(this, printer)) return;
  QString error;
  if (!PrintBoard(printer, engine_->View().board, boardPanel_->CurrentPalette(), ContentOf(*choice), error))
    notices_->ShowError(WindowResult::Print, error.isEmpty() ? tr("印刷できません") : tr("印刷できません: %1").arg(error));
}

}  // namespace kabefuda
