#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The exercises whose results logs the progress window charts, in the order it lists them.
enum class Exercise { Karto, Shultz, Ugol, FindWord, Blanks };

// What the progress window knows of an exercise's results log. The texts are English phrases.
struct ExerciseLog
{
    Exercise exercise;
    const char* fileName; // in the program folder
    const char* title;    // the exercise, as the menu names it
    const char* figure;   // the key figure charted per attempt
    const char* column;   // the figure's short name, heading the table's column
    bool higherIsBetter;
};

// Every charted exercise, in list order.
const QList<ExerciseLog>& exerciseLogs();
const ExerciseLog& exerciseLog(Exercise exercise);

// The key figure of one results line: letter counting's seconds per task, the Schulte table's seconds per table,
// the distance the field of view reached, phrases found per minute and blanks restored per minute. Nothing when
// the line does not hold the exercise's layout (empty, damaged, edited by hand) or holds no figure (a Schulte table
// without automatic change, zero seconds).
std::optional<double> keyFigure(Exercise exercise, const QString& line);

// One line of a results log as the progress window shows it.
struct LogLine
{
    int lineNumber = 0; // from 1, in the file
    QString text;
    std::optional<double> figure; // nothing: the line is skipped
    int attempt = 0;              // from 1 among the lines with a figure; 0 when skipped
    QDateTime when;               // invalid when unknown
};

// A results log read for charting. figures holds the figure of each attempt in file order.
struct Progress
{
    bool found = false;     // the log exists
    QString error;          // why an existing log could not be read; empty when it was read
    bool shortened = false; // the log was too long and only its last lines were read
    QList<LogLine> lines;   // every line read, skipped ones included
    QList<double> figures;  // one per attempt
    QList<double> average;  // trailing moving average, one per attempt
    int averageWindow = 0;  // attempts in each average
    int best = -1;          // index into figures of the best attempt (the first of equals), -1 when none
    int skipped = 0;        // lines without a figure, empty lines not counted
    bool dated = false;     // at least one attempt has its date
};

// Charts the lines of a log; datesLines are the lines of its dates file (possibly empty).
Progress progressOf(Exercise exercise, const QStringList& logLines, const QStringList& datesLines);

// Reads the log of an exercise and its dates file from the program folder. Never throws: a missing log gives
// found = false, one that cannot be read gives its error. A log longer than maxBytes is read from its end.
Progress readProgress(Exercise exercise, const QString& programFolder, qint64 maxBytes = 1 << 20);

// The trailing mean of up to `window` values ending at each value (fewer at the start).
QList<double> movingAverage(const QList<double>& values, int window);
// How many attempts the moving average spans for a log of count attempts: wider as the log grows.
int movingAverageWindow(int count);
// The index of the best value (the first of equals), -1 for no values.
int bestIndex(const QList<double>& values, bool higherIsBetter);

// The date of each log line, read from the dates file: each log line, from the last up, takes the nearest earlier
// dated entry with its text, so lines added, removed or changed by hand lose only their own dates. Lines without
// a date get an invalid QDateTime; entries of the dates file that are not "time, tab, line" are ignored.
QList<QDateTime> matchDates(const QStringList& logLines, const QStringList& datesLines);
