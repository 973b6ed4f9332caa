// The main window, FormMain: the board panel on the left, the command column PanelMain on the
// right, the floating clue picker and the help text. It owns the one Engine of the program and is
// its Effects: painting goes to the board panel, boxes and file dialogs to Dialogs, the beep, the
// clock and the pointer to System. Tests give it scripted Dialogs and System so that nothing waits
// for a person or the wall clock.
//
// Controls carry the object names the program knows them by (ButtonOpen, PanelMasu, ...) and are
// reachable as members as well as through findChild.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

#include "app/Effects.h"
#include "app/Engine.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kabefuda {

class BoardPanel;
class RadioGroup;

// Buttons of the board image's pointer events.
enum : int { ButtonLeft = 0, ButtonRight = 1, ButtonMiddle = 2 };

class TFormMain : public QMainWindow, public Effects {
  Q_OBJECT

 public:
  // Null dialogs or system: Qt's own (QtDialogs, QtSystem).
  explicit TFormMain(std::unique_ptr<Dialogs> dialogs = nullptr, std::unique_ptr<System> system = nullptr,
                     QWidget* parent = nullptr);
  ~TFormMain() override;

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

  // --- handlers ---
  void RadioGroupMenuClick();
  // Sender's Tag tells the problem's buttons (1) from the game's (2).
  void ButtonOpenClick(QObject* Sender);
  void ButtonSaveClick(QObject* Sender);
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

  // Pointer events of the board image, in its pixels (PointerDispatch.cpp).
  void ImageMouseDown(int Button, bool Ctrl, int X, int Y);
  void ImageMouseMove(int X, int Y);
  void ImageMouseUp(int Button, int X, int Y);
  // Centres the picker on the image pixel (X, Y), kept over the image, for the clue of cell (i, j).
  // Precondition: the board image exists and (i, j) is on the board.
  void ShowCluePicker(int X, int Y, int i, int j);

  // --- Effects ---
  void DrawCell(int r, int c) override;
  void DrawEdge(int r, int c) override;
  void DrawGrid() override;
  void DrawBoard() override;
  void FitView() override;
  void Beep() override;
  void ShowMessage(const std::string& text) override;
  bool AskYesCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowCommands(uint16_t enabled) override;
  void ShowTime(const std::string& caption) override;
  void ShowCaption(const std::string& caption) override;
  void SetTimerEnabled(bool on) override;
  void ProcessPendingEvents() override;
  std::optional<std::string> ChooseFileToOpen() override;
  std::optional<std::string> ChooseFileToSave(const std::string& proposedName, int filterIndex) override;
  double Now() override;
  std::string ShortDateText() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Previews the keys of every control of the form (installed on the application).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  QWidget* BuildPanelMain();
  QFrame* BuildPanelMondai();
  QFrame* BuildPanelPuzzle();
  QFrame* BuildPanelClose();
  void BuildMemoSetsumei();
  void BuildRadioGroupKazu();
  void ConnectHandlers();
  void InitCommandButtons();
  // The first resize has created the board image: first command state, then the built-in problem.
  void BoardImageCreated();
  bool HandleKey(QObject* watched, QEvent* event);

  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<System> system_;
  std::unique_ptr<Engine> engine_;
  // ButtonCloseClick has had its answer: closing asks no second time.
  bool quitConfirmed_ = false;
};

// The help text of MemoSetsumei, line by line.
const QStringList& HelpLines();

}  // namespace kabefuda
