// The help text (the control MemoSetsumei): the rules and the controls, shown while its button is held.
#include "app/HelpText.h"

#include <QCoreApplication>
#include <string_view>

namespace kabefuda {

namespace {

// Each line is a source text of its own, so that a translation keeps the lines of the layout.
const char* const SourceLines[] = {
    "",
    QT_TRANSLATE_NOOP("HelpText", "    トモロパズル　かべふだ"),
    QT_TRANSLATE_NOOP("HelpText", "      (1) 太線で区切られた区画を部屋という。"),
    QT_TRANSLATE_NOOP("HelpText", "      (2) 下の条件を満たすようにいくつかのマスを緑に（残りは黄に）する。"),
    QT_TRANSLATE_NOOP("HelpText", "      (3) 部屋の左上に書いてある数は，その部屋に入る緑マスの個数である。"),
    QT_TRANSLATE_NOOP("HelpText", "          （数が書いてない部屋には，いくつ入れてもよい。）"),
    QT_TRANSLATE_NOOP("HelpText", "      (4) 黄マスが縦横一直線に連続して３つの部屋にまたがってはいけない。"),
    QT_TRANSLATE_NOOP("HelpText", "      (5) 緑マスが縦横に隣り合ってはいけない。"),
    QT_TRANSLATE_NOOP("HelpText", "　    (6) 緑マスで盤面が分断されてはいけない。"),
    QT_TRANSLATE_NOOP("HelpText", "          （すべての黄マスが，縦横に連結していなければならない。）"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "    問題作成の操作"),
    QT_TRANSLATE_NOOP("HelpText", "      (1) 左クリック（マスの辺を）"),
    QT_TRANSLATE_NOOP("HelpText", "       ・ 細線→太線，太線→細線"),
    QT_TRANSLATE_NOOP("HelpText", "       ・ 始点をクリックして終点で離すことにより複数本まとめてできる"),
    QT_TRANSLATE_NOOP("HelpText", "      (3) 右クリック（マスの中を）"),
    QT_TRANSLATE_NOOP("HelpText", "       ・ ラジオグループが表れるので入れる数を選択する"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "    パズル実行時の操作"),
    QT_TRANSLATE_NOOP("HelpText", "      (1) 左クリックすると，緑→白→黄　と変化する。"),
    QT_TRANSLATE_NOOP("HelpText", "      (2) 右クリックすると，緑←白←黄　と変化する。"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "    画面の操作"),
    QT_TRANSLATE_NOOP("HelpText", "      (1) 左端にあるトラックバーの爪を移動すると，盤が拡大縮小する。"),
    QT_TRANSLATE_NOOP("HelpText", "      (2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。"),
    QT_TRANSLATE_NOOP("HelpText", "      (3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。"),
    QT_TRANSLATE_NOOP("HelpText", "      (4) 爪を端まで移動すると，盤の端が中央にくる。"),
    "",
    "",
    " ",
    " ",
    " ",
    " ",
    " ",
    " ",
};

}  // namespace

// Gives the text in the language in force at the call, since the table holds only source texts and
// each call looks them up again. The result has one entry per table row, blank ones included, so
// the line numbering of the layout is the same in every language.
QStringList HelpLines() {
  QStringList lines;
  // A row of nothing but ASCII spaces, or an empty one, has no translation entry and is taken over
  // as it stands; Latin-1 is enough for spaces. The test works on bytes, so a row that starts with
  // a full-width space still counts as text and is translated. Of the 35 rows, the last 8 are
  // blank and still come out as lines. The context "HelpText" must match the one in the table's
  // markers, or the lookup finds nothing.
  for (const char* line : SourceLines)
    lines << (std::string_view(line).find_first_not_of(' ') == std::string_view::npos
                  ? QString::fromLatin1(line)
                  : QCoreApplication::translate("HelpText", line));
  return lines;
}

}  // namespace kabefuda
