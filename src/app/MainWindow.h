// The main window, FormMain: the board panel on the left, the command column PanelMain on the
// right, the floating clue picker and the help text. It owns the one Engine of the program and
// the small object through which the engine paints, asks and shows (WindowEffects). Tests give it
// scripted Dialogs and System so that nothing waits for a person or the wall clock.
//
// Controls carry the object names the program knows them by (ButtonOpen, PanelMasu, ...) and are
// reachable as members as well as through findChild. The window's code is split by job:
//   MainWindowLayout.cpp    the controls, their places, fonts and colours, and their wiring
//   MainWindowHandlers.cpp  what each control does, the clue picker's placement, closing, keys
//   PointerDispatch.cpp     what the pointer does on the board image
//   HelpText.cpp            the help text held up by its button
//   WindowEffects.cpp       the engine's effects on this window
//   AddedCommands.cpp       the panels under the existing ones: redo, palette, picture, print,
//                           and the keyboard shortcuts of undo and these
//   BoardExport.cpp         pictures of the board: PNG and SVG files, printing
//   JudgeCommands.cpp       check, hint and make-a-problem, run off the window's thread (LongWork.h)
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Commands.h"
#include "engine/Engine.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "solve/Judge.h"
#include "view/Palette.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kabefuda {

class BoardPanel;
class RadioGroup;
class LongWork;
class WindowEffects;

// Buttons of the board image's pointer events.
enum : int { ButtonLeft = 0, ButtonRight = 1, ButtonMiddle = 2 };

// TFormMain.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Null dialogs or system: Qt's own (QtDialogs, QtSystem).
  explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr, std::unique_ptr<System> system = nullptr,
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  Engine& engine() { return *engine_; }
  const Engine& engine() const { return *engine_; }

  // --- the controls ---
  BoardPanel* PanelImage;
  QPlainTextEdit* MemoSetsumei;
  QFrame* PanelMain;
  RadioGroup* RadioGroupMenu;
  QFrame* PanelMondai;
  QLabel* LabelMondai;
  QPushButton* ButtonOpen;
  QPushButton* ButtonNew;
  QPushButton* ButtonSave;
  RadioGroup* RadioGroupSize;
  QFrame* PanelPuzzle;
  QLabel* LabelPuzzle;
  QPushButton* ButtonOpenAll;
  QPushButton* ButtonStart;
  QPushButton* ButtonContinue;
  QPushButton* ButtonUndo;
  QPushButton* ButtonPause;
  QPushButton* ButtonSaveAll;
  QLabel* PanelMasu;
  QLabel* PanelWhite;
  QLabel* PanelTime;
  QFrame* PanelClose;
  QPushButton* ButtonSetsumei;
  QPushButton* ButtonClose;
  RadioGroup* RadioGroupKazu;
  QTimer* Timer;
  // Indexed by the bit of the command mask (Command).
  std::array<QPushButton*, CommandCount> CommandButtons;
  // Added below the existing controls (AddedCommands.cpp): PanelRedo under PanelPuzzle, shown
  // with it; PanelView above PanelClose.
  QFrame* PanelRedo;
  QPushButton* ButtonRedo;
  QFrame* PanelView;
  QPushButton* ButtonPalette;
  QPushButton* ButtonExport;
  QPushButton* ButtonPrint;
  // PanelJudge under the size choice, shown with PanelMondai; PanelHint under PanelRedo, shown
  // with PanelPuzzle (JudgeCommands.cpp).
  QFrame* PanelJudge;
  QPushButton* ButtonCheck;
  QPushButton* ButtonMake;
  QFrame* PanelHint;
  QPushButton* ButtonHint;

  // --- handlers (MainWindowHandlers.cpp) ---
  void RadioGroupMenuClick();
  // The problem's open and save buttons handle problems, the game's saved games.
  void ButtonOpenClick(FileKind kind);
  void ButtonSaveClick(FileKind kind);
  void ButtonNewClick();
  void RadioGroupSizeClick();
  void ButtonStartClick();
  void ButtonPauseClick();
  void ButtonContinueClick();
  void ButtonUndoClick();
  void TimerTimer();
  void ButtonCloseClick();
  void ButtonSetsumeiMouseDown();
  void ButtonSetsumeiMouseUp();
  void RadioGroupKazuClick();
  void ButtonRedoClick();
  // Switches between the standard palette and the colour-vision one.
  void ButtonPaletteClick();
  void ButtonExportClick();
  void ButtonCheckClick();
  void ButtonHintClick();
  void ButtonMakeClick();
  // The check, the hint or the making under way, with its progress dialog; null when none.
  LongWork* RunningWork() const { return longWork_; }
  void ButtonPrintClick();

  // Opens file as soon as the window has shown its first board, through the open command its
  // content calls for (Engine::OpenKindOf), showing that command's panel; the file's folder
  // becomes the current folder, as a file chosen in the open dialog does.
  // file is the system's bytes, as given on the command line.
  void OpenFileAtStart(const std::string& file);

  // The palette the board is painted in; showing another repaints it and raises paletteShown.
  PaletteKind ShownPalette() const;
  void ShowPalette(PaletteKind kind);
  Dialogs& dialogs() { return *dialogs_; }

  // Pointer events of the board image, in its pixels (PointerDispatch.cpp).
  void ImageMouseDown(int button, bool ctrl, int x, int y);
  void ImageMouseMove(int x, int y);
  void ImageMouseUp(int button, int x, int y);
  // Centres the picker on the image pixel (x, y), kept over the image, for the clue of cell (i, j).
  // Precondition: the board image exists and (i, j) is on the board.
  void ShowCluePicker(int x, int y, int i, int j);

 signals:
  void paletteShown(PaletteKind kind);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Previews the keys of every control of the form (installed on the application).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // --- layout (MainWindowLayout.cpp) ---
  void BuildLayout();
  QWidget* BuildPanelMain();
  QFrame* BuildPanelMondai();
  QFrame* BuildPanelPuzzle();
  QFrame* BuildPanelClose();
  void BuildMemoSetsumei();
  void BuildRadioGroupKazu();
  QFrame* BuildPanelRedo();
  QFrame* BuildPanelView();
  void ConnectAddedCommands();
  QFrame* BuildPanelJudge();
  QFrame* BuildPanelHint();
  void ConnectJudgeCommands();
  // The cells a check or a hint framed go at the next edit, move or command.
  void ClearJudgement();
  // False when other work is still under way.
  bool StartLongWork(const QString& label, std::function<void(const solve::Limits&)> work,
                     std::function<void(bool cancelled)> done);
  void ShowCheckResult(const solve::Verdict& verdict);
  void ShowHint(const solve::Verdict& verdict);
  void ConnectHandlers();
  void InitCommandButtons();
  // The first resize has created the board image: first command state, then the built-in problem.
  void BoardImageCreated();
  bool HandleKey(QObject* watched, QEvent* event);

  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<System> system_;
  std::unique_ptr<WindowEffects> effects_;
  std::unique_ptr<Engine> engine_;
  // ButtonCloseClick has had its answer: closing asks no second time.
  bool quitConfirmed_ = false;
  // The last picture choice, proposed again.
  PictureChoice pictureChoice_;
  LongWork* longWork_ = nullptr;
  // The judgement hints are drawn from, and the problem it is of.
  std::shared_ptr<const solve::Verdict> hintVerdict_;
  std::string hintProblem_;
};

}  // namespace kabefuda
