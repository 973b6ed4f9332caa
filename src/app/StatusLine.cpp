// The status line's texts (StatusLine.h): one sentence for each kind of outcome, a box's text
// flattened to one line.
#include "app/StatusLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

#include "app/RefusalNotice.h"
#include "app/WindowFonts.h"

namespace kabefuda {

namespace {

// A cell's colour as the line names it.
QString ColourName(int8_t colour) {
  if (colour >= csGreen) return QCoreApplication::translate("StatusLine", "緑");
  return colour == csYellow ? QCoreApplication::translate("StatusLine", "黄") : QCoreApplication::translate("StatusLine", "白");
}

// "Row i, column j: green", for a move made, taken back or made again.
QString CellAndColour(const Outcome& outcome) {
  return QCoreApplication::translate("StatusLine", "%1行%2列: %3マス").arg(outcome.At->Row).arg(outcome.At->Col).arg(ColourName(outcome.Colour));
}

// A file as it was named, without its folder.
QString FileName(const std::string& file) { return QFileInfo(QString::fromStdString(file)).fileName(); }

// A box's text on one line: its line breaks and the congratulation's wide spacing folded.
QString OneLine(const QString& text) {
  QString line = text;
  line.replace(QChar(0x3000), QLatin1Char(' '));
  return line.simplified();
}

QString TextOfEngine(const Outcome& outcome, const QString& boxText) {
  switch (outcome.Kind) {
    case OutcomeKind::None: return QString();
    case OutcomeKind::Accepted: return CellAndColour(outcome);
    case OutcomeKind::Refused:
      return outcome.At ? RefusalNotice(*outcome.At, outcome.Why) : QCoreApplication::translate("StatusLine", "その操作はできません．");
    case OutcomeKind::Undone:
      return outcome.At ? QCoreApplication::translate("StatusLine", "元に戻しました: %1").arg(CellAndColour(outcome)) : QCoreApplication::translate("StatusLine", "答えの表示を取り消しました．");
    case OutcomeKind::Redone: return QCoreApplication::translate("StatusLine", "やり直しました: %1").arg(CellAndColour(outcome));
    case OutcomeKind::ClockStarted:
    case OutcomeKind::Continued: return QCoreApplication::translate("StatusLine", "時計が動きました");
    case OutcomeKind::Paused: return QCoreApplication::translate("StatusLine", "時計が止まりました");
    case OutcomeKind::Saved: return QCoreApplication::translate("StatusLine", "保存しました: %1").arg(FileName(outcome.File));
    case OutcomeKind::Loaded:
      // A text of the program's own (the built-in problem at start, a problem made) is no news:
      // at start the line keeps saying how to begin.
      return outcome.File.empty() ? QString() : QCoreApplication::translate("StatusLine", "開きました: %1").arg(FileName(outcome.File));
    case OutcomeKind::TrialBegun: return QCoreApplication::translate("StatusLine", "仮置きを始めました．");
    case OutcomeKind::TrialKept:
      return QCoreApplication::translate("StatusLine", "仮置きを確定しました（%n手）．", nullptr, outcome.Moves);
    case OutcomeKind::TrialUndone:
      return QCoreApplication::translate("StatusLine", "仮置きを戻しました（%n手）．", nullptr, outcome.Moves);
    case OutcomeKind::Solved:
    case OutcomeKind::FileRefused:
    case OutcomeKind::StartRefused:
    case OutcomeKind::Error: return OneLine(boxText);
  }
  return QString();
}

}  // namespace

QLabel* MakeStatusLine(QWidget* parent) {
  auto* line = new QLabel(parent);
  line->setObjectName(QStringLiteral("LabelStatus"));
  line->setFont(FontOf(FontPGothic, 13, false));
  // The window's own text colour is yellow, for the board's captions: the line reads in the
  // system's, as the command column does.
  QPalette palette = line->palette();
  palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
  line->setPalette(palette);
  line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  line->setContentsMargins(4, 1, 4, 1);
  line->setTextFormat(Qt::PlainText);
  line->setAccessibleDescription(QCoreApplication::translate("StatusLine", "今起きたこと"));
  // One line, however long the sentence: the board keeps its height.
  line->setWordWrap(false);
  line->setMinimumWidth(0);
  line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return line;
}

QString StatusTextOf(const Notice& notice) {
  if (notice.OfEngine) return TextOfEngine(*notice.OfEngine, notice.Text);
  return OneLine(notice.Text);
}

void ShowStatusText(QLabel& line, const QString& text) {
  line.setText(text);
  line.setAccessibleName(text);
}

QString WithCellsNamed(const std::vector<Cell>& cells, const QString& text) {
  // Enough for the line to stay one line; the rest are framed on the board.
  constexpr size_t NamedAtMost = 4;
  if (cells.empty()) return text;
  QStringList named;
  for (size_t k = 0; k < cells.size() && k < NamedAtMost; ++k)
    named << QCoreApplication::translate("StatusLine", "%1行%2列").arg(cells[k].Row).arg(cells[k].Col);
  QString where = named.join(QCoreApplication::translate("StatusLine", "，"));
  if (cells.size() > NamedAtMost)
    where = QCoreApplication::translate("StatusLine", "%1 ほか%2マス").arg(where).arg(cells.size() - NamedAtMost);
  return QCoreApplication::translate("StatusLine", "%1: %2").arg(where, text);
}

namespace {

QString ReasonText(Unavailability why) {
  using enum Unavailability;
  switch (why) {
    case None: break;
    case Loading: return QCoreApplication::translate("StatusLine", "読み込みの間は使えません．");
    case NoBoard: return QCoreApplication::translate("StatusLine", "盤がまだありません．");
    case ClockRunning: return QCoreApplication::translate("StatusLine", "時計が動いている間は使えません．「中断」を押してください．");
    case AlreadyRunning: return QCoreApplication::translate("StatusLine", "時計はもう動いています．");
    case NotStarted: return QCoreApplication::translate("StatusLine", "時計が動いている間だけ使えます．「開始」を押してください．");
    case Paused: return QCoreApplication::translate("StatusLine", "中断している間は使えません．「続行」を押してください．");
    case NothingToContinue: return QCoreApplication::translate("StatusLine", "続けるパズルがありません．");
    case NothingToUndo: return QCoreApplication::translate("StatusLine", "取り消せるものがありません．");
    case NothingToRedo: return QCoreApplication::translate("StatusLine", "やり直せるものがありません．");
    case TrialAtStart: return QCoreApplication::translate("StatusLine", "仮置きの始めより前には戻れません．「仮置きを確定」か「仮置きを戻す」を押してください．");
    case NothingToSave: return QCoreApplication::translate("StatusLine", "まだ保存するものがありません．");
    case NoFile: return QCoreApplication::translate("StatusLine", "問題にまだファイルがありません．");
    case NothingFramed: return QCoreApplication::translate("StatusLine", "枠で示したマスがありません．");
    case TrialUnderWay: return QCoreApplication::translate("StatusLine", "仮置きの途中では使えません．");
    case NoTrial: return QCoreApplication::translate("StatusLine", "仮置きをしていません．");
    case NoClueFound: return QCoreApplication::translate("StatusLine", "自動検査は外せる数字を見つけていません．");
  }
  return QString();
}

}  // namespace

QString UnavailableText(const QString& caption, Unavailability why) {
  return QCoreApplication::translate("StatusLine", "%1: %2").arg(caption, ReasonText(why));
}

QString FirstStartText() {
  return QCoreApplication::translate("StatusLine", "問題を作るなら「問題編集」を，解くなら「パズル実行」を選んでください．");
}

}  // namespace kabefuda
