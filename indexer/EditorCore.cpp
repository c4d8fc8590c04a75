/*
 * Converts the page editor's whole-point paragraph settings to and from Qt's pixel-based block
 * formats, maps indents to ruler marker positions and back, and picks a plain-text encoding and
 * writes text in it. It also finds a caret's laid-out line and column, and finds web addresses in
 * text or at a position. Points and pixels convert at 4/3, rounded to the nearest whole point for
 * formats, while the ruler uses truncating integer arithmetic. The functions keep no state between
 * calls.
 */
#include "EditorCore.h"

#include "platform/Cp1251.h"

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pageeditor {

namespace {

// toPoints rounds to the nearest point, halves away from zero: 10 pixels give 7.5, which becomes 8
// points.
constexpr double kPixelsPerPoint = 4.0 / 3.0;

int toPoints(qreal pixels)
{
    return int(std::lround(pixels / kPixelsPerPoint));
}

qreal toPixels(int points)
{
    return points * kPixelsPerPoint;
}

// trunc(points × 4/3) and trunc(pixels ÷ 4/3) in whole numbers, as the ruler counts.
int pointsToRuler(int points)
{
    // Truncation makes the two directions lossy: 10 points give 40/3 = 13 pixels, and 13 pixels
    // give 39/4 = 9 points.
    return points * 4 / 3;
}

int rulerToPoints(int pixels)
{
    return pixels * 3 / 4;
}

} // namespace

PageFormat pageFormatOf(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0 ? PageFormat::Plain
                                                                                            : PageFormat::Rich;
}

TextEncoding encodingOf(const QByteArray& data)
{
    // The BOM is checked first, so a BOM followed by pure ASCII is still Utf8Bom.
    if (data.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::Utf8Bom;
    // All-ASCII data, and empty data, reads the same in either encoding, so it counts as Cp1251.
    const bool ascii = std::all_of(data.begin(), data.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        return TextEncoding::Cp1251;
    // The whole data is decoded in one stateless pass only so that hasError reports any invalid
    // sequence; such data falls back to Cp1251.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(data);
    return utf8.hasError() ? TextEncoding::Cp1251 : TextEncoding::Utf8;
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Cp1251:
        // Text with characters outside Windows-1251 leaves the switch and is written as UTF-8 with
        // a BOM, like the Utf8Bom case.
        if (cp1251::canEncode(text))
            return cp1251::encode(text);
        break;
    case TextEncoding::Utf8Bom:
        break;
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

namespace ruler {

int firstIndLeft(int firstIndent)
{
    // Example: a first indent of 10 points gives 10*4/3 = 13 pixels, and the marker stands at 15.
    return pointsToRuler(firstIndent) + 2;
}

int leftIndLeft(int leftIndent, int firstIndent)
{
    // Example: leftIndent 5 and firstIndent 10 give 15 points, 20 pixels, so the marker stands at
    // 22.
    return pointsToRuler(leftIndent + firstIndent) + 2;
}

int rightIndLeft(int rightIndent, int rulerWidth)
{
    // Example: rightIndent 0 on a 400-pixel ruler gives 400 - pointsToRuler(6) - 6 = 400 - 8 - 6 =
    // 386.
    return rulerWidth - pointsToRuler(rightIndent + kGutter) - kGutter;
}

int firstIndentAt(int markerLeft, int dragOffset)
{
    // Example: markerLeft 15 held at dragOffset 5 gives (15 + 5 - 6) * 3/4 = 10 points.
    return rulerToPoints(markerLeft + dragOffset - kGutter);
}

int leftIndentAt(int markerLeft, int dragOffset, int firstIndent)
{
    return rulerToPoints(markerLeft + dragOffset - kGutter) - firstIndent;
}

int rightIndentAt(int markerLeft, int dragOffset, int rulerWidth)
{
    // Example: markerLeft 386, dragOffset 5, width 400 give 17 pixels, 12 points, less 12, so 0,
    // which matches rightIndLeft.
    return rulerToPoints(rulerWidth - markerLeft + dragOffset - 2) - 2 * kGutter;
}

} // namespace ruler

ParagraphFormat paragraphFormatOf(const QTextBlockFormat& format)
{
    ParagraphFormat p;
    // The left edge is taken whole, so that the two indents together give it exactly.
    const int left = toPoints(format.leftMargin());
    p.firstIndent = toPoints(format.leftMargin() + format.textIndent());
    p.leftIndent = left - p.firstIndent;
    p.rightIndent = toPoints(format.rightMargin());
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    // Justify is tested first; no horizontal bits at all leave the default Left.
    if (align & Qt::AlignJustify)
        p.alignment = ParagraphFormat::Other;
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        p.alignment = ParagraphFormat::Right;
    else if (align & Qt::AlignHCenter)
        p.alignment = ParagraphFormat::Center;
    p.spaceBefore = toPoints(format.topMargin());
    p.spaceAfter = toPoints(format.bottomMargin());
    // Only a MinimumHeight rule is read; any other rule leaves lineSpacing at 0.
    if (format.lineHeightType() == QTextBlockFormat::MinimumHeight)
        p.lineSpacing = toPoints(format.lineHeight());
    return p;
}

void setIndents(QTextBlockFormat& format, int firstIndent, int leftIndent, int rightIndent)
{
    // This inverts paragraphFormatOf: the margin holds both indents and the negative text indent
    // brings the first line back to firstIndent, so 8 and 7 give 20 px and -9.33 px.
    format.setLeftMargin(toPixels(firstIndent + leftIndent));
    format.setTextIndent(toPixels(-leftIndent));
    format.setRightMargin(toPixels(rightIndent));
}

void setParagraphFormat(QTextBlockFormat& format, const ParagraphFormat& paragraph, bool lineSpacing)
{
    setIndents(format, paragraph.firstIndent, paragraph.leftIndent, paragraph.rightIndent);
    // Other, or any value outside the three, leaves the format's alignment as it was, so justified
    // text stays justified.
    switch (paragraph.alignment) {
    case ParagraphFormat::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case ParagraphFormat::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case ParagraphFormat::Center:
        format.setAlignment(Qt::AlignHCenter);
        break;
    default:
        break;
    }
    // Negative spacing is clamped to 0.
    format.setTopMargin(toPixels(qMax(0, paragraph.spaceBefore)));
    format.setBottomMargin(toPixels(qMax(0, paragraph.spaceAfter)));
    if (!lineSpacing)
        return;
    // Zero or less resets the block to single height and clears any minimum.
    if (paragraph.lineSpacing > 0)
        format.setLineHeight(toPixels(paragraph.lineSpacing), QTextBlockFormat::MinimumHeight);
    else
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
}

LineColumn lineColumnOf(const QTextDocument* doc, int position)
{
    LineColumn at;
    const QTextBlock block = doc->findBlock(position);
    if (!block.isValid())
        return at;
    // A paragraph not laid out yet counts as one line.
    const auto linesOf = [](const QTextBlock& b) {
        const QTextLayout* layout = b.layout();
        return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
    };
    // Every earlier block is walked, so the cost grows with the caret's paragraph index.
    for (QTextBlock b = doc->begin(); b.isValid() && b != block; b = b.next())
        at.line += linesOf(b);
    const int inBlock = position - block.position();
    const QTextLayout* layout = block.layout();
    // Without a layout or a valid line, the column is the offset within the paragraph.
    const QTextLine line = layout && layout->lineCount() > 0 ? layout->lineForTextPosition(inBlock) : QTextLine();
    if (line.isValid()) {
        at.line += line.lineNumber();
        at.column = inBlock - line.textStart();
    } else {
        at.column = inBlock;
    }
    return at;
}

QString caretText(const LineColumn& at)
{
    return QString::asprintf("Line: %3d   Col: %3d", at.line + 1, at.column + 1);
}

QList<QPair<int, int>> findUrls(const QString& text)
{
    // Compiled once; an address runs until whitespace, '<', '>' or '"'.
    static const QRegularExpression address(QStringLiteral(R"((?:(?:https?|ftp|file)://|mailto:|www\.)[^\s<>"]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<QPair<int, int>> found;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        int length = int(match.capturedLength());
        // A full stop or a bracket after an address ends the sentence, not the address.
        while (length > 0 && QStringLiteral(".,;:!?)]}'").contains(text.at(match.capturedStart() + length - 1)))
            --length;
        found.append({int(match.capturedStart()), length});
    }
    return found;
}

QString urlAt(const QTextDocument* doc, int position)
{
    const QTextBlock block = doc->findBlock(position);
    if (!block.isValid())
        return QString();
    // A link fragment under the position wins over any written address in the same paragraph.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position) && fragment.charFormat().isAnchor() &&
            !fragment.charFormat().anchorHref().isEmpty())
            return fragment.charFormat().anchorHref();
    }
    const int inBlock = position - block.position();
    // Ranges are paragraph-relative and half-open, so the character just after an address does not
    // hit it.
    for (const auto& [start, length] : findUrls(block.text())) {
        if (inBlock < start || inBlock >= start + length)
            continue;
        const QString url = block.text().mid(start, length);
        return url.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? QStringLiteral("http://") + url : url;
    }
    return QString();
}

} // namespace pageeditor
