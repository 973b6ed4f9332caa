// The table of the window's commands (CommandTable.h). Each text keeps the translation context it
// had when it was written beside its control: the main window's, the live check's, the next
// clue's, the new puzzle's and the help window's.
#include "app/CommandTable.h"

#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "app/NextClueProposal.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <map>

namespace kabefuda {

namespace {

constexpr const char* Window = "kabefuda::MainWindow";
constexpr const char* Live = "kabefuda::LiveCheck";
constexpr const char* Made = "NewPuzzle";
constexpr const char* Help = "HelpWindow";
constexpr const char* Shelf = "kabefuda::PuzzleLibrary";
constexpr const char* Next = "kabefuda::NextClueProposal";

}  // namespace

// The rows' Run reach the window's handlers: the table is the window's friend (MainWindow.h).
std::span<const CommandEntry> CommandTable() {
  using enum CommandId;
  static const CommandEntry Table[] = {
    // --- the described commands, their keys among the window's keys ---
    {.Id = Open, .Button = "ButtonOpen", .Panel = "PanelMondai",
     .Run = [](MainWindow& w) { w.ButtonOpenClick(FileKind::Problem); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "開く")}, .Keys = "Ctrl+O", .SharedShortcut = "OpenShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題のファイルを開きます")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "開く（表示しているパネルの）")}},
    {.Id = OpenAll, .Button = "ButtonOpenAll", .Panel = "PanelPuzzle",
     .Run = [](MainWindow& w) { w.ButtonOpenClick(FileKind::Game); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "開く")}, .Keys = "Ctrl+O", .SharedShortcut = "OpenShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題か，保存したパズルのファイルを開きます")}},
    // First of the buttons Ctrl+S may press: in editing once the problem has its file the key
    // writes it there; otherwise it is off and the key presses 保存 as it always did.
    {.Id = SaveInPlace, .Button = "ButtonSaveInPlace", .Panel = "PanelEditUndo", .Place = {.Row = 1, .Width = 128, .Height = 24},
     .Run = [](MainWindow& w) { w.engine().Files().SaveProblemInPlace(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "上書き保存")}, .Keys = "Ctrl+S", .SharedShortcut = "SaveShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題を今のファイルに，確かめずに保存します")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題を今のファイルに上書き保存")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "問題編集: 開いた（保存した）ファイルに問題を書く．ファイルがなければ保存")}},
    {.Id = Save, .Button = "ButtonSave", .Panel = "PanelMondai",
     .Run = [](MainWindow& w) { w.ButtonSaveClick(FileKind::Problem); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "保存")}, .Keys = "Ctrl+S", .SharedShortcut = "SaveShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題をファイルに保存します")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "保存（表示しているパネルの）")}},
    {.Id = SaveAll, .Button = "ButtonSaveAll", .Panel = "PanelPuzzle",
     .Run = [](MainWindow& w) { w.ButtonSaveClick(FileKind::Game); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "保存")}, .Keys = "Ctrl+S", .SharedShortcut = "SaveShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "途中までのパズルをファイルに保存します")}},
    {.Id = New, .Button = "ButtonNew", .Panel = "PanelMondai",
     .Run = [](MainWindow& w) { w.ButtonNewClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "新規")}, .Keys = "Ctrl+N",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "新しい盤を作ります（大きさを選びます）")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "新規（問題編集）")}},
    {.Id = Start, .Button = "ButtonStart", .Panel = "PanelPuzzle",
     .Run = [](MainWindow& w) { w.ButtonStartClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "開始")}, .Keys = "F5",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "時計を０から始めて，パズルを解き始めます")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "開始")}},
    {.Id = Pause, .Button = "ButtonPause", .Panel = "PanelPuzzle",
     .Run = [](MainWindow& w) { w.ButtonPauseClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "中断")}, .Keys = "F6",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "パズルを中断し，時計を止めます")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "中断")}},
    {.Id = Continue, .Button = "ButtonContinue", .Panel = "PanelPuzzle",
     .Run = [](MainWindow& w) { w.ButtonContinueClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "続行")}, .Keys = "F7",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "中断したパズルを続けます")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "続行")}},
    {.Id = Undo, .Button = "ButtonUndo", .Panel = "PanelPuzzle",
     .Run = [](MainWindow& w) { w.ButtonUndoClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "一手戻る")}, .Keys = "Ctrl+Z",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "最後の手を取り消します")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "一手戻る")}},
    {.Id = HelpWindow, .Button = "ButtonHelp", .Panel = "PanelHelp", .Place = {.Width = 96},
     .Run = [](MainWindow& w) { w.ButtonHelpClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "ヘルプ")}, .Keys = "F1",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "操作とキーの一覧を別の窓で開きます")},
     // Beside 説明表示 (English "Help"), the name says which help this is.
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "ヘルプの窓を開く")},
     .Help = HelpSection::Keys, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "このヘルプを開く")}},
    {.Id = Quit, .Button = "ButtonClose", .Panel = "PanelClose",
     .Run = [](MainWindow& w) { w.ButtonCloseClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "終了")}, .Keys = "Ctrl+Q",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "かべふだを終了します")},
     .Help = HelpSection::Keys,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "終了（保存していない作業があれば確かめる）")}},
    // Held down, not clicked: the help window's mouse section tells of it.
    {.Id = HelpText, .Button = "ButtonSetsumei", .Panel = "PanelClose",
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "説明表示")},
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "押している間，説明を表示します")}},

    // --- the commands added below the described controls ---
    {.Id = Redo, .Button = "ButtonRedo", .Panel = "PanelRedo", .Place = {.Width = 100},
     .Run = [](MainWindow& w) { w.ButtonRedoClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "一手進む")}, .Keys = "Ctrl+Shift+Z; Ctrl+Y",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "一手戻るで取り消した手を，もう一度打ちます")},
     .Help = HelpSection::Added, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "一手戻るで取り消した手を，もう一度打つ")}},
    {.Id = Hint, .Button = "ButtonHint", .Panel = "PanelHint", .Place = {.Width = 100},
     .Run = [](MainWindow& w) { w.ButtonHintClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "ヒント")}, .Keys = "Ctrl+H",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow",
                                           "今の盤面から次に決まるマスを示します（盤は変えません）．ヒントを使うと記録は残りません")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "次に決まるマスを枠で示す（使うと記録は残らない）")}},
    {.Id = Check, .Button = "ButtonCheck", .Panel = "PanelJudge", .Place = {.Width = 44},
     .Run = [](MainWindow& w) { w.ButtonCheckClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "検査")}, .Keys = "Ctrl+K",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題の解がただ一つかを調べ，違うところを盤に示します")},
     .Help = HelpSection::Added, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "問題の解がただ一つかを調べる")}},
    {.Id = Make, .Button = "ButtonMake", .Panel = "PanelJudge", .Place = {.Width = 82},
     .Run = [](MainWindow& w) { w.ButtonMakeClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "問題を作る")}, .Keys = "Ctrl+M",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "今の盤の大きさで，解がただ一つの新しい問題を作ります")},
     .Help = HelpSection::Added, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "今の大きさで，解がただ一つの問題を作る")}},
    {.Id = Palette, .Button = "ButtonPalette", .Panel = "PanelView", .Place = {.Width = 40, .Toggle = true},
     .Run = [](MainWindow& w) { w.ButtonPaletteClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "配色")}, .Keys = "Ctrl+Shift+C",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow",
                                           "色覚の違いに配慮した配色に切り替えます（緑マスは暗い青緑に点の模様，黄マスは明るい黄）．"
                                           "もう一度押すと元の配色に戻ります")},
     // The captions are short to fit the row; a screen reader says what the buttons do.
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "配色の切り替え")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "色覚の違いに配慮した配色と元の配色を切り替える")}},
    {.Id = Picture, .Button = "ButtonExport", .Panel = "PanelView", .Place = {.Width = 40},
     .Run = [](MainWindow& w) { w.ButtonExportClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "画像")}, .Keys = "Ctrl+E",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "盤面を画像ファイル（PNG または SVG）に書き出します")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "画像に書き出す")},
     .Help = HelpSection::Added, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "盤面を PNG か SVG に書き出す")}},
    {.Id = Print, .Button = "ButtonPrint", .Panel = "PanelView", .Place = {.Width = 40},
     .Run = [](MainWindow& w) { w.ButtonPrintClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "印刷")}, .Keys = "Ctrl+P",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "盤面を用紙に合わせて印刷します")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "盤面を印刷")},
     .Help = HelpSection::Added, .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "盤面を印刷する")}},
    {.Id = NewPuzzle, .Button = "ButtonNewPuzzle", .Panel = "PanelNewPuzzle", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.ButtonNewPuzzleClick(); },
     .Caption = {Made, QT_TRANSLATE_NOOP("NewPuzzle", "新しい問題")}, .Keys = "Ctrl+Shift+N",
     .Tooltip = {Made, QT_TRANSLATE_NOOP("NewPuzzle", "大きさとレベルを選んで新しい問題を作り，すぐに遊べるように開きます")},
     .AccessibleName = {Made, QT_TRANSLATE_NOOP("NewPuzzle", "新しい問題を作って開く")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "大きさとレベルを選んで問題を作り，遊べるように開く（made フォルダに保存）")}},
    {.Id = ShowSolution, .Button = "ButtonShowSolution", .Panel = "PanelNewPuzzle", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.ButtonShowSolutionClick(); },
     .Caption = {Made, QT_TRANSLATE_NOOP("NewPuzzle", "答えを見る")}, .Keys = "Ctrl+Shift+A",
     .Tooltip = {Made, QT_TRANSLATE_NOOP("NewPuzzle", "答えを盤に表示します．この回の記録は残りません")},
     .AccessibleName = {Made, QT_TRANSLATE_NOOP("NewPuzzle", "答えを盤に表示")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "答えを盤に表示する（記録は残らない．一手戻るで元の盤面に戻る）")}},
    {.Id = CommandId::Library, .Button = "ButtonLibrary", .Panel = "PanelLibrary", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.ButtonLibraryClick(); },
     .Caption = {Shelf, QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "パズル一覧")}, .Keys = "Ctrl+L",
     .Tooltip = {Shelf, QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary",
                                            "見本，作った問題，開いたことのあるフォルダのパズルを，大きさ・レベル・最高記録とともに一覧にし，選んだものを開きます")},
     .AccessibleName = {Shelf, QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "パズル一覧を開く")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "パズルの一覧（大きさ，レベル，最高記録，解いたか，続きから）から選んで開く")}},
    {.Id = CommandId::DayPuzzle, .Button = "ButtonDayPuzzle", .Panel = "PanelLibrary", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.ButtonDayPuzzleClick(); },
     .Caption = {Shelf, QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "今日の問題")}, .Keys = "Ctrl+D",
     .Tooltip = {Shelf, QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary",
                                          "選んだ大きさとレベルで今日の問題を開きます（同じ日には誰でも同じ問題．made フォルダに日付の名前で残ります）")},
     .AccessibleName = {Shelf, QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "今日の問題を開く")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "大きさとレベルを選んで今日の問題を開く（日付から作る．同じ日は同じ問題）")}},
    // In play, below the library, in one row: 開始 outside a trial, 確定 and 戻す in one (TrialPanel.cpp).
    {.Id = BeginTrial, .Button = "ButtonBeginTrial", .Panel = "PanelTrial", .Place = {.Width = 128},
     .Run = [](MainWindow& w) { w.engine().Trial().BeginTrial(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置き開始")}, .Keys = "Ctrl+T",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow",
                                           "今の盤面から仮置きを始めます．仮置きで変えたマスには点が付き，あとで確定するか，まとめて戻せます")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きを始める")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "今の盤面から仮置きを始める（変えたマスに点．一手戻るは仮置きの始めまで）")}},
    {.Id = KeepTrial, .Button = "ButtonKeepTrial", .Panel = "PanelTrial", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.engine().Trial().KeepTrial(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きを確定")}, .Keys = "Ctrl+Shift+T",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きの手をふつうの手として残し，仮置きを終えます")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きの手を確定する")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "仮置きの手をふつうの手として残す")}},
    {.Id = UndoTrial, .Button = "ButtonUndoTrial", .Panel = "PanelTrial", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.engine().Trial().UndoTrial(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きを戻す")}, .Keys = "Ctrl+Shift+R",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きの手をすべて取り消し，仮置きを始めた盤面に戻ります")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "仮置きの手をすべて戻す")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "仮置きの手をまとめて取り消し，仮置きを始めた盤面に戻る")}},
    {.Id = LiveCheck, .Button = "ButtonLiveCheck", .Panel = "PanelJudge",
     .Caption = {Live, QT_TRANSLATE_NOOP("kabefuda::LiveCheck", "自動検査")}, .Keys = "Ctrl+Shift+K",
     .Tooltip = {Live, QT_TRANSLATE_NOOP("kabefuda::LiveCheck", "編集のたびに，決まるマスと解の数を調べて盤に示します")},
     // Named even though the caption says the same: a toggle is heard by its name and its state.
     .AccessibleName = {Live, QT_TRANSLATE_NOOP("kabefuda::LiveCheck", "自動検査")},
     .Help = HelpSection::Added,
     .HelpWhat = {Live, QT_TRANSLATE_NOOP("kabefuda::LiveCheck",
                                          "問題編集: 編集のたびに調べ，決まるマスの色を小さな印で，解の数を検査の下に示す（もう一度押すと止まる）")}},
    // A key without a button: the column has no room for one more row while the live check's lines
    // show, and the proposal's own line under the status is what a click sets (NextClueProposal.h).
    {.Id = NextClue, .Button = nullptr, .Panel = "PanelJudge",
     .Run = [](MainWindow& w) { w.liveCheck()->NextClue().Choose(); },
     .Caption = {Next, QT_TRANSLATE_NOOP("kabefuda::NextClueProposal", "次の数字")}, .Keys = "Ctrl+Shift+H",
     .SharedShortcut = "NextClueShortcut", .Help = HelpSection::Added,
     .HelpWhat = {Next, QT_TRANSLATE_NOOP("kabefuda::NextClueProposal",
                                          "問題編集: 解が複数のとき，決まるマスがいちばん増える数字と部屋を示し，もう一度押すと置く（盤で Enter，自動検査の下の行のクリックでも置く）")}},
    // In editing the play panel is hidden, so Ctrl+Z and the redo keys reach these; in play 一手戻る
    // and 一手進む, as they always did.
    {.Id = UndoEdit, .Button = "ButtonUndoEdit", .Panel = "PanelEditUndo", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.ButtonUndoEditClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "元に戻す")}, .Keys = "Ctrl+Z", .SharedShortcut = "ButtonUndoShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "最後の編集（線，数字，新しい盤，作った問題）を取り消します")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "編集を元に戻す")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "問題編集: 最後の編集を取り消す（パズル実行では一手戻る）")}},
    {.Id = RedoEdit, .Button = "ButtonRedoEdit", .Panel = "PanelEditUndo", .Place = {.Width = 63},
     .Run = [](MainWindow& w) { w.ButtonRedoEditClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "やり直す")}, .Keys = "Ctrl+Shift+Z; Ctrl+Y", .SharedShortcut = "ButtonRedoShortcut",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "元に戻すで取り消した編集を，もう一度します")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "編集をやり直す")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "問題編集: 元に戻すで取り消した編集をもう一度する（パズル実行では一手進む）")}},
    // Below the save in place: an edit, as the picker's なし is, that 元に戻す takes back.
    {.Id = RemoveClue, .Button = "ButtonRemoveClue", .Panel = "PanelEditUndo", .Place = {.Row = 2, .Width = 128, .Height = 24},
     .Run = [](MainWindow& w) { w.ButtonRemoveClueClick(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "不要な数字を外す")}, .Keys = "Ctrl+R",
     .Tooltip = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "外しても解がただ一つのままの数字を，一つ外します")},
     .AccessibleName = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "不要な数字を一つ外す")},
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "問題編集: 外しても解がただ一つのままの数字を一つ外す（自動検査が点線の枠で示す数字の最初のもの）")}},
    // 保存 of the problem panel by a key of its own, its dialog asking for the file whatever file
    // the problem has, and offered in editing even while the button is off (KeyboardAccess.cpp).
    {.Id = SaveAs, .Button = nullptr, .Panel = "PanelMondai",
     .Run = [](MainWindow& w) { w.SaveProblemAs(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "保存")}, .Keys = "Ctrl+Shift+S", .SharedShortcut = "SaveAsShortcut",
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "問題編集: ファイルを選んで問題を保存する")}},
    // A key without a button: from wherever the focus is, the board takes the keys with its cursor
    // shown, as Tab would bring it there.
    {.Id = GoToBoard, .Button = nullptr, .Panel = nullptr,
     .Run = [](MainWindow& w) { w.GoToBoard(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "盤へ移動")}, .Keys = "F8", .SharedShortcut = "GoToBoardShortcut",
     .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "盤にカーソルを出して，キーで盤を操作する（Esc で消すと，矢印キーはまた盤を動かす）")}},
    // A key without a button, for a listener: the clock and the undecided cells are captions a
    // screen reader does not reach from the board; a message box is read at once.
    {.Id = TellTimeAndCount, .Button = nullptr, .Panel = nullptr,
     .Run = [](MainWindow& w) { w.TellTimeAndCount(); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "時間と未確定のマス")}, .Keys = "F9",
     .SharedShortcut = "TellTimeAndCountShortcut", .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "プレイ時間と未確定のマスの数を，メッセージで知らせる")}},
    // Keys without a button, for a listener above all: the cursor goes from one cell a check or a
    // hint framed to the next (the check or the hint put it on the first), and says which it is.
    {.Id = NextFramedCell, .Button = nullptr, .Panel = nullptr,
     .Run = [](MainWindow& w) { w.StepThroughFramed(false); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "次の枠のマス")}, .Keys = "F3",
     .SharedShortcut = "NextFramedCellShortcut", .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "検査やヒントが枠で示したマスの次のマスへ，盤のカーソルを移す")}},
    {.Id = PreviousFramedCell, .Button = nullptr, .Panel = nullptr,
     .Run = [](MainWindow& w) { w.StepThroughFramed(true); },
     .Caption = {Window, QT_TRANSLATE_NOOP("kabefuda::MainWindow", "前の枠のマス")}, .Keys = "Shift+F3",
     .SharedShortcut = "PreviousFramedCellShortcut", .Help = HelpSection::Added,
     .HelpWhat = {Help, QT_TRANSLATE_NOOP("HelpWindow", "検査やヒントが枠で示したマスの前のマスへ，盤のカーソルを移す")}},
  };
  return Table;
}

QString CommandText::Translated() const {
  return Source ? QCoreApplication::translate(Context, Source) : QString();
}

const CommandEntry& CommandEntryOf(CommandId id) {
  for (const CommandEntry& entry : CommandTable())
    if (entry.Id == id) return entry;
  // Every identity has its row (tests/app/CommandTableTest.cpp).
  std::abort();
}

QList<QKeySequence> KeysOf(const CommandEntry& entry) {
  if (!entry.Keys) return {};
  return QKeySequence::listFromString(QString::fromLatin1(entry.Keys), QKeySequence::PortableText);
}

QString KeysText(const CommandEntry& entry) {
  QStringList texts;
  for (const QKeySequence& key : KeysOf(entry)) texts << key.toString(QKeySequence::PortableText);
  return texts.join(QStringLiteral(" / "));
}

QString ShortcutNameOf(const CommandEntry& entry) {
  return entry.SharedShortcut ? QString::fromLatin1(entry.SharedShortcut)
                              : QString::fromLatin1(entry.Button) + QStringLiteral("Shortcut");
}

QString HelpKeysOf(const CommandEntry& entry) {
  if (entry.Help == HelpSection::Added) return entry.Caption.Translated() + QStringLiteral("  ") + KeysText(entry);
  return KeysText(entry);
}

QPushButton* MakeCommandButton(CommandId id, QRect bounds, QWidget* parent) {
  const CommandEntry& entry = CommandEntryOf(id);
  auto* button = new QPushButton(entry.Caption.Translated(), parent);
  button->setObjectName(QString::fromLatin1(entry.Button));
  button->setGeometry(bounds);
  // A tab stop: Tab reaches it, Space or Enter presses it (KeyboardAccess.cpp). A click leaves
  // the focus where it was, so that the arrows still pan the board after it.
  button->setFocusPolicy(Qt::TabFocus);
  QString tooltip = entry.Tooltip.Translated();
  if (entry.Keys) {
    QStringList keys;
    for (const QKeySequence& key : KeysOf(entry)) keys << key.toString(QKeySequence::NativeText);
    tooltip += QStringLiteral(" (") + keys.join(QStringLiteral(" / ")) + QLatin1Char(')');
  }
  button->setToolTip(tooltip);
  if (!entry.AccessibleName.IsEmpty()) button->setAccessibleName(entry.AccessibleName.Translated());
  return button;
}

QPushButton* MakeCommandButton(CommandId id, QSize size, QWidget* parent) {
  return MakeCommandButton(id, QRect(QPoint(0, 0), size), parent);
}

QList<QList<QPushButton*>> MakePanelButtons(QWidget& panel) {
  QList<QList<QPushButton*>> rows;
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.Panel || entry.Place.Width == 0 || panel.objectName() != QLatin1String(entry.Panel)) continue;
    QPushButton* button = MakeCommandButton(entry.Id, QSize(entry.Place.Width, entry.Place.Height), &panel);
    button->setCheckable(entry.Place.Toggle);
    while (rows.size() <= entry.Place.Row) rows.emplace_back();
    rows[entry.Place.Row] << button;
  }
  return rows;
}

namespace {

CommandId CommandOfButton(const QPushButton& button) {
  for (const CommandEntry& entry : CommandTable())
    if (entry.Button && button.objectName() == QLatin1String(entry.Button)) return entry.Id;
  std::abort();  // every button of a shortcut is made from its row
}

}  // namespace

void AddCommandShortcuts(QWidget* window, std::function<void(CommandId)> sayWhyOff) {
  // The shortcuts by name, in the order of the table, each with its buttons in that order.
  std::map<QString, QAction*> made;
  std::map<QAction*, QList<QPushButton*>> buttons;
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.Keys) continue;
    auto* button = entry.Button ? window->findChild<QPushButton*>(QString::fromLatin1(entry.Button)) : nullptr;
    if (entry.Button && !button) std::abort();  // a row whose button was never made
    QAction*& action = made[ShortcutNameOf(entry)];
    if (!action) {
      action = new QAction(entry.Caption.Translated(), window);
      action->setObjectName(ShortcutNameOf(entry));
      action->setShortcuts(KeysOf(entry));
      action->setShortcutContext(Qt::WindowShortcut);
      window->addAction(action);
    }
    if (button) buttons[action] << button;
  }
  for (const auto& [action, clicked] : buttons) {
    // Captured by copy under a name of its own: clang 14 takes no structured binding in a capture.
    QObject::connect(action, &QAction::triggered, window, [clicked = clicked, sayWhyOff] {
      QPushButton* shownOff = nullptr;
      for (QPushButton* button : clicked) {
        if (!button->isVisible()) continue;
        // A button off would take the click and do nothing: the key passes it by for the next one
        // shown (上書き保存 off beside 保存; other buttons sharing a key are never shown together).
        if (!button->isEnabled()) {
          shownOff = button;
          continue;
        }
        button->click();
        return;
      }
      if (shownOff) sayWhyOff(CommandOfButton(*shownOff));
    });
  }
}

bool KeyReachesCommand(const CommandEntry& entry, const QWidget& window) {
  if (!entry.Panel) return true;
  const auto* panel = window.findChild<QWidget*>(QString::fromLatin1(entry.Panel));
  return panel && !panel->isHidden();
}

}  // namespace kabefuda
