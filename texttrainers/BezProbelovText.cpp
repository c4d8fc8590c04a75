#include "BezProbelovText.h"

QString delBlankPass(const QString& line)
{
    // The line as changed so far is `out` followed by line[next...]; `out` holds the positions already passed.
    QString out;
    out.reserve(line.size());
    qsizetype next = 0;
    while (next < line.size()) {
        const QChar c = line.at(next++);
        const bool afterStop = !out.isEmpty() && out.back() == QLatin1Char('.');
        if (c != QLatin1Char(' ') || afterStop) {
            out.append(c);
            continue;
        }
        // The blank goes; the character that takes its position is not examined.
        if (next < line.size())
            out.append(line.at(next++));
    }
    return out;
}

QString delBlankLine(const QString& line, bool firstLine)
{
    if (firstLine)
        return delBlankPass(line);
    return delBlankPass(delBlankPass(delBlankPass(line)));
}

QStringList DelBlank(const QStringList& lines)
{
    QStringList result;
    result.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        result.append(delBlankLine(lines.at(i), i == 0));
    return result;
}

QString blanksResultLine(int blankCount, int seconds)
{
    if (blankCount == 0 || seconds == 0)
        return QString();
    const qint64 tenths = qint64(seconds) * 10 / blankCount;
    return QStringLiteral("%1, %2, %3").arg(blankCount).arg(seconds).arg(tenths);
}
