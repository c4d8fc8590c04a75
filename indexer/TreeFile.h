#pragma once

#include "platform/Errors.h"

#include <QList>
#include <QString>
#include <QStringList>

// One node of a tree kept in pre-order (a node, then its children in order, then its next sibling): its depth
// (0 for a root), its text and its picture. The position of an entry in the list is the node's absolute index.
struct TreeEntry
{
    int level = 0;
    QString text;
    int imageIndex = 0;

    bool operator==(const TreeEntry& other) const
    {
        return level == other.level && text == other.text && imageIndex == other.imageIndex;
    }
};
using TreeEntries = QList<TreeEntry>;

// A tree file whose indentation skips a level.
class TreeFormatError : public QorError
{
public:
    using QorError::QorError;
};

// Tree files: one line per node in pre-order, the node's text after one TAB per level of depth.
namespace treefile {

// Reads the lines of a tree file. Every leading TAB or blank counts as one level and is cut off the text; the
// first line is a root whatever its indentation. A line more than one level deeper than the node before it
// throws TreeFormatError "Invalid level (level) for item "text"" and nothing is returned.
TreeEntries parse(const QStringList& lines);
// The lines of a tree file; levels that skip a step are written as one step deeper than the node before.
QStringList format(const TreeEntries& entries);

// True when a tree file gives the text back as it was written: it does not begin with a TAB or a blank (read as
// levels), holds no line break (which would start another node) and only characters that Windows-1251 has (any
// other is written as "?").
bool keepsText(const QString& text);

// Throws FileError when the file cannot be read, TreeFormatError on a bad level.
TreeEntries read(const QString& path);
// Writes the tree file (Windows-1251, CR LF) atomically. Throws FileError.
void write(const QString& path, const TreeEntries& entries);

// Icon files: one decimal image index per line, line i for the node of absolute index i. Lines beyond the tree
// are ignored; nodes beyond the file keep index 0; a line that is not a number gives 0.
void applyIcons(TreeEntries& entries, const QStringList& iconLines);
QStringList iconLines(const TreeEntries& entries);

} // namespace treefile
