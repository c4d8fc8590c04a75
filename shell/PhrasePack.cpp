/*
 * Parses the tab-separated translation table into per-window entry lists. It orders each window's
 * entries so that prefix lookups reach the right line, and checks that order with a real
 * PhraseList. It also merges pack lines into a window's phrase list or strips them out again.
 * readPackTable's result feeds packLines, whose output packLookupFaults checks. withPack and
 * withoutPack work on a window's list and the lines of its installed pack file; withoutPack turns
 * each pack line back into its bare phrase.
 */
#include "PhrasePack.h"

#include "PhraseList.h"
#include "platform/Cp1251.h"

#include <QRegularExpression>
#include <QSet>

namespace {

constexpr QChar kSeparator = QLatin1Char('\t');

// A field of the table without its quotes. Blanks at the ends of a field need them: editors drop trailing blanks.
QString unquoted(const QString& field, QString* error)
{
    // A field needs at least two characters to count as quoted, so a lone '"' is kept as it is.
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        return field.mid(1, field.size() - 2);
    // Both fields share one error string, so when each has unquoted end blanks only the
    // translation's message is reported.
    if (field != field.trimmed())
        *error = QStringLiteral("\"%1\" has blanks at an end: put it in double quotes").arg(field);
    return field;
}

// The longest phrase of the pack that the line begins with: the phrase whose line it is.
QString owner(const QString& line, const QStringList& phrases)
{
    QString longest;
    // Strict greater-than keeps the first of equal-length matches. With phrases "Open" and "Open
    // file", the line "Open file\tX" belongs to "Open file".
    for (const QString& phrase : phrases)
        if (phrase.size() > longest.size() && line.startsWith(phrase))
            longest = phrase;
    return longest;
}

} // namespace

PhrasePack readPackTable(const QString& text, QStringList* errors)
{
    static const QRegularExpression windowName(QStringLiteral("^[A-Za-z0-9_]+$"));
    PhrasePack pack;
    QMap<QString, QSet<QString>> seen;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        QString row = rows.at(i);
        // Files with CRLF endings leave a '\r' on each row after the split on '\n'.
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        // Line numbers are 1-based and count skipped blank and '#' rows, so they match the table
        // as seen in an editor.
        auto fail = [&](const QString& what) { errors->append(QStringLiteral("line %1: %2").arg(i + 1).arg(what)); };
        const QStringList fields = row.split(kSeparator);
        if (fields.size() != 3) {
            fail(QStringLiteral("%1 fields instead of window, phrase and translation").arg(fields.size()));
            continue;
        }
        QString error;
        const QString phrase = unquoted(fields.at(1), &error);
        const QString translation = unquoted(fields.at(2), &error);
        if (!error.isEmpty()) {
            fail(error);
            continue;
        }
        if (phrase.isEmpty() || translation.isEmpty()) {
            fail(QStringLiteral("an empty phrase or translation"));
            continue;
        }
        if (!cp1251::canEncode(phrase) || !cp1251::canEncode(translation)) {
            fail(QStringLiteral("a character that Windows-1251 phrase files cannot hold"));
            continue;
        }
        // A row for "FormA,FormB" adds the same entry to both windows. A bad or duplicate name
        // fails for that window alone, and the others still get the entry.
        for (const QString& window : fields.at(0).split(QLatin1Char(','))) {
            if (!windowName.match(window).hasMatch()) {
                fail(QStringLiteral("\"%1\" is not a window name").arg(window));
                continue;
            }
            // Duplicates are judged per window by phrase only, so a second translation of the same
            // phrase is rejected rather than merged.
            if (seen[window].contains(phrase)) {
                fail(QStringLiteral("\"%1\" is given twice for %2").arg(phrase, window));
                continue;
            }
            seen[window].insert(phrase);
            pack[window].append({phrase, translation});
        }
    }
    return pack;
}

QStringList packLines(const QList<PackEntry>& entries)
{
    QStringList phrases;
    QStringList lines;
    for (const PackEntry& entry : entries) {
        // Before the first phrase placed so far that begins with this one.
        qsizetype at = phrases.size();
        // With entries "Open file" then "Open", "Open" is inserted before "Open file". The lookup
        // for "Open" then meets "Open\t…" before "Open file\t…".
        for (qsizetype i = 0; i < phrases.size(); ++i) {
            if (phrases.at(i).startsWith(entry.phrase)) {
                at = i;
                break;
            }
        }
        phrases.insert(at, entry.phrase);
        // phrases and lines are inserted at the same index, so they stay parallel.
        lines.insert(at, entry.phrase + kSeparator + entry.translation);
    }
    return lines;
}

QStringList packLookupFaults(const QList<PackEntry>& entries, const QStringList& lines)
{
    QStringList faults;
    for (const PackEntry& entry : entries) {
        PhraseList list;
        list.setLines(lines);
        // The lookup goes through PhraseList itself, so the check uses the same matching that
        // LookupPhrase applies to the installed files.
        const QString shown = list.LookupPhrase(entry.phrase);
        if (shown != entry.translation)
            faults.append(QStringLiteral("\"%1\" would show \"%2\"").arg(entry.phrase, shown));
    }
    return faults;
}

QString packPhrase(const QString& packLine)
{
    // A line without a tab is returned whole.
    return packLine.section(kSeparator, 0, 0);
}

QStringList withPack(const QStringList& lines, const QStringList& pack)
{
    QStringList phrases;
    for (const QString& line : pack)
        phrases.append(packPhrase(line));
    // Whole pack lines and bare pack phrases are kept as sets, so the list's copies of either can
    // be dropped in the final pass.
    const QSet<QString> packSet(pack.cbegin(), pack.cend());
    const QSet<QString> phraseSet(phrases.cbegin(), phrases.cend());

    QList<bool> taken(lines.size(), false);
    QStringList merged;
    for (qsizetype i = 0; i < pack.size(); ++i) {
        const QString& phrase = phrases.at(i);
        // The line LookupPhrase finds for the phrase.
        qsizetype found = -1;
        for (qsizetype j = 0; j < lines.size() && found < 0; ++j)
            if (lines.at(j).startsWith(phrase))
                found = j;
        // The found line stays as the user's translation only if four things hold: no earlier
        // phrase claimed it, it is longer than the phrase plus a tab, it is not itself a pack
        // line, and no longer pack phrase owns it. For example, the user line "Open file\tФайл"
        // found for "Open" is owned by "Open file", so "Open" takes the pack's line.
        const bool own = found >= 0 && !taken.at(found) && lines.at(found).size() > phrase.size() + 1 &&
                         !packSet.contains(lines.at(found)) && owner(lines.at(found), phrases) == phrase;
        if (own) {
            taken[found] = true;
            merged.append(lines.at(found));
        } else {
            merged.append(pack.at(i));
        }
    }
    // Remaining lines keep their order. Lines already claimed above are not repeated.
    for (qsizetype j = 0; j < lines.size(); ++j)
        if (!taken.at(j) && !packSet.contains(lines.at(j)) && !phraseSet.contains(lines.at(j)))
            merged.append(lines.at(j));
    return merged;
}

QStringList withoutPack(const QStringList& lines, const QStringList& pack)
{
    const QSet<QString> packSet(pack.cbegin(), pack.cend());
    QStringList bare;
    bare.reserve(lines.size());
    for (const QString& line : lines)
        bare.append(packSet.contains(line) ? packPhrase(line) : line);
    return bare;
}
