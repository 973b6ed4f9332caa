// The program's described texts that tests compare against, written once: the congratulation,
// the questions about unsaved work, the window's caption. A test that checks one of them takes it
// from here, so the texts stand in one place and a test cannot drift from the others. The recording
// fakes write a box as "Message TEXT" and a question as "Ask TEXT" (FakeEffects.h, FakeDialogs.h).
// No Qt: the core's tests use this too; window tests turn a line into a QString with QLine.
#pragma once

#include <string>

namespace kabefuda::testing {

inline constexpr const char* Congratulation = "　　お　め　で　と　う　　";
inline constexpr const char* CongratulationAfterHint =
    "　　お　め　で　と　う　　\n\nヒントを使ったので，記録は残しません．";
// Asked before the work on show is closed or replaced by a file opened.
inline constexpr const char* QuitQuestion = "終了していいですか";
inline constexpr const char* LeaveUnsavedQuestion = "保存してませんが，終了していいですか";
inline constexpr const char* NewProblemQuestion = "保存してませんが，新しい問題を作りますか ? ";
inline constexpr const char* StartOverQuestion = "保存してませんが，最初からやり直しますか ? ";
// The window's caption before any puzzle is named, and the head of every caption after.
inline constexpr const char* FormCaption = "トモロパズル　かべふだ";
inline constexpr const char* PuzzleCaptionHead = "トモロパズル　かべふだ　　　";

// The fakes' lines for a box shown and a question asked.
inline std::string MessageLine(const std::string& text) { return "Message " + text; }
inline std::string AskLine(const std::string& text) { return "Ask " + text; }

}  // namespace kabefuda::testing
