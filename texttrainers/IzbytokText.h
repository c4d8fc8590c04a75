#pragma once

#include <QString>

class Random;

// The four distortions of the excessive-text trainer, each over one line (a paragraph of the view). They work on
// the characters of the line as the reader sees them, so a UTF-8 text and its Windows-1251 twin come out alike.
// Each runs in one pass over the line: a whole 1 MB text may be a single paragraph.

// The letters that Mix moves: a … z and а … я. Capitals, ё, digits, blanks and punctuation are not among them.
// Inline: Mix asks it of every character of the text.
inline bool isMixLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'а' && u <= u'я');
}
// The 36 letters that Without vowel removes: A E I J O U W Y, their small letters, А Е И Й О У Ы Э Ю Я and theirs.
bool isVowel(QChar c);

// How many pairs of positions Mix draws for one word before it takes whatever the last draw gave.
constexpr int kMixDraws = 101;

// Mix: lines of more than 4 characters are cut at each non-letter; in every piece that holds more than 4
// characters after trimming blanks and control characters, two letters change places. The positions drawn for a
// piece run from the character that ended the piece before it (position 0 at the start of the line) over as many
// characters as the trimmed piece holds; a draw counts when it gives two different letters at two different
// positions, and the kMixDraws-th draw is taken as it is. A taken draw that falls on position 0 (before the line)
// or on half of a character outside the 16-bit range leaves the piece as it was.
QString mixLine(const QString& line, Random& random);

// Back to front: the characters in reverse order (a character outside the 16-bit range stays whole).
QString reverseLine(const QString& line);

// Without vowel: the line without the characters of the vowel set.
QString removeVowels(const QString& line);

// Random letters: the line is taken in blocks of ten positions; from each block one position k + r (r drawn from
// 0 … 9, positions counted from 1 in the line as shortened so far) loses its character when it lies before the
// line's last character. Position 0 and half of a character outside the 16-bit range lose nothing.
QString removeRandomLetters(const QString& line, Random& random);
