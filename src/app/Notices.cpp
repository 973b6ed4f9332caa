// The one place that shows what just happened (Notices.h).
#include "app/Notices.h"

#include <QPoint>

#include "app/MainWindow.h"
#include "app/RefusalNotice.h"
#include "app/Translation.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "view/BoardPanel.h"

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

void Notices::Announce(const Notice&) {}

}  // namespace kabefuda
