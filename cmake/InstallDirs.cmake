# Where the program and its data are installed, under the prefix: the places Debian's policy gives
# games (the program in games/, its data in share/games/<name>/). Both are relative to the prefix;
# a user install that wants the program on its PATH sets KABEFUDA_INSTALL_BINDIR=bin.
#
# The program finds its data from its own folder (app/DataFolders.cpp): the relative path from
# the one to the other is compiled in as KABEFUDA_DATA_FROM_PROGRAM.
set(KABEFUDA_INSTALL_BINDIR games CACHE STRING "Folder of the program, relative to the prefix")
set(KABEFUDA_INSTALL_DATADIR share/games/kabefuda CACHE STRING "Folder of the program's data, relative to the prefix")
file(RELATIVE_PATH KABEFUDA_DATA_FROM_PROGRAM "/${KABEFUDA_INSTALL_BINDIR}" "/${KABEFUDA_INSTALL_DATADIR}")

# In the build folder the data sits beside the program, as it would installed: the compiled
# translations in translations/, and the repository's samples through a link named puzzles.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/puzzles ${PROJECT_BINARY_DIR}/puzzles SYMBOLIC)
