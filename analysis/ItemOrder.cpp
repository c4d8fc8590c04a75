/*
 * One Russian collator, set up in the constructor, serves both paths: compare() asks it for each
 * pair, while sort() compares precomputed keys and rebuilds the list from the sorted indices; each
 * breaks collation ties by UTF-16 code units.
 */
#include "ItemOrder.h"

#include <algorithm>
#include <vector>

ItemOrder::ItemOrder() : m_collator(QLocale(QLocale::Russian, QLocale::Russia))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

int ItemOrder::compare(QStringView a, QStringView b) const
{
    const int byCollation = m_collator.compare(a, b);
    if (byCollation != 0)
        return byCollation;
    return a.compare(b, Qt::CaseSensitive);
}

void ItemOrder::sort(QStringList& items) const
{
    struct Keyed
    {
        QCollatorSortKey key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.push_back({m_collator.sortKey(items.at(i)), i});
    std::sort(keyed.begin(), keyed.end(), [&items](const Keyed& a, const Keyed& b) {
        const int byKey = a.key.compare(b.key);
        if (byKey != 0)
            return byKey < 0;
        // std::sort is not stable, so without this tie-break items with equal keys would come out
        // in no fixed order.
        return items.at(a.index).compare(items.at(b.index), Qt::CaseSensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(items.size());
    for (const Keyed& k : keyed)
        sorted.append(items.at(k.index));
    items = sorted;
}
