// The main window with scripted dialogs and system services, shown on the offscreen platform at
// its design size (926 x 486), with the built-in problem loaded by its first resize. The window
// starts in a fresh temporary folder for each test (the first folder of the file on show), so
// nothing of the tests' files stays behind. Mouse input goes to the board image as synthetic Qt
// events.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DataFolders.h"
#include "app/MainWindow.h"
#include "platform/RadioGroup.h"
#include "support/FakeDialogs.h"
#include "support/FormControls.h"
#include "support/FakeSystem.h"
#include "support/WindowTestApp.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda::testing {

// A 3 x 3 problem: room A (2 x 2, clue 1), room B (the right column, clue 1), room C (two cells
// of the bottom row, clue 1).
inline const std::vector<std::string> Problem3x3 = {
    "   3   3", "+---+-+", "|1  |1|", "|   | |", "|   | |", "+---+ |", "|1  | |", "+---+-+",
};

class FormTest : public ::testing::Test {
 protected:
  static constexpr int DesignWidth = 926;
  static constexpr int DesignHeight = 486;

  FakeDialogs* dialogs = nullptr;
  FakeSystem* system = nullptr;
  std::unique_ptr<MainWindow> form;
  QTemporaryDir folder;

  void SetUp() override {
    WindowTestApp();
    ASSERT_TRUE(folder.isValid());
    form = MakeForm();
    form->setWindowState(Qt::WindowNoState);
    form->resize(DesignWidth, DesignHeight);
    form->show();
    QCoreApplication::processEvents();
    ASSERT_NE(image(), nullptr) << "the first resize made no board image";
    FinishLoading();
  }

  void TearDown() override { form.reset(); }

  // A form with fresh fakes, not shown.
  std::unique_ptr<MainWindow> MakeForm() {
    auto fakeDialogs = std::make_unique<FakeDialogs>();
    auto fakeSystem = std::make_unique<FakeSystem>();
    dialogs = fakeDialogs.get();
    system = fakeSystem.get();
    return std::make_unique<MainWindow>(FolderBytes(), std::move(fakeDialogs), std::move(fakeSystem));
  }
  // The test's folder as the engine knows folders: the system's bytes.
  std::string FolderBytes() const { return QFile::encodeName(folder.path()).toStdString(); }
  // The folder of the file on show, as Qt names files.
  QString ShownFolder() { return QFile::decodeName(QByteArray::fromStdString(e().Folder())); }

  Engine& e() { return form->engine(); }
  BoardPanel* panel() { return form->boardPanel(); }
  PlotSurface* image() { return form->boardPanel()->BoardImage(); }
  // What cell (i, j) shows: its colour, or the flood or chain mark over it (board/CellMarks.h).
  int8_t StateAt(int i, int j) {
    return static_cast<int8_t>(ShownStateAt(e().View().board, e().Screen().queue.Marks, 2 * i - 1, 2 * j - 1));
  }

  // --- the window's controls, by their object names (FormControls.h) ---
  QPushButton* Button(const char* name) { return ButtonOf(*form, name); }
  RadioGroup* Choice(const char* name) { return ChoiceOf(*form, name); }
  QFrame* Panel(const char* name) { return PanelOf(*form, name); }
  QLabel* Label(const char* name) { return LabelOf(*form, name); }
  // What the status line under the board says now.
  QString StatusText() { return Label("LabelStatus")->text(); }
  QTimer* ClockTimer() { return ClockTimerOf(*form); }
  QPlainTextEdit* HelpText() { return HelpTextOf(*form); }
  std::array<QPushButton*, CommandCount> CommandButtons() { return CommandButtonsOf(*form); }

  // --- pointer input on the board image ---
  QPoint PixelOfWorld(double x, double y) { return image()->WorldToPixel(x, y); }
  // The centre of cell (i, j).
  QPoint PixelOfCell(int i, int j) { return PixelOfWorld(2 * j - 1 - e().View().board.Cols, 2 * i - 1 - e().View().board.Rows); }

  void Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    held_ |= button;
    Send(QEvent::MouseButtonPress, at, button, modifiers);
  }
  void Release(QPoint at, Qt::MouseButton button) {
    held_ &= ~Qt::MouseButtons(button);
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoModifier);
  }
  void Click(QPoint at, Qt::MouseButton button) {
    Press(at, button);
    Release(at, button);
  }
  void MoveTo(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoModifier); }

  // Lets the event loop run the steps of the load under way to its end, as it does for the window.
  void FinishLoading() {
    for (int turns = 0; e().IsLoading() && turns < 1000000; ++turns) QCoreApplication::processEvents();
    ASSERT_FALSE(e().IsLoading()) << "the load did not end";
  }

  // lines written as name in the test's folder, each ended as a saved file ends it; its path, or
  // empty when it could not be written.
  QString WriteFile(const std::vector<std::string>& lines, const QString& name) {
    QFile file(QDir(folder.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    for (const std::string& line : lines) file.write((line + "\r\n").c_str());
    return file.fileName();
  }

  // --- commands ---
  // Opens lines as a file through the open button's dialog (ButtonOpen or ButtonOpenAll), and
  // fails on any message, as a refusal shows one.
  void OpenFile(const std::vector<std::string>& lines, const QString& name, QPushButton* button) {
    OpenFileSayingWhatItSays(lines, name, button);
    for (const QString& line : dialogs->Log) ASSERT_FALSE(line.startsWith(QStringLiteral("Message"))) << "refused: " << line.toStdString();
  }
  // The same, whatever the load says (a replay that solves the board congratulates).
  void OpenFileSayingWhatItSays(const std::vector<std::string>& lines, const QString& name, QPushButton* button) {
    const QString path = WriteFile(lines, name);
    ASSERT_FALSE(path.isEmpty());
    dialogs->OpenChoices.push_back(path);
    // What the button's row runs, whether the button is on or not, as its handler always was
    // called here: some tests open a file over a game under way.
    RunCommandRow(*form, CommandIdOf(*button));
    FinishLoading();
  }
  // The 3 x 3 problem opened for play and started.
  void PlayProblem3x3() {
    OpenFile(Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
    Button("ButtonStart")->click();
    ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
  }
  // Checks a radio item the way an assistive technology does: by its toggle action, which raises
  // no click.
  void ChooseByAccessibility(QRadioButton* item) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
  }
  // Unsaved work while idle: a game of the problem on show started, cell (1, 1) coloured yellow
  // and the game paused.
  void MakeUnsavedWork() {
    Button("ButtonStart")->click();
    Click(PixelOfCell(1, 1), Qt::LeftButton);
    Button("ButtonPause")->click();
    ASSERT_TRUE(e().View().Modified);
    ASSERT_EQ(e().View().Mode, ProgramMode::Idle);
  }
  // ButtonNew, then size k in the size selector.
  void NewPuzzle(int k) {
    Button("ButtonNew")->click();
    ASSERT_FALSE(Choice("RadioGroupSize")->isHidden());
    Choice("RadioGroupSize")->Item(k)->click();
  }

 private:
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QWidget* target = image();
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held_, modifiers);
    QCoreApplication::sendEvent(target, &event);
  }

  Qt::MouseButtons held_ = Qt::NoButton;
};

// The window with a user data folder of the test's own (XDG_DATA_HOME), where made puzzles go, and
// the new-puzzle dialog scripted: each time it asks, it gives the next of choices, or is cancelled
// when none is left.
class MadeFolderFormTest : public FormTest {
 protected:
  QTemporaryDir data;
  std::deque<std::optional<NewPuzzleChoice>> choices;

  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    FormTest::SetUp();
    form->SetNewPuzzleChooser([this](QWidget*) -> std::optional<NewPuzzleChoice> {
      if (choices.empty()) return std::nullopt;
      const auto choice = choices.front();
      choices.pop_front();
      return choice;
    });
  }
  void TearDown() override {
    FormTest::TearDown();
    qunsetenv("XDG_DATA_HOME");
  }

  QDir Made() { return QDir(MadeFolder()); }
  QByteArray MadeFile(const QString& name) {
    QFile file(Made().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

}  // namespace kabefuda::testing
