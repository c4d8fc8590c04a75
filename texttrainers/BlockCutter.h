#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Cutting a text into blocks of whole paragraphs for the text reconstructor.
namespace blocks {

// The blocks of a text whose paragraphs are separated by CR LF. Paragraphs are collected, each with its CR LF,
// until the collected text is longer than 100 characters; that makes a block. Empty lines and the blanks that
// begin a paragraph are dropped. The last block holds what is left, and may be empty.
QStringList cut(const QString& text);

// The file name of a block: nine decimal digits, 100000000 + r (0 <= r < 100000000), and ".rtf".
QString fileName(int r);

// A block file name drawn by draw() that taken() does not refuse; a clash draws again, at most maxDraws times in
// all. Empty when every draw clashed.
QString drawFreeName(const std::function<int()>& draw, const std::function<bool(const QString&)>& taken, int maxDraws);

// True for a name that fileName makes (compared without regard to case).
bool isBlockFileName(const QString& name);

} // namespace blocks
