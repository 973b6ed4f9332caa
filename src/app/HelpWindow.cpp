// The help window, opened by F1 or by the help button below the described controls (ヘルプ, in
// PanelHelp right above the close panel and its 説明表示, as the view panel sits above them): a window of its own beside the main one, scrolled as long as
// it needs, in the window's language: the rules, the mouse, every key and shortcut (the board's
// cursor keys included), and the commands added below the described ones; the commands' lines
// come from the table of commands (CommandTable.h). The described help text
// held up by 説明表示 stays as it is, fitted so that all of it shows (FitHelpText).
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/WindowFonts.h"
#include "app/HelpText.h"
#include "app/MainWindow.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {

// One line of a table of the help window: what to press (keys or a button of the mouse) and
// what it does; both source texts of the context "HelpWindow".
struct HelpRow {
  const char* Keys;
  const char* What;
};

const HelpRow MouseRows[] = {
    {QT_TRANSLATE_NOOP("HelpWindow", "左ボタンで辺をなぞる（問題編集）"),
     QT_TRANSLATE_NOOP("HelpWindow", "押した辺から離した辺まで，細線と太線を切り替える")},
    {QT_TRANSLATE_NOOP("HelpWindow", "右クリック（問題編集）"),
     QT_TRANSLATE_NOOP("HelpWindow", "マスの数を選ぶ表を出す")},
    {QT_TRANSLATE_NOOP("HelpWindow", "左クリック（パズル実行）"), QT_TRANSLATE_NOOP("HelpWindow", "緑→白→黄と変える")},
    {QT_TRANSLATE_NOOP("HelpWindow", "右クリック（パズル実行）"), QT_TRANSLATE_NOOP("HelpWindow", "黄→白→緑と変える")},
    {QT_TRANSLATE_NOOP("HelpWindow", "緑マスの上に指す（パズル実行）"),
     QT_TRANSLATE_NOOP("HelpWindow", "つながった緑マスを，盤を分断するかどうかの色で示す")},
    {QT_TRANSLATE_NOOP("HelpWindow", "Ctrl+ドラッグ"), QT_TRANSLATE_NOOP("HelpWindow", "盤を動かす")},
    {QT_TRANSLATE_NOOP("HelpWindow", "ホイール / Shift+ホイール"), QT_TRANSLATE_NOOP("HelpWindow", "盤を上下 / 左右に動かす")},
    {QT_TRANSLATE_NOOP("HelpWindow", "Ctrl+ホイール"),
     QT_TRANSLATE_NOOP("HelpWindow", "指したところを中心に拡大・縮小する（トラックバーと同じ刻み）")},
    {QT_TRANSLATE_NOOP("HelpWindow", "トラックバー，スクロールバー"),
     QT_TRANSLATE_NOOP("HelpWindow", "盤を拡大・縮小する，上下・左右に動かす")},
};

const HelpRow WindowKeyRows[] = {
    {QT_TRANSLATE_NOOP("HelpWindow", "Tab / Shift+Tab"),
     QT_TRANSLATE_NOOP("HelpWindow", "次 / 前の部品へ移る（上から下へ，そのあと盤とトラックバー）")},
    {QT_TRANSLATE_NOOP("HelpWindow", "Space / Enter"), QT_TRANSLATE_NOOP("HelpWindow", "選ばれているボタンを押す")},
    {QT_TRANSLATE_NOOP("HelpWindow", "矢印（ラジオボタンの上で）"), QT_TRANSLATE_NOOP("HelpWindow", "選択を変える")},
    {QT_TRANSLATE_NOOP("HelpWindow", "矢印（盤にカーソルがないとき）"),
     QT_TRANSLATE_NOOP("HelpWindow", "盤を１マス動かす（Shift を押しながらで10マス）")},
};

const HelpRow BoardKeyRows[] = {
    {QT_TRANSLATE_NOOP("HelpWindow", "矢印"),
     QT_TRANSLATE_NOOP("HelpWindow", "カーソルを１マス動かす（盤に入ると１行１列にカーソルが出る）")},
    {QT_TRANSLATE_NOOP("HelpWindow", "Shift+矢印"), QT_TRANSLATE_NOOP("HelpWindow", "カーソルを10マス動かす")},
    {"Home / End", QT_TRANSLATE_NOOP("HelpWindow", "行の左端 / 右端へ")},
    {"Ctrl+Home", QT_TRANSLATE_NOOP("HelpWindow", "１行１列へ")},
    {"Enter", QT_TRANSLATE_NOOP("HelpWindow", "左ボタンと同じ（パズル実行: 緑→白→黄）")},
    {"Space", QT_TRANSLATE_NOOP("HelpWindow", "右ボタンと同じ（パズル実行: 黄→白→緑）")},
    {QT_TRANSLATE_NOOP("HelpWindow", "Ctrl+矢印"),
     QT_TRANSLATE_NOOP("HelpWindow", "問題編集: カーソルのマスのその側の辺を，細線と太線で切り替える")},
    {QT_TRANSLATE_NOOP("HelpWindow", "数字"),
     QT_TRANSLATE_NOOP("HelpWindow", "問題編集: 数を入れる（１秒以内に２桁打つと10～35）")},
    {"Delete / Backspace", QT_TRANSLATE_NOOP("HelpWindow", "問題編集: 数を消す")},
    {"Escape", QT_TRANSLATE_NOOP("HelpWindow", "カーソルを隠す（矢印はまた盤を動かす）")},
};

QString Tr(const char* text) { return QCoreApplication::translate("HelpWindow", text); }

// The window's title and headings, marked here so that the translation holds them (Tr alone is
// not seen by lupdate).
const char* const HelpTitle = QT_TRANSLATE_NOOP("HelpWindow", "かべふだ");
const char* const RulesHeading = QT_TRANSLATE_NOOP("HelpWindow", "ルール");
const char* const MouseHeading = QT_TRANSLATE_NOOP("HelpWindow", "マウス");
const char* const HelpButtonNote = QT_TRANSLATE_NOOP("HelpWindow", "説明表示を押している間，短い説明を盤の上に表示します．");
const char* const KeysHeading = QT_TRANSLATE_NOOP("HelpWindow", "キー");
const char* const BoardKeysHeading = QT_TRANSLATE_NOOP("HelpWindow", "盤を選んでいるときのキー");
const char* const AddedHeading = QT_TRANSLATE_NOOP("HelpWindow", "追加の命令（ボタンとキー）");

QString RowOf(const QString& keys, const QString& what) {
  return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

// The commands' lines of section from the table of commands (CommandTable.h), in its order.
QString CommandRowsOf(HelpSection section) {
  QString html;
  for (const CommandEntry& entry : CommandTable())
    if (entry.Help == section) html += RowOf(HelpKeysOf(entry), entry.HelpWhat.Translated());
  return html;
}

// The table of rows, then the commands' lines of section.
QString TableOf(std::span<const HelpRow> rows, HelpSection section = HelpSection::None) {
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
  for (const HelpRow& row : rows) html += RowOf(Tr(row.Keys), Tr(row.What));
  if (section != HelpSection::None) html += CommandRowsOf(section);
  return html + QStringLiteral("</table>");
}

QString Section(const QString& title) { return QStringLiteral("<h3>%1</h3>").arg(title.toHtmlEscaped()); }

// The whole help, as the window's text browser shows it.
QString HelpHtml() {
  QString html = QStringLiteral("<h2>%1</h2>").arg(Tr(HelpTitle).toHtmlEscaped());
  html += Section(Tr(RulesHeading));
  for (const QString& line : HelpRuleLines()) html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
  html += Section(Tr(MouseHeading));
  html += TableOf(MouseRows);
  html += QStringLiteral("<p>%1</p>").arg(Tr(HelpButtonNote).toHtmlEscaped());
  html += Section(Tr(KeysHeading));
  html += TableOf(WindowKeyRows, HelpSection::Keys);
  html += Section(Tr(BoardKeysHeading));
  html += TableOf(BoardKeyRows);
  html += Section(Tr(AddedHeading));
  html += TableOf({}, HelpSection::Added);
  return html;
}

}  // namespace

QFrame* MainWindow::BuildHelpPanel() {
  auto* panel = new QFrame(commandColumn_);
  panel->setObjectName(QStringLiteral("PanelHelp"));
  panel->setFrameStyle(QFrame::NoFrame);
  panel->setFixedHeight(34);
  panel->setFont(FontOf(FontGothic, 13, true));
  const QList<QWidget*> row = ButtonRow(MakePanelButtons(*panel), 0);
  // The large face of 説明表示 and 終了 below it.
  for (QWidget* button : row) button->setFont(FontOf(FontGothic, 16, true));
  AddPanelRow(*panel, row, {.Left = 20, .Top = 2});
  return panel;
}

void MainWindow::ButtonHelpClick() {
  if (!helpWindow_) {
    auto* window = new QDialog(this);
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setWindowTitle(tr("かべふだのヘルプ"));
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setAccessibleName(tr("ヘルプ"));
    browser->setHtml(HelpHtml());
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    window->resize(640, 560);
    helpWindow_ = window;
  }
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

void MainWindow::FitHelpText() {
  // The described place and width stay; the text reaches down the board panel as far as it needs,
  // and its font shrinks a pixel at a time (to 9 at the least) while the panel is too short.
  constexpr int DescribedHeight = 519;
  constexpr int DescribedFont = 17;
  constexpr int SmallestFont = 9;
  const QStringList lines = helpText_->toPlainText().split(QLatin1Char('\n'));
  int inked = static_cast<int>(lines.size());
  while (inked > 0 && lines[inked - 1].trimmed().isEmpty()) --inked;
  const int room = boardPanel_->height() - helpText_->y();
  const int height = std::max(DescribedHeight, room);
  const int visible = std::min(height, room);
  const int frame = 2 * helpText_->frameWidth() + 2 * static_cast<int>(helpText_->document()->documentMargin());
  QFont font = FontOf(FontPGothic, DescribedFont, true);
  while (font.pixelSize() > SmallestFont && inked * QFontMetrics(font).lineSpacing() + frame > visible)
    font.setPixelSize(font.pixelSize() - 1);
  helpText_->setFont(font);
  helpText_->resize(helpText_->width(), height);
}

}  // namespace kabefuda
