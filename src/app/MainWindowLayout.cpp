// The main window's layout: every control with its name, caption, place, font and colours, the
// command buttons made from the table of commands (CommandTable.h), and the wiring of each
// control to its handler.
#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "app/Notices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/DataFolders.h"
#include "app/HelpText.h"
#include "app/LongWork.h"
#include "app/StatusLine.h"
#include "app/WindowEffects.h"
#include "app/WindowFonts.h"
#include "files/BuiltInPuzzle.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/System.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

// The size selector's font is named without the blank; it is a name of its own.
const QString FontGothicNoBlank = QStringLiteral("ＭＳゴシック");

// The inactive title bar colour of the system the program was designed on.
constexpr TColor clInactiveCaption = 0xDBCDBF;

// Pixels. The column is fixed at this width, and MakePanelTitle derives its label width from it.
constexpr int PanelMainWidth = 134;
// The window opens maximized, so this is the size it has when it is restored from that state.
constexpr int DesignWidth = 926;
constexpr int DesignHeight = 486;
// In milliseconds, so a running clock ticks once a second.
constexpr int TimerInterval = 1000;


// Sets two roles because labels and radio captions draw with WindowText while a text edit draws
// with Text. Starting from the widget's own palette leaves its other roles as they were.
void SetTextColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  palette.setColor(QPalette::Text, ToQColor(color));
  widget->setPalette(palette);
}

// A child widget does not paint its Window colour by itself; without the auto-fill the parent
// would show through and the palette change would have no effect.
void SetBackground(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QFrame* MakePanel(const QString& name, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

// A panel that only shows a caption, centred.
QLabel* MakeCaptionPanel(const QString& name, const QString& caption, QRect bounds, QWidget* parent) {
  // QLabel is itself a QFrame, so it can carry the bevel and the text without a second widget
  // inside.
  auto* panel = new QLabel(caption, parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  panel->setGeometry(bounds);
  return panel;
}

// One of the two command panels of the right-hand column, hidden until the menu shows it, with its
// title across the top.
QFrame* MakeCommandPanel(const QString& name, int height, QWidget* parent) {
  // The contents are placed by absolute bounds, not by a layout, so nothing could work out a
  // height: it has to be given. While hidden, the panel takes no room in the column's layout and
  // the panels below it move up.
  QFrame* panel = MakePanel(name, parent);
  panel->setFixedHeight(height);
  SetBackground(panel, clInactiveCaption);
  panel->hide();
  return panel;
}

QLabel* MakePanelTitle(const QString& name, const QString& caption, QFrame* panel) {
  auto* label = new QLabel(caption, panel);
  label->setObjectName(name);
  // Fits inside the bevels: the column's own bevel leaves 134 - 2 = 132 pixels for the panel, and
  // the title covers 1 to 130, which keeps one pixel free on either side for the panel's bevel.
  label->setGeometry(1, 1, PanelMainWidth - 4, 27);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(label, clBlack);
  return label;
}

}  // namespace

MainWindow::MainWindow(const std::string& folder, std::unique_ptr<Dialogs> dialogs, std::unique_ptr<System> system,
                       QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      system_(system ? std::move(system) : std::make_unique<QtSystem>()),
      notices_(std::make_unique<Notices>(*this, *dialogs_, *system_)),
      effects_(std::make_unique<WindowEffects>(*this, *dialogs_, *system_)),
      engine_(std::make_unique<Engine>(*effects_, folder)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(tr("トモロパズル　かべふだ"));
  setFont(FontOf(FontPGothic, 12, false));
  SetTextColor(this, clYellow);
  resize(DesignWidth, DesignHeight);

  // The engine starts with an empty 10 x 10 board; the first resize loads the built-in problem.
  BuildLayout();
  ConnectHandlers();
  notices_->Say(WindowResult::FirstStart, FirstStartText());
  setWindowState(Qt::WindowMaximized);
  RestTheKeyboardFocus();
  qApp->installEventFilter(this);
  // Records and answers of a folder the user cannot write in are kept there instead.
  engine_->Records().SetUserDataFolder(QFile::encodeName(UserDataFolder()).toStdString());
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // Work under way and the live check's analysis are cancelled and waited for while the engine is
  // still there: nothing runs on once the window has gone.
  delete longWork_;
  longWork_ = nullptr;
  delete workRunner_;
  workRunner_ = nullptr;
  delete liveCheck_;
  liveCheck_ = nullptr;
  // The board panel paints from the engine's board: it goes before the engine does.
  delete takeCentralWidget();
}

void MainWindow::SayLiveCheckStatus(const QString& text) { notices_->Say(WindowResult::LiveCheck, text); }

// --- layout ---

void MainWindow::BuildLayout() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("FormMainClient"));
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  boardPanel_ = new BoardPanel(engine_->View().board, engine_->Screen().queue.Marks, client);
  boardPanel_->setObjectName(QStringLiteral("PanelImage"));
  // The board and, under it, the status line, left of the command column.
  auto* boardColumn = new QVBoxLayout;
  boardColumn->setContentsMargins(0, 0, 0, 0);
  boardColumn->setSpacing(0);
  boardColumn->addWidget(boardPanel_, 1);
  statusLine_ = MakeStatusLine(client);
  boardColumn->addWidget(statusLine_);
  notices_->ShowIn(*statusLine_);
  row->addLayout(boardColumn, 1);
  row->addWidget(BuildCommandColumn());
  setCentralWidget(client);

  BuildHelpText();
  BuildCluePicker();

  clockTimer_ = new QTimer(this);
  clockTimer_->setObjectName(QStringLiteral("Timer"));
  clockTimer_->setInterval(TimerInterval);
}

QWidget* MainWindow::BuildCommandColumn() {
  commandColumn_ = MakePanel(QStringLiteral("PanelMain"), this);
  commandColumn_->setFixedWidth(PanelMainWidth);
  commandColumn_->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(commandColumn_, FromQColor(QApplication::palette().color(QPalette::WindowText)));

  // The panel's bevel already insets its contents.
  auto* column = new QVBoxLayout(commandColumn_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  modeChoice_ = new RadioGroup(QString(), {tr("問題編集"), tr("パズル実行")}, 1, commandColumn_);
  modeChoice_->setObjectName(QStringLiteral("RadioGroupMenu"));
  modeChoice_->setFixedHeight(65);
  column->addWidget(modeChoice_);

  column->addWidget(BuildProblemPanel());

  sizeChoice_ = new RadioGroup(tr("サイズ"),
                                  {tr("小　　10×10"), tr("中　　17×17"),
                                   tr("大    31×45"), tr("特大　50×64")},
                                  1, commandColumn_);
  sizeChoice_->setObjectName(QStringLiteral("RadioGroupSize"));
  sizeChoice_->setFixedHeight(113);
  sizeChoice_->setFont(FontOf(FontGothicNoBlank, 16, true));
  SetTextColor(sizeChoice_, clBlack);
  sizeChoice_->hide();
  column->addWidget(sizeChoice_);
  column->addWidget(BuildJudgePanel());
  column->addWidget(BuildEditUndoPanel());

  column->addWidget(BuildPuzzlePanel());
  column->addWidget(BuildRedoPanel());
  column->addWidget(BuildHintPanel());
  column->addWidget(BuildNewPuzzlePanel());
  column->addWidget(BuildLibraryPanel());
  column->addWidget(BuildTrialPanel());
  column->addStretch(1);
  column->addWidget(BuildViewPanel());
  column->addWidget(BuildHelpPanel());
  column->addWidget(BuildClosePanel());
  return commandColumn_;
}

QFrame* MainWindow::BuildProblemPanel() {
  problemPanel_ = MakeCommandPanel(QStringLiteral("PanelMondai"), 135, commandColumn_);
  SetPanelSide(*problemPanel_, PanelSide::Editing);
  problemTitle_ = MakePanelTitle(QStringLiteral("LabelMondai"), tr("問題"), problemPanel_);

  MakeCommandButton(CommandId::Open, {17, 26, 100, 29}, problemPanel_)->setProperty("Tag", static_cast<int>(FileKind::Problem));
  MakeCommandButton(CommandId::New, {17, 60, 100, 29}, problemPanel_);
  MakeCommandButton(CommandId::Save, {17, 94, 100, 29}, problemPanel_)->setProperty("Tag", static_cast<int>(FileKind::Problem));
  return problemPanel_;
}

QFrame* MainWindow::BuildPuzzlePanel() {
  puzzlePanel_ = MakeCommandPanel(QStringLiteral("PanelPuzzle"), 315, commandColumn_);
  SetPanelSide(*puzzlePanel_, PanelSide::Play);
  puzzleTitle_ = MakePanelTitle(QStringLiteral("LabelPuzzle"), tr("パズル"), puzzlePanel_);

  MakeCommandButton(CommandId::OpenAll, {16, 31, 100, 28}, puzzlePanel_)->setProperty("Tag", static_cast<int>(FileKind::Game));
  MakeCommandButton(CommandId::Start, {16, 62, 100, 28}, puzzlePanel_);
  MakeCommandButton(CommandId::Continue, {16, 93, 100, 28}, puzzlePanel_);
  MakeCommandButton(CommandId::Undo, {16, 123, 100, 28}, puzzlePanel_);
  MakeCommandButton(CommandId::Pause, {16, 154, 100, 28}, puzzlePanel_);
  MakeCommandButton(CommandId::SaveAll, {16, 185, 100, 28}, puzzlePanel_)->setProperty("Tag", static_cast<int>(FileKind::Game));

  cellPositionLabel_ = MakeCaptionPanel(QStringLiteral("PanelMasu"), QString(), {15, 218, 100, 23}, puzzlePanel_);
  cellPositionLabel_->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(cellPositionLabel_, clFuchsia);
  whiteCountLabel_ = MakeCaptionPanel(QStringLiteral("PanelWhite"), QString(), {15, 246, 100, 22}, puzzlePanel_);
  whiteCountLabel_->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(whiteCountLabel_, clFuchsia);
  playTimeLabel_ = MakeCaptionPanel(QStringLiteral("PanelTime"), tr("  00分00秒"), {16, 273, 102, 30}, puzzlePanel_);
  playTimeLabel_->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(playTimeLabel_, clRed);
  // Heard with what they show: a number or a time alone says nothing of what it counts.
  cellPositionLabel_->setAccessibleName(tr("マスの位置"));
  cellPositionLabel_->setAccessibleDescription(tr("指しているマスの行と列"));
  whiteCountLabel_->setAccessibleDescription(tr("まだ色を決めていないマスの数"));
  playTimeLabel_->setAccessibleDescription(tr("パズルを解いている時間"));
  ShowWhiteCount(whiteCountLabel_->text());
  ShowPlayTime(playTimeLabel_->text());
  return puzzlePanel_;
}

QFrame* MainWindow::BuildClosePanel() {
  closePanel_ = new QFrame(commandColumn_);
  closePanel_->setObjectName(QStringLiteral("PanelClose"));
  closePanel_->setFrameStyle(QFrame::NoFrame);
  closePanel_->setFixedHeight(74);
  closePanel_->setFont(FontOf(FontGothic, 13, true));

  MakeCommandButton(CommandId::HelpText, {19, 7, 96, 30}, closePanel_)->setFont(FontOf(FontGothic, 16, true));
  MakeCommandButton(CommandId::Quit, {20, 41, 96, 30}, closePanel_)->setFont(FontOf(FontGothic, 16, true));
  return closePanel_;
}

void MainWindow::BuildHelpText() {
  helpText_ = new QPlainTextEdit(boardPanel_);
  helpText_->setObjectName(QStringLiteral("MemoSetsumei"));
  // In the board panel's coordinates. The negative top puts the first 27 pixels above the panel's
  // edge, where they are clipped.
  helpText_->setGeometry(83, -27, 653, 519);
  helpText_->setReadOnly(true);
  helpText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Clicking the text leaves the keyboard focus where it was.
  helpText_->setFocusPolicy(Qt::NoFocus);
  helpText_->setFont(FontOf(FontPGothic, 17, true));
  SetTextColor(helpText_, FromQColor(QApplication::palette().color(QPalette::WindowText)));
  helpText_->setPlainText(HelpLines().join(QLatin1Char('\n')));
  helpText_->hide();
}

// An item's index is the number it shows: 0 to 9 are written out, the loop adds 10 to 35, and
// index 36 is "none". Inserting an item anywhere before that would shift the numbers after it.
void MainWindow::BuildCluePicker() {
  QStringList items{tr("０ 　"), tr("１"), tr("２"), tr("３"),
                    tr("４"), tr("５"), tr("６"), tr("７"),
                    tr("８"), tr("９")};
  for (int k = 10; k <= 35; ++k) items << QString::number(k);
  // The three blanks bring the list to 10 + 26 + 1 + 3 = 40 items, a multiple of the 4 given to
  // the group.
  items << tr("なし") << QString() << QString() << QString();

  // A child of the window, not of the board panel, so its geometry is in window coordinates.
  cluePicker_ = new RadioGroup(tr("緑マスの個数"), items, 4, this);
  cluePicker_->setObjectName(QStringLiteral("RadioGroupKazu"));
  cluePicker_->setGeometry(385, 176, 184, 233);
  cluePicker_->setFont(FontOf(FontPGothic, 12, false));
  SetTextColor(cluePicker_, clBlack);
  // It floats over the board, so it needs a ground of its own.
  SetBackground(cluePicker_, FromQColor(QApplication::palette().color(QPalette::Window)));
  cluePicker_->hide();
}

void MainWindow::ConnectHandlers() {
  connect(modeChoice_, &RadioGroup::itemClicked, this, [this] { Dispatch([this] { RadioGroupMenuClick(); }); });
  connect(sizeChoice_, &RadioGroup::itemClicked, this, [this] { Dispatch([this] { RadioGroupSizeClick(); }); });
  connect(clockTimer_, &QTimer::timeout, this, [this] { Dispatch([this] { ClockTick(); }); });
  connect(cluePicker_, &RadioGroup::itemClicked, this, [this] { Dispatch([this] { CluePickerClick(); }); });

  connect(boardPanel_, &BoardPanel::boardImageCreated, this, [this] { BoardImageCreated(); });
  connect(boardPanel_, &BoardPanel::whiteCountShown, this, &MainWindow::ShowWhiteCount);
  connect(boardPanel_, &BoardPanel::imageMouseDown, this, [this](int button, bool ctrl, int x, int y) {
    Dispatch([&] { ImageMouseDown(button, ctrl, x, y); });
  });
  connect(boardPanel_, &BoardPanel::imageMouseMove, this, [this](int x, int y) { Dispatch([&] { ImageMouseMove(x, y); }); });
  connect(boardPanel_, &BoardPanel::imageMouseUp, this, [this](int button, int x, int y) {
    Dispatch([&] { ImageMouseUp(button, x, y); });
  });
  connect(boardPanel_, &BoardPanel::boardFocusChanged, this, [this](bool gained, Qt::FocusReason reason) {
    Dispatch([&] { BoardFocusChanged(gained, reason); });
  });
  ConnectCommands();
}

void MainWindow::ConnectCommands() {
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.Button) continue;
    QPushButton* button = findChild<QPushButton*>(QString::fromLatin1(entry.Button));
    commandButtons_[static_cast<size_t>(entry.Id)] = button;
    if (entry.Run) connect(button, &QPushButton::clicked, this, [this, run = entry.Run] { Dispatch([this, run] { run(*this); }); });
  }
  AddCommandShortcuts(this, [this](CommandId id) { SayWhyOff(id); });
  // A key without a button runs its row itself, or says why it cannot now; a key with one clicks
  // it (AddCommandShortcuts).
  for (const CommandEntry& entry : CommandTable()) {
    if (entry.Button || !entry.Run) continue;
    auto* key = findChild<QAction*>(ShortcutNameOf(entry));
    connect(key, &QAction::triggered, this, [this, &entry] {
      if (!KeyReachesCommand(entry, *this)) return;
      if (!IsAvailable(entry.Id, FactsOf(*engine_))) return SayWhyOff(entry.Id);
      Dispatch([this, run = entry.Run] { run(*this); });
    });
  }
  RefreshCommands();
}

void MainWindow::Dispatch(const std::function<void()>& handle) {
  handle();
  RefreshCommands();
}

void MainWindow::RefreshCommands() {
  const CommandFacts facts = FactsOf(*engine_);
  for (const CommandEntry& entry : CommandTable())
    if (QPushButton* button = ButtonOf(entry.Id)) button->setEnabled(IsAvailable(entry.Id, facts));
  // The cell under the pointer is shown while the clock runs.
  cellPositionLabel_->setVisible(IsAvailable(CommandId::Pause, facts));
  ShowTrialButtons(facts.TrialUnderWay);
  // The selectors that act on the board wait for a load as well; the mode menu only switches panels.
  sizeChoice_->setEnabled(!facts.Loading);
  cluePicker_->setEnabled(!facts.Loading);
}

void MainWindow::ShowWhiteCount(const QString& caption) {
  // Repainted with every cell: most captions are the one on show.
  if (caption == whiteCountLabel_->text() && !whiteCountLabel_->accessibleName().isEmpty()) return;
  whiteCountLabel_->setText(caption);
  // Spaces that pad the caption on screen are left out of the spoken name.
  whiteCountLabel_->setAccessibleName(tr("未確定のマス %1").arg(caption.trimmed()));
}

// The label keeps the caption as given, while the name is trimmed: "  00分00秒" is announced as
// "プレイ時間 00分00秒".
void MainWindow::ShowPlayTime(const QString& caption) {
  playTimeLabel_->setText(caption);
  playTimeLabel_->setAccessibleName(tr("プレイ時間 %1").arg(caption.trimmed()));
}

void MainWindow::BoardImageCreated() {
  OrderTabStops();
  // The window may not have its final size yet: the first board follows it until the view changes.
  boardPanel_->KeepFitted(true);
  engine_->Files().LoadBuiltInPuzzle(BuiltInPuzzleLines());
}

}  // namespace kabefuda
