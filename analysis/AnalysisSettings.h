#pragma once

#include <QString>
#include <QStringList>

// What the line normalisation and the two analyses take from the analyser's settings and affix lists.
struct AnalysisSettings
{
    // The length of the letter sequences the letter analysis counts.
    int letterCount = 7;
    // Words shorter than this (counting from 2) become the short-word marker.
    int minWordLength = 4;
    bool replaceEndings = true;
    bool replacePrefixes = true;
    // As typed; both are trimmed where they are used. The ending marker replaces prefixes too.
    QString endingMarker = QStringLiteral("*");
    QString shortMarker = QStringLiteral("$");
    // The ending list and the prefix list, one entry a line, as read from their files.
    QStringList endings;
    QStringList prefixes;
};
