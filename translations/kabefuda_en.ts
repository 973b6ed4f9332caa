<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoardTable</name>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>未定</source>
        <translation>undecided</translation>
    </message>
    <message>
        <source>%1列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1行 %2列，%3，数 %4，部屋 %5マス</source>
        <translation>row %1, column %2, %3, clue %4, room size %5</translation>
    </message>
    <message>
        <source>%1行 %2列，%3，部屋 %4マス</source>
        <translation>row %1, column %2, %3, room size %4</translation>
    </message>
    <message>
        <source>上</source>
        <translation>above</translation>
    </message>
    <message>
        <source>下</source>
        <translation>below</translation>
    </message>
    <message>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>四方に壁</source>
        <translation>walls on all four sides</translation>
    </message>
    <message>
        <source>%1と%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n マスの部屋，数 %1</source>
        <translation>
            <numerusform>room of %n cell, number %1</numerusform>
            <numerusform>room of %n cells, number %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n マスの部屋，数なし</source>
        <translation>
            <numerusform>room of %n cell, no number</numerusform>
            <numerusform>room of %n cells, no number</numerusform>
        </translation>
    </message>
    <message>
        <source>自動検査で%1</source>
        <translation>settled %1 by the live check</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1に壁</source>
        <translation>
            <numerusform>wall %1</numerusform>
            <numerusform>walls %1</numerusform>
        </translation>
    </message>
    <message>
        <source>外せる数字</source>
        <translation>removable clue</translation>
    </message>
    <message>
        <source>仮置き</source>
        <translation>trial move</translation>
    </message>
</context>
<context>
    <name>ClueRemoval</name>
    <message>
        <source>数字 %1 を外しました</source>
        <translation>clue %1 removed</translation>
    </message>
    <message>
        <source>どの数字も外せません（外すと解がただ一つでなくなります）</source>
        <translation>No clue can be removed: without any one of them the problem has more than one solution.</translation>
    </message>
    <message>
        <source>解がただ一つの問題ではないので，外せる数字はありません</source>
        <translation>The problem does not have exactly one solution, so no clue can be removed.</translation>
    </message>
    <message>
        <source>時間内に外せる数字が見つかりませんでした</source>
        <translation>No removable clue was found in the time allowed.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>長方形でない部屋があります</source>
        <translation>A room is not a rectangle</translation>
    </message>
    <message>
        <source>左上でないマスに数があります</source>
        <translation>A number is not in the top-left cell of its room</translation>
    </message>
    <message>
        <source>数として読めない文字があります</source>
        <translation>The file holds a character that cannot be read as a number</translation>
    </message>
    <message>
        <source>保存してませんが，最初からやり直しますか ? </source>
        <translation>Your work has not been saved. Start over anyway?</translation>
    </message>
    <message>
        <source>保存してませんが，新しい問題を作りますか ? </source>
        <translation>Your work has not been saved. Start a new problem anyway?</translation>
    </message>
    <message>
        <source>終了していいですか</source>
        <translation>Quit now?</translation>
    </message>
    <message>
        <source>保存してませんが，終了していいですか</source>
        <translation>Your work has not been saved. Quit anyway?</translation>
    </message>
    <message>
        <source>トモロパズル&#x3000;かべふだ&#x3000;&#x3000;&#x3000;%1%2分%3秒</source>
        <translation>Kabefuda   %1   best %2 min %3 s</translation>
    </message>
    <message>
        <source>ファイルに書き込めません: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>ファイルを読めません: %1: %2</source>
        <translation>Cannot read the file: %1: %2</translation>
    </message>
    <message>
        <source>記録ファイルを読めません: %1: %2</source>
        <translation>Cannot read the records file: %1: %2</translation>
    </message>
    <message>
        <source>記録ファイルを作れません: %1</source>
        <translation>Cannot create the records file: %1</translation>
    </message>
    <message>
        <source>記録ファイルに書き込めません: %1</source>
        <translation>Cannot write the records file: %1</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;お&#x3000;め&#x3000;で&#x3000;と&#x3000;う&#x3000;&#x3000;</source>
        <translation>    Congratulations!    </translation>
    </message>
    <message>
        <source>復元用の控えを書けません: %1</source>
        <translation>Cannot write the recovery copy: %1</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>大きすぎます（16MBまで）</source>
        <translation>it is too large (the limit is 16 MB)</translation>
    </message>
    <message>
        <source>盤の大きさが正しくありません（縦横とも1～126）</source>
        <translation>The board size is invalid (it must be 1 to 126 cells each way)</translation>
    </message>
    <message>
        <source>盤面の行が足りません</source>
        <translation>The board in the file is missing lines</translation>
    </message>
    <message>
        <source>盤面の行が短すぎます</source>
        <translation>A line of the board in the file is too short</translation>
    </message>
    <message>
        <source>手の記録が途中で切れています</source>
        <translation>The list of moves is incomplete</translation>
    </message>
    <message>
        <source>手の数が多すぎます（65535手まで）</source>
        <translation>Too many moves (the limit is 65,535)</translation>
    </message>
    <message>
        <source>復元用の控えとして読めません</source>
        <translation>It is not a valid recovery copy</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1m %2s</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;お&#x3000;め&#x3000;で&#x3000;と&#x3000;う&#x3000;&#x3000;

ヒントを使ったので，記録は残しません．</source>
        <translation>    Congratulations!    

You used a hint, so this time is not recorded.</translation>
    </message>
    <message>
        <source>やさしい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>むずかしいより上</source>
        <translation>Beyond Hard</translation>
    </message>
    <message>
        <source>名前に制御文字があるので記録しません: %1</source>
        <translation>The name holds a control character, so no record is set: %1</translation>
    </message>
    <message>
        <source>トモロパズル&#x3000;かべふだ&#x3000;&#x3000;&#x3000;%1&#x3000;%4%2分%3秒</source>
        <translation>Kabefuda   %1 (%4)   best %2 min %3 s</translation>
    </message>
    <message>
        <source>全部のマスが決まりました．

答えを見たので，記録も解答ファイルも残しません．</source>
        <translation>Every cell is decided.

The solution was shown, so neither a record nor an answer file is kept.</translation>
    </message>
    <message>
        <source>ヒントの印を書けません: %1</source>
        <translation>Cannot write the hint mark: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>かべふだ</source>
        <translation>Kabefuda</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>かべふだ問題</source>
        <translation>Kabefuda problems</translation>
    </message>
    <message>
        <source>かべふだ問題(中)</source>
        <translation>Kabefuda problems (medium)</translation>
    </message>
    <message>
        <source>かべふだ問題(大)</source>
        <translation>Kabefuda problems (large)</translation>
    </message>
    <message>
        <source>かべふだ問題(特大)</source>
        <translation>Kabefuda problems (extra large)</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>かべふだ</source>
        <translation>Kabefuda</translation>
    </message>
    <message>
        <source>かべふだ(中)</source>
        <translation>Kabefuda (medium)</translation>
    </message>
    <message>
        <source>かべふだ(大)</source>
        <translation>Kabefuda (large)</translation>
    </message>
    <message>
        <source>かべふだ(特大)</source>
        <translation>Kabefuda (extra large)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>    トモロパズル&#x3000;かべふだ</source>
        <translation>    Kabefuda</translation>
    </message>
    <message>
        <source>      (1) 太線で区切られた区画を部屋という。</source>
        <translation>      (1) Areas bounded by thick lines are called rooms.</translation>
    </message>
    <message>
        <source>      (2) 下の条件を満たすようにいくつかのマスを緑に（残りは黄に）する。</source>
        <translation>      (2) Colour some cells green and the rest yellow, following these rules.</translation>
    </message>
    <message>
        <source>      (3) 部屋の左上に書いてある数は，その部屋に入る緑マスの個数である。</source>
        <translation>      (3) A number in a room&apos;s top-left cell counts its green cells.</translation>
    </message>
    <message>
        <source>          （数が書いてない部屋には，いくつ入れてもよい。）</source>
        <translation>          (A room without a number may hold any number of them.)</translation>
    </message>
    <message>
        <source>      (4) 黄マスが縦横一直線に連続して３つの部屋にまたがってはいけない。</source>
        <translation>      (4) No straight run of yellow cells may span three rooms.</translation>
    </message>
    <message>
        <source>      (5) 緑マスが縦横に隣り合ってはいけない。</source>
        <translation>      (5) No two green cells may share a side.</translation>
    </message>
    <message>
        <source>&#x3000;    (6) 緑マスで盤面が分断されてはいけない。</source>
        <translation>      (6) Green cells must not cut the board apart.</translation>
    </message>
    <message>
        <source>          （すべての黄マスが，縦横に連結していなければならない。）</source>
        <translation>          (All yellow cells must be connected side to side.)</translation>
    </message>
    <message>
        <source>    問題作成の操作</source>
        <translation>    Composing a problem</translation>
    </message>
    <message>
        <source>      (1) 左クリック（マスの辺を）</source>
        <translation>      (1) Left click on a side of a cell:</translation>
    </message>
    <message>
        <source>       ・ 細線→太線，太線→細線</source>
        <translation>       - switches it between a thin and a thick line</translation>
    </message>
    <message>
        <source>       ・ 始点をクリックして終点で離すことにより複数本まとめてできる</source>
        <translation>       - press at one end and release at the other to switch several</translation>
    </message>
    <message>
        <source>      (3) 右クリック（マスの中を）</source>
        <translation>      (2) Right click inside a cell:</translation>
    </message>
    <message>
        <source>       ・ ラジオグループが表れるので入れる数を選択する</source>
        <translation>       - choose its number from the list that appears</translation>
    </message>
    <message>
        <source>    パズル実行時の操作</source>
        <translation>    Playing a puzzle</translation>
    </message>
    <message>
        <source>      (1) 左クリックすると，緑→白→黄&#x3000;と変化する。</source>
        <translation>      (1) Left click: green → white → yellow.</translation>
    </message>
    <message>
        <source>      (2) 右クリックすると，緑←白←黄&#x3000;と変化する。</source>
        <translation>      (2) Right click: green ← white ← yellow.</translation>
    </message>
    <message>
        <source>    画面の操作</source>
        <translation>    Moving the view</translation>
    </message>
    <message>
        <source>      (1) 左端にあるトラックバーの爪を移動すると，盤が拡大縮小する。</source>
        <translation>      (1) The track bar on the left zooms the board in and out.</translation>
    </message>
    <message>
        <source>      (2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。</source>
        <translation>      (2) The scroll bar on the right moves the board up and down.</translation>
    </message>
    <message>
        <source>      (3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。</source>
        <translation>      (3) The scroll bar at the bottom moves it left and right.</translation>
    </message>
    <message>
        <source>      (4) 爪を端まで移動すると，盤の端が中央にくる。</source>
        <translation>      (4) A bar moved to its end brings that edge to the middle.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>左ボタンで辺をなぞる（問題編集）</source>
        <translation>Left button along a side (composing)</translation>
    </message>
    <message>
        <source>押した辺から離した辺まで，細線と太線を切り替える</source>
        <translation>Switches the lines from where you press to where you let go between thin and thick</translation>
    </message>
    <message>
        <source>右クリック（問題編集）</source>
        <translation>Right click (composing)</translation>
    </message>
    <message>
        <source>マスの数を選ぶ表を出す</source>
        <translation>Shows the list to choose the cell&apos;s number from</translation>
    </message>
    <message>
        <source>左クリック（パズル実行）</source>
        <translation>Left click (playing)</translation>
    </message>
    <message>
        <source>緑→白→黄と変える</source>
        <translation>Green → white → yellow</translation>
    </message>
    <message>
        <source>右クリック（パズル実行）</source>
        <translation>Right click (playing)</translation>
    </message>
    <message>
        <source>黄→白→緑と変える</source>
        <translation>Yellow → white → green</translation>
    </message>
    <message>
        <source>緑マスの上に指す（パズル実行）</source>
        <translation>Pointing at a green cell (playing)</translation>
    </message>
    <message>
        <source>つながった緑マスを，盤を分断するかどうかの色で示す</source>
        <translation>Colours its chain of green cells by whether it cuts the board apart</translation>
    </message>
    <message>
        <source>Ctrl+ドラッグ</source>
        <translation>Ctrl+drag</translation>
    </message>
    <message>
        <source>盤を動かす</source>
        <translation>Moves the board</translation>
    </message>
    <message>
        <source>ホイール / Shift+ホイール</source>
        <translation>Wheel / Shift+wheel</translation>
    </message>
    <message>
        <source>盤を上下 / 左右に動かす</source>
        <translation>Scrolls the board up and down / left and right</translation>
    </message>
    <message>
        <source>Ctrl+ホイール</source>
        <translation>Ctrl+wheel</translation>
    </message>
    <message>
        <source>指したところを中心に拡大・縮小する（トラックバーと同じ刻み）</source>
        <translation>Zooms in or out about the point under the pointer (in the track bar&apos;s steps)</translation>
    </message>
    <message>
        <source>トラックバー，スクロールバー</source>
        <translation>Track bar, scroll bars</translation>
    </message>
    <message>
        <source>盤を拡大・縮小する，上下・左右に動かす</source>
        <translation>Zoom the board; move it up and down, left and right</translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>次 / 前の部品へ移る（上から下へ，そのあと盤とトラックバー）</source>
        <translation>Moves to the next / previous control (top to bottom, then the board and the track bar)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>選ばれているボタンを押す</source>
        <translation>Presses the focused button</translation>
    </message>
    <message>
        <source>矢印（ラジオボタンの上で）</source>
        <translation>Arrows (on a radio button)</translation>
    </message>
    <message>
        <source>選択を変える</source>
        <translation>Change the choice</translation>
    </message>
    <message>
        <source>矢印（盤にカーソルがないとき）</source>
        <translation>Arrows (while the board shows no cursor)</translation>
    </message>
    <message>
        <source>盤を１マス動かす（Shift を押しながらで10マス）</source>
        <translation>Move the board one cell (ten with Shift)</translation>
    </message>
    <message>
        <source>開く（表示しているパネルの）</source>
        <translation>Open (of the panel shown)</translation>
    </message>
    <message>
        <source>保存（表示しているパネルの）</source>
        <translation>Save (of the panel shown)</translation>
    </message>
    <message>
        <source>新規（問題編集）</source>
        <translation>New (composing)</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>このヘルプを開く</source>
        <translation>Opens this help</translation>
    </message>
    <message>
        <source>盤にカーソルを出して，キーで盤を操作する（Esc で消すと，矢印キーはまた盤を動かす）</source>
        <translation>Shows the cell cursor on the board, to work the board by keys (Escape hides it and the arrows pan again)</translation>
    </message>
    <message>
        <source>終了（保存していない作業があれば確かめる）</source>
        <translation>Quit (asks first if there is unsaved work)</translation>
    </message>
    <message>
        <source>矢印</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>カーソルを１マス動かす（盤に入ると１行１列にカーソルが出る）</source>
        <translation>Move the cursor one cell (it appears on row 1, column 1 when the board first gets the focus)</translation>
    </message>
    <message>
        <source>Shift+矢印</source>
        <translation>Shift+arrows</translation>
    </message>
    <message>
        <source>カーソルを10マス動かす</source>
        <translation>Move the cursor ten cells</translation>
    </message>
    <message>
        <source>行の左端 / 右端へ</source>
        <translation>To the row&apos;s first / last cell</translation>
    </message>
    <message>
        <source>１行１列へ</source>
        <translation>To row 1, column 1</translation>
    </message>
    <message>
        <source>左ボタンと同じ（パズル実行: 緑→白→黄）</source>
        <translation>Same as the left button (playing: green → white → yellow)</translation>
    </message>
    <message>
        <source>右ボタンと同じ（パズル実行: 黄→白→緑）</source>
        <translation>Same as the right button (playing: yellow → white → green)</translation>
    </message>
    <message>
        <source>Ctrl+矢印</source>
        <translation>Ctrl+arrows</translation>
    </message>
    <message>
        <source>問題編集: カーソルのマスのその側の辺を，細線と太線で切り替える</source>
        <translation>Composing: switches that side of the cursor&apos;s cell between a thin and a thick line</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>問題編集: 数を入れる（１秒以内に２桁打つと10～35）</source>
        <translation>Composing: type the number (two digits within a second make 10–35)</translation>
    </message>
    <message>
        <source>問題編集: 数を消す</source>
        <translation>Composing: remove the number</translation>
    </message>
    <message>
        <source>カーソルを隠す（矢印はまた盤を動かす）</source>
        <translation>Hide the cursor (the arrows move the board again)</translation>
    </message>
    <message>
        <source>一手戻るで取り消した手を，もう一度打つ</source>
        <translation>Replays a move taken back with Undo</translation>
    </message>
    <message>
        <source>次に決まるマスを枠で示す（使うと記録は残らない）</source>
        <translation>Frames the cells that can be decided next (a game solved with a hint is not recorded)</translation>
    </message>
    <message>
        <source>問題の解がただ一つかを調べる</source>
        <translation>Checks that the problem has exactly one solution</translation>
    </message>
    <message>
        <source>今の大きさで，解がただ一つの問題を作る</source>
        <translation>Generates a problem of the current size with exactly one solution</translation>
    </message>
    <message>
        <source>色覚の違いに配慮した配色と元の配色を切り替える</source>
        <translation>Switches between colours for colour vision deficiency and the standard ones</translation>
    </message>
    <message>
        <source>盤面を PNG か SVG に書き出す</source>
        <translation>Exports the board as PNG or SVG</translation>
    </message>
    <message>
        <source>盤面を印刷する</source>
        <translation>Prints the board</translation>
    </message>
    <message>
        <source>大きさとレベルを選んで問題を作り，遊べるように開く（made フォルダに保存）</source>
        <translation>Makes a puzzle of the size and level you choose and opens it to play (kept in the made folder)</translation>
    </message>
    <message>
        <source>答えを盤に表示する（記録は残らない．一手戻るで元の盤面に戻る）</source>
        <translation>Shows the solution on the board (no record is kept; Undo takes the board back)</translation>
    </message>
    <message>
        <source>かべふだ</source>
        <translation>Kabefuda</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>説明表示を押している間，短い説明を盤の上に表示します．</source>
        <translation>While Help is held down, a short help shows over the board.</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>盤を選んでいるときのキー</source>
        <translation>Keys while the board is selected</translation>
    </message>
    <message>
        <source>追加の命令（ボタンとキー）</source>
        <translation>Added commands (buttons and keys)</translation>
    </message>
    <message>
        <source>プレイ時間と未確定のマスの数を，メッセージで知らせる</source>
        <translation>Tells the play time and the number of undecided cells in a message</translation>
    </message>
    <message>
        <source>パズルの一覧（大きさ，レベル，最高記録，解いたか，続きから）から選んで開く</source>
        <translation>Choose a puzzle from the list (size, level, best time, solved, continue) and open it</translation>
    </message>
    <message>
        <source>大きさとレベルを選んで今日の問題を開く（日付から作る．同じ日は同じ問題）</source>
        <translation>Choose a size and level and open the puzzle of the day (made from the date: the same puzzle all day)</translation>
    </message>
    <message>
        <source>問題編集: 最後の編集を取り消す（パズル実行では一手戻る）</source>
        <translation>Editing: take the last edit back (in play, Undo)</translation>
    </message>
    <message>
        <source>問題編集: 元に戻すで取り消した編集をもう一度する（パズル実行では一手進む）</source>
        <translation>Editing: make the edit taken back again (in play, Redo)</translation>
    </message>
    <message>
        <source>問題編集: 開いた（保存した）ファイルに問題を書く．ファイルがなければ保存</source>
        <translation>Editing: write the problem to the file it was opened from (or saved to); without one, Save</translation>
    </message>
    <message>
        <source>問題編集: ファイルを選んで問題を保存する</source>
        <translation>Editing: save the problem to a file chosen</translation>
    </message>
    <message>
        <source>検査やヒントが枠で示したマスの次のマスへ，盤のカーソルを移す</source>
        <translation>Moves the board&apos;s cursor to the next cell a check or a hint framed</translation>
    </message>
    <message>
        <source>検査やヒントが枠で示したマスの前のマスへ，盤のカーソルを移す</source>
        <translation>Moves the board&apos;s cursor to the previous cell a check or a hint framed</translation>
    </message>
    <message>
        <source>問題編集: 外しても解がただ一つのままの数字を一つ外す（自動検査が点線の枠で示す数字の最初のもの）</source>
        <translation>Problem editing: remove one clue the solution stays unique without (the first the live check rings with a dashed frame)</translation>
    </message>
    <message>
        <source>今の盤面から仮置きを始める（変えたマスに点．一手戻るは仮置きの始めまで）</source>
        <translation>Begin a trial from the board as it stands (the cells it changes get a dot; Undo stops at the trial&apos;s start)</translation>
    </message>
    <message>
        <source>仮置きの手をふつうの手として残す</source>
        <translation>Keep the trial&apos;s moves as ordinary moves</translation>
    </message>
    <message>
        <source>仮置きの手をまとめて取り消し，仮置きを始めた盤面に戻る</source>
        <translation>Take back every move of the trial at once, back to the board it began from</translation>
    </message>
</context>
<context>
    <name>NewPuzzle</name>
    <message>
        <source>新しい問題</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>新しい問題を作って開く</source>
        <translation>Make and open a new puzzle</translation>
    </message>
    <message>
        <source>答えを盤に表示</source>
        <translation>Show the solution on the board</translation>
    </message>
    <message>
        <source>大きさとレベルを選んで新しい問題を作り，すぐに遊べるように開きます</source>
        <translation>Makes a new puzzle of the size and level you choose and opens it ready to play</translation>
    </message>
    <message>
        <source>答えを盤に表示します．この回の記録は残りません</source>
        <translation>Shows the solution on the board. This game keeps no record</translation>
    </message>
    <message>
        <source>%1×%2 の問題（%3）を作っています…</source>
        <translation>Making a %1×%2 problem (%3)…</translation>
    </message>
    <message>
        <source>問題作りを中止しました．</source>
        <translation>Making the problem was cancelled.</translation>
    </message>
    <message>
        <source>この大きさとレベルの問題を作れませんでした．</source>
        <translation>No problem of this size and level could be made.</translation>
    </message>
    <message>
        <source>答えを見ると，この回の記録は残りません．答えを見ますか？</source>
        <translation>If you look at the solution, this game keeps no record. Show the solution?</translation>
    </message>
    <message>
        <source>解を調べています…</source>
        <translation>Solving the problem…</translation>
    </message>
    <message>
        <source>答えを盤に表示しました．この回の記録は残りません．
一手戻るで，答えを見る前の盤面に戻せます．</source>
        <translation>The solution is shown on the board. This game keeps no record.
Undo takes the board back to where it was before.</translation>
    </message>
    <message>
        <source>この問題には解がないので，答えは見せられません．</source>
        <translation>This problem has no solution, so none can be shown.</translation>
    </message>
    <message>
        <source>この問題は解がただ一つに決まらないので，答えは見せられません．</source>
        <translation>This problem has more than one solution, so none can be shown.</translation>
    </message>
    <message>
        <source>手の記録がいっぱいなので，答えを盤に置けません．</source>
        <translation>The move history is full, so the solution cannot be put on the board.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message numerus="yes">
        <source>枠のマスは %n マスです．</source>
        <translation>
            <numerusform>%n cell is framed.</numerusform>
            <numerusform>%n cells are framed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>問題だけ（白いマスに数）</source>
        <translation>Problem only (numbers on white cells)</translation>
    </message>
    <message>
        <source>今の色で</source>
        <translation>In the current colours</translation>
    </message>
    <message>
        <source> ピクセル</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>マスの大きさ</source>
        <translation>Cell size</translation>
    </message>
</context>
<context>
    <name>RefusalNotice</name>
    <message>
        <source>その操作ではマスの色は変わりません．</source>
        <translation>That does not change a cell.</translation>
    </message>
    <message>
        <source>すでに黄マスです．</source>
        <translation>The cell is already yellow.</translation>
    </message>
    <message>
        <source>すでに緑マスです．</source>
        <translation>The cell is already green.</translation>
    </message>
    <message>
        <source>この部屋の残りのマスは，数の分だけ緑マスにしなければなりません．</source>
        <translation>The room&apos;s other cells must be green to make up its number.</translation>
    </message>
    <message>
        <source>黄マスが縦横一直線に３つの部屋にまたがってしまいます．</source>
        <translation>A straight run of yellow cells would span three rooms.</translation>
    </message>
    <message>
        <source>この部屋にはもう数の分だけ緑マスがあります．</source>
        <translation>This room already has as many green cells as its number.</translation>
    </message>
    <message>
        <source>緑マスが縦横に隣り合ってしまいます．</source>
        <translation>Two green cells would share a side.</translation>
    </message>
    <message>
        <source>これ以上手を記録できません．</source>
        <translation>No more moves can be recorded.</translation>
    </message>
    <message>
        <source>%1行%2列: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>SessionRecovery</name>
    <message>
        <source>パズル %1（%2手，%3）</source>
        <translation>Puzzle %1 (%2 moves, %3)</translation>
    </message>
    <message>
        <source>作成中の問題 %1</source>
        <translation>Problem being composed: %1</translation>
    </message>
    <message>
        <source>%1 の控え</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>保存しないまま終わった作業の控えは，壊れていて復元できません
%1</source>
        <translation>The copy of your unsaved work is damaged and cannot be restored.
%1</translation>
    </message>
    <message>
        <source>保存しないまま終わった作業の控えを開けません: %1
%2</source>
        <translation>The copy of unsaved work from an earlier session cannot be opened: %1
%2</translation>
    </message>
    <message>
        <source>%1 にほかのものがあります</source>
        <translation>Something else is at %1</translation>
    </message>
    <message>
        <source>保存しないまま終わった作業の控えを探せません: %1: %2</source>
        <translation>Cannot look for copies of unsaved work: %1: %2</translation>
    </message>
    <message>
        <source>復元する</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>捨てる</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>後で決める</source>
        <translation>Keep for later</translation>
    </message>
    <message>
        <source>保存しないまま終わった作業が残っています</source>
        <translation>Unsaved work from an earlier session was found</translation>
    </message>
    <message>
        <source>控えを捨てられません: %1: %2</source>
        <translation>Cannot discard the copy: %1: %2</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>%1行%2列: %3マス</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>その操作はできません．</source>
        <translation>That cannot be done.</translation>
    </message>
    <message>
        <source>元に戻しました: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>答えの表示を取り消しました．</source>
        <translation>The solution shown was taken back.</translation>
    </message>
    <message>
        <source>やり直しました: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>時計が動きました</source>
        <translation>The clock is running</translation>
    </message>
    <message>
        <source>時計が止まりました</source>
        <translation>The clock has stopped</translation>
    </message>
    <message>
        <source>保存しました: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>開きました: %1</source>
        <translation>Opened: %1</translation>
    </message>
    <message>
        <source>今起きたこと</source>
        <translation>What just happened</translation>
    </message>
    <message>
        <source>問題を作るなら「問題編集」を，解くなら「パズル実行」を選んでください．</source>
        <translation>Choose Compose to make a problem, or Play to solve one.</translation>
    </message>
    <message>
        <source>%1行%2列</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 ほか%2マス</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>仮置きを始めました．</source>
        <translation>Trial begun.</translation>
    </message>
    <message numerus="yes">
        <source>仮置きを確定しました（%n手）．</source>
        <translation>
            <numerusform>Trial kept (%n move).</numerusform>
            <numerusform>Trial kept (%n moves).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>仮置きを戻しました（%n手）．</source>
        <translation>
            <numerusform>Trial undone (%n move).</numerusform>
            <numerusform>Trial undone (%n moves).</numerusform>
        </translation>
    </message>
    <message>
        <source>読み込みの間は使えません．</source>
        <translation>Not available while a file is loading.</translation>
    </message>
    <message>
        <source>盤がまだありません．</source>
        <translation>There is no board yet.</translation>
    </message>
    <message>
        <source>時計が動いている間は使えません．「中断」を押してください．</source>
        <translation>Not available while the clock is running. Press Pause first.</translation>
    </message>
    <message>
        <source>時計はもう動いています．</source>
        <translation>The clock is already running.</translation>
    </message>
    <message>
        <source>時計が動いている間だけ使えます．「開始」を押してください．</source>
        <translation>Available only while the clock is running. Press Start.</translation>
    </message>
    <message>
        <source>中断している間は使えません．「続行」を押してください．</source>
        <translation>Not available while the puzzle is paused. Press Continue.</translation>
    </message>
    <message>
        <source>続けるパズルがありません．</source>
        <translation>There is no puzzle to continue.</translation>
    </message>
    <message>
        <source>取り消せるものがありません．</source>
        <translation>There is nothing to undo.</translation>
    </message>
    <message>
        <source>やり直せるものがありません．</source>
        <translation>There is nothing to redo.</translation>
    </message>
    <message>
        <source>仮置きの始めより前には戻れません．「仮置きを確定」か「仮置きを戻す」を押してください．</source>
        <translation>The trial has no move to undo. Press Keep trial or Undo trial.</translation>
    </message>
    <message>
        <source>まだ保存するものがありません．</source>
        <translation>There is nothing to save yet.</translation>
    </message>
    <message>
        <source>問題にまだファイルがありません．</source>
        <translation>The problem has no file yet.</translation>
    </message>
    <message>
        <source>枠で示したマスがありません．</source>
        <translation>No cells are framed.</translation>
    </message>
    <message>
        <source>仮置きの途中では使えません．</source>
        <translation>Not available during a trial.</translation>
    </message>
    <message>
        <source>仮置きをしていません．</source>
        <translation>No trial is under way.</translation>
    </message>
    <message>
        <source>自動検査は外せる数字を見つけていません．</source>
        <translation>The live check has found no clue to remove.</translation>
    </message>
</context>
<context>
    <name>kabefuda::BoardPanel</name>
    <message>
        <source>爪を移動すると拡大・縮小します</source>
        <translation>Drag the slider to zoom in and out</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>縦スクロール</source>
        <translation>Vertical scroll</translation>
    </message>
    <message>
        <source>横スクロール</source>
        <translation>Horizontal scroll</translation>
    </message>
    <message>
        <source>盤の拡大率．大きいほど盤が大きく見えます．盤の上で Ctrl+ホイールでも変わります</source>
        <translation>How large the board is drawn: the higher, the larger. Ctrl+wheel over the board changes it too</translation>
    </message>
    <message>
        <source>盤を上下に動かします．盤の上でホイールでも動きます</source>
        <translation>Moves the board up and down; so does the wheel over the board</translation>
    </message>
    <message>
        <source>盤を左右に動かします．盤の上で Shift+ホイールでも動きます</source>
        <translation>Moves the board left and right; so does Shift+wheel over the board</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>パズルの盤面．マウスで色や線を変え，ホイールで動かします．矢印キーでマスを選びます</source>
        <translation>The puzzle board: the mouse colours cells or draws lines, the wheel moves it, the arrow keys choose a cell</translation>
    </message>
</context>
<context>
    <name>kabefuda::LiveCheck</name>
    <message>
        <source>自動検査</source>
        <translation>Live check</translation>
    </message>
    <message>
        <source>編集のたびに，決まるマスと解の数を調べて盤に示します</source>
        <translation>After every edit, finds the cells the problem settles and whether its solution is unique, and shows them on the board</translation>
    </message>
    <message>
        <source>調べています…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>問題になっていません</source>
        <translation>Not a valid problem</translation>
    </message>
    <message>
        <source>解なし</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>レベル不明</source>
        <translation>level unknown</translation>
    </message>
    <message>
        <source>解はただ一つ（%1）</source>
        <translation>One solution (%1)</translation>
    </message>
    <message>
        <source>時間切れ（分かったところまで）</source>
        <translation>Out of time (what was found so far)</translation>
    </message>
    <message>
        <source>問題編集: 編集のたびに調べ，決まるマスの色を小さな印で，解の数を検査の下に示す（もう一度押すと止まる）</source>
        <translation>Compose: after every edit, marks the colour of each settled cell with a small sign and says under Check how many solutions there are (press again to stop)</translation>
    </message>
    <message numerus="yes">
        <source>解が複数（未定 %n マス）</source>
        <translation>
            <numerusform>Several solutions (%n cell open)</numerusform>
            <numerusform>Several solutions (%n cells open)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>外せる数字: %1 個以上</source>
        <translation>removable clues: %1 or more</translation>
    </message>
    <message>
        <source>外せる数字: %1 個</source>
        <translation>removable clues: %1</translation>
    </message>
</context>
<context>
    <name>kabefuda::LongWork</name>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kabefuda::MainWindow</name>
    <message>
        <source>一手進む</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>一手戻るで取り消した手を，もう一度打ちます</source>
        <translation>Replays a move taken back with Undo</translation>
    </message>
    <message>
        <source>色覚の違いに配慮した配色に切り替えます（緑マスは暗い青緑に点の模様，黄マスは明るい黄）．もう一度押すと元の配色に戻ります</source>
        <translation>Switches to colours that people with colour vision deficiency can tell apart (green cells dark teal with dots, yellow cells bright yellow). Press again for the standard colours</translation>
    </message>
    <message>
        <source>盤面を画像ファイル（PNG または SVG）に書き出します</source>
        <translation>Exports the board as an image file (PNG or SVG)</translation>
    </message>
    <message>
        <source>盤面を用紙に合わせて印刷します</source>
        <translation>Prints the board, scaled to fit the page</translation>
    </message>
    <message>
        <source>PNG 画像|*.png|SVG 画像|*.svg</source>
        <translation>PNG image|*.png|SVG image|*.svg</translation>
    </message>
    <message>
        <source>画像が大きすぎて作れません（マスを小さくしてください）</source>
        <translation>The image would be too large (choose a smaller cell size)</translation>
    </message>
    <message>
        <source>印刷できません</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>トモロパズル&#x3000;かべふだ</source>
        <translation>Kabefuda</translation>
    </message>
    <message>
        <source>問題編集</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>パズル実行</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>10×10</translation>
    </message>
    <message>
        <source>中&#x3000;&#x3000;17×17</source>
        <translation>17×17</translation>
    </message>
    <message>
        <source>大    31×45</source>
        <translation>31×45</translation>
    </message>
    <message>
        <source>特大&#x3000;50×64</source>
        <translation>50×64</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>  00分00秒</source>
        <translation>  00m 00s</translation>
    </message>
    <message>
        <source>説明表示</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>盤へ移動</source>
        <translation>Go to the board</translation>
    </message>
    <message>
        <source>０ &#x3000;</source>
        <translation>0</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５</source>
        <translation>5</translation>
    </message>
    <message>
        <source>６</source>
        <translation>6</translation>
    </message>
    <message>
        <source>７</source>
        <translation>7</translation>
    </message>
    <message>
        <source>８</source>
        <translation>8</translation>
    </message>
    <message>
        <source>９</source>
        <translation>9</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>緑マスの個数</source>
        <translation>Green cells</translation>
    </message>
    <message>
        <source>画像を書き込めません: %1</source>
        <translation>Cannot write the image: %1</translation>
    </message>
    <message>
        <source>検査</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>問題を作る</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>問題の解がただ一つかを調べ，違うところを盤に示します</source>
        <translation>Checks that the problem has exactly one solution, and marks on the board where it does not</translation>
    </message>
    <message>
        <source>今の盤の大きさで，解がただ一つの新しい問題を作ります</source>
        <translation>Generates a new problem of the current board size with exactly one solution</translation>
    </message>
    <message>
        <source>今の盤面から次に決まるマスを示します（盤は変えません）．ヒントを使うと記録は残りません</source>
        <translation>Marks the cells that can be decided next from the current board (the board is not changed). A game solved with a hint is not recorded</translation>
    </message>
    <message>
        <source>問題を検査しています…</source>
        <translation>Checking the problem…</translation>
    </message>
    <message>
        <source>推論だけで解けます</source>
        <translation>reasoning alone</translation>
    </message>
    <message>
        <source>推論と試行で解けます（試行 %1 回）</source>
        <translation>reasoning with trial and error (%1 trials)</translation>
    </message>
    <message>
        <source>探索が必要です</source>
        <translation>needs a search</translation>
    </message>
    <message>
        <source>解はただ一つです．
難しさ: %1</source>
        <translation>The problem has exactly one solution.
Difficulty: %1</translation>
    </message>
    <message>
        <source>解が複数あります．
二つの解で色の違うマス（%1 マス）を枠で示します．</source>
        <translation>The problem has more than one solution.
The %1 cells where two solutions differ are framed.</translation>
    </message>
    <message>
        <source>解がありません．</source>
        <translation>The problem has no solution.</translation>
    </message>
    <message>
        <source>解がありません．
推論が行き詰まったマスを枠で示します．</source>
        <translation>The problem has no solution.
The cells where reasoning ran into a contradiction are framed.</translation>
    </message>
    <message>
        <source>問題になっていません．
長方形でない部屋，または部屋の左上にない数のマスを枠で示します．</source>
        <translation>This is not a valid problem yet.
Rooms that are not rectangles, and numbers that are not in a room&apos;s top-left cell, are framed.</translation>
    </message>
    <message>
        <source>検査を中止しました．</source>
        <translation>The check was cancelled.</translation>
    </message>
    <message>
        <source>解を調べています…</source>
        <translation>Solving the problem…</translation>
    </message>
    <message>
        <source>枠のマスの色が間違っています．</source>
        <translation>The framed cell has the wrong colour.</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>部屋の数から</source>
        <translation>Because of the room&apos;s number</translation>
    </message>
    <message>
        <source>緑のマスは隣り合えないので</source>
        <translation>Because green cells may not share a side</translation>
    </message>
    <message>
        <source>黄のマスが三つの部屋にまたがって並べないので</source>
        <translation>Because a run of yellow cells may not span three rooms</translation>
    </message>
    <message>
        <source>黄のマスが切り離されないように</source>
        <translation>So that no yellow area is cut off</translation>
    </message>
    <message>
        <source>ほかの色では行き詰まるので</source>
        <translation>Because the other colour leads to a contradiction</translation>
    </message>
    <message>
        <source>%1，枠のマスは%2に決まります．</source>
        <translation>%1, the framed cells must be %2.</translation>
    </message>
    <message>
        <source>今の盤面から一手で決まるマスは見つかりません．</source>
        <translation>No cell can be decided in one step from the current board.</translation>
    </message>
    <message>
        <source>もう全部のマスが正しく決まっています．</source>
        <translation>Every cell is already filled in correctly.</translation>
    </message>
    <message>
        <source>この問題には解がないので，ヒントは出せません．</source>
        <translation>The problem has no solution, so no hint can be given.</translation>
    </message>
    <message>
        <source>この問題は解がただ一つに決まらないので，ヒントは出せません．</source>
        <translation>The problem has more than one solution, so no hint can be given.</translation>
    </message>
    <message>
        <source>%1×%2 の問題を作っています…</source>
        <translation>Generating a %1×%2 problem…</translation>
    </message>
    <message>
        <source>問題作りを中止しました．</source>
        <translation>Generating the problem was cancelled.</translation>
    </message>
    <message>
        <source>決められません（時間内に判定が終わりませんでした）</source>
        <translation>Not decided (grading did not finish in time)</translation>
    </message>
    <message>
        <source>レベル: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>印刷できません: %1</source>
        <translation>Cannot print: %1</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>かべふだのヘルプ</source>
        <translation>Kabefuda help</translation>
    </message>
    <message>
        <source>問題のファイルを開きます</source>
        <translation>Opens a problem file</translation>
    </message>
    <message>
        <source>問題か，保存したパズルのファイルを開きます</source>
        <translation>Opens a problem or a saved game</translation>
    </message>
    <message>
        <source>問題をファイルに保存します</source>
        <translation>Saves the problem to a file</translation>
    </message>
    <message>
        <source>途中までのパズルをファイルに保存します</source>
        <translation>Saves the game so far to a file</translation>
    </message>
    <message>
        <source>新しい盤を作ります（大きさを選びます）</source>
        <translation>Starts a new empty board (choose its size)</translation>
    </message>
    <message>
        <source>時計を０から始めて，パズルを解き始めます</source>
        <translation>Starts solving, with the clock from zero</translation>
    </message>
    <message>
        <source>パズルを中断し，時計を止めます</source>
        <translation>Pauses the game and stops the clock</translation>
    </message>
    <message>
        <source>中断したパズルを続けます</source>
        <translation>Continues the paused game</translation>
    </message>
    <message>
        <source>かべふだを終了します</source>
        <translation>Quits Kabefuda</translation>
    </message>
    <message>
        <source>操作とキーの一覧を別の窓で開きます</source>
        <translation>Opens the list of controls and keys in a window of its own</translation>
    </message>
    <message>
        <source>最後の手を取り消します</source>
        <translation>Takes back the last move</translation>
    </message>
    <message>
        <source>押している間，説明を表示します</source>
        <translation>Shows a short help while held down</translation>
    </message>
    <message>
        <source>マスの位置</source>
        <translation>Cell position</translation>
    </message>
    <message>
        <source>指しているマスの行と列</source>
        <translation>Row and column of the cell under the pointer</translation>
    </message>
    <message>
        <source>まだ色を決めていないマスの数</source>
        <translation>How many cells are still undecided</translation>
    </message>
    <message>
        <source>パズルを解いている時間</source>
        <translation>Time spent solving</translation>
    </message>
    <message>
        <source>未確定のマス %1</source>
        <translation>Undecided cells %1</translation>
    </message>
    <message>
        <source>プレイ時間 %1</source>
        <translation>Play time %1</translation>
    </message>
    <message>
        <source>ヘルプの窓を開く</source>
        <translation>Open the guide window</translation>
    </message>
    <message>
        <source>配色の切り替え</source>
        <translation>Switch colours</translation>
    </message>
    <message>
        <source>画像に書き出す</source>
        <translation>Export a picture</translation>
    </message>
    <message>
        <source>盤面を印刷</source>
        <translation>Print the board</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo edit</translation>
    </message>
    <message>
        <source>最後の編集（線，数字，新しい盤，作った問題）を取り消します</source>
        <translation>Takes back the last edit (a wall drag, a number, a new board, a made problem)</translation>
    </message>
    <message>
        <source>編集を元に戻す</source>
        <translation>Undo the last edit</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo edit</translation>
    </message>
    <message>
        <source>元に戻すで取り消した編集を，もう一度します</source>
        <translation>Makes the edit taken back with Undo edit again</translation>
    </message>
    <message>
        <source>編集をやり直す</source>
        <translation>Redo the edit taken back</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save in place</translation>
    </message>
    <message>
        <source>問題を今のファイルに，確かめずに保存します</source>
        <translation>Writes the problem to its file at once, without asking</translation>
    </message>
    <message>
        <source>問題を今のファイルに上書き保存</source>
        <translation>Save the problem to its file</translation>
    </message>
    <message>
        <source>「開始」を押すと時計が動き，マスを塗れます．</source>
        <translation>Press Start to run the clock and colour cells.</translation>
    </message>
    <message>
        <source>「続行」を押すと，続きからマスを塗れます．</source>
        <translation>Press Continue to go on colouring cells.</translation>
    </message>
    <message>
        <source>時間と未確定のマス</source>
        <translation>Time and undecided cells</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>次の枠のマス</source>
        <translation>Next framed cell</translation>
    </message>
    <message>
        <source>前の枠のマス</source>
        <translation>Previous framed cell</translation>
    </message>
    <message>
        <source>枠のマス %2 マスのうち %1 マス目</source>
        <translation>Framed cell %1 of %2</translation>
    </message>
    <message>
        <source>外せる数字を探しています…</source>
        <translation>Looking for a removable clue…</translation>
    </message>
    <message>
        <source>不要な数字を外す</source>
        <translation>Remove a clue</translation>
    </message>
    <message>
        <source>外しても解がただ一つのままの数字を，一つ外します</source>
        <translation>Removes one clue the solution stays unique without</translation>
    </message>
    <message>
        <source>不要な数字を一つ外す</source>
        <translation>Remove one clue that is not needed</translation>
    </message>
    <message>
        <source>仮置き開始</source>
        <translation>Begin trial</translation>
    </message>
    <message>
        <source>今の盤面から仮置きを始めます．仮置きで変えたマスには点が付き，あとで確定するか，まとめて戻せます</source>
        <translation>Begins a trial from the board as it stands. The cells the trial changes get a dot; keep its moves later, or take them all back at once</translation>
    </message>
    <message>
        <source>仮置きを始める</source>
        <translation>Begin a trial</translation>
    </message>
    <message>
        <source>仮置きを確定</source>
        <translation>Keep trial</translation>
    </message>
    <message>
        <source>仮置きの手をふつうの手として残し，仮置きを終えます</source>
        <translation>Keeps the trial&apos;s moves as ordinary moves and ends the trial</translation>
    </message>
    <message>
        <source>仮置きの手を確定する</source>
        <translation>Keep the trial&apos;s moves</translation>
    </message>
    <message>
        <source>仮置きを戻す</source>
        <translation>Undo trial</translation>
    </message>
    <message>
        <source>仮置きの手をすべて取り消し，仮置きを始めた盤面に戻ります</source>
        <translation>Takes back every move of the trial, back to the board it began from</translation>
    </message>
    <message>
        <source>仮置きの手をすべて戻す</source>
        <translation>Take back every trial move</translation>
    </message>
</context>
<context>
    <name>kabefuda::NewPuzzleDialog</name>
    <message>
        <source>新しい問題</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>Small 10×10</translation>
    </message>
    <message>
        <source>中&#x3000;&#x3000;17×17</source>
        <translation>Medium 17×17</translation>
    </message>
    <message>
        <source>大&#x3000;&#x3000;31×45</source>
        <translation>Large 31×45</translation>
    </message>
    <message>
        <source>特大&#x3000;50×64</source>
        <translation>Extra large 50×64</translation>
    </message>
    <message>
        <source>そのほかの大きさ</source>
        <translation>Another size</translation>
    </message>
    <message>
        <source>行の数（%1 から %2）</source>
        <translation>Rows (%1 to %2)</translation>
    </message>
    <message>
        <source>列の数（%1 から %2）</source>
        <translation>Columns (%1 to %2)</translation>
    </message>
    <message>
        <source>行 ×</source>
        <translation>rows ×</translation>
    </message>
    <message>
        <source>列</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>大きさ(&amp;S)</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>行と列</source>
        <translation>Rows and columns</translation>
    </message>
    <message>
        <source>レベル(&amp;L)</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>作る</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kabefuda::NextClueProposal</name>
    <message>
        <source>次の数字を探しています…</source>
        <translation>Looking for the next clue…</translation>
    </message>
    <message>
        <source>次の数字 %1: %2行%3列</source>
        <translation>Next clue %1: row %2, column %3</translation>
    </message>
    <message>
        <source>次の数字: どの部屋に置いても決まるマスは増えません</source>
        <translation>Next clue: no number in any room settles another cell</translation>
    </message>
    <message>
        <source>次の数字: 解はただ一つです</source>
        <translation>Next clue: the solution is unique already</translation>
    </message>
    <message>
        <source>次の数字: 解がありません</source>
        <translation>Next clue: no solution</translation>
    </message>
    <message>
        <source>次の数字: 問題になっていません</source>
        <translation>Next clue: not a valid problem</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1行%2列の部屋に %3 を置くと，解はただ一つになります．</source>
        <translation>%3 in the room at row %1, column %2 makes the solution unique.</translation>
    </message>
    <message numerus="yes">
        <source>%1行%2列の部屋に %3 を置くと，%n マスが決まります．</source>
        <translation>
            <numerusform>%3 in the room at row %1, column %2 settles %n more cell.</numerusform>
            <numerusform>%3 in the room at row %1, column %2 settles %n more cells.</numerusform>
        </translation>
    </message>
    <message>
        <source>次の数字</source>
        <translation>Next clue</translation>
    </message>
    <message>
        <source>問題編集: 解が複数のとき，決まるマスがいちばん増える数字と部屋を示し，もう一度押すと置く（盤で Enter，自動検査の下の行のクリックでも置く）</source>
        <translation>Editing: with several solutions, shows the number and the room that settle the most cells; press again to set it (or Enter on the board, or a click on the line under the live check)</translation>
    </message>
    <message>
        <source>この行をクリックするか，盤で Enter か %1 を押すと置きます．</source>
        <translation>Click this line, or press Enter on the board or %1, to set it.</translation>
    </message>
</context>
<context>
    <name>kabefuda::PuzzleLibrary</name>
    <message>
        <source>パズル一覧</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>見本，作った問題，開いたことのあるフォルダのパズルを，大きさ・レベル・最高記録とともに一覧にし，選んだものを開きます</source>
        <translation>Lists the puzzles of the samples, of the made puzzles and of the folders opened before, with their sizes, levels and best times, and opens the one chosen</translation>
    </message>
    <message>
        <source>パズル一覧を開く</source>
        <translation>Open the puzzle library</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>最高記録</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>解いた</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>続きから</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>記録なし</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1×%2 の盤の絵</source>
        <translation>picture of a %1×%2 board</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>まだ</source>
        <translation>Not yet</translation>
    </message>
    <message>
        <source>保存したパズルなし</source>
        <translation>No saved game</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>選んだパズルを開きます (Enter)</source>
        <translation>Opens the puzzle chosen (Enter)</translation>
    </message>
    <message>
        <source>選んだパズルの保存したゲームを開きます</source>
        <translation>Opens the saved game of the puzzle chosen</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>パズル一覧を閉じます (Esc)</source>
        <translation>Closes the puzzle library (Esc)</translation>
    </message>
    <message>
        <source>フォルダ(&amp;F)</source>
        <translation>&amp;Folder</translation>
    </message>
    <message>
        <source>レベル(&amp;L)</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>解いたか(&amp;S)</source>
        <translation>&amp;Solved</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1 / %2 問</source>
        <translation>%1 of %2 puzzles</translation>
    </message>
    <message>
        <source>今日の問題</source>
        <translation>Daily puzzle</translation>
    </message>
    <message>
        <source>選んだ大きさとレベルで今日の問題を開きます（同じ日には誰でも同じ問題．made フォルダに日付の名前で残ります）</source>
        <translation>Opens the puzzle of the day at the size and level chosen (the same for everyone on the same day; kept in the made folder under a name with the date)</translation>
    </message>
    <message>
        <source>今日の問題を開く</source>
        <translation>Open the puzzle of the day</translation>
    </message>
    <message>
        <source>今日の問題を置くフォルダ（利用者のデータフォルダ）がありません．</source>
        <translation>There is no folder to keep the puzzle of the day in (the user&apos;s data folder).</translation>
    </message>
    <message>
        <source>今日の問題（%1×%2，%3）を作っています…</source>
        <translation>Making the puzzle of the day (%1×%2, %3)…</translation>
    </message>
    <message>
        <source>今日の問題を書き込めません: %1</source>
        <translation>Cannot write the puzzle of the day: %1</translation>
    </message>
    <message>
        <source>並べ替え(&amp;O)</source>
        <translation>S&amp;ort by</translation>
    </message>
</context>
</TS>
