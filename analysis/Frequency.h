#pragma once

#include "AnalysisSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// The progress of an analysis that runs in a worker thread, and the way to stop it.
struct AnalysisRun
{
    // Lines collected so far, of linesTotal.
    std::atomic<int> linesDone{0};
    std::atomic<int> linesTotal{0};
    std::atomic<bool> cancel{false};
};

// Thrown out of an analysis whose run was cancelled.
struct AnalysisCancelled
{
};

struct AnalysisResult
{
    // Every line of the text as normalised, for the intermediate results window.
    QStringList normalisedLines;
    // The result list. Empty after a letter analysis: "Find nothing".
    QStringList items;
};

// The nine lines of the analyser's hidden stop list; items equal to one of them are left out of the results.
const QStringList& defaultStopList();

// The word analysis: every sequence of at least 5 characters (one word or several, at most 30 characters with the
// blank after it) that occurs more than once, each listed once, in the analyser's order. Repeats that follow each
// other in the text count once; the last two items of the sorted collection stay even when they occurred once,
// and the last item is never dropped by the stop list. The result is the same as collecting every sequence,
// sorting the whole collection and thinning it step by step, but only the distinct items are counted (in a hash)
// and only those that can be listed are sorted. Throws AnalysisError (see LineNormaliser) or AnalysisCancelled.
AnalysisResult wordAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                            AnalysisRun* run = nullptr);

// The letter analysis: every sequence of N letters (no blank, "*" or "$" in it) with the number of its
// occurrences in front ("0002 програм"), in the analyser's order of these counted forms. Repeats that follow each
// other in the text count once. Counted the same way as wordAnalysis.
AnalysisResult letterAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                              AnalysisRun* run = nullptr);

// The counted form of an item: the decimal text of 10000 + count, a blank and the item, without its first
// character and cut to 100 characters. A count from 10000 on shows its last digits only.
QString countedForm(const QString& item, qint64 count);

// The text "Show word in text" looks for: the item without a "$" at its start and at its end, and then, when a
// blank is left in it, only what follows the first blank (the count, or the first word of a sequence, goes).
QString showWordTarget(const QString& item);

// Every position where w begins in text, overlapping ones too; none for an empty w. Case-sensitive.
QList<qsizetype> occurrencesOf(QStringView text, QStringView w);

// "Delete count of the words" on one item: everything up to and including its first blank goes.
QString withoutCount(const QString& item);

// An affix list file, one entry a line: Windows-1251, or UTF-8 when it is valid UTF-8 (as a Linux editor saves it).
// A missing file is an empty list; a file that cannot be read throws FileError.
QStringList readAffixList(const QString& path);

// A working list file ("res.txt"): Windows-1251 line file when the code page holds every line, otherwise UTF-8
// with a byte-order mark, so that nothing of a UTF-8 text is lost. Read back by the same rule.
QByteArray encodeWorkingLines(const QStringList& lines);
QStringList decodeWorkingLines(const QByteArray& data);
