// The main window, FormMain: the board panel on the left, the command column PanelMain on the
// right, the floating clue picker and the help text. It owns the one Engine of the program and
// the small object through which the engine paints, asks and shows (WindowEffects). Tests give it
// scripted Dialogs and System so that nothing waits for a person or the wall clock.
//
// The controls are the window's own: each command's button and keys run what its row of the table
// of commands says (CommandTable.h), and tests and assistive technology find a control by the
// object name the program knows it by (ButtonOpen, PanelMasu, ...) through findChild and click it. The window's code is split by job:
//   MainWindowLayout.cpp    the controls, their places, fonts and colours, and their wiring
//   MainWindowHandlers.cpp  what each control does, the clue picker's placement, closing, keys
//   InputConversion.cpp     the pointer's and the keys' events, converted for the engine
//   CluePickerKeys.cpp      the clue picker opened by a key and used with the keys
//   HelpText.cpp            the help text held up by its button
//   HelpWindow.cpp          the help button below the described controls and the help window
//   CommandTable.cpp        every command's button, place, what it runs, caption, keys, tooltip,
//                           accessible name and help line
//   KeyboardAccess.cpp      the order of Tab, the routes of keys
//   WindowEffects.cpp       the engine's effects on this window
//   Notices.cpp             everything the window tells of what just happened, in one place
//   RedoAndViewPanels.cpp   the redo panel under the puzzle panel and the view panel (palette,
//                           picture, print)
//   BoardExport.cpp         pictures of the board: PNG and SVG files, printing
//   JudgePanels.cpp         check, hint and make-a-problem, run off the window's thread (LongWork.h)
//   NewPuzzlePanel.cpp      a new puzzle at a level, and the solution shown (NewPuzzleDialog.h)
//   LibraryPanel.cpp        パズル一覧: the library of puzzles and what it opens (PuzzleLibrary.h)
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <string>

#include "engine/CommandAvailability.h"
#include "engine/Commands.h"
#include "app/NewPuzzleDialog.h"
#include "engine/Engine.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "solve/Judge.h"
#include "view/Palette.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kabefuda {

class BoardPanel;
struct CommandEntry;
class RadioGroup;
class LiveCheck;
class PuzzleLibrary;
class SettingsFile;
class LongWork;
class Notices;
class WorkRunner;
class WindowEffects;

// TFormMain.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // folder: the first folder of the file on show (Engine::Folder), absolute: StartFolder()
  // (DataFolders.h) for the program. Null dialogs or system: Qt's own (QtDialogs, QtSystem).
  explicit MainWindow(const std::string& folder, std::unique_ptr<Dialogs> dialogs = nullptr,
                      std::unique_ptr<System> system = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  Engine& engine() { return *engine_; }
  const Engine& engine() const { return *engine_; }
  Dialogs& dialogs() { return *dialogs_; }
  // The one place that tells the user what just happened (Notices.h).
  Notices& notices() { return *notices_; }
  // The live check's status, said on the status line too.
  void SayLiveCheckStatus(const QString& text);
  // A click on the board while nothing runs: the status line says what would let it colour.
  void SayWhyAClickColoursNothing();
  // PanelImage: the board, its zoom slider and scroll bars.
  BoardPanel* boardPanel() const { return boardPanel_; }

  // Shows the problem's (0) or the puzzle's (1) command panel, as choosing it in the menu does.
  void ChooseMenuItem(int index);
  // The check, the hint or the making under way, with its progress dialog; null when none.
  LongWork* RunningWork() const { return longWork_; }
  // 自動検査, its toggle and status line in the judge panel (LiveCheck.h).
  LiveCheck* liveCheck() const { return liveCheck_; }
  // What 新しい問題 and 今日の問題 ask for the size and level with; without one set, the dialog
  // with this run's last choice (NewPuzzlePanel.cpp).
  void SetNewPuzzleChooser(NewPuzzleChooser chooser);
  // The library's window once shown; null before.
  PuzzleLibrary* Library() const { return library_; }
  // The folders files were opened from, the last first (kept in settings when the window has
  // them: "library/folders").
  QStringList OpenedFolders() const { return openedFolders_; }
  // Remembers the folder of file, opened now, for the library.
  void RememberOpenedFolder(const QString& file);
  // The settings the library's folders are kept in; none: this run's folders only.
  void UseSettings(std::shared_ptr<SettingsFile> settings);

  // Opens file as soon as the window has shown its first board, through the open command of kind,
  // showing that command's panel: the game's (FileKind::Game), ready to start or to continue, or,
  // for --edit, the problem's. The file's folder becomes the folder of the file on show, as a file
  // chosen in the open dialog's does. file is the system's bytes, as given on the command line.
  void OpenFileAtStart(const std::string& file, FileKind kind = FileKind::Game);

  // The palette the board is painted in; showing another repaints it and raises paletteShown.
  PaletteKind ShownPalette() const;
  void ShowPalette(PaletteKind kind);

 signals:
  void paletteShown(PaletteKind kind);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Previews the keys of every control of the form (installed on the application).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The engine's effects on this window reach its controls.
  friend class WindowEffects;
  // Each row of the table of commands says which of the handlers below its command runs.
  friend std::span<const CommandEntry> CommandTable();

  // --- handlers (MainWindowHandlers.cpp and the panels' files), run by the table's rows ---
  void RadioGroupMenuClick();
  // The problem's open and save buttons handle problems, the game's saved games.
  void ButtonOpenClick(FileKind kind);
  void ButtonSaveClick(FileKind kind);
  // Ctrl+Shift+S: the problem's save with its dialog, in editing, even when the mask has 保存 off
  // (a problem made and then played): the problem on show can always be saved as a problem.
  void SaveProblemAs();
  void ButtonNewClick();
  void RadioGroupSizeClick();
  void ButtonStartClick();
  void ButtonPauseClick();
  void ButtonContinueClick();
  void ButtonUndoClick();
  // The clock timer's tick.
  void ClockTick();
  void ButtonCloseClick();
  // The help text is held up while its button is held down, fitted so that all of it shows.
  void HelpButtonDown();
  void HelpButtonUp();
  // Opens the help window, or raises it (HelpWindow.cpp).
  void ButtonHelpClick();
  void CluePickerClick();
  void ButtonRedoClick();
  // Switches between the standard palette and the colour-vision one.
  void ButtonPaletteClick();
  void ButtonExportClick();
  void ButtonPrintClick();
  void ButtonCheckClick();
  void ButtonHintClick();
  void ButtonMakeClick();
  // 元に戻す and やり直す of the editor (EditUndoPanel.cpp).
  void ButtonUndoEditClick();
  void ButtonRedoEditClick();
  // 不要な数字を外す (ClueRemoval.cpp): the clue the live check rings as not needed, or, with the
  // live check off, the first one a look of its own finds, taken away as the clue picker does.
  void ButtonRemoveClueClick();
  void RemoveRedundantClue(const solve::ClueOnBoard& clue);
  // 新しい問題 and 答えを見る (NewPuzzlePanel.cpp).
  void ButtonNewPuzzleClick();
  void ButtonShowSolutionClick();
  // パズル一覧 (LibraryPanel.cpp): the library's window, shown (made at its first showing) with
  // the puzzles of the samples, the made folder and the folders files were opened from.
  void ButtonLibraryClick();
  // 今日の問題 (LibraryPanel.cpp): asks for the size and level as 新しい問題 does, then opens the
  // day's puzzle of them from the made folder, made there first when it is not yet.
  void ButtonDayPuzzleClick();
  // The button of id, found through the table of commands; null for a command without one.
  // Precondition: the buttons are connected (ConnectCommands).
  QPushButton* ButtonOf(CommandId id) const { return commandButtons_[static_cast<size_t>(id)]; }

  // --- layout (MainWindowLayout.cpp) ---
  void BuildLayout();
  QWidget* BuildCommandColumn();
  QFrame* BuildProblemPanel();
  QFrame* BuildPuzzlePanel();
  QFrame* BuildClosePanel();
  void BuildHelpText();
  void BuildCluePicker();
  QFrame* BuildRedoPanel();
  QFrame* BuildViewPanel();
  // The judge panel, with the live check's rows (LiveCheck.h).
  QFrame* BuildJudgePanel();
  QFrame* BuildHintPanel();
  QFrame* BuildEditUndoPanel();
  QFrame* BuildNewPuzzlePanel();
  QFrame* BuildLibraryPanel();
  QFrame* BuildTrialPanel();
  // The trial panel's row shows 仮置き開始 outside a trial and 仮置きを確定, 仮置きを戻す in one.
  void ShowTrialButtons(bool trialUnderWay);
  // Opens path, chosen in the library, as the play panel's 開く opens a file chosen in its dialog:
  // the question about unsaved work, then OpenForPlay.
  void OpenFromLibrary(const std::string& path);
  // The open of a file chosen elsewhere than in the open dialog, for play: its folder becomes the
  // current folder and is remembered, and the game's open reads it.
  void OpenForPlay(const std::string& path);
  // Writes made, the day's puzzle, at path in the made folder (made when missing) and opens it.
  void OpenMadeDayPuzzle(const std::string& path, const MadeProblem& made);
  // The size and level of a new puzzle asked for, then the question about unsaved work; nothing
  // when either is cancelled.
  std::optional<NewPuzzleChoice> ChooseNewPuzzle();
  // Makes job's problem off the window's thread with label over its progress, then hands it to
  // open; a cancelled making or a failed one says so instead.
  void MakeLevelProblem(const QString& label, const LevelJob& job, std::function<void(const MadeProblem&)> open);
  // Writes made into the made folder and opens it for play.
  void OpenMadePuzzle(const MadeProblem& made, solve::Difficulty level);
  void SaySolutionShowing(SolutionShowing shown);
  // The cells a check or a hint framed go at the next edit, move or command.
  void ClearJudgement();
  // False when other work is still under way.
  bool StartLongWork(const QString& label, std::function<void(const solve::Limits&)> work,
                     std::function<void(bool cancelled)> done);
  void ShowCheckResult(const solve::Verdict& verdict);
  void ShowHint(const HintShown& shown);
  void ConnectHandlers();
  // PanelWhite's and PanelTime's captions, their accessible names saying what they count.
  void ShowWhiteCount(const QString& caption);
  void ShowPlayTime(const QString& caption);
  // The buttons of the table of commands (CommandTable.h) bound to their identities, each button's
  // click and each key without a button bound to what its row runs, and the shortcuts made.
  // Precondition: every button of the table has been made.
  void ConnectCommands();
  // Every command's enabled state from its availability (engine/CommandAvailability.h), with the
  // cell panel and the selectors that wait for a load: after every command and input handed to the
  // engine (Dispatch), every outcome it reports, and a load's beginning and end.
  void RefreshCommands();
  // Hands the engine what a command, a control or an input event asks (handle), then sets every
  // command's enabled state from what the engine holds now: the one place where the buttons follow
  // what the engine did, whatever it was, with no call of the engine's for each kind of change.
  void Dispatch(const std::function<void()>& handle);
  // --- keyboard access (KeyboardAccess.cpp) and the help window (HelpWindow.cpp) ---
  // Tab's order: the command column's controls from top to bottom as its layout holds them, then
  // the board and its zoom slider. Precondition: the board image exists.
  void OrderTabStops();
  // The keyboard focus on the window itself, where no control takes the arrows: they pan the
  // board, and Tab goes on to the first control. The window's start, and after a press elsewhere.
  void RestTheKeyboardFocus();
  // A press in the window, anywhere but on a control with the focus for its own arrows (a radio
  // item or the zoom slider reached by Tab, the board with its cursor shown): the focus rests on
  // the window, so that the arrows pan whatever was clicked. The clue picker opened by a key keeps
  // its keys (CluePickerKeys.cpp).
  void LetTheArrowsPanAfterAPress(QObject* watched);
  // The keyboard focus on the board with the cell cursor shown (F8), wherever the focus was.
  void GoToBoard();
  // F9: the play time and the undecided cells in a message box, for a listener.
  void TellTimeAndCount();
  // The key of id pressed while id is off: the status line, and a screen reader, say its caption
  // and why (WhyUnavailable), with no box and no beep, as a key that does nothing makes no sound.
  void SayWhyOff(CommandId id);
  // F3, Shift+F3 (back): the cursor to the next cell a check or a hint framed, the board given the
  // keys as F8 does, and which of how many it is said (JudgePanels.cpp).
  void StepThroughFramed(bool back);
  QFrame* BuildHelpPanel();
  // The help text's font and height, so that every line of it shows over the board panel.
  void FitHelpText();
  // The first resize has created the board image: first command state, then the built-in problem.
  void BoardImageCreated();
  // --- input, converted for the engine (InputConversion.cpp) ---
  // Pointer events of the board image, in its pixels.
  void ImageMouseDown(int button, bool ctrl, int x, int y);
  void ImageMouseMove(int x, int y);
  void ImageMouseUp(int button, int x, int y);
  bool HandleKey(QObject* watched, QEvent* event);
  void BoardFocusChanged(bool gained, Qt::FocusReason reason);
  // --- the clue picker opened by a key (CluePickerKeys.cpp) ---
  // Opens the picker over cell, its item of the cell's clue focused for the arrows and Enter.
  // Precondition: the board image exists.
  void OpenCluePickerOnCell(Cell cell);
  // A key for the picker: the arrows move among its items, Enter or Space chooses the focused one,
  // Escape closes it (a picker opened by the pointer too). False for a key it leaves alone.
  bool HandleCluePickerKey(const QWidget* widget, const QKeyEvent& key);
  // A press outside the picker opened by a key closes it, and the press and its release do
  // nothing else. True when event is such a press or release.
  bool CloseCluePickerOnClickElsewhere(QObject* watched, QEvent* event);
  // Closes the picker without a choice, the keyboard focus back on the board when it was inside.
  void CloseCluePicker();
  // The board point under pixel (x, y) of the board image. Precondition: the image exists.
  BoardPoint BoardPointAt(int x, int y) const;
  // Centres the clue picker on the last pointer pixel, kept over the image, with no item chosen
  // (MainWindowHandlers.cpp). Precondition: the board image exists.
  void PlaceCluePicker();
  // The same, centred on pixel of the board image.
  void PlaceCluePickerAt(QPoint pixel);

  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<System> system_;
  std::unique_ptr<Notices> notices_;
  std::unique_ptr<WindowEffects> effects_;
  std::unique_ptr<Engine> engine_;

  // --- the controls; their object names are the ones the program knows them by ---
  BoardPanel* boardPanel_;           // PanelImage
  QLabel* statusLine_ = nullptr;     // LabelStatus, under the board (StatusLine.h)
  QPlainTextEdit* helpText_;         // MemoSetsumei
  QFrame* commandColumn_;            // PanelMain
  RadioGroup* modeChoice_;           // RadioGroupMenu: problem editing or puzzle play
  QFrame* problemPanel_;             // PanelMondai
  QLabel* problemTitle_;             // LabelMondai
  RadioGroup* sizeChoice_;           // RadioGroupSize
  QFrame* puzzlePanel_;              // PanelPuzzle
  QLabel* puzzleTitle_;              // LabelPuzzle
  QLabel* cellPositionLabel_;        // PanelMasu: the cell under the pointer
  QLabel* whiteCountLabel_;          // PanelWhite: the undecided cells
  QLabel* playTimeLabel_;            // PanelTime
  QFrame* closePanel_;               // PanelClose
  RadioGroup* cluePicker_;           // RadioGroupKazu: the floating clue picker
  QTimer* clockTimer_;               // Timer
  // Every command's button, indexed by its identity (CommandId): the described ones, those of the
  // panels added below them (CommandPanels.h) and the live check's toggle.
  std::array<QPushButton*, CommandIdCount> commandButtons_{};
  NewPuzzleChooser newPuzzleChooser_;
  PuzzleLibrary* library_ = nullptr;
  QStringList openedFolders_;
  std::shared_ptr<SettingsFile> settings_;
  // The help window once opened (HelpWindow.cpp).
  QWidget* helpWindow_ = nullptr;    // HelpWindow

  // The board image's pixel of the last pointer event.
  QPoint lastPointerPixel_;
  // The clue picker on show was opened by a key: a choice leaves the pointer where it is, and a
  // click elsewhere closes it.
  bool cluePickerByKeys_ = false;
  // A press that closed the picker was swallowed: so is its release.
  bool swallowRelease_ = false;
  // The last key pressed was Tab or Shift+Tab (cleared by the next focus change of the board and
  // by a pointer press): a focus it moves is the keyboard's.
  bool tabKeyPressed_ = false;
  // The cursor showed when the board last lost the focus.
  bool cursorShownAtFocusLoss_ = false;
  // ButtonCloseClick has had its answer: closing asks no second time.
  bool quitConfirmed_ = false;
  // The last picture choice, proposed again.
  PictureChoice pictureChoice_;
  LongWork* longWork_ = nullptr;
  // The lane of the work the user waits for, made with the first (JudgePanels.cpp).
  WorkRunner* workRunner_ = nullptr;
  LiveCheck* liveCheck_ = nullptr;
};

}  // namespace kabefuda
