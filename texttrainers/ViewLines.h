#pragma once

#include <QString>
#include <functional>

class QTextDocument;

// Rewrites every paragraph (line) of a document, from the first to the last: change(index, text) gives the new
// text of the paragraph at index. The characters keep their formats: a line written back to front takes them
// along, another line of the same length keeps them by position, a line that only lost characters keeps those of
// the characters that stayed, any other line takes the format of its first character. Runs as one edit of the
// document and leaves no undo step behind.
void rewriteLines(QTextDocument* document, const std::function<QString(int index, const QString& line)>& change);
