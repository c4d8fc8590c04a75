#include "Frequency.h"

#include "ItemOrder.h"
#include "LineNormaliser.h"
#include "platform/Cp1251.h"
#include "platform/TextFiles.h"

#include <QFileInfo>
#include <QSet>
#include <climits>
#include <deque>
#include <vector>

namespace {

// The shortest item the word analysis lists.
constexpr qsizetype kMinItemLength = 5;
// The word analysis looks for the blank that ends a sequence at positions 4 … 30 of the line's rest.
constexpr qsizetype kFirstEnd = 4;
constexpr qsizetype kLastEnd = 30;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

// FNV-1a over UTF-16 code units, with a final mix so that the low bits (the table's slots) depend on every
// character.
size_t mixed(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return size_t(h);
}

constexpr quint64 kFnvOffset = 0xcbf29ce484222325ULL;
constexpr quint64 kFnvPrime = 0x100000001b3ULL;

size_t hashOf(QStringView item)
{
    quint64 h = kFnvOffset;
    for (const QChar c : item)
        h = (h ^ c.unicode()) * kFnvPrime;
    return mixed(h);
}

// The hashes of the prefixes of a text, worked out once for all prefixes: upTo(n) is hashOf(the first n
// characters). Prefixes are asked for in growing lengths.
class PrefixHash
{
public:
    explicit PrefixHash(const QChar* data) : m_data(data) {}
    size_t upTo(qsizetype n)
    {
        for (; m_length < n; ++m_length)
            m_state = (m_state ^ m_data[m_length].unicode()) * kFnvPrime;
        return mixed(m_state);
    }

private:
    const QChar* m_data;
    qsizetype m_length = 0;
    quint64 m_state = kFnvOffset;
};

// The distinct items of a collection and how often each was collected, counted as the thinning of the sorted
// collection sees them: an item equal to the one collected just before it does not count, except the very last
// item of the collection, which that step never removes. Items are views into the normalised lines, which live
// as long as the counter.
class ItemCounter
{
public:
    struct Entry
    {
        const QChar* data;
        qint64 count;
        qint32 size;
        QStringView view() const { return QStringView(data, size); }
    };
    // Blocks rather than one array: no copy of everything, and no spare half, when it grows.
    using Entries = std::deque<Entry>;

    ItemCounter() : m_slots(1024, Slot{0, kEmpty}) {}

    // Items are taken in small batches: the table's slots of a whole batch are fetched from memory together
    // before the items are counted in order, so that the waits for memory overlap.
    void add(QStringView item, size_t hash)
    {
        __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
        m_batch[m_batchSize++] = {item, hash};
        if (m_batchSize == kBatch)
            flush();
    }

    // To be called once all items are in.
    void finish()
    {
        flush();
        if (m_previousRepeated)
            ++m_entries[find(m_previous, m_previousHash)].count;
        m_previousRepeated = false;
    }

    Entries& entries() { return m_entries; }

private:
    static constexpr quint32 kEmpty = 0xFFFFFFFFu;
    static constexpr int kBatch = 32;

    void flush()
    {
        for (int i = 0; i < m_batchSize; ++i) {
            const QStringView item = m_batch[i].item;
            if (m_collected > 0 && item == m_previous) {
                m_previousRepeated = true;
            } else {
                ++m_entries[find(item, m_batch[i].hash)].count;
                m_previousRepeated = false;
            }
            m_previous = item;
            m_previousHash = m_batch[i].hash;
            ++m_collected;
        }
        m_batchSize = 0;
    }

    // A slot of the open-addressing table: the index of an entry and a part of its hash, so that most slots that
    // hold another item are passed over without touching that item.
    struct Slot
    {
        quint32 tag;
        quint32 index;
    };

    static quint32 tagOf(size_t hash) { return quint32(quint64(hash) >> 32) ^ quint32(hash >> 7); }

    // The entry of the item, made with a count of 0 when it is new.
    quint32 find(QStringView item, size_t hash)
    {
        const size_t mask = m_slots.size() - 1;
        const quint32 tag = tagOf(hash);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot s = m_slots[slot];
            if (s.index == kEmpty) {
                m_slots[slot] = Slot{tag, quint32(m_entries.size())};
                m_entries.push_back({item.data(), 0, qint32(item.size())});
                if (m_entries.size() * 4 > m_slots.size() * 3)
                    grow();
                return quint32(m_entries.size() - 1);
            }
            if (s.tag == tag) {
                if (m_entries[s.index].view() == item)
                    return s.index;
            }
        }
    }

    void grow()
    {
        std::vector<Slot> slots(m_slots.size() * 2, Slot{0, kEmpty});
        const size_t mask = slots.size() - 1;
        for (quint32 i = 0; i < m_entries.size(); ++i) {
            const size_t hash = hashOf(m_entries[i].view());
            size_t slot = hash & mask;
            while (slots[slot].index != kEmpty)
                slot = (slot + 1) & mask;
            slots[slot] = Slot{tagOf(hash), i};
        }
        m_slots.swap(slots);
    }

    Entries m_entries;
    std::vector<Slot> m_slots;
    struct Pending
    {
        QStringView item;
        size_t hash;
    };
    Pending m_batch[kBatch];
    int m_batchSize = 0;
    QStringView m_previous;
    size_t m_previousHash = 0;
    bool m_previousRepeated = false;
    qint64 m_collected = 0;
};

// Normalises every line and hands each line's rest of text to collect(line), counting the lines done.
template <class Collect>
QStringList normaliseAndCollect(const QStringList& lines, const AnalysisSettings& settings, bool lowerFirst,
                                AnalysisRun* run, Collect&& collect)
{
    const LineNormaliser normaliser(settings);
    QStringList normalised;
    normalised.reserve(lines.size());
    if (run)
        run->linesTotal = int(qMin<qsizetype>(lines.size(), INT_MAX));
    for (const QString& line : lines) {
        if (run && run->cancel.load(std::memory_order_relaxed))
            throw AnalysisCancelled();
        const QString prepared = prepareLine(line);
        normalised.append(normaliser.normalise(lowerFirst ? lowerLatin(prepared) : prepared));
        collect(QStringView(normalised.constLast()));
        if (run)
            run->linesDone.fetch_add(1, std::memory_order_relaxed);
    }
    return normalised;
}

// The greatest entry of the analyser's order among those that pass, or -1.
template <class Pass> qsizetype greatest(const ItemCounter::Entries& entries, const ItemOrder& order, Pass&& pass)
{
    qsizetype best = -1;
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        if (!pass(i))
            continue;
        if (best < 0 || order.compare(entries[i].view(), entries[best].view()) > 0)
            best = i;
    }
    return best;
}

void checkCancel(AnalysisRun* run)
{
    if (run && run->cancel.load(std::memory_order_relaxed))
        throw AnalysisCancelled();
}

} // namespace

const QStringList& defaultStopList()
{
    static const QStringList list = {
        QStringLiteral("Стоп лист."),
        QString(),
        QStringLiteral("Сюда будут помещаться мусорные слова, "),
        QString(),
        QStringLiteral("то есть те, о которых точно известно, "),
        QString(),
        QStringLiteral("что они не представляют ни "),
        QString(),
        QStringLiteral("какой полезной нагрузки"),
    };
    return list;
}

AnalysisResult wordAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                            AnalysisRun* run)
{
    AnalysisResult result;
    ItemCounter counter;
    result.normalisedLines = normaliseAndCollect(lines, settings, true, run, [&counter](QStringView t) {
        const QChar* d = t.data();
        qsizetype a = 0;
        qsizetype b = t.size();
        while (b - a > 4) {
            // The first p characters, for every p at which a blank stands, trimmed. All of them begin at the same
            // x, so their hashes grow character by character.
            qsizetype x = a;
            const qsizetype stop = a + qMin<qsizetype>(kLastEnd, b - a);
            while (x < stop && isBlankOrControl(d[x]))
                ++x;
            PrefixHash hash(d + x);
            for (qsizetype p = kFirstEnd; p <= kLastEnd && p <= b - a; ++p) {
                if (d[a + p - 1] != QLatin1Char(' '))
                    continue;
                qsizetype y = a + p;
                while (y > x && isBlankOrControl(d[y - 1]))
                    --y;
                if (y > x)
                    counter.add(QStringView(d + x, y - x), hash.upTo(y - x));
            }
            // Without its first character, trimmed, and without the rest of the word.
            ++a;
            while (a < b && isBlankOrControl(d[a]))
                ++a;
            while (b > a && isBlankOrControl(d[b - 1]))
                --b;
            while (a < b && d[a] != QLatin1Char(' ') && d[a] != QLatin1Char('/') && d[a] != QLatin1Char('\\') &&
                   d[a] != QLatin1Char('"') && d[a] != QLatin1Char('?'))
                ++a;
        }
    });
    counter.finish();
    checkCancel(run);

    const ItemCounter::Entries& entries = counter.entries();
    if (entries.empty())
        return result;
    const ItemOrder order;
    // The sorted collection ends with the greatest item. Short items go, except that last one. Of the rest, an
    // item is listed when it was collected at least twice; the last two places of the collection are listed
    // whatever their counts: the greatest item, and the one before it when the greatest stands there once.
    const qsizetype last = greatest(entries, order, [](qsizetype) { return true; });
    const auto kept = [&](qsizetype i) -> qint64 {
        if (entries[i].size >= kMinItemLength)
            return entries[i].count;
        return i == last ? 1 : 0;
    };
    QStringList listed;
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
        if (i != last && kept(i) >= 2)
            listed.append(entries[i].view().toString());
    listed.append(entries[last].view().toString());
    if (kept(last) == 1) {
        const qsizetype before = greatest(entries, order, [&](qsizetype i) { return i != last && kept(i) >= 1; });
        if (before >= 0 && kept(before) < 2)
            listed.append(entries[before].view().toString());
    }
    checkCancel(run);
    order.sort(listed);

    // The stop list never removes the last item.
    const QSet<QString> stop(stopList.cbegin(), stopList.cend());
    for (qsizetype i = 0; i < listed.size() - 1; ++i)
        if (!stop.contains(listed.at(i)))
            result.items.append(listed.at(i));
    result.items.append(listed.constLast());
    return result;
}

AnalysisResult letterAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                              AnalysisRun* run)
{
    AnalysisResult result;
    ItemCounter counter;
    const qsizetype n = settings.letterCount;
    std::vector<qsizetype> nextBad;
    result.normalisedLines = normaliseAndCollect(lines, settings, false, run, [&](QStringView t) {
        const QChar* d = t.data();
        qsizetype a = 0;
        qsizetype b = t.size();
        // nextBad[i]: the first position from i on that holds a blank, "*" or "$" (or the end).
        nextBad.assign(size_t(b) + 1, b);
        for (qsizetype i = b - 1; i >= 0; --i) {
            const QChar c = d[i];
            nextBad[i] = c == QLatin1Char(' ') || c == QLatin1Char('*') || c == QLatin1Char('$') ? i : nextBad[i + 1];
        }
        while (b - a > 3) {
            // The first N characters, trimmed, taken when they are still N and hold no blank, "*" or "$".
            if (n == 0) {
                counter.add(QStringView(d + a, qsizetype(0)), hashOf(QStringView(d + a, qsizetype(0))));
            } else if (n > 0 && n <= b - a && !isBlankOrControl(d[a]) && !isBlankOrControl(d[a + n - 1]) &&
                       nextBad[a] >= a + n) {
                const QStringView item(d + a, n);
                counter.add(item, hashOf(item));
            }
            ++a;
            while (a < b && isBlankOrControl(d[a]))
                ++a;
            while (b > a && isBlankOrControl(d[b - 1]))
                --b;
        }
    });
    counter.finish();
    checkCancel(run);

    const ItemCounter::Entries& entries = counter.entries();
    if (entries.empty())
        return result;
    const ItemOrder order;
    // The stop list never removes the last item of the sorted collection, the last copy of the greatest item.
    const qsizetype last = greatest(entries, order, [](qsizetype) { return true; });
    const QSet<QString> stop(stopList.cbegin(), stopList.cend());
    QStringList counted;
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        const QString item = entries[i].view().toString();
        if (!stop.contains(item))
            counted.append(countedForm(item, entries[i].count));
        else if (i == last)
            counted.append(countedForm(item, 1));
    }
    checkCancel(run);
    order.sort(counted);
    result.items = counted;
    return result;
}

QString countedForm(const QString& item, qint64 count)
{
    return (QString::number(10000 + count) + QLatin1Char(' ') + item).mid(1).left(100);
}

QString showWordTarget(const QString& item)
{
    QString w = item;
    if (w.startsWith(QLatin1Char('$')))
        w.remove(0, 1);
    if (w.endsWith(QLatin1Char('$')))
        w.chop(1);
    const qsizetype blank = w.indexOf(QLatin1Char(' '));
    return blank < 0 ? w : w.mid(blank + 1);
}

QList<qsizetype> occurrencesOf(QStringView text, QStringView w)
{
    QList<qsizetype> positions;
    if (w.isEmpty())
        return positions;
    for (qsizetype i = text.indexOf(w); i >= 0; i = text.indexOf(w, i + 1))
        positions.append(i);
    return positions;
}

QString withoutCount(const QString& item)
{
    const qsizetype blank = item.indexOf(QLatin1Char(' '));
    return blank < 0 ? item : item.mid(blank + 1);
}

QStringList readAffixList(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    // A line file: no empty entry after a final line end.
    QStringList lines = textLines(decodeUserText(readFileBytes(path)));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray encodeWorkingLines(const QStringList& lines)
{
    bool fits = true;
    for (const QString& line : lines)
        fits = fits && cp1251::canEncode(line);
    QList<QByteArray> encoded;
    encoded.reserve(lines.size());
    for (const QString& line : lines)
        encoded.append(fits ? cp1251::encode(line) : line.toUtf8());
    return fits ? joinLines(encoded) : QByteArray("\xEF\xBB\xBF") + joinLines(encoded);
}

QStringList decodeWorkingLines(const QByteArray& data)
{
    QStringList lines;
    if (data.startsWith("\xEF\xBB\xBF")) {
        for (const QByteArray& line : splitLines(data.mid(3)))
            lines.append(QString::fromUtf8(line));
    } else {
        for (const QByteArray& line : splitLines(data))
            lines.append(cp1251::decode(line));
    }
    return lines;
}
