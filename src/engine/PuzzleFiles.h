// Loading and saving: the open and save commands, shared by the problem's buttons and the game's;
// naming a puzzle from its file name; the built-in problem loaded at start; and loading a text in
// steps, with the visible replay of its saved game.
//
// A text is decoded whole before anything changes (files/DecodedPuzzle.h), so a damaged file is
// refused with its message while the board, the name, the clock and the buttons stay as they were.
// A text taken loads in steps:
//
//   install     the board of the text shown at once (fitted, painted); the engine asks for a step
//   step 1      the clock and commands of what was loaded; a saved game's first move
//   step k      the next saved move, or the end when the moves are done or the replay was stopped
//   end         marks gone, the clock shown, commands offered again, then the load's own ending
//               (the open command's name and mode, a restored copy's state, ...)
//
// The surroundings run each step when the engine asks for one (Dialogue::RequestLoadStep), after
// handling their events, so the window keeps painting and answering while the moves appear one by
// one; the engine itself never calls back into an event loop. Until the end the session's gate
// (Session::Obey) refuses every command that could change what is being loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "engine/Commands.h"
#include "engine/EngineService.h"
#include "engine/Outcome.h"
#include "engine/Session.h"
#include "files/HintMarks.h"
#include "play/MoveHistory.h"

namespace kabefuda {

struct DecodedPuzzle;

class PuzzleFiles : private EngineService {
 public:
  PuzzleFiles(Engine& engine, Session& session);
  ~PuzzleFiles();

  // --- commands, through the gate ---
  // Rebuilds the board from lines, a puzzle text line by line, which become the problem text. A
  // damaged text is refused (FileRefused, its message) before the board is touched; returns whether
  // the text was taken (its load then goes on in steps, and its end is reported as Loaded).
  bool LoadPuzzleText(const std::vector<std::string>& lines, bool readMoves) {
    return session_.Obey(*this, &PuzzleFiles::LoadText, lines, readMoves, std::function<void()>());
  }
  // The open command of kind: the question about unsaved work, the dialog, the file read, checked
  // and loaded; the chosen file's folder becomes the folder of the file on show. A file taken is
  // reported Loaded at the end of its load; one that cannot be read is an Error, one that is no
  // puzzle text FileRefused.
  void OpenPuzzle(FileKind kind) { session_.Obey(*this, &PuzzleFiles::RunOpenPuzzle, kind); }
  // The open command with its file chosen already (a file named on the command line, a made
  // puzzle): the same checks, messages and result, without the question about unsaved work. The
  // file's folder becomes the folder of the file on show, as a file chosen in the dialog's does.
  void OpenPuzzleFile(FileKind kind, const std::string& fileName) {
    session_.Obey(*this, &PuzzleFiles::RunOpenPuzzleFile, kind, fileName);
  }
  // The save command of kind: the dialog, the file written, a problem renamed after it; the chosen
  // file's folder becomes the folder of the file on show. Saved, Error (said in its box), or None
  // when the dialog was cancelled.
  Outcome SavePuzzle(FileKind kind) { return session_.Obey(*this, &PuzzleFiles::RunSavePuzzle, kind); }
  // The problem written to its file (GameState::ProblemFile) at once, atomically, with no dialog:
  // Saved, or Error as the save reports it; without a file, the save of a problem with its dialog.
  Outcome SaveProblemInPlace() { return session_.Obey(*this, &PuzzleFiles::RunSaveProblemInPlace); }
  bool HasProblemFile() const { return !game_.ProblemFile.empty(); }
  // The program's first board: the idle command state, then lines (the built-in problem,
  // files/BuiltInPuzzle.h) loaded as the problem named Kabefuda000, with no record looked up.
  void LoadBuiltInPuzzle(const std::vector<std::string>& lines) {
    session_.Obey(*this, &PuzzleFiles::RunLoadBuiltInPuzzle, lines);
  }
  // Leaving the work on show for another (a made puzzle), asked as the open command asks when it
  // is unsaved; false when the question was cancelled.
  bool ConfirmLeavingWork() { return session_.Obey(*this, &PuzzleFiles::RunConfirmLeavingWork); }

  // --- the load under way (Session::IsLoading says whether one is) ---
  // The next step of the load under way: one saved move, or the end of the load. Nothing when no
  // load is under way.
  void StepLoad();
  // Every step left, at once: for surroundings without an event loop (tools, benchmarks).
  void FinishLoad();
  // Ends a replay under way at its next step (the program is closing).
  void StopReplay();

  // --- commands that never change what a load is building ---
  // Writes the board (and the game) to fileName, atomically. On failure shows the error and
  // returns false, leaving any earlier file whole and Modified as it was. A game that took a hint
  // or had its solution shown is marked so in the user's data folder, before its file is written
  // (files/HintMarks.h); a game without help has any mark of the same bytes removed once it is
  // written. A mark that cannot be written is said once, until one is written again, and stops
  // no save.
  bool WritePuzzleFile(const std::string& fileName, bool withMoves);
  // The puzzle named after fileName (files/PuzzleNames.h), its record looked up, the caption shown.
  void SetPuzzleName(const std::string& fileName);

  // --- for the engine's other services ---
  // LoadPuzzleText behind the gate; then runs once the load has ended (its last step).
  bool LoadText(const std::vector<std::string>& lines, bool readMoves, std::function<void()> then);
  // Shows the decoded puzzle's board and begins its load; then runs at the load's end, which is
  // reported as Loaded, of file (empty for a text that is no file of the user's).
  void InstallPuzzle(const DecodedPuzzle& puzzle, std::function<void()> then, std::string file = {});
  // The game on show as a saved game's text.
  std::string GameText() const;
  // The work on show was written whole (a file, an answer file): nothing is unsaved, and its
  // recovery copy goes.
  void NoteWorkWritten();

 private:
  // A load under way.
  struct Load {
    bool HasSavedGame = false;
    int32_t Seconds = 0;
    std::vector<Move> Moves;
    size_t NextMove = 0;
    bool Begun = false;          // the first step has run
    bool StopRequested = false;  // the program is closing: the replay ends at its next step
    std::function<void()> Then;  // the load's own ending, once it has ended
    std::string File;            // the file loaded, empty for a text
  };

  void RunOpenPuzzle(FileKind kind);
  void RunOpenPuzzleFile(FileKind kind, const std::string& fileName);
  Outcome RunSavePuzzle(FileKind kind);
  Outcome RunSaveProblemInPlace();
  void RunLoadBuiltInPuzzle(const std::vector<std::string>& lines);
  bool RunConfirmLeavingWork();
  // WritePuzzleFile's work: Saved (not reported), or the failure, reported.
  Outcome WriteFile(const std::string& fileName, bool withMoves);
  // Keeps help as the mark of the saved game text (files/HintMarks.h), a failure said once; nothing
  // without a user data folder.
  void KeepHintMarkOf(const std::string& text, HelpTaken help);
  // Reads, checks and installs a file for the open commands, which shows kind's mode once loaded;
  // a refusal is said, changes nothing and gives false.
  bool ReadPuzzleFile(FileKind kind, const std::string& fileName);
  // The first step of a load: the clock and commands of what was loaded, and its first saved move.
  void BeginReplay();
  // The last step: the marks gone, the clock shown, the commands offered again, then the load's
  // own ending.
  void EndLoad();

  // The board the last text was decoded into, kept for the next one.
  std::unique_ptr<Board> spareBoard_;
  // The load under way, null when none.
  std::unique_ptr<Load> load_;
  // A hint mark could not be written, and that was said: not again until one is written.
  bool markFailureShown_ = false;
};

}  // namespace kabefuda
