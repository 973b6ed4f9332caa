// Stage 1 of the maker, the rooms: a random tiling of the board with rectangles of 1 x 1 up to
// 3 x 5. Mid-sized rooms are drawn most often, since they carry the clues that reasoning works
// from best; the walk of stage 2 lays rooms anew over parts of the board with the same tiling.
#include "solve/ComposeStages.h"

#include <algorithm>

namespace kabefuda::solve {

namespace composing {

namespace {

struct Shape {
  int Height, Width, Weight;
};

// Mid-sized rooms are the most common; single cells and long thin rooms are rarer.
constexpr Shape kShapes[] = {
    {1, 1, 2}, {1, 2, 6}, {2, 1, 6}, {1, 3, 5}, {3, 1, 5}, {2, 2, 8}, {2, 3, 7}, {3, 2, 7},
    {1, 4, 2}, {4, 1, 2}, {3, 3, 5}, {2, 4, 4}, {4, 2, 4}, {1, 5, 1}, {5, 1, 1}, {2, 5, 2},
    {5, 2, 2}, {3, 4, 3}, {4, 3, 3}, {3, 5, 2}, {5, 3, 2},
};

// A random shape at most maxWidth wide, so that it fits the gap it starts in, and of at most
// maxCells cells.
Shape PickShape(Random& random, int maxWidth, int maxCells) {
  auto fits = [&](const Shape& shape) { return shape.Width <= maxWidth && shape.Width * shape.Height <= maxCells; };
  int total = 0;
  for (const Shape& shape : kShapes) total += fits(shape) ? shape.Weight : 0;
  int pick = random.Below(total);
  for (const Shape& shape : kShapes) {
    if (!fits(shape)) continue;
    if (pick < shape.Weight) return shape;
    pick -= shape.Weight;
  }
  return kShapes[0];
}

}  // namespace

// Tiles the cells of region (a union of rectangles lying within bounds) with random rooms,
// adding them to p.Rooms in the order of their top-left cells. Each room starts at the first
// free cell in reading order and is at most as wide as the free run there, as tall as the
// region lets it be, and of at most maxCells cells. Only the bounds are scanned: re-laying a few
// rooms stays cheap on a big board.
void TileRegion(Puzzle& p, std::vector<char> region, const Bounds& bounds, Random& random, int maxCells) {
  const auto firstNew = static_cast<std::ptrdiff_t>(p.Rooms.size());
  auto isFree = [&](int r, int c) { return r < p.Rows && c < p.Cols && region[r * p.Cols + c]; };
  for (int i = bounds.Top; i < bounds.Bottom; ++i) {
    for (int j = bounds.Left; j < bounds.Right; ++j) {
      if (!isFree(i, j)) continue;
      int gap = 1;
      while (gap < 5 && isFree(i, j + gap)) ++gap;
      const Shape shape = PickShape(random, gap, maxCells);
      auto rowFree = [&](int r) {
        for (int c = j; c < j + shape.Width; ++c)
          if (!isFree(r, c)) return false;
        return true;
      };
      int height = 1;
      while (height < shape.Height && rowFree(i + height)) ++height;
      for (int r = i; r < i + height; ++r)
        for (int c = j; c < j + shape.Width; ++c) region[r * p.Cols + c] = 0;
      p.Rooms.push_back({i, j, height, shape.Width, kNoClue});
    }
  }
  // Top-left cells are distinct, so sorting the new rooms and merging them with the (already
  // sorted) earlier ones gives the same order as sorting everything.
  std::sort(p.Rooms.begin() + firstNew, p.Rooms.end(), ComesFirst);
  std::inplace_merge(p.Rooms.begin(), p.Rooms.begin() + firstNew, p.Rooms.end(), ComesFirst);
}

}  // namespace composing

using namespace composing;

Puzzle MakeRooms(int rows, int cols, Random& random, int maxCells) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  TileRegion(p, std::vector<char>(rows * cols, 1), Bounds{0, 0, rows, cols}, random, maxCells);
  IndexRooms(p);
  return p;
}

}  // namespace kabefuda::solve
