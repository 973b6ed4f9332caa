// Any bytes as a recovery copy found at start: decoded whole or refused with a reason; a copy that
// decodes reads back the same from the text the program writes for it, and restores into an
// engine as the window restores it. The restored work is still unsaved and copied at once, its
// hint kept, its records never the file the copy names, and that copy, too, decodes to the same
// kind, name and hint, and to the board on show. Nothing is written to disk: the keeper holds the
// copy in memory, and a restore reads no more than the records file of the copy's folder.
#include <filesystem>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/SilentDialogue.h"
#include "files/FileBytes.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "files/RecoveryCopy.h"

using namespace kabefuda;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

class MemoryKeeper : public RecoveryKeeper {
 public:
  std::optional<std::string> Copy;
  CopyWrite WriteCopy(const std::string& bytes, std::string&) override {
    Copy = bytes;
    return CopyWrite::Written;
  }
  void RemoveCopy() override { Copy.reset(); }
};

std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool SameHeader(const RecoveryHeader& a, const RecoveryHeader& b) {
  return a.Kind == b.Kind && a.Name == b.Name && a.Folder == b.Folder && a.RecordsFile == b.RecordsFile &&
         a.FilterIndex == b.FilterIndex && a.HintUsed == b.HintUsed && a.SolutionShown == b.SolutionShown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NoRepaints repaints;
  static SilentDialogue dialogue;
  static MemoryKeeper keeper;
  static auto engine = [] {
    // A program of its own: its engine's first folder is the temporary folder, never where it ran.
    auto made = std::make_unique<Engine>(Surroundings{repaints, dialogue, dialogue},
                                         std::filesystem::temp_directory_path().string());
    made->Recovery().SetRecoveryKeeper(&keeper);
    return made;
  }();

  const RecoveryDecoding decoded = DecodeRecoveryCopy(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!decoded.Copy) {
    Require(!decoded.Refusal.empty());
    return 0;
  }
  const RecoveryCopy& copy = *decoded.Copy;
  const RecoveryHeader& header = copy.Header;

  // What the program writes for this header and text, it reads back the same.
  const RecoveryDecoding again = DecodeRecoveryCopy(RecoveryCopyText(header, CrLfText(copy.Puzzle->Lines)));
  Require(again.Copy != nullptr);
  Require(SameHeader(again.Copy->Header, header));
  Require(again.Copy->Puzzle->Lines == copy.Puzzle->Lines);

  Require(engine->Recovery().RestoreRecoveryCopy(copy));
  engine->Files().FinishLoad();
  const GameState& shown = engine->View();
  const bool hintUsed = engine->Judge().HintUsed();
  Require(shown.Modified);
  Require(shown.PuzzleName == PuzzleNameOf(header.Name));
  Require(hintUsed == (header.HintUsed && header.Kind == RecoveryKind::Game));
  Require(shown.records.FilePath.empty() ||
          shown.records.FilePath == AbsolutePath(header.Folder + "/" + RecordsFileName));
  if (header.Kind == RecoveryKind::Game) Require(shown.history.MoveCount <= copy.Puzzle->Moves.size());

  // Restored work has its own copy at once, which decodes to the work on show.
  Require(keeper.Copy.has_value());
  const RecoveryDecoding copied = DecodeRecoveryCopy(*keeper.Copy);
  Require(copied.Copy != nullptr);
  Require(copied.Copy->Header.Kind == header.Kind);
  Require(copied.Copy->Header.Name == shown.PuzzleName);
  Require(copied.Copy->Header.HintUsed == hintUsed);
  Require(copied.Copy->Header.SolutionShown == engine->Judge().SolutionShown());
  Require(ProblemTextOf(*copied.Copy->Puzzle->Grid) == ProblemTextOf(shown.board));
  if (header.Kind == RecoveryKind::Game)
    Require(copied.Copy->Puzzle->Moves.size() == static_cast<size_t>(shown.history.MoveCount));
  return 0;
}
