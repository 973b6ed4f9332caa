// The main window: its layout, the command buttons and their mask, the mode selector, the
// command handlers that hand over to the Engine, the clue picker's placement, the help text held
// down on its button, the quit question and the form's preview of every key.
#include "app/KabefudaU.h"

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

#include "files/BuiltInPuzzle.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/System.h"
#include "view/BoardPanel.h"
#include "view/MyImageU.h"

namespace kabefuda {

namespace {

// The title until the engine sends a caption of its own through ShowCaption, which replaces the
// whole window title.
const QString FormCaption = QStringLiteral("トモロパズル　かべふだ");
// Family names spelt in full-width letters, as the system fonts are registered; FontOf pairs them
// with a size in pixels.
const QString FontPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString FontGothic = QStringLiteral("ＭＳ ゴシック");
// The size selector's font is named without the blank; it is a name of its own.
const QString FontGothicNoBlank = QStringLiteral("ＭＳゴシック");

// The inactive title bar colour of the system the program was designed on.
constexpr TColor clInactiveCaption = 0xDBCDBF;

// Fixed width of the command column. Buttons and captions inside it have hand-placed rectangles,
// so a change here means moving those as well.
constexpr int PanelMainWidth = 134;
// The window is maximized at construction, so these two give the size it falls back to when
// restored.
constexpr int DesignWidth = 926;
constexpr int DesignHeight = 486;
// Milliseconds between two calls of TickClock while the timer runs.
constexpr int TimerInterval = 1000;

// Description and pattern alternate, separated by bars, which makes five entries. The literal is
// narrow and gets decoded with fromUtf8, so the compiler must store it as UTF-8.
const char* const OpenFilter =
    "かべふだ問題|Kabefuda*.txt|かべふだ問題(中)|KabefudaG*.txt|かべふだ問題(大)|KabefudaH*.txt|"
    "かべふだ問題(特大)|KabefudaS*.txt|すべて|*.*";
// Same patterns in the same order as OpenFilter. ChooseFileToSave receives its filter index from
// the caller, so reordering the entries changes what that index selects.
const char* const SaveFilter =
    "かべふだ|Kabefuda*.txt|かべふだ(中)|KabefudaG*.txt|かべふだ(大)|KabefudaH*.txt|"
    "かべふだ(特大)|KabefudaS*.txt|すべて|*.*";

// The size is in pixels, not points, so text keeps its proportion to the fixed pixel rectangles of
// the controls whatever the screen's resolution setting.
QFont FontOf(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Sets two roles because labels draw with WindowText while text editors draw with Text. Children
// inherit the colour unless they are given their own, which is why the form's yellow has to be
// overridden further down.
void SetTextColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  palette.setColor(QPalette::Text, ToQColor(color));
  widget->setPalette(palette);
}

// A child widget lets its parent show through unless it fills its own background, so the palette
// entry alone would have no visible effect.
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
  // The panel gets a height but no width: the column's layout stretches it. Being hidden, it takes
  // no room in that layout, and the controls below move up.
  QFrame* panel = MakePanel(name, parent);
  panel->setFixedHeight(height);
  SetBackground(panel, clInactiveCaption);
  panel->hide();
  return panel;
}

QLabel* MakePanelTitle(const QString& name, const QString& caption, QFrame* panel) {
  auto* label = new QLabel(caption, panel);
  label->setObjectName(name);
  // The column's 134 pixels less its own bevel leave 132 for the panel. A label from 1 with a
  // width of 130 ends at 131, so the panel's one-pixel bevel stays visible on both sides.
  label->setGeometry(1, 1, PanelMainWidth - 4, 27);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(label, clBlack);
  return label;
}

// The parent owns the button, and the bounds are relative to it. No layout manages the button, so
// it stays where it is put.
QPushButton* MakeButton(const QString& name, const QString& caption, QRect bounds, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  // No tab stop: reached by the pointer only.
  button->setFocusPolicy(Qt::ClickFocus);
  return button;
}

// The Tag of a control: which of two buttons sharing a handler was used.
int TagOf(const QObject* sender) { return sender ? sender->property("Tag").toInt() : 0; }

// Texts from the engine are UTF-8. The length is passed explicitly, so decoding doesn't stop at a
// zero byte inside the text.
QString FromBytes(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// File names go to the rules as the bytes the file system knows them by.
std::string FileNameBytes(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const QStringList& HelpLines() {
  static const QStringList lines = {
      QString(),
      QStringLiteral("    トモロパズル　かべふだ"),
      QStringLiteral("      (1) 太線で区切られた区画を部屋という。"),
      QStringLiteral("      (2) 下の条件を満たすようにいくつかのマスを緑に（残りは黄に）する。"),
      QStringLiteral("      (3) 部屋の左上に書いてある数は，その部屋に入る緑マスの個数である。"),
      QStringLiteral("          （数が書いてない部屋には，いくつ入れてもよい。）"),
      QStringLiteral("      (4) 黄マスが縦横一直線に連続して３つの部屋にまたがってはいけない。"),
      QStringLiteral("      (5) 緑マスが縦横に隣り合ってはいけない。"),
      QStringLiteral("　    (6) 緑マスで盤面が分断されてはいけない。"),
      QStringLiteral("          （すべての黄マスが，縦横に連結していなければならない。）"),
      QString(),
      QStringLiteral("    問題作成の操作"),
      QStringLiteral("      (1) 左クリック（マスの辺を）"),
      QStringLiteral("       ・ 細線→太線，太線→細線"),
      QStringLiteral("       ・ 始点をクリックして終点で離すことにより複数本まとめてできる"),
      QStringLiteral("      (3) 右クリック（マスの中を）"),
      QStringLiteral("       ・ ラジオグループが表れるので入れる数を選択する"),
      QString(),
      QStringLiteral("    パズル実行時の操作"),
      QStringLiteral("      (1) 左クリックすると，緑→白→黄　と変化する。"),
      QStringLiteral("      (2) 右クリックすると，緑←白←黄　と変化する。"),
      QString(),
      QStringLiteral("    画面の操作"),
      QStringLiteral("      (1) 左端にあるトラックバーの爪を移動すると，盤が拡大縮小する。"),
      QStringLiteral("      (2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。"),
      QStringLiteral("      (3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。"),
      QStringLiteral("      (4) 爪を端まで移動すると，盤の端が中央にくる。"),
      QString(),
      QString(),
      QStringLiteral(" "),
      QStringLiteral(" "),
      QStringLiteral(" "),
      QStringLiteral(" "),
      QStringLiteral(" "),
      QStringLiteral(" "),
  };
  return lines;
}

// The engine receives the form as its Effects while the form is still under construction. The
// control pointers are unset until BuildLayout, so the Engine constructor must not draw or show
// anything. The two services are created before the engine because members are initialised in the
// order of their declaration.
TFormMain::TFormMain(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<System> system, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      system_(system ? std::move(system) : std::make_unique<QtSystem>()),
      engine_(std::make_unique<Engine>(*this)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(FormCaption);
  setFont(FontOf(FontPGothic, 12, false));
  // Inherited by the controls; those that need another colour set it themselves when they are
  // built.
  SetTextColor(this, clYellow);
  resize(DesignWidth, DesignHeight);

  // The board starts 10 x 10 and empty; the first resize loads the built-in problem into it.
  engine_->board.Rows = 10;
  // The size is set before BuildLayout because the board panel is constructed on this very board.
  engine_->board.Cols = 10;
  engine_->board.ClearBoard();
  // Must be in place before the window gets its first size, since that raises boardImageCreated
  // and with it LoadBuiltInPuzzle.
  engine_->MemoMondai = BuiltInPuzzleLines();

  // The order matters: the next two calls use the control pointers that BuildLayout fills in.
  BuildLayout();
  InitCommandButtons();
  ConnectHandlers();
  setWindowState(Qt::WindowMaximized);
  // Comes last because eventFilter compares with ButtonSetsumei and passes keys to PanelImage,
  // both of which must exist by then. Installed on the application, the filter sees events before
  // their receivers do.
  qApp->installEventFilter(this);
}

TFormMain::~TFormMain() {
  // Deleting the widgets below still sends events, and the filter would handle them with pointers
  // to controls that are being destroyed.
  qApp->removeEventFilter(this);
  // The board panel paints from the engine's board: it goes before the engine does.
  delete takeCentralWidget();
}

// --- layout ---

void TFormMain::BuildLayout() {
  // One row without margins: the board panel, then the command column. The help text and the clue
  // picker stand outside the layout and float above it.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("FormMainClient"));
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  PanelImage = new BoardPanel(engine_->board, client);
  PanelImage->setObjectName(QStringLiteral("PanelImage"));
  // The stretch gives the board whatever width is left, since the command column has a fixed one.
  row->addWidget(PanelImage, 1);
  row->addWidget(BuildPanelMain());
  setCentralWidget(client);

  // Needs PanelImage, which becomes the parent of the help text.
  BuildMemoSetsumei();
  BuildRadioGroupKazu();

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // The timer is left stopped; SetTimerEnabled starts it when the engine asks.
  Timer->setInterval(TimerInterval);
}

QWidget* TFormMain::BuildPanelMain() {
  // The form is a temporary parent. Adding the panel to the row in BuildLayout hands it over to
  // the client widget.
  PanelMain = MakePanel(QStringLiteral("PanelMain"), this);
  PanelMain->setFixedWidth(PanelMainWidth);
  PanelMain->setFont(FontOf(FontGothic, 16, true));
  // Takes the application's normal text colour to undo the yellow inherited from the form.
  SetTextColor(PanelMain, FromQColor(QApplication::palette().color(QPalette::WindowText)));

  // The panel's bevel already insets its contents.
  auto* column = new QVBoxLayout(PanelMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // RadioGroupMenuClick relies on this order: index 0 shows the problem panel, index 1 the puzzle
  // panel.
  RadioGroupMenu = new RadioGroup(QString(), {QStringLiteral("問題編集"), QStringLiteral("パズル実行")}, 1, PanelMain);
  RadioGroupMenu->setObjectName(QStringLiteral("RadioGroupMenu"));
  RadioGroupMenu->setFixedHeight(65);
  column->addWidget(RadioGroupMenu);

  // Controls appear from top to bottom in the order they are added. Hidden ones take no space, so
  // the puzzle panel moves up right under the menu when the problem panel and the size choice are
  // hidden.
  column->addWidget(BuildPanelMondai());

  // The index of the chosen item goes straight to ChooseBoardSize, so the order here must agree
  // with the engine's list of sizes: 0 is 10×10, 3 is 50×64.
  RadioGroupSize = new RadioGroup(QStringLiteral("サイズ"),
                                  {QStringLiteral("小　　10×10"), QStringLiteral("中　　17×17"),
                                   QStringLiteral("大    31×45"), QStringLiteral("特大　50×64")},
                                  1, PanelMain);
  RadioGroupSize->setObjectName(QStringLiteral("RadioGroupSize"));
  RadioGroupSize->setFixedHeight(113);
  RadioGroupSize->setFont(FontOf(FontGothicNoBlank, 16, true));
  SetTextColor(RadioGroupSize, clBlack);
  RadioGroupSize->hide();
  column->addWidget(RadioGroupSize);

  column->addWidget(BuildPanelPuzzle());
  // Takes up the spare height, which keeps the closing panel at the bottom of the column whichever
  // panels are shown.
  column->addStretch(1);
  column->addWidget(BuildPanelClose());
  return PanelMain;
}

QFrame* TFormMain::BuildPanelMondai() {
  PanelMondai = MakeCommandPanel(QStringLiteral("PanelMondai"), 135, PanelMain);
  LabelMondai = MakePanelTitle(QStringLiteral("LabelMondai"), QStringLiteral("問題"), PanelMondai);

  ButtonOpen = MakeButton(QStringLiteral("ButtonOpen"), QStringLiteral("開く"), {17, 26, 100, 29}, PanelMondai);
  // Opening and saving each have one handler for two buttons, and the tag tells them apart.
  // ButtonNew needs none, as its handler serves no other button; TagOf would read 0 from it.
  ButtonOpen->setProperty("Tag", TagProblem);
  ButtonNew = MakeButton(QStringLiteral("ButtonNew"), QStringLiteral("新規"), {17, 60, 100, 29}, PanelMondai);
  ButtonSave = MakeButton(QStringLiteral("ButtonSave"), QStringLiteral("保存"), {17, 94, 100, 29}, PanelMondai);
  ButtonSave->setProperty("Tag", TagProblem);
  return PanelMondai;
}

QFrame* TFormMain::BuildPanelPuzzle() {
  // The height must hold the lowest control, PanelTime, which ends at 273 + 30 = 303.
  PanelPuzzle = MakeCommandPanel(QStringLiteral("PanelPuzzle"), 315, PanelMain);
  LabelPuzzle = MakePanelTitle(QStringLiteral("LabelPuzzle"), QStringLiteral("パズル"), PanelPuzzle);

  ButtonOpenAll = MakeButton(QStringLiteral("ButtonOpenAll"), QStringLiteral("開く"), {16, 31, 100, 28}, PanelPuzzle);
  ButtonOpenAll->setProperty("Tag", TagGame);
  ButtonStart = MakeButton(QStringLiteral("ButtonStart"), QStringLiteral("開始"), {16, 62, 100, 28}, PanelPuzzle);
  ButtonContinue = MakeButton(QStringLiteral("ButtonContinue"), QStringLiteral("続行"), {16, 93, 100, 28}, PanelPuzzle);
  ButtonUndo = MakeButton(QStringLiteral("ButtonUndo"), QStringLiteral("一手戻る"), {16, 123, 100, 28}, PanelPuzzle);
  ButtonPause = MakeButton(QStringLiteral("ButtonPause"), QStringLiteral("中断"), {16, 154, 100, 28}, PanelPuzzle);
  ButtonSaveAll = MakeButton(QStringLiteral("ButtonSaveAll"), QStringLiteral("保存"), {16, 185, 100, 28}, PanelPuzzle);
  ButtonSaveAll->setProperty("Tag", TagGame);

  // Visible while ButtonPause is enabled; ShowCommands keeps the two in step.
  PanelMasu = MakeCaptionPanel(QStringLiteral("PanelMasu"), QString(), {15, 218, 100, 23}, PanelPuzzle);
  PanelMasu->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelMasu, clFuchsia);
  // Gets its text directly from the board panel's whiteCountShown signal, without passing through
  // the engine.
  PanelWhite = MakeCaptionPanel(QStringLiteral("PanelWhite"), QString(), {15, 246, 100, 22}, PanelPuzzle);
  PanelWhite->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelWhite, clFuchsia);
  PanelTime = MakeCaptionPanel(QStringLiteral("PanelTime"), QStringLiteral("  00分00秒"), {16, 273, 102, 30}, PanelPuzzle);
  PanelTime->setFont(FontOf(FontGothic, 16, true));
  SetTextColor(PanelTime, clRed);
  return PanelPuzzle;
}

QFrame* TFormMain::BuildPanelClose() {
  PanelClose = new QFrame(PanelMain);
  PanelClose->setObjectName(QStringLiteral("PanelClose"));
  PanelClose->setFrameStyle(QFrame::NoFrame);
  PanelClose->setFixedHeight(74);
  PanelClose->setFont(FontOf(FontGothic, 13, true));

  // Built without MakeButton, so it keeps Qt's default focus policy. It has no clicked handler
  // either: eventFilter reacts to its press and release.
  ButtonSetsumei = new QPushButton(QStringLiteral("説明表示"), PanelClose);
  ButtonSetsumei->setObjectName(QStringLiteral("ButtonSetsumei"));
  ButtonSetsumei->setGeometry(19, 7, 96, 30);
  ButtonSetsumei->setFont(FontOf(FontGothic, 16, true));
  ButtonClose = MakeButton(QStringLiteral("ButtonClose"), QStringLiteral("終了"), {20, 41, 96, 30}, PanelClose);
  ButtonClose->setFont(FontOf(FontGothic, 16, true));
  return PanelClose;
}

void TFormMain::BuildMemoSetsumei() {
  MemoSetsumei = new QPlainTextEdit(PanelImage);
  MemoSetsumei->setObjectName(QStringLiteral("MemoSetsumei"));
  // Relative to PanelImage, so the top 27 pixels lie above the panel's edge and are clipped. The
  // rectangle is fixed and does not follow the window's size.
  MemoSetsumei->setGeometry(83, -27, 653, 519);
  MemoSetsumei->setReadOnly(true);
  MemoSetsumei->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoSetsumei->setFocusPolicy(Qt::NoFocus);
  MemoSetsumei->setFont(FontOf(FontPGothic, 17, true));
  SetTextColor(MemoSetsumei, FromQColor(QApplication::palette().color(QPalette::WindowText)));
  MemoSetsumei->setPlainText(HelpLines().join(QLatin1Char('\n')));
  MemoSetsumei->hide();
}

void TFormMain::BuildRadioGroupKazu() {
  QStringList items{QStringLiteral("０ 　"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                    QStringLiteral("４"), QStringLiteral("５"), QStringLiteral("６"), QStringLiteral("７"),
                    QStringLiteral("８"), QStringLiteral("９")};
  // Continues after the ten literals so that the item for the number k has index k.
  // RadioGroupKazuClick passes the bare index on, so an item inserted in front would shift the
  // clues.
  for (int k = 10; k <= 35; ++k) items << QString::number(k);
  // The entry for no number lands at index 36. Three empty items fill up 37 to 39, making 40 in
  // all, or ten rows in four columns.
  items << QStringLiteral("なし") << QString() << QString() << QString();

  // A child of the form, not of the board panel, which is why ShowCluePicker has to add the track
  // bar's width.
  RadioGroupKazu = new RadioGroup(QStringLiteral("緑マスの個数"), items, 4, this);
  RadioGroupKazu->setObjectName(QStringLiteral("RadioGroupKazu"));
  // The position is provisional, as ShowCluePicker moves the picker before showing it. The size
  // counts: centring and clamping are computed from it.
  RadioGroupKazu->setGeometry(385, 176, 184, 233);
  RadioGroupKazu->setFont(FontOf(FontPGothic, 12, false));
  SetTextColor(RadioGroupKazu, clBlack);
  // It floats over the board, so it needs a ground of its own.
  SetBackground(RadioGroupKazu, FromQColor(QApplication::palette().color(QPalette::Window)));
  RadioGroupKazu->hide();
}

void TFormMain::InitCommandButtons() {
  // The position in this array is the bit number in the command mask: ButtonOpen is bit 0,
  // ButtonUndo bit 4, ButtonOpenAll bit 8. The order must match the Command values the engine
  // builds its masks from.
  CommandButtons = {ButtonOpen,  ButtonNew,   ButtonSave,     ButtonStart,   ButtonUndo,
                    ButtonPause, ButtonContinue, ButtonSaveAll, ButtonOpenAll};
  // Nothing can be pressed until the engine sends its first mask, which happens once the board
  // image exists.
  for (QPushButton* button : CommandButtons) button->setEnabled(false);
  PanelMasu->setVisible(false);
}

// The shared handlers get their button as an argument, so they also work when called directly,
// without a signal. ButtonSetsumei is absent because the event filter serves it.
void TFormMain::ConnectHandlers() {
  connect(RadioGroupMenu, &RadioGroup::itemClicked, this, [this] { RadioGroupMenuClick(); });
  connect(ButtonOpen, &QPushButton::clicked, this, [this] { ButtonOpenClick(ButtonOpen); });
  connect(ButtonOpenAll, &QPushButton::clicked, this, [this] { ButtonOpenClick(ButtonOpenAll); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(ButtonSave); });
  connect(ButtonSaveAll, &QPushButton::clicked, this, [this] { ButtonSaveClick(ButtonSaveAll); });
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
  connect(PanelImage, &BoardPanel::imageMouseDown, this, &TFormMain::ImageMouseDown);
  connect(PanelImage, &BoardPanel::imageMouseMove, this, &TFormMain::ImageMouseMove);
  connect(PanelImage, &BoardPanel::imageMouseUp, this, &TFormMain::ImageMouseUp);
}

void TFormMain::BoardImageCreated() {
  engine_->SetCommandState(MaskIdle);
  engine_->LoadBuiltInPuzzle();
}

// --- handlers ---

void TFormMain::RadioGroupMenuClick() {
  // Each panel is tested on its own, so with no item selected both are hidden.
  PanelMondai->setVisible(RadioGroupMenu->ItemIndex() == 0);
  PanelPuzzle->setVisible(RadioGroupMenu->ItemIndex() == 1);
}

void TFormMain::ButtonOpenClick(QObject* Sender) { engine_->OpenPuzzle(TagOf(Sender)); }

void TFormMain::ButtonSaveClick(QObject* Sender) { engine_->SavePuzzle(TagOf(Sender)); }

void TFormMain::ButtonNewClick() {
  // When the engine declines, the size choice stays as it was and the current problem is kept on
  // the form.
  if (!engine_->BeginNewPuzzle()) return;
  // No size selected, so that choosing any size is a change and raises the click.
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void TFormMain::RadioGroupSizeClick() {
  engine_->ChooseBoardSize(RadioGroupSize->ItemIndex());
  RadioGroupSize->hide();
}

void TFormMain::ButtonStartClick() { engine_->StartGame(); }

void TFormMain::ButtonPauseClick() { engine_->PauseGame(); }

void TFormMain::ButtonContinueClick() { engine_->ContinueGame(); }

void TFormMain::ButtonUndoClick() { engine_->Undo(); }

void TFormMain::TimerTimer() { engine_->TickClock(); }

void TFormMain::ButtonCloseClick() {
  if (!engine_->ConfirmQuit()) return;
  // close() delivers closeEvent before it returns, and the flag keeps that from asking the
  // question again.
  quitConfirmed_ = true;
  close();
}

void TFormMain::ButtonSetsumeiMouseDown() {
  MemoSetsumei->show();
  // Lifts the text above the other children of the board panel, which would otherwise cover it.
  MemoSetsumei->raise();
}

void TFormMain::ButtonSetsumeiMouseUp() { MemoSetsumei->hide(); }

void TFormMain::ShowCluePicker(int X, int Y, int i, int j) {
  RadioGroup* K = RadioGroupKazu;
  const TMyImage* image = PanelImage->BoardImage();
  // The picker is placed in the form's coordinates; the image begins right of the track bar.
  const int T = PanelImage->TrackBarUnit()->width();
  // X is a pixel of the image, hence the added T. With a picker 184 wide, T = 30 and X = 50 this
  // gives 50 - 92 + 30 = -12, which the next test raises to 30, the image's left edge.
  int left = X - K->width() / 2 + T;
  int top = Y - K->height() / 2;
  // Lower bound first, so a picker larger than the image lines up with its right or bottom edge.
  if (left < T) left = T;
  // Keeps the right edge on the image. If the image is 700 wide and T is 30, the largest left is
  // 30 + 700 - 184 = 546.
  if (left > T + image->width() - K->width()) left = T + image->width() - K->width();
  if (top < 0) top = 0;
  // No offset is needed vertically, because the image's top is taken as the form's top.
  if (top > image->height() - K->height()) top = image->height() - K->height();
  K->move(left, top);
  // Tells the engine which cell is meant. The later click passes just an index to ChooseClue, so
  // the cell has to be recorded first.
  engine_->BeginCluePick(i, j);
  // Clears the previous choice, so that picking the same number for another cell counts as a
  // change and raises the click.
  K->SetItemIndex(-1);
  K->show();
  K->raise();
}

void TFormMain::RadioGroupKazuClick() {
  engine_->ChooseClue(RadioGroupKazu->ItemIndex());
  RadioGroupKazu->hide();
  // On to the centre of the next cell to the right, ready for its clue.
  const Engine& e = *engine_;
  // Reads PickCol and PickRow after ChooseClue has run, so ChooseClue must leave them pointing at
  // the cell just filled.
  TMyImage* image = PanelImage->BoardImage();
  // Neighbouring cells are 2 units apart, and subtracting Cols and Rows puts the origin in the
  // middle of the board. With 10 columns and PickCol 1, the target is 1 + 2 - 10 = -7, where the
  // cell just filled is at -9.
  const QPoint pixel = image->WorldToPixel(e.edit.PickCol + 2 - e.board.Cols, e.edit.PickRow - e.board.Rows);
  system_->SetPointerPos(image, pixel);
}

// --- closing and keys ---

void TFormMain::closeEvent(QCloseEvent* event) {
  // The window's own close button asks the same question as ButtonClose.
  if (!quitConfirmed_ && !engine_->ConfirmQuit()) {
    // Refusing the event keeps the window open, with the clock left as it was.
    event->ignore();
    return;
  }
  // Closing hides the form without destroying it, so the answer is used up here and a later close
  // asks again.
  quitConfirmed_ = false;
  // Stops TickClock from being called on a form that is no longer shown.
  Timer->stop();
  event->accept();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button holds the help text up, not only the one that clicks a button.
  if (watched == ButtonSetsumei) {
    // The event is not swallowed, so the button still draws itself pressed. Qt sends the release
    // to the widget that got the press, so the text disappears even if the pointer has left the
    // button meanwhile.
    if (event->type() == QEvent::MouseButtonPress) ButtonSetsumeiMouseDown();
    if (event->type() == QEvent::MouseButtonRelease) ButtonSetsumeiMouseUp();
  }
  // The result of HandleKey decides: true ends the key's journey here, false lets it go on to its
  // receiver.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) return HandleKey(watched, event);
  return QMainWindow::eventFilter(watched, event);
}

// The form sees every key first: arrows pan the board, and no control receives a key at all.
// Keys meant for a dialog over the form are left alone.
bool TFormMain::HandleKey(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Qt delivers a key to the native window object first, which is no QWidget. Letting it pass
  // there means the key is handled once, when it reaches the widget. A dialog is a window of its
  // own even when the form is its parent, so the second test excludes it.
  if (!widget || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) {
    // Shift is passed on as a plain flag, so the board panel needs no knowledge of Qt's modifiers.
    PanelImage->FormKeyDown(key->key(), (key->modifiers() & Qt::ShiftModifier) != 0);
  } else if (!key->isAutoRepeat()) {
    // A held key repeats its press; only the real release ends a key pan.
    PanelImage->FormKeyUp();
  }
  // Reports the key as handled even if the panel has no use for it, so Space or Tab cannot operate
  // a button.
  return true;
}

// --- Effects ---

void TFormMain::DrawCell(int r, int c) { PanelImage->DrawCell(r, c); }
// This and the drawing calls around it go straight to the board panel, which reads the cells from
// the engine's board. The engine therefore has to change the board before it calls them.
void TFormMain::DrawEdge(int r, int c) { PanelImage->DrawEdge(r, c); }
void TFormMain::DrawGrid() { PanelImage->DrawGrid(); }
void TFormMain::DrawBoard() { PanelImage->DrawBoard(); }
void TFormMain::FitView() { PanelImage->FitView(); }
void TFormMain::Beep() { system_->Beep(); }
// The form is passed as the parent of the box, and the engine's UTF-8 text is converted on the
// way.
void TFormMain::ShowMessage(const std::string& text) { dialogs_->ShowMessage(this, FromBytes(text)); }
bool TFormMain::AskYesCancel(const std::string& text) { return dialogs_->AskYesCancel(this, FromBytes(text)); }
void TFormMain::ShowError(const std::string& text) { dialogs_->ShowError(this, FromBytes(text)); }

// The mask describes the complete state: a button whose bit is clear gets disabled. For example,
// 0x30 has bits 4 and 5 set, which enables ButtonUndo and ButtonPause and disables the other
// seven.
void TFormMain::ShowCommands(uint16_t enabled) {
  for (int n = 0; n < CommandCount; ++n) CommandButtons[n]->setEnabled((enabled & (1u << n)) != 0);
  // Must follow the loop, since it reads the state that the loop has just given ButtonPause.
  PanelMasu->setVisible(ButtonPause->isEnabled());
}

void TFormMain::ShowTime(const std::string& caption) { PanelTime->setText(FromBytes(caption)); }
void TFormMain::ShowCaption(const std::string& caption) { setWindowTitle(FromBytes(caption)); }

void TFormMain::SetTimerEnabled(bool on) {
  if (on) {
    // Starting a timer that already runs restarts its interval, so the next tick comes a full
    // second after this call.
    Timer->start();
  } else {
    Timer->stop();
  }
}

void TFormMain::ProcessPendingEvents() { system_->ProcessPendingEvents(); }

std::optional<std::string> TFormMain::ChooseFileToOpen() {
  const FileDialogOptions options{QString::fromUtf8(OpenFilter), 1, QStringLiteral("txt"), QStringLiteral("Kabefuda*"),
                                  QStringLiteral(".")};
  const auto file = dialogs_->ChooseFileToOpen(this, options);
  // An empty result means that no file was chosen, and the engine gets it as nullopt, not as an
  // empty name.
  if (!file) return std::nullopt;
  return FileNameBytes(*file);
}

std::optional<std::string> TFormMain::ChooseFileToSave(const std::string& proposedName, int filterIndex) {
  // The proposed name arrives as file system bytes, so decodeName undoes what FileNameBytes did
  // and names with Japanese letters survive the round trip.
  const FileDialogOptions options{QString::fromUtf8(SaveFilter), filterIndex, QStringLiteral("txt"),
                                  QFile::decodeName(proposedName.c_str()), QStringLiteral(".")};
  const auto file = dialogs_->ChooseFileToSave(this, options);
  if (!file) return std::nullopt;
  return FileNameBytes(*file);
}

double TFormMain::Now() { return system_->Now(); }
// toStdString produces UTF-8, the encoding FromBytes expects when such text comes back to be
// shown.
std::string TFormMain::ShortDateText() { return system_->ShortDateText().toStdString(); }

}  // namespace kabefuda
