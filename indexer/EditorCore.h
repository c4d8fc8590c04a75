#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QTextBlockFormat;
class QTextDocument;

// What the indexer's page editor computes, apart from its window: the format of a page file, the ruler's geometry,
// the paragraph format in the points its controls show, the caret's line and column, and the web addresses in the
// text.
namespace pageeditor {

// The format a page file is written in: plain text for ".txt" (in any case), rich text for any other extension.
// Reading follows it too, except that a file of another extension that does not begin as RTF is read as plain text.
enum class PageFormat { Plain, Rich };
PageFormat pageFormatOf(const QString& path);

// The encoding of a plain-text page: what reading found, and what saving writes back, so that a UTF-8 file stays
// UTF-8. Reading takes UTF-8 when the data has a BOM or is valid UTF-8 with non-ASCII characters, else Windows-1251.
enum class TextEncoding { Cp1251, Utf8, Utf8Bom };
TextEncoding encodingOf(const QByteArray& data);
// The text (CR LF between lines) in an encoding. Windows-1251 that cannot hold the text becomes UTF-8 with a BOM.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// The ruler above the text: indents in points are drawn at 4/3 pixels per point; the markers stand 2 pixels right
// of the indent they mark and the right indent is measured from the ruler's right end, with a gutter of 6 pixels.
namespace ruler {

constexpr int kGutter = 6;

// Where each marker's left edge stands. The left indent counts from the first-line indent.
int firstIndLeft(int firstIndent);
int leftIndLeft(int leftIndent, int firstIndent);
int rightIndLeft(int rightIndent, int rulerWidth);

// The indent that a marker dropped with its left edge at markerLeft stands for; dragOffset is where the mouse held
// it (half its width). The left indent again counts from the first-line indent.
int firstIndentAt(int markerLeft, int dragOffset);
int leftIndentAt(int markerLeft, int dragOffset, int firstIndent);
int rightIndentAt(int markerLeft, int dragOffset, int rulerWidth);

} // namespace ruler

// A paragraph's format in whole points, as the ruler and the paragraph dialog show it.
struct ParagraphFormat
{
    enum Alignment { Left = 0, Right = 1, Center = 2, Other = -1 };

    int firstIndent = 0; // the first line, from the left edge
    int leftIndent = 0;  // the other lines, from the first line
    int rightIndent = 0;
    int alignment = Left; // Other: justified, which the controls cannot show
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // at least this many points from line to line; 0 for single spacing or another rule

    bool operator==(const ParagraphFormat& o) const
    {
        return firstIndent == o.firstIndent && leftIndent == o.leftIndent && rightIndent == o.rightIndent &&
               alignment == o.alignment && spaceBefore == o.spaceBefore && spaceAfter == o.spaceAfter &&
               lineSpacing == o.lineSpacing;
    }
};

ParagraphFormat paragraphFormatOf(const QTextBlockFormat& format);
// Sets the three indents on a block format (the rest of it stays).
void setIndents(QTextBlockFormat& format, int firstIndent, int leftIndent, int rightIndent);
// Sets what the paragraph dialog shows. Alignment Other keeps the format's alignment; a line spacing of 0 or less
// means single spacing; without lineSpacing the format keeps its own rule between lines.
void setParagraphFormat(QTextBlockFormat& format, const ParagraphFormat& paragraph, bool lineSpacing = true);

// The line (as laid out: a paragraph that wraps has several) and the column of a position, both from 0.
struct LineColumn
{
    int line = 0;
    int column = 0;
};
LineColumn lineColumnOf(const QTextDocument* doc, int position);
// The status bar's text for a caret position: "Line: %3d   Col: %3d", both counted from 1.
QString caretText(const LineColumn& at);

// The web address at a position of the text: a link's target, or a written address (http://, https://, ftp://,
// file://, mailto:, www.); empty when there is none.
QString urlAt(const QTextDocument* doc, int position);
// The written web addresses of a text: start and length of each.
QList<QPair<int, int>> findUrls(const QString& text);

} // namespace pageeditor
