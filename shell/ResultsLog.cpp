/*
 * Appends a result line to a log file, then records it with its local time in a dates file beside
 * it. The log is trimmed to its last 1000 lines after or before the append, as the variant says. A
 * read or write failure on the log is thrown; a failure on the dates file is swallowed.
 */
#include "ResultsLog.h"

#include "platform/Errors.h"
#include "platform/TextFiles.h"

#include <QFileInfo>

namespace {

constexpr qsizetype kKeep = 1000;

void noteDate(const QString& path, const QString& line, const QDateTime& when)
{
    QStringList dates;
    if (QFileInfo::exists(path))
        dates = readLines(path);
    dates.append(when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('\t') + line);
    // The dates file keeps kKeep + 1 lines, the most a variant B log holds; at 1002 lines the
    // first one is dropped.
    if (dates.size() > kKeep + 1)
        dates.remove(0, dates.size() - kKeep - 1);
    writeLines(path, dates);
}

} // namespace

void AppendResult(const QString& folder, const QString& fileName, const QString& line, ResultsVariant variant,
                  const QDateTime& when)
{
    const QString path = folder + fileName;
    QStringList lines;
    if (QFileInfo::exists(path))
        lines = readLines(path);
    if (variant == ResultsVariant::A)
        lines.append(line);
    // With variant B, a log of 1000 lines is not cut here and grows to 1001 below.
    if (lines.size() > kKeep)
        lines.remove(0, lines.size() - kKeep);
    if (variant == ResultsVariant::B)
        lines.append(line);
    writeLines(path, lines);

    try {
        noteDate(folder + resultsDatesFileName(fileName), line, when);
    } catch (const FileError&) {
        // The dates only add to the progress charts; the result itself is safe in the log.
    }
}

QString resultsDatesFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".dates");
}
