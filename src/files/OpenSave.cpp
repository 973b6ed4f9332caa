// The open and save commands, shared by the problem's buttons (Tag 1) and the game's (Tag 2);
// naming a puzzle from its file name; and the built-in problem loaded at start.
#include <cstdio>

#include "app/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"

namespace kabefuda {

namespace {

constexpr const char* MsgOpenWithoutSaving = "保存してませんが，終了していいですか";
constexpr const char* CaptionPrefix = "トモロパズル　かべふだ　　　";

// What a file name says of its puzzle: no folder, nothing from the first "_", then nothing from
// the first ".". So a problem, its saved games and its answer file share one name.
std::string PuzzleNameOf(std::string s) {
  const size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s.erase(0, slash + 1);
  const size_t underscore = s.find('_');
  if (underscore != std::string::npos) s.erase(underscore);
  const size_t dot = s.find('.');
  if (dot != std::string::npos) s.erase(dot);
  return s;
}

std::string BestTimeText(int32_t seconds) {
  char text[48];
  std::snprintf(text, sizeof text, "%10d分%2d秒", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

bool Engine::WritePuzzleFile(const std::string& FileName, bool WithMoves) {
  std::string error;
  if (!WriteFileAtomically(FileName, PuzzleTextOf(board, WithMoves, history, clock.ElapsedSeconds), error)) {
    fx.ShowError("ファイルに書き込めません: " + error);
    return false;
  }
  Modified = false;
  return true;
}

void Engine::OpenPuzzle(int Tag) {
  if (Modified && !fx.AskYesCancel(MsgOpenWithoutSaving)) return;
  if (const auto fileName = fx.ChooseFileToOpen()) {
    const auto bytes = ReadFileBytes(*fileName);
    if (!bytes) {
      fx.ShowError("ファイルを読めません: " + *fileName);
      return;
    }
    std::vector<std::string> lines = SplitLines(*bytes);
    const bool readMoves = Tag == TagGame;
    // Refused before anything changes, records list and name included.
    if (auto refusal = RefusalOf(lines, readMoves)) {
      fx.ShowMessage(*refusal);
      return;
    }
    MemoMondai = std::move(lines);
    LoadRecords();
    LoadPuzzleText(readMoves);
    SetPuzzleName(*fileName);
    Modified = false;
  }
  Mode = static_cast<uint8_t>(2 - Tag);
}

void Engine::SavePuzzle(int Tag) {
  const std::string proposed = Tag == TagGame ? PuzzleName + "_" : PuzzleName;
  const auto fileName = fx.ChooseFileToSave(proposed, SaveFilterIndex);
  if (!fileName) return;
  if (Tag == TagGame) {
    WritePuzzleFile(*fileName, true);
  } else if (WritePuzzleFile(*fileName, false)) {
    SetPuzzleName(*fileName);
  }
}

void Engine::SetPuzzleName(const std::string& FileName) {
  PuzzleName = PuzzleNameOf(FileName);
  records.BestTime = NoRecord;
  LookUpRecord();
  fx.ShowCaption(CaptionPrefix + PuzzleName + BestTimeText(records.BestTime));
}

void Engine::LoadBuiltInPuzzle() {
  PuzzleName = "Kabefuda000";
  LoadPuzzleText(true);
  Modified = false;
}

}  // namespace kabefuda
