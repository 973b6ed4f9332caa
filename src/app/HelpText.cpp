// The help text of MemoSetsumei: the rules and the controls, shown while its button is held.
#include "app/HelpText.h"

namespace kabefuda {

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

}  // namespace kabefuda
