#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class Random;

// The tasks of the letter-counting trainer, apart from its window: the letter list, the choice of the two
// letters, the field of blanks cut into display lines and the letters scattered over it, and the difficulty step.

// The most entries the letter list keeps; further lines of the file are ignored.
constexpr int kMaxLetterEntries = 5000;
// The field of a task is one line of this many blanks wrapped into display lines.
constexpr int kFieldBlanks = 5001;

// The entry of a letter-list line: its text before the first blank, or the whole line when it has none.
QString letterEntry(const QString& line);
// The entries of the letter-list lines, in order, at most kMaxLetterEntries of them.
QStringList letterEntries(const QStringList& lines);

// What keeps a letter list from giving tasks.
enum class LetterListFault {
    None,
    // An entry holds control characters: the file is not a text (a binary file, say).
    NotText,
    // Fewer than two different letters.
    TooFewLetters,
};
LetterListFault letterListFault(const QStringList& entries);

struct LetterPair
{
    QString target;
    QString distractor;
};

// Draws the distractor and then the target from the whole list until they differ (an empty entry is never a
// letter to count). Without two different non-empty entries no pair can be drawn: nullopt.
std::optional<LetterPair> chooseLetters(const QStringList& entries, Random& random);

// The grid of the letter field: lines of `columns` cells each, spread evenly over the field's box.
struct FieldGrid
{
    int columns = 0;
    int lines = 0;
    bool operator==(const FieldGrid& other) const { return columns == other.columns && lines == other.lines; }
    bool operator!=(const FieldGrid& other) const { return !(*this == other); }
};

// The grid a new task lays its blanks on, in a box of `box` pixels, where `glyph` is the smallest cell that holds a
// letter (the widest character and the height of a line of the font): the most full lines of cells of the glyph's
// shape that fit in the box, with at most `blanks` cells in all. When the box holds more cells of the glyph's size
// than there are blanks, the cells grow (keeping their shape) until the blanks cover the whole box. Empty when not
// one cell fits.
FieldGrid taskGrid(QSizeF box, QSizeF glyph, int blanks);

// The grid that shows the `cells` cells of a built field again after the box or the font changed: the largest cells
// of the glyph's shape with which all of them fit in the box, in as few lines as that allows. The cells are smaller
// than the glyph only when the box is too small for the field at the glyph's size. A field laid out by taskGrid in
// the same box and font keeps its grid.
FieldGrid rewrapGrid(QSizeF box, QSizeF glyph, int cells);

// A line of `blanks` blanks wrapped into display lines of `columns` characters, keeping at most `maxLines` lines.
QStringList blankField(int blanks, int columns, int maxLines);

// Cuts the characters of the display lines again into lines of `columns` characters: the field as a text box
// wraps it once its width or font changes.
QStringList rewrapField(const QStringList& lines, int columns);

enum class Placement {
    Placed,
    // A drawn display line does not exist or is empty.
    EmptyLine,
    // Fewer free cells than letters to place on the lines that can be drawn.
    NoRoom,
};

// Places `count` copies of `letter`, each on the display line firstLine + random(lineRange), at a position drawn
// among the first length - 2 characters of that line until it holds a blank or a full stop, which the letter
// replaces. So letters never overwrite each other. A drawn line with no free cell is drawn again.
Placement placeLetters(QStringList& lines, const QString& letter, int count, int firstLine, int lineRange,
                       Random& random);

// The state the difficulty timer works on: the two limits and the slow and success bars (0 ... 100).
struct KartoDifficulty
{
    int total = 0;
    int target = 0;
    int slow = 0;
    int success = 0;
};

// The target count limit never passes the cells of a field: more target letters could never be placed, and a
// limit that grows by 3 every second stays far from overflowing.
constexpr int kMaxTargetLimit = kFieldBlanks;

// One tick of the difficulty timer: a full slow bar makes tasks easier, a full success bar harder; the limits
// are kept in their bounds (the target count limit within 1 ... kMaxTargetLimit) and both bars start again once
// either was full.
void difficultyStep(KartoDifficulty& state, Random& random);

// The limits confirmed in the settings window: at least 5 letters, and a target count limit of 3 or more that
// does not exceed the total (1, and so 3, when it does).
void clampKartoSettings(int& total, int& target);
