// Pictures of the board from the window: a PNG whose pixels are checked against a reference drawn
// here from the layout's rectangles, the clues as the same glyph centred in each clue cell, the
// current colours with the palette's dots; an SVG that parses as XML and renders to the same
// picture; a refused write that changes nothing; and a print to PDF with the board fitted, written
// whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <filesystem>

#include "app/BoardExport.h"
#include "files/FileBytes.h"
#include "support/FormFixture.h"
#include "support/NonRegularFiles.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FormTest;

// At 12 pixels a cell: a margin of 6, thin lines 1 pixel, walls 2 and the frame 3. The 3 x 3
// problem's walls run right of column 2 (x = 30) and below row 2 in columns 1 and 2 (y = 30).
constexpr int Cell = 12, Margin = 6, Side = 2 * Margin + 3 * Cell;

class BoardExportTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    PlayProblem3x3();
  }
  QString Path(const QString& name) { return QDir(folder.path()).filePath(name); }
  // The export command with scripted answers; true when it ended without an error box.
  bool Export(const QString& file, bool withColours, int cell = Cell) {
    dialogs->PictureChoices = {PictureChoice{withColours, cell}};
    dialogs->SaveChoices = {file};
    const qsizetype errors = dialogs->Log.filter(QStringLiteral("Error")).size();
    Button("ButtonExport")->click();
    return dialogs->Log.filter(QStringLiteral("Error")).size() == errors;
  }
  QImage ExportedPng(bool withColours) {
    const QString file = Path(QStringLiteral("board.png"));
    EXPECT_TRUE(Export(file, withColours));
    QImage image(file);
    EXPECT_EQ(image.size(), QSize(Side, Side));
    return image.convertToFormat(QImage::Format_RGB32);
  }
  // The lines of the 3 x 3 problem at 12 pixels a cell, black on white, drawn here rectangle by
  // rectangle from the layout's rule: a line of width w along x covers x - w/2 (rounded down) on.
  static QImage ReferenceLines() {
    QImage reference(Side, Side, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    const auto black = [&](int x, int y, int w, int h) { painter.fillRect(x, y, w, h, Qt::black); };
    black(18, 6, 1, 36);   // thin, between columns 1 and 2
    black(6, 18, 36, 1);   // thin, between rows 1 and 2
    black(30, 30, 12, 1);  // thin, below row 2 in column 3
    black(29, 5, 2, 38);   // wall right of column 2, rows 1 to 3, past both ends
    black(5, 29, 26, 2);   // wall below row 2, columns 1 and 2
    black(5, 5, 39, 3);    // the frame
    black(5, 41, 39, 3);
    black(5, 5, 3, 39);
    black(41, 5, 3, 39);
    return reference;
  }
  static QRect CellRect(int i, int j) { return {Margin + (j - 1) * Cell, Margin + (i - 1) * Cell, Cell, Cell}; }
  static bool IsClueCell(int i, int j) { return (i == 1 && j == 1) || (i == 1 && j == 3) || (i == 3 && j == 1); }
  // The inside of a cell, clear of every line around it.
  static QRect Inside(int i, int j) { return CellRect(i, j).adjusted(2, 2, -2, -2); }
  // Any ink of a glyph, its antialiased edge included.
  static bool IsInk(QRgb p) { return qGray(p) < 250; }
};

TEST_F(BoardExportTest, PngShowsTheWallsLinesAndCluesOfTheProblem) {
  const QImage png = ExportedPng(false);
  const QImage reference = ReferenceLines();
  // Every pixel outside the clue cells' insides is the reference's, exactly: crisp lines.
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) {
      bool inClue = false;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) inClue |= IsClueCell(i, j) && Inside(i, j).contains(x, y);
      if (!inClue) {
        ASSERT_EQ(png.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
      }
    }
  // Each clue is the same dark glyph, centred in its cell and about half a cell high.
  const QImage first = png.copy(Inside(1, 1));
  for (auto [i, j] : {std::pair{1, 3}, {3, 1}}) EXPECT_EQ(png.copy(Inside(i, j)), first) << i << "," << j;
  QRect glyph;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if (IsInk(first.pixel(x, y))) glyph |= QRect(x, y, 1, 1);
  ASSERT_FALSE(glyph.isEmpty());
  const QPointF centre = QRectF(glyph).center(), cellCentre = QRectF(first.rect()).center();
  EXPECT_NEAR(centre.x(), cellCentre.x(), 1.0);
  EXPECT_NEAR(centre.y(), cellCentre.y(), 1.0);
  EXPECT_NEAR(glyph.height(), 0.55 * Cell, 1.5);
  int dark = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) dark += qGray(first.pixel(x, y)) < 128;
  EXPECT_GE(dark, 4) << "the digit's stroke";
  // The export leaves the folder of the file on show, where records and answers go, where it was.
  EXPECT_EQ(ShownFolder(), folder.path());
}

TEST_F(BoardExportTest, PngInTheCurrentColoursShowsTheCellsAsThePaletteDoes) {
  Click(PixelOfCell(2, 2), Qt::LeftButton);   // yellow
  Click(PixelOfCell(1, 1), Qt::RightButton);  // green, and chain-marked by the click
  ASSERT_GE(StateAt(1, 1), csChainFree);
  for (const PaletteKind kind : {PaletteKind::Standard, PaletteKind::ColourVision}) {
    form->ShowPalette(kind);
    const Palette& p = PaletteOf(kind);
    const QImage png = ExportedPng(true);
    const QPoint centre(Margin + Cell / 2, Margin + Cell / 2);
    // The chain mark is shown as the green it marks; the dots of the colour-vision palette sit
    // in the cell's corners.
    EXPECT_EQ(FromQRgb(png.pixel(centre + QPoint(0, Cell / 2 - 3))), p.CellColor(csGreen));
    const QPoint corner = CellRect(1, 1).topLeft() + QPoint(2, 2);
    EXPECT_EQ(FromQRgb(png.pixel(corner)), p.HasDots(csGreen) ? p.DotColor(csGreen) : p.CellColor(csGreen));
    EXPECT_EQ(FromQRgb(png.pixel(CellRect(2, 2).center())), p.CellColor(csYellow));
    EXPECT_EQ(FromQRgb(png.pixel(CellRect(2, 3).center())), p.CellColor(csWhite));
  }
}

TEST_F(BoardExportTest, SvgParsesAsXmlAndDrawsThePicture) {
  const QString file = Path(QStringLiteral("board.svg"));
  ASSERT_TRUE(Export(file, false));
  QFile svg(file);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray bytes = svg.readAll();

  QXmlStreamReader xml(bytes);
  int rects = 0, paths = 0;
  QString root, viewBox;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (root.isEmpty()) {
      root = xml.name().toString();
      viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
    }
    rects += xml.name() == QStringLiteral("rect");
    paths += xml.name() == QStringLiteral("path");
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(root, QStringLiteral("svg"));
  EXPECT_EQ(viewBox, QStringLiteral("0 0 48 48"));
  EXPECT_EQ(rects, 11) << "the white ground, four thin lines, two runs of wall, four sides of the frame";
  EXPECT_EQ(paths, 1) << "the clues' outlines, all of one colour";

  // Rendered, it is the PNG's picture: the same pixels but for the clues' antialiased edges.
  QSvgRenderer renderer(bytes);
  ASSERT_TRUE(renderer.isValid());
  QImage drawn(Side, Side, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  renderer.render(&painter, QRectF(0, 0, Side, Side));
  painter.end();
  const QImage png = ExportedPng(false);
  int differing = 0;
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) differing += std::abs(qGray(drawn.pixel(x, y)) - qGray(png.pixel(x, y))) > 64;
  EXPECT_LT(differing, Side * Side / 100) << differing << " pixels differ";
}

TEST_F(BoardExportTest, AnUnwritablePlaceIsReportedAndChangesNothing) {
  EXPECT_FALSE(Export(Path(QStringLiteral("missing/board.png")), false));
  EXPECT_TRUE(dialogs->Log.last().startsWith(QStringLiteral("Error 画像を書き込めません: ")));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing/board.png"))));

  // A full disk: the picture already there stays whole.
  const QString file = Path(QStringLiteral("old.png"));
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
  }
  {
    testing::FileSizeLimit limit(8);
    EXPECT_FALSE(Export(file, true));
  }
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old picture"));
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("old.png*")}, QDir::Files), QStringList{QStringLiteral("old.png")});
}

// A picture chosen over a device, a pipe or a link to one is refused by name; the node stays.
TEST_F(BoardExportTest, APictureOverADeviceOrPipeIsRefusedByNameAndTheNodeStays) {
  const testing::NonRegularFiles nodes(QFile::encodeName(folder.path()).toStdString());
  testing::HangGuard guard;  // opening the pipe to write would wait for a reader
  for (const std::string& node : nodes.All()) {
    const std::filesystem::file_type kind = testing::KindAt(node);
    EXPECT_FALSE(Export(QFile::decodeName(node.c_str()), false)) << node;
    EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Error 画像を書き込めません: ") + QFile::decodeName(node.c_str()) +
                                       QStringLiteral(": ") + QString::fromLatin1(WriteRefusalNotRegularFile));
    EXPECT_EQ(testing::KindAt(node), kind) << node;
  }
}

TEST_F(BoardExportTest, CancelledDialogsWriteNothing) {
  Button("ButtonExport")->click();  // the picture dialog cancelled
  dialogs->PictureChoices = {PictureChoice{}};
  Button("ButtonExport")->click();  // the file dialog cancelled
  Button("ButtonPrint")->click();
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("SaveDialog")).size(), 1);
  EXPECT_TRUE(dialogs->Log.filter(QStringLiteral("PrintDialog")).isEmpty());
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.png"), QStringLiteral("*.svg")}), QStringList());
}

TEST_F(BoardExportTest, PrintWritesThePageThroughThePrintDialog) {
  const QString pdf = Path(QStringLiteral("board.pdf"));
  dialogs->PictureChoices = {PictureChoice{true, Cell}};
  dialogs->PrintFile = pdf;
  Button("ButtonPrint")->click();
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("PictureDialog for printing")).size(), 1);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("Error")).size(), 0);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  EXPECT_GT(file.size(), 1000);
  file.seek(file.size() - 16);
  EXPECT_TRUE(file.readAll().contains("%%EOF")) << "written whole";
}

// A full disk while printing to a PDF file: the file there stays whole and the failure is said.
TEST_F(BoardExportTest, APrintToAFileThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
  const QString pdf = Path(QStringLiteral("board.pdf"));
  const QByteArray old(20000, 'x');
  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(old), old.size());
  }
  dialogs->PictureChoices = {PictureChoice{true, Cell}};
  dialogs->PrintFile = pdf;
  {
    testing::FileSizeLimit disk(512);  // less than any page
    Button("ButtonPrint")->click();
  }
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Error 印刷できません: ") + pdf + QStringLiteral(": File too large"));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*board.pdf*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("board.pdf")});
}

TEST(PlaceOnPageTest, TheBoardFillsThePageOneWayAndIsCentredBothWays) {
  auto board = std::make_unique<Board>();
  const struct {
    int rows, cols;
    QSizeF page;
  } cases[] = {{50, 64, {4960, 7016}}, {50, 64, {7016, 4960}}, {10, 10, {1000, 700}}, {3, 126, {595, 842}}};
  for (const auto& c : cases) {
    board->Rows = static_cast<int16_t>(c.rows);
    board->Cols = static_cast<int16_t>(c.cols);
    const PagePlacement placement = PlaceOnPage(*board, c.page);
    const QSizeF size = placement.Layout.Size;
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
    EXPECT_LE(size.width(), c.page.width() + 1e-9);
    EXPECT_LE(size.height(), c.page.height() + 1e-9);
    // Fitted: the free room on the tighter side is less than one cell.
    EXPECT_LT(std::min(c.page.width() - size.width(), c.page.height() - size.height()), placement.Layout.Cell);
    EXPECT_NEAR(placement.Offset.x() * 2 + size.width(), c.page.width(), 1e-6);
    EXPECT_NEAR(placement.Offset.y() * 2 + size.height(), c.page.height(), 1e-6);
  }
}

}  // namespace
}  // namespace kabefuda
