#include "ViewLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace {

// For each character of `now`, the index of the character of `old` whose format it takes.
std::vector<qsizetype> formatSources(const QString& old, const QString& now)
{
    std::vector<qsizetype> sources(size_t(now.size()), 0);
    if (old.size() == now.size()) {
        for (qsizetype i = 0; i < now.size(); ++i)
            sources[size_t(i)] = i;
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

void rewriteBlock(QTextCursor& cursor, const QTextBlock& block, const QString& old, const QString& now)
{
    // The format of every character of the old line.
    std::vector<QTextCharFormat> formats;
    std::vector<int> formatOf(size_t(old.size()), 0);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        formats.push_back(fragment.charFormat());
        const qsizetype from = fragment.position() - block.position();
        for (qsizetype i = from; i < from + fragment.length() && i < old.size(); ++i)
            formatOf[size_t(i)] = int(formats.size() - 1);
    }
    if (formats.empty())
        formats.push_back(block.charFormat());

    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();

    const std::vector<qsizetype> sources = formatSources(old, now);
    qsizetype runStart = 0;
    for (qsizetype i = 1; i <= now.size(); ++i) {
        const auto formatAt = [&](qsizetype k) { return old.isEmpty() ? 0 : formatOf[size_t(sources[size_t(k)])]; };
        if (i < now.size() && formatAt(i) == formatAt(runStart))
            continue;
        cursor.insertText(now.mid(runStart, i - runStart), formats[size_t(formatAt(runStart))]);
        runStart = i;
    }
}

} // namespace

void rewriteLines(QTextDocument* document, const std::function<QString(int index, const QString& line)>& change)
{
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    int index = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++index) {
        const QString old = block.text();
        const QString now = change(index, old);
        if (now != old)
            rewriteBlock(cursor, block, old, now);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}
