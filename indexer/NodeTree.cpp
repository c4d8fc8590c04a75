/*
 * Builds and reads the indexer's QTreeWidget. fill turns a flat list of levelled entries into
 * nested items and entries turns the items back into that list in pre-order; the other functions
 * map between items and their pre-order positions by walking QTreeWidgetItemIterator from the
 * first root. Each item keeps its image index in Qt::UserRole of column 0 and takes its icon from
 * a shared cache.
 */
#include "NodeTree.h"

#include "NodeIcons.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <array>

namespace nodetree {

namespace {

// Node icons are shared: one per image index.
const QIcon& iconFor(int imageIndex)
{
    // Filled lazily and kept for the program's life, so the returned reference stays valid; an
    // index outside 0-39 gets the null icon.
    static std::array<QIcon, nodeicons::kPictureCount> icons;
    static const QIcon none;
    if (imageIndex < 0 || imageIndex >= nodeicons::kPictureCount)
        return none;
    QIcon& icon = icons[size_t(imageIndex)];
    if (icon.isNull())
        icon = nodeicons::nodeIcon(imageIndex);
    return icon;
}

} // namespace

QTreeWidgetItem* makeNode(const QString& text, int imageIndex)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    setImageIndex(item, imageIndex);
    return item;
}

int imageIndex(const QTreeWidgetItem* item)
{
    // A null item, or one with no stored data, reads as 0.
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void setImageIndex(QTreeWidgetItem* item, int imageIndex)
{
    item->setData(0, Qt::UserRole, imageIndex);
    item->setIcon(0, iconFor(imageIndex));
}

void fill(QTreeWidget* tree, const TreeEntries& entries)
{
    tree->clear();
    QList<QTreeWidgetItem*> roots;
    // The last node at each depth: a new node at depth d is a child of the last node at depth d - 1.
    QList<QTreeWidgetItem*> last;
    for (const TreeEntry& entry : entries) {
        QTreeWidgetItem* item = makeNode(entry.text, entry.imageIndex);
        // A level more than one below the previous node is clamped: levels 0 then 3 make the
        // second node a child of the first. Negative levels become roots.
        const int level = qBound(0, entry.level, int(last.size()));
        if (level == 0)
            roots.append(item);
        else
            last[level - 1]->addChild(item);
        // Afterwards last holds the new node's ancestors followed by the node itself, level + 1
        // items.
        last.resize(level);
        last.append(item);
    }
    tree->addTopLevelItems(roots);
}

TreeEntries entries(const QTreeWidget* tree)
{
    TreeEntries result;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int level = 0;
        // The depth is the number of ancestors.
        for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
            ++level;
        result.append({level, (*it)->text(0), imageIndex(*it)});
    }
    return result;
}

int count(const QTreeWidget* tree)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        ++n;
    return n;
}

QTreeWidgetItem* nodeAt(const QTreeWidget* tree, int absoluteIndex)
{
    if (absoluteIndex < 0)
        return nullptr;
    int n = 0;
    // The search is linear in the position sought.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it, ++n)
        if (n == absoluteIndex)
            return *it;
    return nullptr;
}

int absoluteIndex(const QTreeWidgetItem* item)
{
    if (!item || !item->treeWidget())
        return -1;
    int n = 0;
    for (QTreeWidgetItemIterator it(item->treeWidget()); *it; ++it, ++n)
        if (*it == item)
            return n;
    return -1;
}

} // namespace nodetree
