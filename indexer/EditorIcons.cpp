/*
 * Draws the editor's toolbar icons with QPainter in a 20-unit square that is scaled to each pixmap
 * size, so the 20- and 40-pixel images come from the same drawing. A switch in draw picks each
 * icon's shapes, and several icons share helpers for a ruled page, a curved arrow, a styled letter
 * and a set of aligned lines. All of them use a fixed ink, paper and accent colour.
 */
#include "EditorIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace editoricons {

namespace {

// Drawn in a square of 20 units.
constexpr int kUnits = 20;
// Ink outlines and text, paper fills pages, and accent marks arrows, scissor rings and bullets.
const QColor kInk(0x30, 0x36, 0x3d);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kAccent(0x2f, 0x6f, 0xb3);

void page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(r);
    // Rules run from 3 units below the top, 2.5 apart, until 1.5 above the bottom: a 12-unit page
    // at 2.5 gets rules at 5.5, 8 and 10.5.
    p.setPen(QPen(kInk.lighter(180), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void arrow(QPainter& p, bool back)
{
    // A curved arrow: a half circle and its head, turning left (undo) or right (redo).
    p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    const QRectF arc(4, 5, 12, 11);
    if (back) {
        path.moveTo(4.5, 9);
        // Angles are in degrees counter-clockwise from three o'clock; the negative sweep turns
        // clockwise, so undo and redo mirror each other.
        path.arcTo(arc, 160, -250);
    } else {
        path.moveTo(15.5, 9);
        path.arcTo(arc, 20, 250);
    }
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    QPolygonF head;
    // The head sits at the arc's starting end.
    if (back)
        head << QPointF(1.5, 8) << QPointF(8.5, 6.5) << QPointF(4, 12.5);
    else
        head << QPointF(18.5, 8) << QPointF(11.5, 6.5) << QPointF(16, 12.5);
    p.drawPolygon(head);
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline)
{
    // The serif style hint picks a fallback serif face where this family is missing.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(15);
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(kInk);
    // An underlined letter is raised 1.5 units to leave room for the line at y 17.
    p.drawText(QRectF(0, underline ? -1.5 : 0, kUnits, kUnits), Qt::AlignCenter, text);
    if (underline) {
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(5, 17), QPointF(15, 17));
    }
}

void lines(QPainter& p, Qt::Alignment align)
{
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap));
    const qreal widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const qreal w = widths[i];
        // Left lines start at 3, right lines end at 17, centred lines straddle 10; a 9-unit
        // centred line spans 5.5 to 14.5.
        const qreal left = align == Qt::AlignLeft ? 3 : align == Qt::AlignRight ? 17 - w : 10 - w / 2;
        const qreal y = 4.5 + i * 3.7;
        p.drawLine(QPointF(left, y), QPointF(left + w, y));
    }
}

void draw(QPainter& p, Icon which)
{
    switch (which) {
    case Icon::Cut:
        p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 2.5), QPointF(12.5, 13));
        p.drawLine(QPointF(14, 2.5), QPointF(7.5, 13));
        p.setPen(QPen(kAccent, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6, 15.5), 2.8, 2.8);
        p.drawEllipse(QPointF(14, 15.5), 2.8, 2.8);
        break;
    case Icon::Copy:
        page(p, QRectF(2.5, 2.5, 10, 12));
        page(p, QRectF(7.5, 6.5, 10, 12));
        break;
    case Icon::Paste:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0xc8, 0x9b, 0x5e));
        p.drawRoundedRect(QRectF(3, 3.5, 12, 15), 1.5, 1.5);
        p.setBrush(QColor(0x9a, 0xa3, 0xad));
        p.drawRect(QRectF(6, 2, 6, 3));
        page(p, QRectF(9.5, 8.5, 8, 10));
        break;
    case Icon::Undo:
        arrow(p, true);
        break;
    case Icon::Redo:
        arrow(p, false);
        break;
    case Icon::Find:
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xdd, 0xec, 0xf8));
        p.drawEllipse(QPointF(8.5, 8.5), 5.5, 5.5);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.8, 12.8), QPointF(17.5, 17.5));
        break;
    case Icon::Bold:
        letter(p, QStringLiteral("B"), true, false, false);
        break;
    case Icon::Italic:
        letter(p, QStringLiteral("I"), false, true, false);
        break;
    case Icon::Underline:
        letter(p, QStringLiteral("U"), false, false, true);
        break;
    case Icon::AlignLeft:
        lines(p, Qt::AlignLeft);
        break;
    case Icon::AlignCenter:
        lines(p, Qt::AlignHCenter);
        break;
    case Icon::AlignRight:
        lines(p, Qt::AlignRight);
        break;
    case Icon::Bullets:
        for (int i = 0; i < 3; ++i) {
            const qreal y = 4.5 + i * 5.5;
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawEllipse(QPointF(4, y), 1.8, 1.8);
            p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(8, y), QPointF(17.5, y));
        }
        break;
    }
}

} // namespace

QIcon icon(Icon which)
{
    QIcon result;
    // The scale is 1 for 20 pixels and 2 for 40, giving QIcon a sharper image where it requests a
    // larger size.
    for (const int size : {20, 40}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(qreal(size) / kUnits, qreal(size) / kUnits);
        draw(painter, which);
        // Painting ends before the pixmap is handed to the icon.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace editoricons
