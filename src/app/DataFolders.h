// Where the program's own data is: its translations and the sample puzzles. Installed, they are
// in the data folder the install layout names relative to the program's folder (games/kabefuda
// finds ../share/games/kabefuda); run from the build folder, they are beside the program
// (build/translations, and build/puzzles, a link to the repository's samples).
#pragma once

#include <QString>

namespace kabefuda {

// The data folder for a program in programFolder: the installed one when it exists, else
// programFolder itself.
QString DataFolderOf(const QString& programFolder);

// For this program (QCoreApplication must exist).
QString DataFolder();
QString TranslationsFolder();
QString SamplesFolder();

}  // namespace kabefuda
