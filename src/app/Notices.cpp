// The one place that shows what just happened (Notices.h).
#include "app/Notices.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPoint>
#include <QStringList>

#include "app/MainWindow.h"
#include "app/RefusalNotice.h"
#include "app/StatusLine.h"
#include "app/Translation.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "view/BoardPanel.h"
#include "view/SpokenNotices.h"

namespace kabefuda {

Notices::Notices(MainWindow& window, Dialogs& dialogs, System& system)
    : window_(window), dialogs_(dialogs), system_(system) {}

void Notices::Render(const Outcome& outcome) {
  // The core's texts, shown in the language of the window.
  Tell({outcome, std::nullopt, outcome.Box, outcome.Box == OutcomeBox::None ? QString() : TranslatedCoreText(outcome.Text)});
}

void Notices::Tell(const Notice& notice) {
  if (notice.OfEngine && notice.OfEngine->Kind == OutcomeKind::Refused) {
    const Outcome& refused = *notice.OfEngine;
    system_.Beep();
    // A move the player made on a cell: the cell flashes, and a screen reader hears why.
    if (refused.At)
      window_.boardPanel()->ShowRefusal(QPoint(refused.At->Col, refused.At->Row), RefusalNotice(*refused.At, refused.Why));
  }
  switch (notice.Box) {
    case OutcomeBox::None: break;
    case OutcomeBox::Message: dialogs_.ShowMessage(&window_, notice.Text); break;
    case OutcomeBox::Error: dialogs_.ShowError(&window_, notice.Text); break;
  }
  Announce(notice);
}

void Notices::Announce(const Notice& notice) {
  const QString text = StatusTextOf(notice);
  // An outcome of nothing leaves the line saying what happened last.
  if (line_ && !text.isEmpty()) ShowStatusText(*line_, text);
  SayToScreenReader(window_.boardPanel(), line_, SpokenTextOf(notice, text));
}

QString Notices::SpokenTextOf(const Notice& notice, const QString& lineText) const {
  // A box is read out as it opens: after it, only where the cursor has gone is news.
  QStringList said;
  if (notice.Box == OutcomeBox::None && !lineText.isEmpty()) said << lineText;
  const bool frames = notice.OfWindow == WindowResult::Hint || notice.OfWindow == WindowResult::Check;
  if (const BoardPanel* board = window_.boardPanel(); frames && board && !board->Highlight().empty())
    said << FramedCountText(static_cast<int>(board->Highlight().size()));
  return said.join(QLatin1Char(' '));
}

QString FramedCountText(int cells) {
  return QCoreApplication::translate("Notices", "枠のマスは %n マスです．", nullptr, cells);
}

}  // namespace kabefuda
