/*
 * Draws the letter field. setField stores the display lines and the grid, then asks for a repaint.
 * paintEvent splits the box into grid.columns by grid.lines equal cells and centres each non-blank
 * character in its cell. The box is the frame's inside less a 4-pixel margin. glyphSize measures,
 * in the field's font, the smallest cell that holds the blank and every given letter.
 */
#include "KartoField.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The margin inside the frame, as a text box leaves around its text.
constexpr qreal kMargin = 4;

} // namespace

LetterField::LetterField(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Strong focus lets the field take focus by tab and by click, so it receives key presses.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void LetterField::setField(const QStringList& lines, const FieldGrid& grid)
{
    m_lines = lines;
    m_grid = grid;
    update();
}

void LetterField::clear()
{
    setField({}, {});
}

QRectF LetterField::box() const
{
    const QRectF inside = contentsRect();
    return inside.adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

QSizeF LetterField::glyphSize(const QStringList& letters) const
{
    const QFontMetricsF metrics(font());
    // Starting from the blank's advance keeps a cell at least as wide as a space even when no
    // letters are given. For each letter the larger of its advance and its ink width counts, so a
    // letter whose ink overhangs its advance still fits.
    qreal width = metrics.horizontalAdvance(QLatin1Char(' '));
    for (const QString& letter : letters)
        if (!letter.isEmpty())
            width = qMax(width, qMax(metrics.horizontalAdvance(letter), metrics.boundingRect(letter).width()));
    return {width, qMax(metrics.height(), metrics.lineSpacing())};
}

QRectF LetterField::cellRect(int line, int column) const
{
    const QRectF area = box();
    // A grid with no columns or no lines has no cells, so an empty rectangle comes back; this also
    // keeps the divisions below from dividing by zero.
    if (m_grid.columns <= 0 || m_grid.lines <= 0)
        return {};
    // A box 400 wide on a grid of 20 columns gives cells 20 wide, and column 3 starts 60 to the
    // right of the box's left edge.
    const qreal width = area.width() / m_grid.columns;
    const qreal height = area.height() / m_grid.lines;
    return {area.left() + column * width, area.top() + line * height, width, height};
}

void LetterField::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    // Clipping to the contents keeps characters whose cells reach past the box from drawing over
    // the frame.
    painter.setClipRect(contentsRect());
    // Blanks are the empty cells.
    for (int line = 0; line < m_lines.size(); ++line) {
        const QString& text = m_lines.at(line);
        for (int column = 0; column < text.size(); ++column) {
            const QChar c = text.at(column);
            if (c == QLatin1Char(' '))
                continue;
            painter.drawText(cellRect(line, column), Qt::AlignCenter, QString(c));
        }
    }
}
