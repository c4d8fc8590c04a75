#include "ProgressLog.h"

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/TextFiles.h"
#include "shell/ResultsLog.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <climits>

namespace {

// The decimal integers of a results line: comma-separated fields, blanks around them allowed, one trailing comma
// allowed. Nothing when a field is not a decimal integer or the count differs from `count`.
std::optional<QList<qint64>> integerFields(const QString& line, int count)
{
    QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() > 1 && fields.constLast().trimmed().isEmpty())
        fields.removeLast();
    if (fields.size() != count)
        return std::nullopt;
    QList<qint64> values;
    for (const QString& field : fields) {
        const QString digits = field.trimmed();
        bool ok = false;
        const qint64 value = digits.toLongLong(&ok);
        // The values were written from 32-bit integers.
        if (!ok || value < INT_MIN || value > INT_MAX)
            return std::nullopt;
        values.append(value);
    }
    return values;
}

struct DatedEntry
{
    QDateTime when;
    QString line;
};

std::optional<DatedEntry> datedEntry(const QString& text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(text.left(tab), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!when.isValid())
        return std::nullopt;
    return DatedEntry{when, text.mid(tab + 1)};
}

} // namespace

const QList<ExerciseLog>& exerciseLogs()
{
    static const QList<ExerciseLog> logs = {
        {Exercise::Karto, "results_karto.txt", "Letter counting", "Seconds per task", "Time, s", false},
        {Exercise::Shultz, "resultShultz.txt", "Schulte tables", "Seconds per table", "Time, s", false},
        {Exercise::Ugol, "resultUgol.txt", "Field of view", "Distance reached, pixels", "Distance, px", true},
        {Exercise::FindWord, "FindWord.txt", "Find the phrase", "Phrases found per minute", "Phrases/min", true},
        {Exercise::Blanks, "BezProbelovStat.txt", "Without spaces", "Blanks restored per minute", "Blanks/min", true},
    };
    return logs;
}

const ExerciseLog& exerciseLog(Exercise exercise)
{
    return exerciseLogs().at(int(exercise));
}

std::optional<double> keyFigure(Exercise exercise, const QString& line)
{
    switch (exercise) {
    case Exercise::Karto: {
        // task seconds, right count, target count limit; a line is written only when the first two are not 0.
        const auto f = integerFields(line, 3);
        if (!f || (*f)[0] <= 0 || (*f)[1] <= 0)
            return std::nullopt;
        return double((*f)[0]);
    }
    case Exercise::Shultz: {
        // frame time in steps of 300 ms, size, side; a frame time of 0 means the table never changed by itself.
        const auto f = integerFields(line, 3);
        if (!f || (*f)[0] <= 0)
            return std::nullopt;
        return double((*f)[0]) * 0.3;
    }
    case Exercise::Ugol: {
        // show time, 3, distance, characters per group.
        const auto f = integerFields(line, 4);
        if (!f || (*f)[2] < 0)
            return std::nullopt;
        return double((*f)[2]);
    }
    case Exercise::FindWord: {
        // phrases found, seconds.
        const auto f = integerFields(line, 2);
        if (!f || (*f)[0] <= 0 || (*f)[1] <= 0)
            return std::nullopt;
        return double((*f)[0]) * 60.0 / double((*f)[1]);
    }
    case Exercise::Blanks: {
        // blank actions (Backspace takes one off, so the count may be negative), seconds, tenths of a second per
        // action. The ratio is not needed: the rate comes from the first two.
        const auto f = integerFields(line, 3);
        if (!f || (*f)[0] == 0 || (*f)[1] <= 0)
            return std::nullopt;
        return double((*f)[0]) * 60.0 / double((*f)[1]);
    }
    }
    return std::nullopt;
}

QList<double> movingAverage(const QList<double>& values, int window)
{
    // Each mean is summed afresh: windows are short, and a running sum would drift over a long log.
    QList<double> average;
    average.reserve(values.size());
    const qsizetype span = qMax(1, window);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const qsizetype first = qMax<qsizetype>(0, i + 1 - span);
        double sum = 0;
        for (qsizetype k = first; k <= i; ++k)
            sum += values[k];
        average.append(sum / double(i + 1 - first));
    }
    return average;
}

int movingAverageWindow(int count)
{
    return qBound(3, count / 10, 20);
}

int bestIndex(const QList<double>& values, bool higherIsBetter)
{
    int best = -1;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (best < 0 || (higherIsBetter ? values[i] > values[best] : values[i] < values[best]))
            best = int(i);
    return best;
}

QList<QDateTime> matchDates(const QStringList& logLines, const QStringList& datesLines)
{
    QList<DatedEntry> entries;
    QHash<QString, QList<int>> positions; // each line's entries, in ascending order
    for (const QString& text : datesLines) {
        if (const auto entry = datedEntry(text)) {
            positions[entry->line].append(int(entries.size()));
            entries.append(*entry);
        }
    }

    QList<QDateTime> dates(logLines.size());
    int limit = int(entries.size()) - 1; // entries above it are taken by later lines
    for (qsizetype i = logLines.size() - 1; i >= 0 && limit >= 0; --i) {
        const auto it = positions.constFind(logLines[i]);
        if (it == positions.constEnd())
            continue;
        const auto after = std::upper_bound(it->cbegin(), it->cend(), limit);
        if (after == it->cbegin())
            continue;
        const int k = *(after - 1);
        dates[i] = entries[k].when;
        limit = k - 1;
    }
    return dates;
}

Progress progressOf(Exercise exercise, const QStringList& logLines, const QStringList& datesLines)
{
    Progress progress;
    progress.found = true;
    const QList<QDateTime> dates = matchDates(logLines, datesLines);
    for (qsizetype i = 0; i < logLines.size(); ++i) {
        LogLine line;
        line.lineNumber = int(i) + 1;
        line.text = logLines[i];
        line.figure = keyFigure(exercise, line.text);
        if (line.figure) {
            progress.figures.append(*line.figure);
            line.attempt = int(progress.figures.size());
            line.when = dates[i];
            progress.dated = progress.dated || line.when.isValid();
        } else if (!line.text.trimmed().isEmpty()) {
            ++progress.skipped;
        }
        progress.lines.append(line);
    }
    progress.averageWindow = movingAverageWindow(int(progress.figures.size()));
    progress.average = movingAverage(progress.figures, progress.averageWindow);
    progress.best = bestIndex(progress.figures, exerciseLog(exercise).higherIsBetter);
    return progress;
}

namespace {

// The lines of a file, or of its last maxBytes when it is longer (the first, partial line dropped).
QStringList tailLines(const QString& path, qint64 maxBytes, bool* shortened)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.errorString());
    *shortened = file.size() > maxBytes;
    if (*shortened)
        file.seek(file.size() - maxBytes);
    QList<QByteArray> raw = splitLines(file.read(maxBytes));
    if (*shortened && !raw.isEmpty())
        raw.removeFirst();
    QStringList lines;
    lines.reserve(raw.size());
    for (const QByteArray& line : raw)
        lines.append(cp1251::decode(line));
    return lines;
}

} // namespace

Progress readProgress(Exercise exercise, const QString& programFolder, qint64 maxBytes)
{
    const QString fileName = QString::fromLatin1(exerciseLog(exercise).fileName);
    const QString path = programFolder + fileName;
    if (!QFileInfo::exists(path))
        return Progress{};

    QStringList logLines;
    bool shortened = false;
    try {
        if (QFileInfo(path).isDir())
            throw FileError(QStringLiteral("It is a folder."));
        logLines = tailLines(path, maxBytes, &shortened);
    } catch (const FileError& error) {
        Progress progress;
        progress.found = true;
        progress.error = error.message();
        return progress;
    }

    // The dates are an extra: a dates file that cannot be read leaves the lines undated.
    QStringList datesLines;
    const QString datesPath = programFolder + resultsDatesFileName(fileName);
    if (QFileInfo(datesPath).isFile()) {
        try {
            bool datesShortened = false;
            datesLines = tailLines(datesPath, maxBytes, &datesShortened);
        } catch (const FileError&) {
        }
    }

    Progress progress = progressOf(exercise, logLines, datesLines);
    progress.shortened = shortened;
    return progress;
}
