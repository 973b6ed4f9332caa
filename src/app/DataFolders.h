// Where the program's own data is: its translations and the sample puzzles; and the user's data
// folder, where the program keeps what it writes for the user outside the user's own folders. Installed, they are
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

// Whether this program runs from an installed layout (its data folder is not its own folder). Its
// samples' folder is then the package's, kept read-only for every user (files/RecordsFolder.h).
bool RunsInstalled();

// The user's home folder: $HOME when it names a folder by an absolute path; else, HOME being
// unset or of no use, the home the system's user database gives this user, when that is a folder;
// else nothing (empty), which is said once on standard error: the program then runs without
// recovery copies and settings, rather than putting them at the file system's root.
QString UserHomeFolder();

// The user's data folder, $XDG_DATA_HOME/kabefuda (~/.local/share/kabefuda): recovery copies, and
// the records and answers of puzzle folders the user cannot write in (files/RecordsFolder.h).
// A relative XDG_DATA_HOME is ignored, as the XDG base directory rules say, since it would follow
// the current folder about. Empty when there is no home and no absolute XDG_DATA_HOME.
// Precondition: the application's name is set.
QString UserDataFolder();

// The user's configuration folder, $XDG_CONFIG_HOME/kabefuda (~/.config/kabefuda), by the same
// rules: a relative XDG_CONFIG_HOME is ignored; empty without a home.
QString UserConfigFolder();

// The first folder of the file on show, before any file is opened (engine/Engine.h): the samples'
// folder, where the open dialog starts among the puzzles; else the user's data folder, else the
// home. Never the process's current folder, which would let where the program was started decide
// where records and answers go. Empty when there is none of them.
QString StartFolder();

// The made folder in the user's data folder (files/MadePuzzles.h); empty without one.
QString MadeFolder();

}  // namespace kabefuda
