#pragma once

#include <QString>
#include <QStringList>

// Finding nodes of a tree file by a part of their text.
namespace nodesearch {

// Trims blanks and control characters at both ends, turns A-Z into a-z and, only when the first character is a
// Cyrillic capital from А to Я, turns that one character into its small letter. Other Cyrillic capitals and Ё
// keep their case.
QString normalise(const QString& text);

// One entry per line of the tree file whose normalised text holds the normalised key: the normalised text,
// " <", the line's number counted from 0 (the node's absolute index) and ">". Nothing for an empty key.
QStringList find(const QStringList& treeLines, const QString& key);

// The absolute index a result entry carries: the text after its last "<", without the closing character, at most
// 10 characters; -1 when that is not a number.
int entryIndex(const QString& entry);

} // namespace nodesearch
