/*
 * Path helpers for the indexer's project folders plus their first-run set-up. resolve and
 * resolvePath fall back on a case-insensitive search of a folder when the exact spelling is
 * missing, so names match whatever their case on disk. refusalOf screens names before any file is
 * touched, pageExtensions and findPage pick a page file by its use, and preCreate makes the
 * folders and list files a project needs, writing each only where it is missing.
 */
#include "ProjectFiles.h"

#include "platform/Errors.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace project {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Both separators become the native one.
QString nativePath(QString path)
{
    // Backslashes become slashes first, so that where "/" is the separator they count as
    // separators too.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

// The folder's own spelling of name, found without regard to case; empty when it has no such entry.
QString entryIgnoringCase(const QString& folder, const QString& name)
{
    // The first match in name order, without sorting the whole folder.
    QString found;
    // Hidden and system entries are included, so a hidden entry of the name is found as well.
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found))
            found = entry;
    return found;
}

// A FileError is swallowed; any other exception still passes to the caller.
void writeQuietly(const QString& path, const QStringList& lines)
{
    try {
        writeLines(path, lines);
    } catch (const FileError&) {
        // The caller checks for the file afterwards where it matters.
    }
}

void makeFolder(const QString& parent, const QString& name)
{
    // An entry of the name in any case, file or folder, keeps the folder from being made.
    if (!exists(parent, name))
        QDir().mkdir(withTrailingSeparator(parent) + name);
}

} // namespace

QString withTrailingSeparator(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString path = nativePath(folder);
    // Repeated trailing separators are cut, but a lone separator stays: "a//" becomes "a" and then
    // "a/"; "/" stays "/".
    while (path.size() > 1 && isSeparator(path.back()))
        path.chop(1);
    if (!isSeparator(path.back()))
        path += QDir::separator();
    return path;
}

QString resolve(const QString& folder, const QString& name)
{
    const QString base = withTrailingSeparator(folder);
    const QString exact = base + name;
    // A name that exists as spelled, or one holding a separator, is joined without a search.
    if (name.isEmpty() || QFileInfo::exists(exact) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')))
        return exact;
    // With an empty folder the current directory is searched, and the result is the bare entry
    // name.
    const QString found = entryIgnoringCase(base.isEmpty() ? QStringLiteral(".") : base, name);
    return found.isEmpty() ? exact : base + found;
}

bool exists(const QString& folder, const QString& name)
{
    return QFileInfo::exists(resolve(folder, name));
}

QString resolvePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    // Made absolute against the current directory; a trailing separator is remembered because
    // cleanPath drops it.
    QString absolute = QDir::current().absoluteFilePath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const bool trailing = isSeparator(absolute.back());
    absolute = QDir::cleanPath(absolute);
    if (QFileInfo::exists(absolute))
        return QDir::toNativeSeparators(absolute) + (trailing ? QString(QDir::separator()) : QString());

    // The root ("/" or "C:/") stays as it is; every component after it is looked up in the folder found so far.
    const qsizetype rootEnd = absolute.indexOf(QLatin1Char('/')) + 1;
    QString current = absolute.left(rootEnd);
    const QStringList parts = absolute.mid(rootEnd).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool found = true;
    for (const QString& part : parts) {
        QString next = current + part;
        // Once a component cannot be found, the rest are appended as given without searching:
        // "/home/u/Docs/new" with only "/home/u/docs" on disk becomes "/home/u/docs/new".
        if (found && !QFileInfo::exists(next)) {
            const QString spelling = entryIgnoringCase(current, part);
            if (spelling.isEmpty())
                found = false;
            else
                next = current + spelling;
        }
        current = next + QLatin1Char('/');
    }
    if (!trailing)
        current.chop(1);
    return QDir::toNativeSeparators(current);
}

QString refusalOf(const QString& folder, const QString& name)
{
    // Returns the reason for refusing the name, or an empty string when the name may be used
    // inside the folder.
    if (name.isEmpty())
        return QStringLiteral("the name is empty");
    if (name.contains(QChar(0)))
        return QStringLiteral("the name holds a NUL character");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("the name holds a path separator");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("the name is \".\" or \"..\"");
    // A drive ("C:x") would leave the folder where drives exist.
    if (name.size() >= 2 && name[1] == QLatin1Char(':') && QDir::separator() == QLatin1Char('\\'))
        return QStringLiteral("the name names a drive");
    const QString base = QDir::cleanPath(withTrailingSeparator(folder.isEmpty() ? QStringLiteral(".") : folder));
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    // The cleaned path must start with the folder followed by "/", so a path merely sharing the
    // folder's name as a prefix fails; a base already ending in "/", a root, is taken as it is.
    if (!path.startsWith(base + (base.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))))
        return QStringLiteral("the name leads outside the folder");
    return QString();
}

QString catalogueFolder(const QString& entry, const QString& programFolder)
{
    const QString base = withTrailingSeparator(programFolder);
    // A drive entry ("D:...") and, where "/" is the separator, an absolute path are used as they
    // stand; an entry starting with a separator is placed under the program folder. "Project1\"
    // with program folder "/opt/q" gives "/opt/q/Project1/" where "/" is the separator.
    if (entry.size() >= 2 && entry[1] == QLatin1Char(':'))
        return withTrailingSeparator(entry);
    if (QDir::separator() == QLatin1Char('/') && entry.startsWith(QLatin1Char('/')))
        return withTrailingSeparator(entry);
    if (!entry.isEmpty() && isSeparator(entry.front()))
        return withTrailingSeparator(base + entry.mid(1));
    return withTrailingSeparator(base + entry);
}

QStringList pageExtensions(PageUse use)
{
    switch (use) {
    case PageUse::Show:
        return {QStringLiteral(".html"), QStringLiteral(".htm"), QStringLiteral(".txt"), QStringLiteral(".rtf")};
    case PageUse::Edit:
        return {QStringLiteral(".txt"), QStringLiteral(".rtf")};
    case PageUse::Delete:
        return {QStringLiteral(".html"), QStringLiteral(".htm"), QStringLiteral(".rtf"), QStringLiteral(".txt")};
    case PageUse::Rename:
        return {QStringLiteral(".rtf"), QStringLiteral(".txt"), QStringLiteral(".htm"), QStringLiteral(".html")};
    case PageUse::Outside:
        return {QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".rtf")};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString findPage(const QString& folder, const QString& name, PageUse use)
{
    if (!refusalOf(folder, name).isEmpty())
        return QString();
    for (const QString& extension : pageExtensions(use)) {
        // The first extension in the use's order that exists as a file wins; a folder of that name
        // is passed over.
        const QString path = resolve(folder, name + extension);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QStringList pageCandidates(const QStringList& fileNames)
{
    QStringList names;
    for (const QString& file : fileNames) {
        qsizetype cut = 0;
        if (file.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) ||
            file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
            cut = 4;
        else if (file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
            cut = 5;
        // A file that is only the extension, such as ".rtf", yields no name, and ".txt" files are
        // no candidates; "Intro.HTML" gives "Intro".
        if (cut > 0 && file.size() > cut)
            names.append(file.chopped(cut));
    }
    return names;
}

PreCreation preCreate(const QString& programFolder, const QString& installRoot, const QString& projectFolder)
{
    const QString program = withTrailingSeparator(programFolder);
    // A read-only marker in the program folder stops everything: nothing is created and the
    // program folder is returned with the flag set.
    if (exists(program, kReadOnlyMarker))
        return {program, true};

    // A folder that is missing (or no folder at all) gives way to the program folder.
    QString folder = withTrailingSeparator(resolvePath(projectFolder));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = program;

    // Makes the folder when it does not exist yet; an existing one is left as it is.
    QDir().mkdir(folder);
    makeFolder(program, QStringLiteral("temp"));
    makeFolder(folder, QStringLiteral("temp"));
    makeFolder(folder, QStringLiteral("deleteditems"));

    // A missing catalogue means a first run: the catalogue lists Project1 and two folders under
    // the install root, and Project1 becomes the project folder.
    if (!exists(program, kCatalogueFile)) {
        const QString root = withTrailingSeparator(installRoot);
        const QChar sep = QDir::separator();
        writeQuietly(program + kCatalogueFile, {QStringLiteral("Project1") + sep, root + kHelpProject + sep,
                                                root + QStringLiteral("help") + sep});
        makeFolder(root, kHelpProject);
        makeFolder(root, QStringLiteral("help"));
        makeFolder(program, QStringLiteral("Project1"));
        // resolve finds Project1 in whatever case it already exists on disk.
        folder = withTrailingSeparator(resolve(program, QStringLiteral("Project1")));
        makeFolder(folder, QStringLiteral("temp"));
    }

    if (!exists(program, kTemplateTree))
        writeQuietly(program + kTemplateTree, {kDefaultLayer});
    if (!exists(folder, kStopList))
        writeQuietly(folder + kStopList, {kDefaultLayer});
    if (!exists(folder, kLayerList))
        writeQuietly(folder + kLayerList, {kDefaultLayer});
    // When the layer list could not be written, the program folder is used instead.
    if (!exists(folder, kLayerList))
        folder = program;

    const QString tree = resolve(folder, kDefaultLayer);
    // A missing tree file gets one line, the default layer name; an existing empty file gets the
    // line "first item".
    if (!QFileInfo::exists(tree)) {
        writeQuietly(folder + kDefaultLayer, {kDefaultLayer});
    } else if (QFileInfo(tree).isFile() && QFileInfo(tree).size() == 0) {
        // A file without a line is an empty one.
        writeQuietly(tree, {QStringLiteral("first item")});
    }
    // The icon list starts with a single image index, 0.
    if (!exists(folder, kDefaultLayer + kIconSuffix))
        writeQuietly(folder + kDefaultLayer + kIconSuffix, {QStringLiteral("0")});
    return {folder, false};
}

} // namespace project
