// The main window's layout: every control with its name, caption, place, font and colours, the
// command buttons in the order of their mask bits, and the wiring of each control to its handler.
#include "app/MainWindow.h"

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

#include "app/HelpText.h"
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

constexpr int PanelMainWidth = 134;
constexpr int DesignWidth = 926;
constexpr int DesignHeight = 486;
constexpr int TimerInterval = 1000;


void SetTextColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  palette.setColor(QPalette::Text, ToQColor(color));
  widget->setPalette(palette);
}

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
  QFrame* panel = MakePanel(name, parent);
  panel->setFixedHeight(height);
  SetBackground(panel, clInactiveCaption);
  panel->hide();
  return panel;
}

QLabel* MakePanelTitle(const QString& name, const QString& caption, QFrame* panel) {
  auto* label = new QLabel(caption, panel);
  label->setObjectName(name);
  label->setGeometry(1, 1, PanelMainWidth - 4, 27);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(label, clBlack);
  return label;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QRect bounds, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  // No tab stop: reached by the pointer only.
  button->setFocusPolicy(Qt::ClickFocus);
  return button;
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<System> system, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      system_(system ? std::move(system) : std::make_unique<QtSystem>()),
      effects_(std::make_unique<WindowEffects>(*this, *dialogs_, *system_)),
      engine_(std::make_unique<Engine>(*effects_)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(tr("トモロパズル　かべふだ"));
  setFont(FontOf(FontPGothic, 12, false));
  SetTextColor(this, clYellow);
  resize(DesignWidth, DesignHeight);

  // The board starts 10 x 10 and empty; the first resize loads the built-in problem into it.
  engine_->board.Rows = 10;
  engine_->board.Cols = 10;
  engine_->board.ClearBoard();
  engine_->MemoMondai = BuiltInPuzzleLines();

  BuildLayout();
  InitCommandButtons();
  ConnectHandlers();
  setWindowState(Qt::WindowMaximized);
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // The board panel paints from the engine's board: it goes before the engine does.
  delete takeCentralWidget();
}

// --- layout ---

void MainWindow::BuildLayout() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("FormMainClient"));
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  PanelImage = new BoardPanel(engine_->board, client);
  PanelImage->setObjectName(QStringLiteral("PanelImage"));
  row->addWidget(PanelImage, 1);
  row->addWidget(BuildPanelMain());
  setCentralWidget(client);

  BuildMemoSetsumei();
  BuildRadioGroupKazu();

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(TimerInterval);
}

QWidget* MainWindow::BuildPanelMain() {
  PanelMain = MakePanel(QStringLiteral("PanelMain"), this);
  PanelMain->setFixedWidth(PanelMainWidth);
  PanelMain->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelMain, FromQColor(QApplication::palette().color(QPalette::WindowText)));

  // The panel's bevel already insets its contents.
  auto* column = new QVBoxLayout(PanelMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  RadioGroupMenu = new RadioGroup(QString(), {tr("問題編集"), tr("パズル実行")}, 1, PanelMain);
  RadioGroupMenu->setObjectName(QStringLiteral("RadioGroupMenu"));
  RadioGroupMenu->setFixedHeight(65);
  column->addWidget(RadioGroupMenu);

  column->addWidget(BuildPanelMondai());

  RadioGroupSize = new RadioGroup(tr("サイズ"),
                                  {tr("小　　10×10"), tr("中　　17×17"),
                                   tr("大    31×45"), tr("特大　50×64")},
                                  1, PanelMain);
  RadioGroupSize->setObjectName(QStringLiteral("RadioGroupSize"));
  RadioGroupSize->setFixedHeight(113);
  RadioGroupSize->setFont(FontOf(FontGothicNoBlank, 16, true));
  SetTextColor(RadioGroupSize, clBlack);
  RadioGroupSize->hide();
  column->addWidget(RadioGroupSize);
  column->addWidget(BuildPanelJudge());

  column->addWidget(BuildPanelPuzzle());
  column->addWidget(BuildPanelRedo());
  column->addWidget(BuildPanelHint());
  column->addStretch(1);
  column->addWidget(BuildPanelView());
  column->addWidget(BuildPanelClose());
  return PanelMain;
}

QFrame* MainWindow::BuildPanelMondai() {
  PanelMondai = MakeCommandPanel(QStringLiteral("PanelMondai"), 135, PanelMain);
  LabelMondai = MakePanelTitle(QStringLiteral("LabelMondai"), tr("問題"), PanelMondai);

  ButtonOpen = MakeButton(QStringLiteral("ButtonOpen"), tr("開く"), {17, 26, 100, 29}, PanelMondai);
  ButtonOpen->setProperty("Tag", static_cast<int>(FileKind::Problem));
  ButtonNew = MakeButton(QStringLiteral("ButtonNew"), tr("新規"), {17, 60, 100, 29}, PanelMondai);
  ButtonSave = MakeButton(QStringLiteral("ButtonSave"), tr("保存"), {17, 94, 100, 29}, PanelMondai);
  ButtonSave->setProperty("Tag", static_cast<int>(FileKind::Problem));
  return PanelMondai;
}

QFrame* MainWindow::BuildPanelPuzzle() {
  PanelPuzzle = MakeCommandPanel(QStringLiteral("PanelPuzzle"), 315, PanelMain);
  LabelPuzzle = MakePanelTitle(QStringLiteral("LabelPuzzle"), tr("パズル"), PanelPuzzle);

  ButtonOpenAll = MakeButton(QStringLiteral("ButtonOpenAll"), tr("開く"), {16, 31, 100, 28}, PanelPuzzle);
  ButtonOpenAll->setProperty("Tag", static_cast<int>(FileKind::Game));
  ButtonStart = MakeButton(QStringLiteral("ButtonStart"), tr("開始"), {16, 62, 100, 28}, PanelPuzzle);
  ButtonContinue = MakeButton(QStringLiteral("ButtonContinue"), tr("続行"), {16, 93, 100, 28}, PanelPuzzle);
  ButtonUndo = MakeButton(QStringLiteral("ButtonUndo"), tr("一手戻る"), {16, 123, 100, 28}, PanelPuzzle);
  ButtonPause = MakeButton(QStringLiteral("ButtonPause"), tr("中断"), {16, 154, 100, 28}, PanelPuzzle);
  ButtonSaveAll = MakeButton(QStringLiteral("ButtonSaveAll"), tr("保存"), {16, 185, 100, 28}, PanelPuzzle);
  ButtonSaveAll->setProperty("Tag", static_cast<int>(FileKind::Game));

  PanelMasu = MakeCaptionPanel(QStringLiteral("PanelMasu"), QString(), {15, 218, 100, 23}, PanelPuzzle);
  PanelMasu->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelMasu, clFuchsia);
  PanelWhite = MakeCaptionPanel(QStringLiteral("PanelWhite"), QString(), {15, 246, 100, 22}, PanelPuzzle);
  PanelWhite->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelWhite, clFuchsia);
  PanelTime = MakeCaptionPanel(QStringLiteral("PanelTime"), tr("  00分00秒"), {16, 273, 102, 30}, PanelPuzzle);
  PanelTime->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelTime, clRed);
  return PanelPuzzle;
}

QFrame* MainWindow::BuildPanelClose() {
  PanelClose = new QFrame(PanelMain);
  PanelClose->setObjectName(QStringLiteral("PanelClose"));
  PanelClose->setFrameStyle(QFrame::NoFrame);
  PanelClose->setFixedHeight(74);
  PanelClose->setFont(FontOf(FontGothic, 13, true));

  ButtonSetsumei = new QPushButton(tr("説明表示"), PanelClose);
  ButtonSetsumei->setObjectName(QStringLiteral("ButtonSetsumei"));
  ButtonSetsumei->setGeometry(19, 7, 96, 30);
  ButtonSetsumei->setFont(FontOf(FontGothic, 16, true));
  ButtonClose = MakeButton(QStringLiteral("ButtonClose"), tr("終了"), {20, 41, 96, 30}, PanelClose);
  ButtonClose->setFont(FontOf(FontGothic, 16, true));
  return PanelClose;
}

void MainWindow::BuildMemoSetsumei() {
  MemoSetsumei = new QPlainTextEdit(PanelImage);
  MemoSetsumei->setObjectName(QStringLiteral("MemoSetsumei"));
  MemoSetsumei->setGeometry(83, -27, 653, 519);
  MemoSetsumei->setReadOnly(true);
  MemoSetsumei->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoSetsumei->setFocusPolicy(Qt::NoFocus);
  MemoSetsumei->setFont(FontOf(FontPGothic, 17, true));
  SetTextColor(MemoSetsumei, FromQColor(QApplication::palette().color(QPalette::WindowText)));
  MemoSetsumei->setPlainText(HelpLines().join(QLatin1Char('\n')));
  MemoSetsumei->hide();
}

void MainWindow::BuildRadioGroupKazu() {
  QStringList items{tr("０ 　"), tr("１"), tr("２"), tr("３"),
                    tr("４"), tr("５"), tr("６"), tr("７"),
                    tr("８"), tr("９")};
  for (int k = 10; k <= 35; ++k) items << QString::number(k);
  items << tr("なし") << QString() << QString() << QString();

  RadioGroupKazu = new RadioGroup(tr("緑マスの個数"), items, 4, this);
  RadioGroupKazu->setObjectName(QStringLiteral("RadioGroupKazu"));
  RadioGroupKazu->setGeometry(385, 176, 184, 233);
  RadioGroupKazu->setFont(FontOf(FontPGothic, 12, false));
  SetTextColor(RadioGroupKazu, clBlack);
  // It floats over the board, so it needs a ground of its own.
  SetBackground(RadioGroupKazu, FromQColor(QApplication::palette().color(QPalette::Window)));
  RadioGroupKazu->hide();
}

void MainWindow::InitCommandButtons() {
  CommandButtons = {ButtonOpen,  ButtonNew,   ButtonSave,     ButtonStart,   ButtonUndo,
                    ButtonPause, ButtonContinue, ButtonSaveAll, ButtonOpenAll};
  for (QPushButton* button : CommandButtons) button->setEnabled(false);
  PanelMasu->setVisible(false);
}

void MainWindow::ConnectHandlers() {
  connect(RadioGroupMenu, &RadioGroup::itemClicked, this, [this] { RadioGroupMenuClick(); });
  connect(ButtonOpen, &QPushButton::clicked, this, [this] { ButtonOpenClick(FileKind::Problem); });
  connect(ButtonOpenAll, &QPushButton::clicked, this, [this] { ButtonOpenClick(FileKind::Game); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(FileKind::Problem); });
  connect(ButtonSaveAll, &QPushButton::clicked, this, [this] { ButtonSaveClick(FileKind::Game); });
  connect(ButtonNew, &QPushButton::clicked, this, [this] { ButtonNewClick(); });
  connect(RadioGroupSize, &RadioGroup::itemClicked, this, [this] { RadioGroupSizeClick(); });
  connect(ButtonStart, &QPushButton::clicked, this, [this] { ButtonStartClick(); });
  connect(ButtonPause, &QPushButton::clicked, this, [this] { ButtonPauseClick(); });
  connect(ButtonContinue, &QPushButton::clicked, this, [this] { ButtonContinueClick(); });
  connect(ButtonUndo, &QPushButton::clicked, this, [this] { ButtonUndoClick(); });
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  connect(ButtonClose, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
  connect(RadioGroupKazu, &RadioGroup::itemClicked, this, [this] { RadioGroupKazuClick(); });

  connect(PanelImage, &BoardPanel::boardImageCreated, this, [this] { BoardImageCreated(); });
  connect(PanelImage, &BoardPanel::whiteCountShown, PanelWhite, &QLabel::setText);
  connect(PanelImage, &BoardPanel::imageMouseDown, this, &MainWindow::ImageMouseDown);
  connect(PanelImage, &BoardPanel::imageMouseMove, this, &MainWindow::ImageMouseMove);
  connect(PanelImage, &BoardPanel::imageMouseUp, this, &MainWindow::ImageMouseUp);
  ConnectAddedCommands();
  ConnectJudgeCommands();
}

void MainWindow::BoardImageCreated() {
  engine_->SetCommandState(MaskIdle);
  engine_->LoadBuiltInPuzzle();
}

}  // namespace kabefuda
