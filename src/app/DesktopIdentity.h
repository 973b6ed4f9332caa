// How the desktop knows the program's windows: the name of its desktop entry (which the desktop
// uses on Wayland to find the entry, its name and icon) and the icon every window shows in its
// title bar and the task switcher, the same picture as the installed icon.
#pragma once

#include <QString>

namespace kabefuda {

// The application's id: the base name of the desktop entry, the icon and the metainfo in data/.
inline const QString ApplicationId = QStringLiteral("org.kabefuda.Kabefuda");

// Sets the desktop file name and the windows' icon. Precondition: a QApplication exists.
void SetDesktopIdentity();

}  // namespace kabefuda
