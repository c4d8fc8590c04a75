/*
 * Matches the lines of a tree file against a search key after normalising both, and reads the line
 * number back out of a result entry.
 */
#include "NodeSearch.h"

#include "platform/Convert.h"

namespace nodesearch {

QString normalise(const QString& text)
{
    // Only A-Z change case here, so "ABC" becomes "abc"; the Cyrillic step below adds 0x20,
    // mapping 0x0410-0x042F onto 0x0430-0x044F.
    QString result = trimControls(text);
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 0x20);
    if (!result.isEmpty() && result[0].unicode() >= 0x0410 && result[0].unicode() <= 0x042F)
        result[0] = QChar(result[0].unicode() + 0x20);
    return result;
}

QStringList find(const QStringList& treeLines, const QString& key)
{
    QStringList entries;
    const QString wanted = normalise(key);
    if (wanted.isEmpty())
        return entries;
    for (qsizetype i = 0; i < treeLines.size(); ++i) {
        const QString line = normalise(treeLines[i]);
        if (line.contains(wanted))
            entries.append(line + QStringLiteral(" <") + QString::number(i) + QLatin1Char('>'));
    }
    return entries;
}

int entryIndex(const QString& entry)
{
    const QString trimmed = trimControls(entry);
    // Drops the last character, normally the closing ">": "abc <12>" becomes "abc <12" and the
    // text after "<" is 12. Anything that does not parse to a non-negative number gives -1.
    const QString text = trimmed.chopped(trimmed.isEmpty() ? 0 : 1);
    const qsizetype at = text.lastIndexOf(QLatin1Char('<'));
    if (at < 0)
        return -1;
    const auto number = parseInteger(text.mid(at + 1, 10));
    return number && *number >= 0 ? *number : -1;
}

} // namespace nodesearch
