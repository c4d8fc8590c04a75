#pragma once

#include "AnalysisSettings.h"
#include "platform/Errors.h"

#include <QString>
#include <QStringList>

// The normalisation is stopped when the affix lists and markers make a line grow without end.
class AnalysisError : public QorError
{
public:
    using QorError::QorError;
};

// A line of a text as the letter and word analyses see it: Latin and Russian capitals lowered, digits and
// punctuation removed, "_" and ":" turned into blanks and, as the settings ask, endings, prefixes and short words
// replaced by marker characters. The steps work at a position that moves from the start of the line to its end;
// see normalise().
class LineNormaliser
{
public:
    explicit LineNormaliser(const AnalysisSettings& settings);

    // The normalised form of s, which is a line trimmed and followed by one blank (see prepareLine). Positions run
    // from the first character to the last but one, so the blank at the end is never examined. At each position:
    //  a. А…Я become а…я (Ё stays); "_" and ":" become blanks;
    //  b. the digits 1, 2, …, 9, 0 are tried in that order, each removed when it stands there (the character that
    //     moves up is tried only against the digits still to come);
    //  c. one of . [ ] " “ ” ) ( ? - , ! is removed and the position starts again at a;
    //  d. otherwise, each ending in list order that stands there followed by a blank is replaced by the ending
    //     marker and a blank; then each prefix that stands there, likewise; then, for k = 2 … minimum word length,
    //     when the position and the one k further hold blanks, the blank and the k − 1 characters after it become
    //     the short-word marker and the position moves on by one; then the position moves on by one.
    // Throws AnalysisError when the line grows past every size the settings can explain (a marker with blanks
    // inside can make the short-word step find new short words for ever).
    QString normalise(const QString& s) const;

    // The entries that take part: trimmed, without the empty ones and without those found again in the text
    // that replaces them (which would repeat at every following position and make the normalisation endless).
    const QStringList& endings() const { return m_endings; }
    const QStringList& prefixes() const { return m_prefixes; }

private:
    bool m_replaceEndings;
    bool m_replacePrefixes;
    int m_minWordLength;
    QStringList m_endings;
    QStringList m_prefixes;
    // Each ending followed by a blank, as it is searched for.
    QStringList m_endingPatterns;
    // The ending marker trimmed and followed by a blank; the short-word marker trimmed.
    QString m_endingReplacement;
    QString m_shortReplacement;
};

// A line of the text view as the analyses take it: trimmed (blanks and control characters at both ends) and
// followed by one blank.
QString prepareLine(const QString& line);

// Latin capitals A…Z lowered; nothing else changes.
QString lowerLatin(QString s);

// The lines of a text (LF, CR LF, CR, and the paragraph and line separators of a text document end a line).
QStringList textLines(const QString& text);
