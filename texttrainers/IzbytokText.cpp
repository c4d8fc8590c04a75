#include "IzbytokText.h"

#include "platform/Convert.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>

bool isVowel(QChar c)
{
    // A table over the characters up to the Cyrillic block, built once from the 36 vowels.
    static const auto table = [] {
        std::array<bool, 0x460> vowels{};
        for (const QChar v : QStringLiteral("AEIJOUWYaeijouwyАЕИЙОУЫЭЮЯаеийоуыэюя"))
            vowels[v.unicode()] = true;
        return vowels;
    }();
    const char16_t u = c.unicode();
    return u < table.size() && table[u];
}

namespace {

// The two letters of a piece change places. Positions count from 1 in the line; 0 is before its first character.
void exchangeTwoLetters(QString& line, int start, int length, Random& random)
{
    // Position 0 holds no character: it reads as a non-letter.
    auto at = [&line](int position) { return position >= 1 ? line.at(position - 1) : QChar(); };
    int a = 0;
    int b = 0;
    for (int draw = 1; draw <= kMixDraws; ++draw) {
        a = random.random(length);
        b = random.random(length);
        const QChar c1 = at(start + a);
        const QChar c2 = at(start + b);
        if (a != b && isMixLetter(c1) && isMixLetter(c2) && c1 != c2)
            break;
    }
    const int p1 = start + a;
    const int p2 = start + b;
    if (p1 < 1 || p2 < 1 || line.at(p1 - 1).isSurrogate() || line.at(p2 - 1).isSurrogate())
        return;
    std::swap(line[p1 - 1], line[p2 - 1]);
}

// The length of the piece from..to (positions counted from 1, both included) without blanks and control
// characters at its ends.
int trimmedLength(const QString& line, int from, int to)
{
    while (from <= to && isBlankOrControl(line.at(from - 1)))
        ++from;
    while (to >= from && isBlankOrControl(line.at(to - 1)))
        --to;
    return to - from + 1;
}

} // namespace

QString mixLine(const QString& line, Random& random)
{
    QString s = line;
    const int n = int(s.size());
    if (n <= 4)
        return s;
    int start = 0;
    for (int j = 0; j <= n; ++j) {
        if (j >= 1 && isMixLetter(s.at(j - 1)))
            continue;
        // The first piece of a line also holds the non-letter that ends it.
        const int length = start >= 1 ? trimmedLength(s, start, j - 1) : trimmedLength(s, 1, j);
        if (length > 4)
            exchangeTwoLetters(s, start, length, random);
        start = j;
    }
    return s;
}

QString reverseLine(const QString& line)
{
    QString s = line;
    std::reverse(s.begin(), s.end());
    // A pair of surrogates now stands low before high: put each pair back in order.
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (s.at(i).isLowSurrogate() && s.at(i + 1).isHighSurrogate()) {
            std::swap(s[i], s[i + 1]);
            ++i;
        }
    }
    return s;
}

QString removeVowels(const QString& line)
{
    // Written into a buffer of the line's size, which the line without its vowels never exceeds.
    QString s(line.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (const QChar c : line)
        if (!isVowel(c))
            *out++ = c;
    s.truncate(out - s.constData());
    return s;
}

QString removeRandomLetters(const QString& line, Random& random)
{
    // The line as shortened so far is `out` followed by line[next...]; removals fall at increasing positions, so
    // the characters before a removal can be copied once and for all.
    const qsizetype n = line.size();
    QString out;
    out.reserve(n);
    qsizetype next = 0;
    auto currentLength = [&] { return out.size() + (n - next); };
    for (qsizetype k = 0; k < currentLength(); k += 10) {
        const qsizetype p = k + random.random(10);
        if (p == 0 || p >= currentLength())
            continue;
        // Character p (from 1) of the current line is at index p - 1.
        while (out.size() < p - 1)
            out.append(line.at(next++));
        if (!line.at(next).isSurrogate())
            ++next;
    }
    out.append(QStringView(line).mid(next));
    return out;
}
