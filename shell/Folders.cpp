#include "Folders.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The path up to and including its last separator; its first character when there is none.
QString upToLastSeparator(const QString& path, QChar separator)
{
    const qsizetype at = path.lastIndexOf(separator);
    return path.left(at < 0 ? 1 : at + 1);
}

// Folders of the installation that the program only reads (the translation pack among them, so that it follows
// the installation when a newer version changes it).
const char* const kReadOnlyFolders[] = {"help", "flash", "sounds", "localization/ru"};
// The indexer's help project: shipped, but the indexer writes its tree back.
constexpr char kHelpProject[] = "helpIndexer";
constexpr char kPhraseFolder[] = "localization";

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

// A copy the user may change: an installed file may be read-only for its owner too.
void copyIfMissing(const QString& source, const QString& target)
{
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        return;
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

// Copies what the folder `to` lacks of `from`, sub-folders included.
void copyMissing(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isDir())
        return;
    QDir().mkpath(to);
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = withSeparator(to) + QDir::toNativeSeparators(source.relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            copyIfMissing(path, target);
    }
}

// Makes `link` show the installation's folder `target`. A folder of the user's own in its place is kept; a link to
// another installation (the program moved, or another copy ran last) is turned to this one.
void showInstalledFolder(const QString& target, const QString& link)
{
    const QFileInfo existing(link);
    if (existing.isSymLink()) {
        if (QDir::cleanPath(existing.symLinkTarget()) == QDir::cleanPath(QFileInfo(target).absoluteFilePath()))
            return;
        QFile::remove(link);
    } else if (existing.exists()) {
        return;
    }
    if (!QFileInfo(target).isDir())
        return;
#ifdef Q_OS_WIN
    // Windows shortcuts are not followed when a path is opened: a copy stands in.
    copyMissing(target, link);
#else
    QFile::link(target, link);
#endif
}

} // namespace

QString programFolderOf(const QString& executablePath, QChar separator)
{
    return upToLastSeparator(executablePath, separator);
}

QString installRootOf(const QString& programFolder, QChar separator)
{
    return upToLastSeparator(programFolder.chopped(programFolder.isEmpty() ? 0 : 1), separator);
}

ProgramFolders installFolders(const QString& executablePath)
{
    const QString programFolder = programFolderOf(QDir::toNativeSeparators(executablePath));
    return {programFolder, installRootOf(programFolder)};
}

bool canCreateFilesIn(const QString& folder)
{
    // Tried, not asked: access() and the permission bits let root write anywhere, yet a read-only mount or a network
    // share that maps root to nobody still refuses it, and an access list can let in a user the bits keep out. Making
    // a file is the one answer that holds for every user; root therefore runs in place from a tree it may write to.
    QTemporaryFile probe(withSeparator(QDir::toNativeSeparators(folder)) + QStringLiteral(".qor-write-test-XXXXXX"));
    return probe.open();
}

QString userDataFolder()
{
    return withSeparator(QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Qor")));
}

ProgramFolders prepareUserFolders(const ProgramFolders& install, const QString& userFolder)
{
    const ProgramFolders user{withSeparator(userFolder) + QStringLiteral("bin") + QDir::separator(),
                              withSeparator(userFolder)};
    QDir().mkpath(user.programFolder);
    QDir().mkpath(user.installRoot + QLatin1String(kPhraseFolder));
    for (const char* folder : kReadOnlyFolders)
        showInstalledFolder(install.installRoot + QLatin1String(folder), user.installRoot + QLatin1String(folder));
    copyMissing(install.installRoot + QLatin1String(kHelpProject), user.installRoot + QLatin1String(kHelpProject));
    copyMissing(install.installRoot + QLatin1String(kPhraseFolder), user.installRoot + QLatin1String(kPhraseFolder));
    // Only the files the build ships: results logs and working files that someone wrote into a writable installation
    // are that person's, not a start for everybody else.
    for (const QString& name : QStringLiteral(QOR_SHIPPED_PROGRAM_FILES).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        copyIfMissing(install.programFolder + name, user.programFolder + name);
    return user;
}

ProgramFolders chooseFolders(const QString& executablePath)
{
    const ProgramFolders install = installFolders(executablePath);
    if (canCreateFilesIn(install.programFolder) && canCreateFilesIn(install.installRoot + QLatin1String(kPhraseFolder)))
        return install;
    return prepareUserFolders(install, userDataFolder());
}
