// Everything the program knows and does, without a window: the board, the game and its history,
// the flood queue, the clock, the puzzle's name and records, the edit drag. The main window owns
// one Engine and implements its Effects; tests drive an Engine with a fake.
//
// Each group of operations lives in the file named after its rule:
//   board/RoomBuilder.cpp      BuildRooms
//   files/PuzzleText.cpp       the text form of a board and game (writing and reading rules)
//   files/PuzzleLoader.cpp     LoadPuzzleText
//   files/OpenSave.cpp         OpenPuzzle, SavePuzzle, SetPuzzleName, LoadBuiltInPuzzle
//   files/Records.cpp          LoadRecords, LookUpRecord, UpdateRecord
//   play/MoveRules.cpp         ApplyMove and its four steps
//   play/Undo.cpp              Undo
//   play/CompletionCheck.cpp   the queue, FloodYellow, ClearMarks, CheckSolved
//   play/ChainTrace.cpp        TraceGreenChain
//   play/PlayClock.cpp         StartGame, PauseGame, ContinueGame, TickClock
//   edit/EdgeEditing.cpp       NearestEdge and the edge drag
//   edit/CluePicker.cpp        ChooseClue
//   app/CommandState.cpp       SetCommandState and the questions of the window
//   app/NewPuzzle.cpp          BeginNewPuzzle, ChooseBoardSize
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Effects.h"
#include "board/Board.h"

namespace kabefuda {

// The nine command buttons; the value is the bit of the command mask.
enum class Command : int { Open, New, Save, Start, Undo, Pause, Continue, SaveAll, OpenAll };
inline constexpr int CommandCount = 9;
inline constexpr uint16_t CommandBit(Command c) { return static_cast<uint16_t>(1u << static_cast<int>(c)); }

// The command masks the program applies.
inline constexpr uint16_t MaskIdle = 267;       // Open, New, Start, OpenAll
inline constexpr uint16_t MaskSavedGame = 331;  // + Continue
inline constexpr uint16_t MaskRunning = 32;     // Pause
inline constexpr uint16_t MaskPaused = 459;     // Open, New, Start, Continue, SaveAll, OpenAll
inline constexpr uint16_t MaskSolved = 395;     // Open, New, Start, SaveAll, OpenAll

enum : uint8_t { ModeIdle = 0, ModeEditing = 1, ModePlaying = 2 };

// Tags of the open and save buttons.
inline constexpr int TagProblem = 1;
inline constexpr int TagGame = 2;

enum MoveKind : uint8_t { mvTowardYellow = 0, mvTowardGreen = 1 };

struct TMove {
  uint8_t Kind;
  int16_t Row;
  int16_t Col;
};

struct MoveHistory {
  static constexpr int Capacity = 65535;
  TMove Moves[Capacity + 1] = {};  // entries 1..MoveCount; entry 0 unused
  uint16_t MoveCount = 0;
};

// The work list shared by the connectivity flood and the chain trace. Entries 1..QueueLength
// are exactly the cells that carry a temporary mark; ClearMarks restores them.
struct CellQueue {
  static constexpr int Capacity = 65535;
  struct Position {
    int16_t Row;
    int16_t Col;
  };
  Position Entries[Capacity + 1] = {};
  uint16_t QueueLength = 0;
  uint16_t QueueRead = 1;
  uint16_t ReachedCount = 0;

  // Forgets every listed position, for a new flood or trace (or a board of another size).
  void Restart() {
    QueueLength = 0;
    QueueRead = 1;
  }
};

struct ClockState {
  double StartTime = 0;  // days
  int32_t BankedSeconds = 0;
  int32_t ElapsedSeconds = 0;
  bool TimerEnabled = false;
};

inline constexpr int32_t NoRecord = 3600000;

struct RecordBook {
  std::vector<std::string> MemoRecord;  // the records file's lines, byte strings
  std::string FilePath;                 // where they were read from; empty before the first read
  int32_t BestTime = 0;
  uint16_t RecordLineIndex = 0;
};

struct EditState {
  bool Dragging = false;
  int16_t AnchorRow = 0, AnchorCol = 0;
  int16_t EndRow = 0, EndCol = 0;
  int16_t PickRow = 1, PickCol = 1;
};

struct CellHit {
  int Row;
  int Col;
  bool OnBoard;
};

class Engine {
 public:
  explicit Engine(Effects& fx);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Effects& fx;
  Board board;
  MoveHistory history;
  CellQueue queue;
  ClockState clock;
  RecordBook records;
  EditState edit;
  // The puzzle text buffer, one byte string per line. The window fills it with the built-in
  // problem (files/BuiltInPuzzle.h) before the first resize loads it.
  std::vector<std::string> MemoMondai;
  std::string PuzzleName;
  uint8_t Mode = ModeIdle;
  bool Modified = false;
  uint16_t EnabledCommands = 0;
  int SaveFilterIndex = 1;

  // --- command state (app/CommandState.cpp) ---
  void SetCommandState(uint16_t mask);
  void SetCommandEnabled(Command c, bool on);
  bool IsCommandEnabled(Command c) const { return (EnabledCommands & CommandBit(c)) != 0; }
  // The quit question; true when the program may close.
  bool ConfirmQuit();

  // --- board (board/RoomBuilder.cpp) ---
  bool BuildRooms();
  // ClearBoard, and the flood queue with it: its positions belong to the old board.
  void ClearBoardForNewSize();

  // --- files ---
  // Writes the board (and the game) to FileName, atomically. On failure shows the error and
  // returns false, leaving any earlier file whole and Modified as it was.
  bool WritePuzzleFile(const std::string& FileName, bool WithMoves);
  // Rebuilds the board from MemoMondai. A damaged text is refused with a message before the
  // board is touched; returns whether the text was loaded.
  bool LoadPuzzleText(bool ReadMoves);
  void OpenPuzzle(int Tag);
  void SavePuzzle(int Tag);
  void SetPuzzleName(const std::string& FileName);
  void LoadBuiltInPuzzle();
  void LoadRecords();
  void LookUpRecord();
  void UpdateRecord();

  // --- play ---
  void ApplyMove(uint8_t Kind, int Row, int Col);
  void Undo();
  void QueuePush(int r, int c);
  CellQueue::Position QueuePop();
  void FloodYellow(int r, int c);
  void ClearMarks();
  void CheckSolved();
  void TraceGreenChain(int r, int c);
  bool StartGame();  // false when the question was cancelled
  void PauseGame();
  void ContinueGame();
  void TickClock();

  // --- edit ---
  std::pair<int, int> NearestEdge(double x, double y) const;
  void BeginEdgeDrag(double x, double y);
  void ContinueEdgeDrag(double x, double y);
  void EndEdgeDrag();
  void ToggleEdgeRun(int Row1, int Col1, int Row2, int Col2);
  void BeginCluePick(int i, int j);
  void ChooseClue(int itemIndex);

  // --- new puzzle (app/NewPuzzle.cpp) ---
  bool BeginNewPuzzle();  // false when the question was cancelled
  void ChooseBoardSize(int sizeIndex);

  // The cell under a world point (pointer dispatch).
  CellHit CellAtPoint(double x, double y) const;

 private:
  void ReplaySavedGame();
  // The step chosen by ApplyMove; takingBack removes the last history entry instead of adding one.
  bool PerformMove(uint8_t Kind, int Row, int Col, bool takingBack);
  bool WhiteToYellow(int Row, int Col);
  bool WhiteToGreen(int Row, int Col);
  void YellowToWhite(int Row, int Col);
  void GreenToWhite(int Row, int Col);
  int CountRoomChanges(int Row, int Col, int dRow, int dCol) const;
  void ShowPlayTime(int32_t seconds);
  void SetTimerEnabled(bool on);
};

// The clue character that picker item k writes: the digit of k for 0..35, a blank above.
unsigned char ClueForItem(int itemIndex);

// Why a puzzle text cannot be loaded (size, picture, rooms, saved moves), or nothing when it can.
std::optional<std::string> RefusalOf(const std::vector<std::string>& lines, bool ReadMoves);

// "%4d分%2d秒" for a number of seconds.
std::string FormatPlayTime(int32_t seconds);

}  // namespace kabefuda
