#pragma once

#include <QString>
#include <QStringList>

// The text work of the blanks trainer, apart from its window.

// One pass of blank removal over a line: the positions are examined from the first to the line's length at the
// start of the pass; a blank (code 32) whose left neighbour is not a full stop goes, and the character that moves
// into its place is passed over. So a run of m blanks keeps m div 2 of them, and the first blank after a full stop
// stays.
QString delBlankPass(const QString& line);

// Blank removal for one line of a text: the first line gets one pass, every other line three.
QString delBlankLine(const QString& line, bool firstLine);

// Blank removal over the lines of a text (DelBlank).
QStringList DelBlank(const QStringList& lines);

// The results line of an exercise: the blank count, the seconds and the tenths of a second per blank action
// (truncated toward zero), e.g. "25, 130, 52"; empty when either count is 0, as then no line is written.
QString blanksResultLine(int blankCount, int seconds);
