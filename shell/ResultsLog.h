#pragma once

#include <QDateTime>
#include <QString>

// How a results log keeps its length: A adds the line, then keeps the last 1000 lines; B first keeps the last
// 1000 lines, then adds the line (so the file holds up to 1001).
enum class ResultsVariant { A, B };

// Appends one line to the results log folder + fileName (Windows-1251, CR LF), creating it when missing.
// Throws FileError when the log cannot be read or written.
// The time of the line is noted in the log's dates file (below); a dates file that cannot be written is skipped
// without a word, so it never costs the user a result.
void AppendResult(const QString& folder, const QString& fileName, const QString& line, ResultsVariant variant,
                  const QDateTime& when = QDateTime::currentDateTime());

// The dates of a log's lines live in a file of their own beside it, which no exercise reads, so the log keeps its
// layout byte for byte. One line per appended result: the local time as yyyy-MM-ddTHH:mm:ss, a tab and the line as
// it was appended; it keeps as many lines as a log can hold.
QString resultsDatesFileName(const QString& fileName);
