// The sentence a refused move is announced with, one for each rule a step can break
// (play/MoveRules.h).
#include "app/RefusalNotice.h"

#include <QCoreApplication>

namespace kabefuda {

namespace {

// There is no default case, so a compiler can warn when a new MoveRefusal has no sentence. None
// and NotAMove share one, so None still gives text.
QString ReasonOf(MoveRefusal why) {
  switch (why) {
    case MoveRefusal::None:
    case MoveRefusal::NotAMove:
      return QCoreApplication::translate("RefusalNotice", "その操作ではマスの色は変わりません．");
    case MoveRefusal::AlreadyYellow:
      return QCoreApplication::translate("RefusalNotice", "すでに黄マスです．");
    case MoveRefusal::AlreadyGreen:
      return QCoreApplication::translate("RefusalNotice", "すでに緑マスです．");
    case MoveRefusal::RoomYellowsFull:
      return QCoreApplication::translate("RefusalNotice", "この部屋の残りのマスは，数の分だけ緑マスにしなければなりません．");
    case MoveRefusal::YellowRunAcrossThreeRooms:
      return QCoreApplication::translate("RefusalNotice", "黄マスが縦横一直線に３つの部屋にまたがってしまいます．");
    case MoveRefusal::RoomGreensFull:
      return QCoreApplication::translate("RefusalNotice", "この部屋にはもう数の分だけ緑マスがあります．");
    case MoveRefusal::GreenBesideGreen:
      return QCoreApplication::translate("RefusalNotice", "緑マスが縦横に隣り合ってしまいます．");
    case MoveRefusal::HistoryFull:
      return QCoreApplication::translate("RefusalNotice", "これ以上手を記録できません．");
  }
  // Reached only by a value that is none of the enumerators.
  return QString();
}

}  // namespace

// Row 3, column 5 gives "3行5列: " and then the reason. The numbered markers let a translation put
// the parts in another order. The reason goes in last, so its text is not searched for markers.
QString RefusalNotice(Cell cell, MoveRefusal why) {
  return QCoreApplication::translate("RefusalNotice", "%1行%2列: %3").arg(cell.Row).arg(cell.Col).arg(ReasonOf(why));
}

}  // namespace kabefuda
