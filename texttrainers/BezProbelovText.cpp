#include "BezProbelovText.h"

QString delBlankPass(const QString& line)
{
    // The line as changed so far is out[0, length) followed by line[next...]; out holds the positions already
    // passed. It never grows longer than the line, so it is written in place of a buffer of that size.
    const qsizetype size = line.size();
    const QChar* in = line.constData();
    QString out(size, Qt::Uninitialized);
    QChar* o = out.data();
    qsizetype length = 0;
    qsizetype next = 0;
    while (next < size) {
        const QChar c = in[next++];
        const bool afterStop = length > 0 && o[length - 1] == QLatin1Char('.');
        if (c != QLatin1Char(' ') || afterStop) {
            o[length++] = c;
            continue;
        }
        // The blank goes; the character that takes its position is not examined.
        if (next < size)
            o[length++] = in[next++];
    }
    out.truncate(length);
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
