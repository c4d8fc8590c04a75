/*
 * Rebuilds line normalising and the word and letter analyses as plain list operations, so the
 * tests can hold the core's results to them. normalise rewrites one line position by position; the
 * two analyses run each line through it, collect candidate items into one list, then remove, sort
 * and count them in a fixed order of passes. Several passes stop one or two items before the end
 * of the list, so the last items survive steps that remove others.
 */
#include "Reference.h"

#include "analysis/ItemOrder.h"
#include "platform/Convert.h"

#include <algorithm>

namespace reference {
namespace {

// One-based access: positions outside 1..size give QChar(0), so looking past the end of the line
// never finds a blank, digit or punctuation mark.
QChar at(const QString& s, qsizetype position)
{
    return position >= 1 && position <= s.size() ? s.at(position - 1) : QChar(0);
}

// Stops before comparing the last item, so only a run that ends the list keeps two copies:
// {"a","b","b"} stays as it is. On an empty list size()-1 is -1 and the loop does not run.
void removeRepeatsThatFollow(QStringList& items)
{
    qsizetype j = 1;
    while (j < items.size() - 1) {
        if (items.at(j - 1) == items.at(j))
            items.removeAt(j);
        else
            ++j;
    }
}

void sortItems(QStringList& items)
{
    const ItemOrder order;
    std::stable_sort(items.begin(), items.end(), order);
}

void removeStopListItems(QStringList& items, const QStringList& stopList)
{
    qsizetype a = 0;
    while (a < items.size() - 1) {
        if (stopList.contains(items.at(a)))
            items.removeAt(a);
        else
            ++a;
    }
}

// Adding 10000 gives the count five digits and dropping the first leaves four: 1 gives "0001
// item", 12345 gives "22345" and so "2345 item". The result is cut to 100 characters.
QString counted(const QString& item, qint64 c)
{
    return (QString::number(10000 + c) + QLatin1Char(' ') + item).mid(1).left(100);
}

} // namespace

QString normalise(QString s, const AnalysisSettings& settings)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = c.toLower();
    const QString endingMarker = trimControls(settings.endingMarker);
    const QString shortMarker = trimControls(settings.shortMarker);
    QStringList endings;
    for (const QString& entry : settings.endings) {
        const QString e = trimControls(entry);
        // An ending that, with a blank after it, already occurs in the marker plus a blank is
        // dropped, e.g. "a" with marker "xa", so the marker written in its place cannot match that
        // ending again.
        if (!e.isEmpty() && !(endingMarker + QLatin1Char(' ')).contains(e + QLatin1Char(' ')))
            endings.append(e);
    }
    QStringList prefixes;
    for (const QString& entry : settings.prefixes) {
        const QString p = trimControls(entry);
        if (!p.isEmpty() && !(endingMarker + QLatin1Char(' ')).contains(p))
            prefixes.append(p);
    }
    const QString punctuation = QStringLiteral(".[]\"\u201C\u201D)(?-,!");

    // i is one-based and the loop ends before the last character, which for analysed lines is the
    // appended blank; the bound is read again after every edit.
    qsizetype i = 1;
    while (i < s.size()) {
        for (;;) {
            const QChar c = at(s, i);
            if (c.unicode() >= 0x0410 && c.unicode() <= 0x042F)
                s[i - 1] = QChar(c.unicode() + 0x20);
            else if (c == QLatin1Char('_') || c == QLatin1Char(':'))
                s[i - 1] = QLatin1Char(' ');
            // Digits are tried in the order 1 to 9 then 0, each against whatever now sits at i:
            // "12" loses both, "21" keeps its 1 because 1 was tried before the 2 went.
            for (const QChar digit : QStringLiteral("1234567890"))
                if (at(s, i) == digit)
                    s.remove(i - 1, 1);
            if (at(s, i) != QChar(0) && punctuation.contains(at(s, i))) {
                s.remove(i - 1, 1);
                continue;
            }
            break;
        }
        // An ending matches only where a blank follows it: "книгами " becomes "книг* ", but in
        // "книгами. " the dot goes only after i has passed the ending, so it stays.
        if (settings.replaceEndings)
            for (const QString& e : endings)
                if (s.mid(i - 1).startsWith(e + QLatin1Char(' ')))
                    s.replace(i - 1, e.size() + 1, endingMarker + QLatin1Char(' '));
        if (settings.replacePrefixes)
            for (const QString& p : prefixes)
                if (s.mid(i - 1).startsWith(p))
                    s.replace(i - 1, p.size(), endingMarker + QLatin1Char(' '));
        // A blank at i and another k positions on frame a word of k-1 letters; the blank and word
        // become the short marker, joined to the word before: with minimum 4, "привет мир "
        // becomes "привет$ ".
        for (int k = 2; k <= settings.minWordLength; ++k) {
            if (at(s, i) == QLatin1Char(' ') && at(s, i + k) == QLatin1Char(' ')) {
                s.replace(i - 1, k, shortMarker);
                ++i;
            }
        }
        ++i;
    }
    return s;
}

QStringList wordAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                         QStringList* normalised)
{
    QStringList items;
    for (const QString& line : lines) {
        QString t = trimControls(line) + QLatin1Char(' ');
        for (QChar& c : t)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = c.toLower();
        t = normalise(t, settings);
        if (normalised)
            normalised->append(t);
        // Each pass collects the text from the current start up to every blank at positions 4 to
        // 30, so single words and runs of following words both become items.
        while (t.size() > 4) {
            for (qsizetype p = 4; p <= 30; ++p) {
                if (at(t, p) == QLatin1Char(' ')) {
                    const QString item = trimControls(t.left(p));
                    if (!item.isEmpty())
                        items.append(item);
                }
            }
            // Drops the first character, then everything up to the next blank, slash, backslash,
            // quote or question mark, so the next pass starts at the following word.
            t = trimControls(t.mid(1));
            while (!t.isEmpty() && !QStringLiteral(" /\\\"?").contains(t.at(0)))
                t.remove(0, 1);
        }
    }
    removeRepeatsThatFollow(items);
    sortItems(items);
    qsizetype k = 0;
    while (k < items.size() - 1) {
        if (items.at(k).size() < 5)
            items.removeAt(k);
        else
            ++k;
    }
    // Keeps an item only while it equals the next one, so items found once go; the last two are
    // never examined. Alpha, alpha, omega, zulu becomes alpha, omega, zulu.
    qsizetype l = 0;
    while (l < items.size() - 2) {
        if (items.at(l).size() < 5)
            items.removeAt(l);
        if (items.at(l) != items.at(l + 1))
            items.removeAt(l);
        else
            ++l;
    }
    qsizetype m = 0;
    while (m < items.size() - 1) {
        if (items.at(m) == items.at(m + 1))
            items.removeAt(m);
        else
            ++m;
    }
    removeStopListItems(items, stopList);
    return items;
}

QStringList letterAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                           QStringList* normalised)
{
    const int n = settings.letterCount;
    QStringList items;
    for (const QString& line : lines) {
        QString t = normalise(trimControls(line) + QLatin1Char(' '), settings);
        if (normalised)
            normalised->append(t);
        while (t.size() > 3) {
            // For n below 0 no window has size n; for n equal to 0 the empty string passes every
            // check and is collected.
            const QString w = n <= 0 ? QString() : trimControls(t.left(n));
            if (w.size() == n && !w.contains(QLatin1Char(' ')) && !w.contains(QLatin1Char('*')) &&
                !w.contains(QLatin1Char('$')))
                items.append(w);
            t = trimControls(t.mid(1));
        }
    }
    removeRepeatsThatFollow(items);
    sortItems(items);
    removeStopListItems(items, stopList);
    qint64 c = 1;
    qsizetype l = 0;
    // Equal items are neighbours after sorting: each run merges into its first item, which gets
    // its count; the last item's count is written after the loop.
    while (l < items.size() - 1) {
        if (items.at(l) == items.at(l + 1)) {
            items.removeAt(l + 1);
            ++c;
        } else {
            items[l] = counted(items.at(l), c);
            c = 1;
            ++l;
        }
    }
    if (items.isEmpty())
        return items;
    items.last() = counted(items.constLast(), c);
    sortItems(items);
    return items;
}

} // namespace reference
