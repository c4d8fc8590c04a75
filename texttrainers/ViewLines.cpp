#include "ViewLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace {

// A stretch of a paragraph's text in one character format.
struct Run
{
    qsizetype from = 0;
    qsizetype length = 0;
    QTextCharFormat format;
};

struct Line
{
    int position = 0;
    int length = 0;
    QString old;
    QString now;
    std::vector<Run> runs;
    QTextBlockFormat blockFormat;
    QTextCharFormat blockCharFormat;

    bool changed() const { return now != old; }
    // One format for the whole text (and the paragraph mark).
    bool plain() const { return runs.size() <= 1 && textFormat() == blockCharFormat; }
    QTextCharFormat textFormat() const { return runs.empty() ? blockCharFormat : runs.front().format; }
};

// Paragraphs that may be written back together, as one text with line breaks in one format.
bool joinable(const Line& a, const Line& b)
{
    return a.plain() && b.plain() && a.textFormat() == b.textFormat() && a.blockFormat == b.blockFormat;
}

// For each character of `now`, the index of the character of `old` whose format it takes.
std::vector<qsizetype> formatSources(const QString& old, const QString& now)
{
    std::vector<qsizetype> sources(size_t(now.size()), 0);
    const qsizetype n = now.size();
    if (old.size() == n) {
        // A line written back to front takes its formats along; any other keeps them by position.
        bool mirrored = true;
        for (qsizetype i = 0; i < n && mirrored; ++i)
            mirrored = now.at(i) == old.at(n - 1 - i) || now.at(i).isSurrogate();
        for (qsizetype i = 0; i < n; ++i)
            sources[size_t(i)] = mirrored ? n - 1 - i : i;
        return sources;
    }
    // A line that only lost characters: the characters that stayed, matched in order.
    qsizetype j = 0;
    for (qsizetype i = 0; i < now.size(); ++i) {
        while (j < old.size() && old.at(j) != now.at(i))
            ++j;
        if (j == old.size())
            return std::vector<qsizetype>(size_t(now.size()), 0);
        sources[size_t(i)] = j++;
    }
    return sources;
}

// Writes one paragraph back, each character in the format of the character it comes from.
void rewriteFormatted(QTextCursor& cursor, const Line& line)
{
    std::vector<int> runOf(size_t(line.old.size()), 0);
    for (size_t r = 0; r < line.runs.size(); ++r)
        for (qsizetype i = line.runs[r].from; i < line.runs[r].from + line.runs[r].length && i < line.old.size(); ++i)
            runOf[size_t(i)] = int(r);
    const std::vector<qsizetype> sources = formatSources(line.old, line.now);
    const auto runAt = [&](qsizetype k) { return line.old.isEmpty() ? -1 : runOf[size_t(sources[size_t(k)])]; };
    const auto formatOfRun = [&](int run) { return run < 0 ? line.blockCharFormat : line.runs[size_t(run)].format; };

    cursor.setPosition(line.position);
    cursor.setPosition(line.position + line.length, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    qsizetype runStart = 0;
    for (qsizetype i = 1; i <= line.now.size(); ++i) {
        if (i < line.now.size() && runAt(i) == runAt(runStart))
            continue;
        cursor.insertText(line.now.mid(runStart, i - runStart), formatOfRun(runAt(runStart)));
        runStart = i;
    }
}

} // namespace

void rewriteLines(QTextDocument* document, const std::function<QString(int index, const QString& line)>& change)
{
    // First read every paragraph, then write back from the end, so that the positions still to be written stay
    // where they were read. Paragraphs of one plain format go back together in one edit: a text loaded from a
    // plain file is written back at once, however many lines it holds.
    std::vector<Line> lines;
    int index = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++index) {
        Line line;
        line.position = block.position();
        line.length = block.length() - 1;
        line.old = block.text();
        line.now = change(index, line.old);
        line.blockFormat = block.blockFormat();
        line.blockCharFormat = block.charFormat();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                line.runs.push_back({fragment.position() - line.position, fragment.length(), fragment.charFormat()});
        }
        lines.push_back(std::move(line));
    }

    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype last = qsizetype(lines.size()) - 1; last >= 0;) {
        qsizetype first = last;
        while (first > 0 && joinable(lines[size_t(first - 1)], lines[size_t(last)]))
            --first;
        bool changed = false;
        for (qsizetype i = first; i <= last; ++i)
            changed = changed || lines[size_t(i)].changed();
        if (changed && first == last && !lines[size_t(last)].plain()) {
            rewriteFormatted(cursor, lines[size_t(last)]);
        } else if (changed) {
            QString text;
            for (qsizetype i = first; i <= last; ++i) {
                if (i > first)
                    text += QLatin1Char('\n');
                text += lines[size_t(i)].now;
            }
            const Line& end = lines[size_t(last)];
            cursor.setPosition(lines[size_t(first)].position);
            cursor.setPosition(end.position + end.length, QTextCursor::KeepAnchor);
            cursor.insertText(text, end.textFormat());
        }
        last = first - 1;
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}
