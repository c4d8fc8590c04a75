#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A translation pack: the translation of every phrase of every window, kept in the sources as one table and laid
// out in the installation as one phrase file per window, whose lines the language switch merges into the windows'
// own phrase files.

struct PackEntry
{
    QString phrase;
    QString translation;
};

// The entries of each window, by window name, in the order of the table.
using PhrasePack = QMap<QString, QList<PackEntry>>;

// Reads the table: UTF-8 text, one row per phrase: the window name (or several, separated by commas), a tab, the
// phrase, a tab, its translation. Empty lines and lines that begin with '#' are skipped. A field in double quotes
// loses them, so that blanks at its ends stay; a field with such blanks must be quoted. Every problem (a row
// without three fields, an empty phrase or translation, a phrase given twice for a window, a character the
// phrase files cannot hold) is added to errors as "line N: what".
PhrasePack readPackTable(const QString& text, QStringList* errors);

// The lines of a window's pack file, each phrase, a tab and its translation. A phrase comes before the phrases
// that begin with it, so that each finds its own line first; otherwise the table's order is kept.
QStringList packLines(const QList<PackEntry>& entries);

// The phrases of the entries whose lookup in the lines would not give their translation, as messages.
QStringList packLookupFaults(const QList<PackEntry>& entries, const QStringList& lines);

// The phrase of a pack line: the line up to its tab.
QString packPhrase(const QString& packLine);

// A window's phrase list with a pack's translations. Each phrase of the pack gets the line that LookupPhrase finds
// for it in the list when that line is a translation of the user's own (a text other than the phrase, and not a
// line of the pack), and the pack's line otherwise; these come in the pack's order. Every other line of the list
// follows in its order, except the bare phrases of the pack and lines of the pack, which the pack's lines replace.
QStringList withPack(const QStringList& lines, const QStringList& pack);

// A window's phrase list without a pack's translations: each line of the pack becomes its bare phrase again; the
// user's lines stay as they are.
QStringList withoutPack(const QStringList& lines, const QStringList& pack);
