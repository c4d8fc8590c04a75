#include "KartoTask.h"

#include "platform/Random.h"

#include <QSet>
#include <QtMath>
#include <algorithm>

QString letterEntry(const QString& line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? line : line.left(blank);
}

QStringList letterEntries(const QStringList& lines)
{
    QStringList entries;
    for (const QString& line : lines) {
        if (entries.size() >= kMaxLetterEntries)
            break;
        entries.append(letterEntry(line));
    }
    return entries;
}

LetterListFault letterListFault(const QStringList& entries)
{
    QSet<QString> letters;
    for (const QString& entry : entries) {
        for (QChar c : entry)
            if (c.category() == QChar::Other_Control)
                return LetterListFault::NotText;
        if (!entry.isEmpty())
            letters.insert(entry);
    }
    return letters.size() < 2 ? LetterListFault::TooFewLetters : LetterListFault::None;
}

std::optional<LetterPair> chooseLetters(const QStringList& entries, Random& random)
{
    QSet<QString> letters;
    for (const QString& entry : entries)
        if (!entry.isEmpty())
            letters.insert(entry);
    if (letters.size() < 2)
        return std::nullopt;

    LetterPair pair;
    const int n = int(entries.size());
    while (pair.target == pair.distractor || pair.target.isEmpty() || pair.distractor.isEmpty()) {
        pair.distractor = entries.at(random.random(n));
        pair.target = entries.at(random.random(n));
    }
    return pair;
}

namespace {

// The grid of cells of the glyph's size that fits the box, as real numbers of columns and lines, and the columns
// of a grid of `lines` lines whose cells keep that grid's shape: n lines in place of m make every cell m / n times
// as high and as wide.
struct GlyphFit
{
    qreal columns;
    qreal lines;

    GlyphFit(QSizeF box, QSizeF glyph) : columns(box.width() / glyph.width()), lines(box.height() / glyph.height())
    {
        // Whole cells where at least one fits, so a box only a little larger than its cells keeps them all.
        if (columns >= 1 && lines >= 1) {
            columns = qFloor(columns);
            lines = qFloor(lines);
        }
    }
    qint64 columnsFor(qint64 n) const { return qMax<qint64>(1, qint64(columns * n / lines)); }
};

bool usable(QSizeF box, QSizeF glyph)
{
    return glyph.width() > 0 && glyph.height() > 0 && box.width() > 0 && box.height() > 0;
}

} // namespace

FieldGrid taskGrid(QSizeF box, QSizeF glyph, int blanks)
{
    if (!usable(box, glyph) || box.width() < glyph.width() || box.height() < glyph.height() || blanks <= 0)
        return {};
    const GlyphFit fit(box, glyph);
    // From the most lines that fit down: fewer lines mean larger cells and fewer of them.
    for (qint64 lines = qint64(fit.lines); lines >= 1; --lines) {
        const qint64 columns = qMin<qint64>(qint64(fit.columns), fit.columnsFor(lines));
        if (columns * lines <= blanks)
            return {int(columns), int(lines)};
    }
    return {};
}

FieldGrid rewrapGrid(QSizeF box, QSizeF glyph, int cells)
{
    if (!usable(box, glyph) || cells <= 0)
        return {};
    const GlyphFit fit(box, glyph);
    // From one line up: more lines mean smaller cells and more of them. With one cell a line all of them fit, so the
    // loop ends by `cells` lines.
    for (qint64 lines = 1; lines <= cells; ++lines) {
        const qint64 columns = qMin<qint64>(cells, fit.columnsFor(lines));
        if (columns * lines >= cells)
            return {int(columns), int((cells + columns - 1) / columns)};
    }
    return {1, cells};
}

QStringList blankField(int blanks, int columns, int maxLines)
{
    QStringList lines;
    if (columns <= 0)
        return lines;
    for (int left = blanks; left > 0 && lines.size() < maxLines; left -= columns)
        lines.append(QString(qMin(left, columns), QLatin1Char(' ')));
    return lines;
}

QStringList rewrapField(const QStringList& lines, int columns)
{
    if (columns <= 0)
        return lines;
    const QString all = lines.join(QString());
    QStringList wrapped;
    for (qsizetype i = 0; i < all.size(); i += columns)
        wrapped.append(all.mid(i, columns));
    return wrapped;
}

namespace {

bool isFreeCell(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}

// The free cells of a line among the positions a letter can be drawn at: all but the last two characters.
int freeCells(const QString& line)
{
    int free = 0;
    for (qsizetype i = 0; i + 2 < line.size(); ++i)
        if (isFreeCell(line.at(i)))
            ++free;
    return free;
}

} // namespace

Placement placeLetters(QStringList& lines, const QString& letter, int count, int firstLine, int lineRange,
                       Random& random)
{
    // random(k) gives 0 for k <= 1, so the lines that can be drawn are firstLine ... firstLine + reach - 1.
    const int reach = qMax(1, lineRange);
    auto room = [&] {
        int free = 0;
        for (int line = firstLine; line < firstLine + reach && line < lines.size(); ++line)
            free += freeCells(lines.at(line));
        return free;
    };

    for (int placed = 0; placed < count; ++placed) {
        const bool enoughRoom = room() >= count - placed;
        for (;;) {
            const int line = firstLine + random.random(lineRange);
            if (line >= lines.size() || lines.at(line).isEmpty())
                return Placement::EmptyLine;
            if (!enoughRoom)
                return Placement::NoRoom;
            QString& text = lines[line];
            if (freeCells(text) == 0)
                continue;
            int position = random.random(int(text.size()) - 2);
            while (!isFreeCell(text.at(position)))
                position = random.random(int(text.size()) - 2);
            text.replace(position, 1, letter);
            break;
        }
    }
    return Placement::Placed;
}

void difficultyStep(KartoDifficulty& state, Random& random)
{
    // Wide arithmetic: stored and typed limits reach the whole int range.
    qint64 total = state.total;
    qint64 target = state.target;
    if (state.slow >= 100) {
        total -= 1 + random.random(5);
        target -= 1 + random.random(10);
    }
    if (state.success >= 100) {
        total += 1 + random.random(5);
        target += 1 + random.random(10);
    }
    total = std::clamp<qint64>(total, 1, 20);
    if (total + 3 < target)
        target += 3;
    state.total = int(total);
    state.target = int(std::clamp<qint64>(target, 1, kMaxTargetLimit));
    if (state.slow >= 100 || state.success >= 100) {
        state.slow = 0;
        state.success = 0;
    }
}

void clampKartoSettings(int& total, int& target)
{
    if (total <= 5)
        total = 5;
    if (target > total)
        target = 1;
    if (target < 3)
        target = 3;
}
