// Moves and the history of a game: every accepted move in the order it was made, so that it can
// be taken back and written into a saved game. Capacity is fixed; nothing is allocated per move.
#pragma once

#include <cstdint>
#include <span>

namespace kabefuda {

// The left button steps a cell toward yellow, the right one toward green.
enum MoveKind : uint8_t { mvTowardYellow = 0, mvTowardGreen = 1 };

struct Move {
  uint8_t Kind;  // a MoveKind; a damaged saved game may hold any value
  int16_t Row;   // 1-based cell
  int16_t Col;
};

inline constexpr uint8_t InverseKind(uint8_t kind) { return static_cast<uint8_t>(1 - kind); }

struct MoveHistory {
  static constexpr int Capacity = 65535;
  Move Moves[Capacity + 1] = {};  // entries 1..MoveCount; entry 0 unused
  uint16_t MoveCount = 0;

  bool IsFull() const { return MoveCount >= Capacity; }
  // Precondition: !IsFull().
  void Append(const Move& move) { Moves[++MoveCount] = move; }
  // Precondition: MoveCount > 0.
  const Move& Last() const { return Moves[MoveCount]; }
  void DropLast() { MoveCount -= 1; }
  // The moves in the order they were made.
  std::span<const Move> Played() const { return {Moves + 1, MoveCount}; }
};

}  // namespace kabefuda
