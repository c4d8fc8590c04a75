#pragma once

#include <QChar>
#include <QDir>
#include <QString>

// The folder that holds the executable, ending in the separator: the path up to its last separator (or its first
// character when it has none).
QString programFolderOf(const QString& executablePath, QChar separator = QDir::separator());

// The parent of the program folder, ending in the separator: the program folder without its last character, up
// to its last separator (or its first character when it has none).
QString installRootOf(const QString& programFolder, QChar separator = QDir::separator());

// The two folders every window finds its files in, each ending in the separator: the program folder (results logs,
// working files, the indexer's catalogue and projects) and the install root (help/, flash/, sounds/, helpIndexer/,
// localization/).
struct ProgramFolders
{
    QString programFolder;
    QString installRoot;
};

// The folders of the executable itself.
ProgramFolders installFolders(const QString& executablePath);

// True when this user can make a file in the folder.
bool canCreateFilesIn(const QString& folder);

// The folder of this user's own files when the installation is read-only: $XDG_DATA_HOME/Qor (by default
// ~/.local/share/Qor), ending in the separator.
QString userDataFolder();

// Lays the user folder out as an installation whose files are this user's: bin/ and localization/ of its own, with
// the installation's phrase files and the data files it ships in bin/ copied where the user has none, a copy of the
// indexer's help project (the indexer writes its tree back), and help/, flash/, sounds/ and the translation pack
// localization/ru/, which the program only reads, taken from the installation. Returns its folders. What cannot be laid
// out stays missing; the window that needs it then says so as it would in a damaged installation.
ProgramFolders prepareUserFolders(const ProgramFolders& install, const QString& userFolder);

// The folders of the running program, decided once at start-up: the installation's own while it is writable (run
// in place, a portable copy, a prefix of the user's), the prepared user folder otherwise.
ProgramFolders chooseFolders(const QString& executablePath);
