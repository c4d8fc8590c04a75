#pragma once

#include "TreeFile.h"

class QTreeWidget;
class QTreeWidgetItem;

// The indexer's tree on screen: a QTreeWidget whose items carry the node text in column 0 and the image index
// in Qt::UserRole. A node's absolute index is its position in pre-order, the first root being 0.
namespace nodetree {

// Replaces the content of the tree with the entries.
void fill(QTreeWidget* tree, const TreeEntries& entries);
// The nodes in pre-order.
TreeEntries entries(const QTreeWidget* tree);

int count(const QTreeWidget* tree);
// The node of an absolute index; nullptr when there is none.
QTreeWidgetItem* nodeAt(const QTreeWidget* tree, int absoluteIndex);
// The absolute index of a node of the tree; -1 for none.
int absoluteIndex(const QTreeWidgetItem* item);

// A new node (not yet in a tree) with a text and an image index.
QTreeWidgetItem* makeNode(const QString& text, int imageIndex);
int imageIndex(const QTreeWidgetItem* item);
// Sets the image index; the selected picture is always image index + 20.
void setImageIndex(QTreeWidgetItem* item, int imageIndex);

} // namespace nodetree
