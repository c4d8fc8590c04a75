/*
 * Renames, deletes and checks node page files with refusalOf, resolve, exists and findPage, so
 * each lookup matches the name without regard to case.
 */
#include "PageFiles.h"

#include "ProjectFiles.h"

#include <QFile>
#include <QFileInfo>

namespace project {

bool pageNameTaken(const QString& folder, const QString& name)
{
    // A refused name never counts as taken.
    if (!refusalOf(folder, name).isEmpty())
        return false;
    for (const char* extension : {".rtf", ".htm", ".html"})
        if (QFileInfo(resolve(folder, name + QLatin1String(extension))).isFile())
            return true;
    return false;
}

QString renamePage(const QString& folder, const QString& oldName, const QString& newName)
{
    if (!refusalOf(folder, oldName).isEmpty() || !refusalOf(folder, newName).isEmpty())
        return QString();
    for (const QString& extension : pageExtensions(PageUse::Rename)) {
        const QString from = resolve(folder, oldName + extension);
        // Extensions are tried in the Rename order: .rtf, .txt, .htm, .html.
        if (!QFileInfo(from).isFile())
            continue;
        // The first page found is the one that moves; a page of the new name stays as it is.
        if (exists(folder, newName + extension))
            return QString();
        // The new path uses the new name exactly as given, while the old file was found ignoring
        // case.
        const QString to = withTrailingSeparator(folder) + newName + extension;
        return QFile::rename(from, to) ? to : QString();
    }
    return QString();
}

QString deletePage(const QString& folder, const QString& name)
{
    const QString page = findPage(folder, name, PageUse::Delete);
    // Empty both when no page exists and when the removal fails.
    return !page.isEmpty() && QFile::remove(page) ? page : QString();
}

bool isHtmlPage(const QString& path)
{
    return path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

} // namespace project
