#include "LineNormaliser.h"

#include "platform/Convert.h"

#include <algorithm>

namespace {

constexpr char16_t kBlank = u' ';

bool isCapitalRussian(QChar c)
{
    return c.unicode() >= 0x0410 && c.unicode() <= 0x042F;
}

// The characters step c removes: . [ ] " “ ” ) ( ? - , ! (the curly quotes are bytes 93 and 94 of Windows-1251).
bool isRemovedPunctuation(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u'[':
    case u']':
    case u'"':
    case 0x201C:
    case 0x201D:
    case u')':
    case u'(':
    case u'?':
    case u'-':
    case u',':
    case u'!':
        return true;
    default:
        return false;
    }
}

// The text from the current position to the end of the line. Everything before the position is final (no step
// looks back), so it goes to the output as the position moves on; what is left is kept here from `front` on, with
// free room before it for replacements that grow the text.
class Rest
{
public:
    explicit Rest(const QString& s) : m_text(s) { m_text.detach(); }

    qsizetype size() const { return m_text.size() - m_front; }
    bool isEmpty() const { return size() <= 0; }
    QChar at(qsizetype k) const { return m_text.at(m_front + k); }
    void set(QChar c) { m_text[m_front] = c; }
    bool startsWith(const QString& s) const { return QStringView(m_text).mid(m_front).startsWith(s); }
    void removeFront() { ++m_front; }
    QChar takeFront() { return m_text.at(m_front++); }

    // Replaces the first n characters by r.
    void replaceFront(qsizetype n, const QString& r)
    {
        qsizetype start = m_front + n - r.size();
        if (start < 0) {
            // Room in front, as much as is left, so that growing costs little over a line.
            const qsizetype room = std::max<qsizetype>(r.size() + 64, size());
            QString grown(room, QChar(kBlank));
            grown.append(QStringView(m_text).mid(m_front + n));
            m_text = grown;
            m_front = room;
            start = m_front - r.size();
        }
        std::copy(r.cbegin(), r.cend(), m_text.begin() + start);
        m_front = start;
    }

private:
    QString m_text;
    qsizetype m_front = 0;
};

} // namespace

LineNormaliser::LineNormaliser(const AnalysisSettings& settings)
    : m_replaceEndings(settings.replaceEndings), m_replacePrefixes(settings.replacePrefixes),
      m_minWordLength(settings.minWordLength), m_endingReplacement(trimControls(settings.endingMarker) + QChar(kBlank)),
      m_shortReplacement(trimControls(settings.shortMarker))
{
    for (const QString& entry : settings.endings) {
        const QString ending = trimControls(entry);
        const QString pattern = ending + QChar(kBlank);
        if (ending.isEmpty() || m_endingReplacement.contains(pattern))
            continue;
        m_endings.append(ending);
        m_endingPatterns.append(pattern);
    }
    for (const QString& entry : settings.prefixes) {
        const QString prefix = trimControls(entry);
        if (prefix.isEmpty() || m_endingReplacement.contains(prefix))
            continue;
        m_prefixes.append(prefix);
    }
}

QString LineNormaliser::normalise(const QString& s) const
{
    const QString lowered = lowerLatin(s);
    // No line grows this much unless replacements feed on their own markers.
    const qsizetype longestMarker = std::max(m_endingReplacement.size(), m_shortReplacement.size());
    const qsizetype limit = (lowered.size() + 16) * (longestMarker + 2) * 4;

    QString out;
    out.reserve(lowered.size());
    Rest rest(lowered);
    // The position is out.size(); the loop runs while it is before the last character.
    while (rest.size() > 1) {
        bool again = true;
        while (again) {
            again = false;
            // a.
            const QChar c = rest.at(0);
            if (isCapitalRussian(c))
                rest.set(QChar(c.unicode() + 0x20));
            else if (c == QLatin1Char('_') || c == QLatin1Char(':'))
                rest.set(QChar(kBlank));
            // b.
            for (const char digit : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'})
                if (!rest.isEmpty() && rest.at(0) == QLatin1Char(digit))
                    rest.removeFront();
            if (rest.isEmpty())
                break;
            // c.
            if (isRemovedPunctuation(rest.at(0))) {
                rest.removeFront();
                again = !rest.isEmpty();
            }
        }
        if (rest.isEmpty())
            break;

        // d.
        if (m_replaceEndings) {
            for (const QString& pattern : m_endingPatterns)
                if (rest.at(0) == pattern.front() && rest.startsWith(pattern))
                    rest.replaceFront(pattern.size(), m_endingReplacement);
        }
        if (m_replacePrefixes) {
            for (const QString& prefix : m_prefixes)
                if (rest.at(0) == prefix.front() && rest.startsWith(prefix))
                    rest.replaceFront(prefix.size(), m_endingReplacement);
        }
        for (int k = 2; k <= m_minWordLength; ++k) {
            // A position past the end holds no blank, and nothing changes the line until a short word is found.
            if (k >= rest.size())
                break;
            if (rest.at(0) != QChar(kBlank) || rest.at(k) != QChar(kBlank))
                continue;
            // What follows the short word is left, so the rest is never empty here.
            rest.replaceFront(k, m_shortReplacement);
            out.append(rest.takeFront());
        }
        if (out.size() + rest.size() > limit)
            throw AnalysisError(QStringLiteral("The markers and affix lists make a line grow without end: a marker or "
                                               "an entry is found again in the text that replaces it."));
        if (rest.isEmpty())
            break;
        out.append(rest.takeFront());
    }
    while (!rest.isEmpty())
        out.append(rest.takeFront());
    return out;
}

QString prepareLine(const QString& line)
{
    return trimControls(line) + QChar(kBlank);
}

QString lowerLatin(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 0x20);
    return s;
}

QStringList textLines(const QString& text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != u'\n' && c != u'\r' && c != 0x2028 && c != 0x2029)
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}
