#pragma once

#include <QCollator>
#include <QStringList>
#include <QStringView>

// The order of the analyser's lists. A sorted string list of the Windows desktop orders its items by the user's
// locale and without regard to case; here that is ICU's collation for Russian (CLDR "ru", through QCollator) at
// secondary strength, so case is ignored while letters with and without accents (е and ё) still differ. The Russian
// rules put Cyrillic letters before Latin ones, and digits and signs (the markers "*" and "$") before letters.
// Items the collation holds equal ("Ёж" and "ёж") are ordered by their UTF-16 code units, which makes the order
// total: equal items stand together, and every sort of the same items gives the same list.
class ItemOrder
{
public:
    ItemOrder();

    int compare(QStringView a, QStringView b) const;
    bool operator()(QStringView a, QStringView b) const { return compare(a, b) < 0; }
    // Sorts ascending. Builds one collation key per item and compares keys, which is much cheaper than the
    // collation's own comparison of every pair the sort needs.
    void sort(QStringList& items) const;

private:
    QCollator m_collator;
};
