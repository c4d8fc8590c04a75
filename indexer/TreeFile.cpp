/*
 * Converts tree files and icon files to and from TreeEntries lists. read and write wrap parse and
 * format around the line-file helpers, so a tree that is written and read again gets back the
 * levels that format wrote. Icon lines are matched to entries only by their position in the list.
 */
#include "TreeFile.h"

#include "platform/Convert.h"
#include "platform/Cp1251.h"
#include "platform/TextFiles.h"

namespace treefile {

TreeEntries parse(const QStringList& lines)
{
    TreeEntries entries;
    entries.reserve(lines.size());
    int previous = -1;
    for (const QString& line : lines) {
        qsizetype indent = 0;
        while (indent < line.size() && (line[indent] == QLatin1Char('\t') || line[indent] == QLatin1Char(' ')))
            ++indent;
        const QString text = line.mid(indent);
        // Each leading TAB or blank is one level, capped at 2^30 so the count fits an int: three
        // TABs give level 3.
        int level = int(qMin<qsizetype>(indent, 1 << 30));
        // The first line is level 0 whatever its indentation, so later lines are measured against
        // a root.
        if (previous < 0)
            level = 0;
        else if (level > previous + 1)
            throw TreeFormatError(QStringLiteral("Invalid level (%1) for item \"%2\"").arg(level).arg(text));
        entries.append({level, text, 0});
        previous = level;
    }
    return entries;
}

QStringList format(const TreeEntries& entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    int previous = -1;
    for (const TreeEntry& entry : entries) {
        // The upper bound is 0 for the first entry, so it always becomes a root; levels 0, 3, 5
        // are written as 0, 1, 2.
        const int level = qBound(0, entry.level, previous + 1);
        lines.append(QString(level, QLatin1Char('\t')) + entry.text);
        previous = level;
    }
    return lines;
}

bool keepsText(const QString& text)
{
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char(' ')))
        return false;
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    return cp1251::canEncode(text);
}

TreeEntries read(const QString& path)
{
    return parse(readLines(path));
}

void write(const QString& path, const TreeEntries& entries)
{
    writeLines(path, format(entries));
}

void applyIcons(TreeEntries& entries, const QStringList& iconLines)
{
    const qsizetype n = qMin(entries.size(), iconLines.size());
    for (qsizetype i = 0; i < n; ++i)
        entries[i].imageIndex = parseInteger(iconLines[i]).value_or(0);
}

QStringList iconLines(const TreeEntries& entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const TreeEntry& entry : entries)
        lines.append(QString::number(entry.imageIndex));
    return lines;
}

} // namespace treefile
