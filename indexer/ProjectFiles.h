#pragma once

#include <QString>
#include <QStringList>

// Files and folders of an indexer project. The names of the indexer's files are matched without regard to case:
// a name is looked up among the folder's entries before a file is read, renamed or deleted, and a new file gets
// the spelling the program gives it. Folders are written with the native separator and a trailing one.
namespace project {

// The folder with the native separator and exactly one separator at its end (empty stays empty).
QString withTrailingSeparator(const QString& folder);

// The path of name inside folder: the entry spelt exactly so when it exists, otherwise the first entry (in name
// order) equal to name without regard to case, otherwise folder + name as given.
QString resolve(const QString& folder, const QString& name);
bool exists(const QString& folder, const QString& name);

// An existing path whose components are found without regard to case, each resolved as above; components that
// do not exist are kept as given. A relative path is taken from the current folder.
QString resolvePath(const QString& path);

// Why name cannot name a file inside folder: it holds a path separator ("/" or "\"), a NUL, is "." or "..", or
// would lead outside the folder. Empty when the name is safe.
QString refusalOf(const QString& folder, const QString& name);

// The folder a catalogue entry stands for. An entry whose second character is ":" (a drive) or that is an
// absolute path of this system stands for itself; an entry that begins with "\" (or "/" where that does not begin
// an absolute path) is taken below the program folder without that first character; any other entry is taken
// below the program folder. "\" and "/" are both read as separators.
QString catalogueFolder(const QString& entry, const QString& programFolder);

// How an operation picks a node's page among name + ".html", ".htm", ".txt", ".rtf".
enum class PageUse {
    Show,    // ".html", ".htm" (shown as HTML), then ".txt", ".rtf"
    Edit,    // ".txt", ".rtf"
    Delete,  // ".html", ".htm", ".rtf", ".txt"
    Rename,  // ".rtf", ".txt", ".htm", ".html"
    Outside, // ".htm", ".html", ".rtf"
};
QStringList pageExtensions(PageUse use);
// The path of the first page of name that exists, in the order of use; empty when there is none. The name must
// be safe (refusalOf).
QString findPage(const QString& folder, const QString& name, PageUse use);

// The page names that drawing the tree takes from a folder listing, in listing order: the names of ".rtf",
// ".htm" and ".html" files (extension compared without regard to case) without their extension. Other files
// and names that would be empty are skipped.
QStringList pageCandidates(const QStringList& fileNames);

// What creating a project's missing files decided.
struct PreCreation
{
    QString projectFolder;
    bool readOnly = false;
};

// Creates the missing files and folders of the indexer for a project folder and returns the project folder to
// use: the program folder in read-only mode (a file "RunFromHere" in the program folder, nothing is created
// then) and when the folder is missing or cannot be written; "Project1" below the program folder on the first
// run (no catalogue file "dir"). The folder itself is found without regard to case. Failures to create folders and
// files are ignored.
PreCreation preCreate(const QString& programFolder, const QString& installRoot, const QString& projectFolder);

// The file names of the indexer, as they are spelt when they are created.
inline const QString kCatalogueFile = QStringLiteral("dir");
inline const QString kTemplateTree = QStringLiteral("menue_clear");
inline const QString kReadOnlyMarker = QStringLiteral("RunFromHere");
inline const QString kLayerList = QStringLiteral("CurrentMenue");
inline const QString kDefaultLayer = QStringLiteral("Menue");
inline const QString kStopList = QStringLiteral("StopList");
inline const QString kIconSuffix = QStringLiteral("_ind");
inline const QString kHelpProject = QStringLiteral("helpIndexer");

} // namespace project
