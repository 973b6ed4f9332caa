// The palettes: the standard one paints what the program always painted; the colour-vision one
// keeps every pair of states apart for deuteranopes and protanopes (checked with the simulation of
// support/ColourVision.h), and its corner dots never touch a line, so every fill stays in its cell.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "support/ColourVision.h"
#include "view/PanelFixture.h"
#include "view/Palette.h"

namespace kabefuda {
namespace {

using testing::ContrastSeen;
using testing::DifferenceSeen;
using testing::Vision;

const Vision Visions[] = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};
const char* const VisionNames[] = {"normal", "deuteranopia", "protanopia"};

TEST(ColourVisionTest, DifferenceAgreesWithThePublishedCiede2000Pairs) {
  const struct {
    testing::Lab p, q;
    double expected;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const auto& pair : pairs) EXPECT_NEAR(testing::DeltaE2000(pair.p, pair.q), pair.expected, 1e-4);
}

TEST(ColourVisionTest, SimulationKeepsGreysAndConfusesTheStandardGreenAndYellow) {
  // A grey looks the same to every eye: each matrix row sums to one.
  for (const Vision vision : Visions)
    for (const TColor grey : {clBlack, clGray, RGBColor(200, 200, 200), clWhite}) {
      const testing::LinearRgb seen = testing::SeenWith(vision, grey), plain = testing::LinearOf(grey);
      EXPECT_NEAR(seen.R, plain.R, 1e-5);
      EXPECT_NEAR(seen.G, plain.G, 1e-5);
      EXPECT_NEAR(seen.B, plain.B, 1e-5);
    }
  // Lime and yellow, far apart to normal eyes, come within a few steps of each other.
  EXPECT_GT(DifferenceSeen(Vision::Normal, clLime, clYellow), 20);
  EXPECT_LT(DifferenceSeen(Vision::Protanopia, clLime, clYellow), 5);
  EXPECT_LT(ContrastSeen(Vision::Protanopia, clLime, clYellow), 1.2);
}

TEST(PaletteTest, StandardPaletteHoldsTheProgramsColours) {
  const Palette& p = StandardPalette();
  EXPECT_EQ(p.Kind, PaletteKind::Standard);
  const TColor cells[] = {clYellow, clWhite, clLime, 0x00BFBF, clGray, 0x00AF3F, 0x006F6F, clRed};
  for (int state = 0; state < Palette::StateCount; ++state) {
    EXPECT_EQ(p.CellColor(state), cells[state]) << state;
    EXPECT_EQ(p.ClueColor(true, state), clRed) << state;
    EXPECT_EQ(p.ClueColor(false, state), clBlue) << state;
    EXPECT_FALSE(p.HasDots(state)) << state;
  }
  EXPECT_EQ(p.CellColor(100), clRed);
  EXPECT_EQ(p.CellColor(-1), clRed);
}

// The states a board can show; csWhiteReached is left out: no flow ever marks a white cell.
const int ShownStates[] = {csYellow, csWhite, csGreen, csYellowReached, csChainFree, csChainTouch, csChainSplit};
const char* StateName(int state) {
  static const char* const names[] = {"yellow", "white", "green", "yellow reached", "", "chain free",
                                      "chain touch", "chain split"};
  return names[state];
}

// Thresholds, for every vision:
// - green against yellow: WCAG contrast 3, the least asked of graphics that must be told apart;
// - any two cell states: CIEDE2000 10, about four just noticeable differences: told apart at a
//   glance, not only side by side;
// - numbers on every cell, and dots on their cells: contrast 3 (WCAG's least for large text);
// - an open number against a closed one on the same cell: CIEDE2000 20.
TEST(PaletteTest, ColourVisionPaletteKeepsEveryPairApartForBothDeficiencies) {
  const Palette& p = ColourVisionPalette();
  for (size_t v = 0; v < std::size(Visions); ++v) {
    const Vision vision = Visions[v];
    SCOPED_TRACE(VisionNames[v]);
    EXPECT_GE(ContrastSeen(vision, p.CellColor(csGreen), p.CellColor(csYellow)), 3.0);
    for (const int a : ShownStates) {
      for (const int b : ShownStates)
        if (a < b) {
          EXPECT_GE(DifferenceSeen(vision, p.CellColor(a), p.CellColor(b)), 10.0) << StateName(a) << "/" << StateName(b);
        }
      const TColor cell = p.CellColor(a);
      EXPECT_GE(ContrastSeen(vision, p.ClueColor(true, a), cell), 3.0) << StateName(a);
      EXPECT_GE(ContrastSeen(vision, p.ClueColor(false, a), cell), 3.0) << StateName(a);
      EXPECT_GE(DifferenceSeen(vision, p.ClueColor(true, a), p.ClueColor(false, a)), 20.0) << StateName(a);
      if (p.HasDots(a)) {
        EXPECT_GE(ContrastSeen(vision, p.DotColor(a), cell), 3.0) << StateName(a);
      }
    }
  }
}

// The frame a check or a hint puts round cells: on every cell colour of its palette it stays a
// frame one sees at a glance (CIEDE2000 20) under every vision; the white halo under it does the
// rest on the background.
TEST(PaletteTest, HighlightStandsOutOnEveryCellColourOfItsPalette) {
  for (const Palette* p : {&StandardPalette(), &ColourVisionPalette()}) {
    for (size_t v = 0; v < std::size(Visions); ++v) {
      SCOPED_TRACE(VisionNames[v]);
      for (const int state : {int(csYellow), int(csWhite), int(csGreen)})
        EXPECT_GE(DifferenceSeen(Visions[v], p->Highlight, p->CellColor(state)), 20.0)
            << StateName(state) << " in palette " << static_cast<int>(p->Kind);
    }
  }
}

TEST(PaletteTest, ColourVisionPaletteDotsEveryGreenCellAndPaintsNothingBlack) {
  const Palette& p = ColourVisionPalette();
  EXPECT_EQ(p.Kind, PaletteKind::ColourVision);
  for (int state = 0; state < Palette::StateCount; ++state) {
    EXPECT_EQ(p.HasDots(state), state == csGreen || state >= csChainFree) << state;
    EXPECT_NE(p.CellColor(state), clBlack);
    EXPECT_NE(p.ClueColor(true, state), clBlack);
    EXPECT_NE(p.ClueColor(false, state), clBlack);
    EXPECT_NE(p.DotColor(state), clBlack);
  }
}

// The figures of both palettes, as WCAG contrast ratio / CIEDE2000 difference for each vision
// (normal, deuteranopia, protanopia), rounded as docs/guide.md gives them (the colour-blind
// palette): a colour or a simulation that moves one shows here, with the figure now seen, and the
// guide's table is brought along. The three pairs the guide shows are the first, third and
// seventh lines.
TEST(PaletteTest, BothPalettesShowTheFiguresTheGuideGives) {
  struct Seen {
    double contrast, difference;
  };
  const struct {
    const char* name;
    int a, b;
    Seen standard[3], colourVision[3];
  } pairs[] = {
      {"green / yellow", csGreen, csYellow, {{1.28, 23.4}, {1.32, 8.7}, {1.10, 4.1}},
       {{4.30, 50.1}, {4.69, 51.3}, {3.75, 42.9}}},
      {"white / yellow", csWhite, csYellow, {{1.07, 30.5}, {1.11, 29.7}, {1.16, 30.4}},
       {{1.27, 27.4}, {1.24, 27.1}, {1.34, 28.4}}},
      {"white / green", csWhite, csGreen, {{1.37, 33.3}, {1.46, 29.3}, {1.27, 30.3}},
       {{5.47, 47.0}, {5.81, 43.8}, {5.04, 39.6}}},
      {"chain free / green", csChainFree, csGreen, {{2.08, 19.1}, {2.05, 18.1}, {2.10, 18.6}},
       {{1.21, 33.8}, {1.18, 20.9}, {1.16, 26.4}}},
      {"chain touch / green", csChainTouch, csGreen, {{3.87, 41.5}, {3.58, 33.2}, {4.27, 37.7}},
       {{2.32, 46.3}, {2.65, 42.6}, {1.88, 31.6}}},
      {"chain split / green", csChainSplit, csGreen, {{2.91, 86.6}, {2.18, 19.4}, {5.02, 42.4}},
       {{1.25, 55.5}, {1.00, 27.0}, {1.89, 19.1}}},
      {"chain touch / chain split", csChainTouch, csChainSplit, {{1.33, 47.9}, {1.64, 14.5}, {1.18, 4.2}},
       {{2.91, 44.2}, {2.65, 27.7}, {3.55, 39.0}}},
      {"yellow reached / yellow", csYellowReached, csYellow, {{1.83, 14.9}, {1.75, 14.6}, {1.75, 14.5}},
       {{1.20, 45.1}, {1.28, 45.3}, {1.08, 43.2}}},
  };
  // Half a unit of the last digit given, and a hair for the rounding of the figure itself.
  constexpr double ContrastRounding = 0.0051, DifferenceRounding = 0.051;
  for (const auto& pair : pairs)
    for (const Palette* p : {&StandardPalette(), &ColourVisionPalette()}) {
      const bool standard = p->Kind == PaletteKind::Standard;
      const Seen* expected = standard ? pair.standard : pair.colourVision;
      for (size_t v = 0; v < std::size(Visions); ++v) {
        SCOPED_TRACE(std::string(pair.name) + ", " + (standard ? "standard" : "colour-vision") + " palette, " +
                     VisionNames[v]);
        const TColor a = p->CellColor(pair.a), b = p->CellColor(pair.b);
        EXPECT_NEAR(ContrastSeen(Visions[v], a, b), expected[v].contrast, ContrastRounding);
        EXPECT_NEAR(DifferenceSeen(Visions[v], a, b), expected[v].difference, DifferenceRounding);
      }
    }
}

// --- the painter with the colour-vision palette ---

class PalettePainterTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    OpenFitted(3, 3, 400, 300);
  }
  QImage Shown() { return Image().Surface().Image().copy(); }
  static QImage BlackOf(const QImage& image) {
    QImage mask(image.size(), QImage::Format_Mono);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) mask.setPixel(x, y, FromQRgb(image.pixel(x, y)) == clBlack ? 1 : 0);
    return mask;
  }
  static int Count(const QImage& image, TColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += FromQRgb(image.pixel(x, y)) == color;
    return n;
  }
};

TEST_F(PalettePainterTest, SwitchingThePaletteChangesColoursOnlyAndSwitchingBackRestoresEveryPixel) {
  board->Grid(1, 2).State = esThick;
  board->Cell(1, 1).State = csGreen;
  board->Cell(1, 2).State = csYellow;
  board->Cell(2, 2).Clue = '2';
  board->Cell(3, 3).State = csGreen;
  marks->At(5, 5) = csChainSplit;
  panel->DrawBoard();
  const QImage standard = Shown();

  panel->SetPalette(ColourVisionPalette());
  const QImage colourVision = Shown();
  EXPECT_NE(colourVision, standard);
  // Every line where it was; no colour of the standard palette is left in a cell.
  EXPECT_EQ(BlackOf(colourVision), BlackOf(standard));
  EXPECT_EQ(Count(colourVision, clLime), 0);
  EXPECT_GT(Count(colourVision, ColourVisionPalette().CellColor(csGreen)), 500);
  EXPECT_GT(Count(colourVision, ColourVisionPalette().DotColor(csGreen)), 0);

  panel->SetPalette(StandardPalette());
  EXPECT_EQ(Shown(), standard);
}

TEST_F(PalettePainterTest, DotsNeverTouchALineAndGoWithTheNextFill) {
  // The centre cell walled on all four sides, at every zoom, painted green and then repainted
  // yellow: the black pixels are those of the standard palette at each step (below zoom 6 a
  // cell's text box reaches its lines in either palette), and no dot is left after the repaint.
  for (auto [r, c] : {std::pair{3, 2}, {3, 4}, {2, 3}, {4, 3}}) board->Grid(r, c).State = esThick;
  const TColor dots = ColourVisionPalette().DotColor(csGreen);
  for (int zoom = 3; zoom <= 40; ++zoom) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    panel->ZoomSlider()->setValue(zoom);
    ASSERT_EQ(Image().Scale, zoom);
    QImage lines[2][2];  // [palette][step]
    for (int k = 0; k < 2; ++k) {
      panel->SetPalette(k == 0 ? StandardPalette() : ColourVisionPalette());
      board->Cell(2, 2).State = csGreen;
      panel->DrawBoard();
      lines[k][0] = BlackOf(Shown());
      if (k == 1 && zoom >= 5) {
        EXPECT_GT(Count(Shown(), dots), 0);
      }
      board->Cell(2, 2).State = csYellow;
      panel->DrawCell(3, 3);
      lines[k][1] = BlackOf(Shown());
      if (k == 1) {
        EXPECT_EQ(Count(Shown(), dots), 0);
      }
    }
    EXPECT_EQ(lines[1][0], lines[0][0]);
    EXPECT_EQ(lines[1][1], lines[0][1]);
  }
}

}  // namespace
}  // namespace kabefuda
