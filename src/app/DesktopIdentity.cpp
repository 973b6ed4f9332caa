// The desktop file name and the windows' icon, from the SVG of data/ built in as a resource.
#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

namespace kabefuda {

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(ApplicationId);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/") + ApplicationId + QStringLiteral(".svg")));
}

}  // namespace kabefuda
