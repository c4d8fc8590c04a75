/*
 * Draws the node pictures with QPainter in a 16 x 16 unit space and wraps them in QIcon engines.
 * paint() centres and scales the square, draws the glow for twin indexes and then hands index % 20
 * to drawDesign, which calls one small drawing function per design. PictureEngine keeps two
 * picture indexes and renders through paint() at whatever size is asked, so an icon holds no fixed
 * bitmap. picture() and nodeIcon() build the icons, and nodeIcon pairs a picture with its twin for
 * the selected mode.
 */
#include "NodeIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace nodeicons {

namespace {

// Shared outline colour; lock also uses it to fill its keyhole.
const QColor kOutline(0x30, 0x30, 0x30);

// Pen used by every design. Round joins and caps keep corners and line ends soft at small sizes,
// and the width is in picture units, so it grows with the icon.
QPen outline(qreal width = 1.0, const QColor& colour = kOutline)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet of paper with a folded corner and a few lines of text.
void page(QPainter& p, const QColor& paper, const QColor& lines)
{
    // Coordinates end in .5 so that a 1-unit pen at 16 pixels covers whole pixels rather than
    // straddling two.
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(10, 1.5);
    sheet.lineTo(13.5, 5);
    sheet.lineTo(13.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.setPen(outline());
    p.setBrush(paper);
    p.drawPath(sheet);
    // The fold is an open path drawn without a brush, so only its two edges appear over the sheet.
    QPainterPath fold;
    fold.moveTo(10, 1.5);
    fold.lineTo(10, 5);
    fold.lineTo(13.5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
    p.setPen(outline(1.0, lines));
    // Three text lines two units apart, in the lines colour rather than the outline colour.
    for (qreal y : {7.5, 9.5, 11.5})
        p.drawLine(QPointF(5.5, y), QPointF(11.5, y));
}

void closedBook(QPainter& p)
{
    p.setPen(outline());
    p.setBrush(QColor(0x2f, 0x6f, 0xc8));
    // Cover first, then the page-edge strip at the right and two title lines; later shapes paint
    // over earlier ones.
    p.drawRoundedRect(QRectF(3, 1.5, 10, 13), 1, 1);
    p.setBrush(QColor(0xf4, 0xee, 0xd8));
    p.drawRect(QRectF(11, 2.5, 2, 11));
    p.setPen(outline(1.0, QColor(0xff, 0xe0, 0x80)));
    p.drawLine(QPointF(5.5, 5), QPointF(9, 5));
    p.drawLine(QPointF(5.5, 7), QPointF(9, 7));
}

void openBook(QPainter& p)
{
    p.setPen(outline());
    p.setBrush(QColor(0xfb, 0xf7, 0xe8));
    QPainterPath left;
    left.moveTo(8, 4);
    // Each half is a closed path whose top and bottom edges curve towards the spine at x = 8.
    left.cubicTo(6, 2.5, 3, 2.5, 1.5, 3.5);
    left.lineTo(1.5, 13);
    left.cubicTo(3, 12, 6, 12, 8, 13.5);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(8, 4);
    right.cubicTo(10, 2.5, 13, 2.5, 14.5, 3.5);
    right.lineTo(14.5, 13);
    right.cubicTo(13, 12, 10, 12, 8, 13.5);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(outline(0.8, QColor(0x80, 0x80, 0x90)));
    // The lines on both pages tilt by 0.3 units towards the spine.
    for (qreal y : {6.0, 8.0, 10.0}) {
        p.drawLine(QPointF(3, y), QPointF(6.5, y + 0.3));
        p.drawLine(QPointF(9.5, y + 0.3), QPointF(13, y));
    }
}

void folder(QPainter& p, bool open)
{
    p.setPen(outline());
    p.setBrush(QColor(0xe8, 0xb0, 0x30));
    QPainterPath back;
    back.moveTo(1.5, 3);
    back.lineTo(6, 3);
    back.lineTo(7.5, 4.5);
    back.lineTo(14.5, 4.5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xff, 0xd6, 0x60));
    // Open: a slanted front flap over the back; closed: a plain rectangle over the lower part.
    if (open) {
        QPainterPath front;
        front.moveTo(3.5, 7);
        front.lineTo(15.5, 7);
        front.lineTo(13.5, 13.5);
        front.lineTo(1.5, 13.5);
        front.closeSubpath();
        p.drawPath(front);
    } else {
        p.drawRect(QRectF(1.5, 6, 13, 7.5));
    }
}

void star(QPainter& p)
{
    QPainterPath path;
    // Ten points alternate outer radius 7 and inner radius 3, starting straight up at -90 degrees
    // and stepping 36 degrees around the centre (8, 8.5). i = 0 gives (8, 1.5); i = 1 gives about
    // (9.76, 6.07).
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 7 : 3;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(8 + radius * qCos(angle), 8.5 + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    p.setPen(outline(1.0, QColor(0xa0, 0x70, 0x00)));
    p.setBrush(QColor(0xff, 0xc8, 0x20));
    p.drawPath(path);
}

// A round badge with a sign in white letters.
void badge(QPainter& p, const QColor& colour, const QString& sign)
{
    // The rim is the fill colour darkened by 150, so it follows whatever colour is passed.
    p.setPen(outline(1.0, colour.darker(150)));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont font;
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Pixel size 11 is in picture units, so the sign scales with the icon like the shapes do.
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, sign);
}

void warning(QPainter& p)
{
    QPainterPath triangle;
    triangle.moveTo(8, 1.5);
    triangle.lineTo(15, 14.5);
    triangle.lineTo(1, 14.5);
    triangle.closeSubpath();
    p.setPen(outline(1.0, QColor(0x90, 0x10, 0x10)));
    p.setBrush(QColor(0xe0, 0x30, 0x30));
    p.drawPath(triangle);
    p.setPen(outline(1.8, Qt::white));
    p.drawLine(QPointF(8, 6), QPointF(8, 10));
    // A point drawn with the 1.8-unit round-capped pen shows as the dot of the exclamation mark.
    p.drawPoint(QPointF(8, 12.6));
}

void flag(QPainter& p)
{
    p.setPen(outline(1.4, QColor(0x50, 0x40, 0x30)));
    p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
    QPainterPath cloth;
    cloth.moveTo(3.5, 2);
    cloth.cubicTo(7, 0.5, 9, 4, 14, 2.5);
    cloth.lineTo(14, 9);
    cloth.cubicTo(9, 10.5, 7, 7, 3.5, 8.5);
    cloth.closeSubpath();
    p.setPen(outline(1.0, QColor(0x90, 0x10, 0x10)));
    p.setBrush(QColor(0xe8, 0x30, 0x30));
    p.drawPath(cloth);
}

void check(QPainter& p)
{
    p.setPen(outline(1.0, QColor(0x10, 0x70, 0x20)));
    p.setBrush(QColor(0x30, 0xb0, 0x40));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(outline(2.0, Qt::white));
    QPainterPath tick;
    tick.moveTo(4.5, 8.5);
    tick.lineTo(7, 11);
    tick.lineTo(11.5, 5.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void bookmark(QPainter& p)
{
    QPainterPath ribbon;
    ribbon.moveTo(4, 1.5);
    ribbon.lineTo(12, 1.5);
    ribbon.lineTo(12, 14.5);
    ribbon.lineTo(8, 11);
    ribbon.lineTo(4, 14.5);
    ribbon.closeSubpath();
    p.setPen(outline(1.0, QColor(0x60, 0x10, 0x60)));
    p.setBrush(QColor(0xb0, 0x40, 0xc0));
    p.drawPath(ribbon);
}

void pencil(QPainter& p)
{
    // save and restore keep the translation and the 45 degree turn from reaching later drawing on
    // the same painter; the pencil is drawn around the origin and lands centred at (8, 8).
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(outline());
    p.setBrush(QColor(0xff, 0xc0, 0x30));
    p.drawRect(QRectF(-4.5, -2, 9, 4));
    p.setBrush(QColor(0xf0, 0x90, 0xa0));
    p.drawRect(QRectF(4.5, -2, 2.5, 4));
    QPainterPath tip;
    tip.moveTo(-4.5, -2);
    tip.lineTo(-7.5, 0);
    tip.lineTo(-4.5, 2);
    tip.closeSubpath();
    p.setBrush(QColor(0xf0, 0xd8, 0xb0));
    p.drawPath(tip);
    p.restore();
}

void bulb(QPainter& p)
{
    p.setPen(outline(1.0, QColor(0x90, 0x70, 0x00)));
    p.setBrush(QColor(0xff, 0xee, 0x60));
    p.drawEllipse(QRectF(3, 1, 10, 10));
    p.setPen(outline());
    p.setBrush(QColor(0xa0, 0xa0, 0xa8));
    p.drawRect(QRectF(5.5, 10.5, 5, 4));
    p.drawLine(QPointF(5.5, 12.5), QPointF(10.5, 12.5));
}

void globe(QPainter& p)
{
    p.setPen(outline(1.0, QColor(0x10, 0x40, 0x80)));
    p.setBrush(QColor(0x50, 0xa0, 0xe8));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(0.9, QColor(0xe8, 0xf4, 0xff)));
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
}

// A page that drawing the tree took from the folder: a page with a green arrow pointing into it.
void drawnPage(QPainter& p)
{
    // Reuses the page design in bluish colours, then adds an arrow from the left edge reaching
    // into the sheet.
    page(p, QColor(0xe4, 0xf0, 0xff), QColor(0x70, 0x90, 0xc0));
    p.setPen(outline(1.0, QColor(0x10, 0x60, 0x20)));
    p.setBrush(QColor(0x30, 0xb0, 0x40));
    QPainterPath arrow;
    arrow.moveTo(0.5, 10);
    arrow.lineTo(4, 10);
    arrow.lineTo(4, 8);
    arrow.lineTo(7.5, 11.5);
    arrow.lineTo(4, 15);
    arrow.lineTo(4, 13);
    arrow.lineTo(0.5, 13);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void key(QPainter& p)
{
    p.setPen(outline(1.0, QColor(0x80, 0x60, 0x00)));
    p.setBrush(QColor(0xf0, 0xc0, 0x30));
    p.drawEllipse(QRectF(1.5, 4.5, 7, 7));
    p.drawRect(QRectF(8, 7, 7, 2));
    p.drawRect(QRectF(12, 9, 1.5, 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3.5, 6.5, 3, 3));
}

void heart(QPainter& p)
{
    QPainterPath path;
    path.moveTo(8, 14.5);
    path.cubicTo(1, 9.5, 0.5, 5, 3, 3);
    path.cubicTo(5, 1.5, 7, 2.5, 8, 4.5);
    path.cubicTo(9, 2.5, 11, 1.5, 13, 3);
    path.cubicTo(15.5, 5, 15, 9.5, 8, 14.5);
    p.setPen(outline(1.0, QColor(0x90, 0x10, 0x30)));
    p.setBrush(QColor(0xe8, 0x40, 0x60));
    p.drawPath(path);
}

void clock(QPainter& p)
{
    p.setPen(outline());
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(outline(1.4, QColor(0x20, 0x20, 0x80)));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

void lock(QPainter& p)
{
    p.setPen(outline(1.6, QColor(0x60, 0x60, 0x68)));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree: 0 to 180 * 16 is the upper half of the
    // ellipse, the shackle.
    p.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
    p.drawLine(QPointF(4.5, 6), QPointF(4.5, 7.5));
    p.drawLine(QPointF(11.5, 6), QPointF(11.5, 7.5));
    p.setPen(outline(1.0, QColor(0x80, 0x60, 0x00)));
    p.setBrush(QColor(0xe8, 0xb8, 0x30));
    p.drawRoundedRect(QRectF(2.5, 7, 11, 7.5), 1, 1);
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(7, 9.5, 2, 2));
}

void person(QPainter& p)
{
    p.setPen(outline(1.0, QColor(0x20, 0x50, 0x30)));
    p.setBrush(QColor(0x50, 0xa0, 0x70));
    QPainterPath body;
    body.moveTo(2, 15);
    body.cubicTo(2, 10, 5, 9, 8, 9);
    body.cubicTo(11, 9, 14, 10, 14, 15);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0xf4, 0xc8, 0xa0));
    p.setPen(outline(1.0, QColor(0x80, 0x50, 0x30)));
    p.drawEllipse(QRectF(5, 1.5, 6, 6.5));
}

void drawDesign(QPainter& p, int design)
{
    // Design numbers 0 to 19; any other number draws nothing. This mapping fixes which picture
    // each image index shows.
    switch (design) {
    case 0:
        closedBook(p);
        break;
    case 1:
        openBook(p);
        break;
    case 2:
        page(p, Qt::white, QColor(0x80, 0x80, 0x90));
        break;
    case 3:
        folder(p, false);
        break;
    case 4:
        folder(p, true);
        break;
    case 5:
        star(p);
        break;
    case 6:
        badge(p, QColor(0x30, 0x70, 0xd0), QStringLiteral("?"));
        break;
    case 7:
        warning(p);
        break;
    case 8:
        flag(p);
        break;
    case 9:
        check(p);
        break;
    case 10:
        bookmark(p);
        break;
    case 11:
        pencil(p);
        break;
    case 12:
        bulb(p);
        break;
    case 13:
        globe(p);
        break;
    case 14:
        drawnPage(p);
        break;
    case 15:
        key(p);
        break;
    case 16:
        heart(p);
        break;
    case 17:
        clock(p);
        break;
    case 18:
        lock(p);
        break;
    case 19:
        person(p);
        break;
    default:
        break;
    }
}

class PictureEngine : public QIconEngine
{
public:
    // normal: the picture shown normally; selected: the one shown while selected.
    PictureEngine(int normal, int selected) : m_normal(normal), m_selected(selected) {}

    // The state is ignored; only the Selected mode switches to the second picture, every other
    // mode shows the normal one.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        nodeicons::paint(*painter, rect, mode == QIcon::Selected ? m_selected : m_normal);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The pixmap has size * scale device pixels but a device pixel ratio of scale, so painting
        // in the logical size fills it: 16 x 16 at scale 2 gives 32 x 32 pixels painted as 16 x
        // 16.
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Pictures are square: 24 x 16 asked gives 16 x 16.
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    // The copy keeps both indexes, so it draws the same pictures.
    QIconEngine* clone() const override { return new PictureEngine(m_normal, m_selected); }
    QString key() const override { return QStringLiteral("QorNodePicture"); }

private:
    int m_normal;
    int m_selected;
};

bool isPicture(int index)
{
    // Valid indexes are 0 to kPictureCount - 1.
    return index >= 0 && index < kPictureCount;
}

} // namespace

void paint(QPainter& painter, const QRectF& rect, int index)
{
    if (!isPicture(index))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The picture fills the largest square inside rect, centred: a 40 x 20 rect at (0, 0) gives
    // side 20, an offset of (10, 0) and a scale of 1.25.
    const qreal side = qMin(rect.width(), rect.height());
    painter.translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter.scale(side / 16.0, side / 16.0);
    if (index >= kNormalCount) {
        // The highlighted twin: the picture on a warm glow.
        painter.setPen(QPen(QColor(0xd0, 0x90, 0x00), 1.0));
        painter.setBrush(QColor(0xff, 0xe0, 0x70));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    }
    // Twins draw the same design as index - 20 over the glow: index 25 gives design 5, the star.
    drawDesign(painter, index % kNormalCount);
    // Undoes the render hints, translation and scale, leaving the caller's painter as it was
    // given.
    painter.restore();
}

QIcon picture(int index)
{
    // Both modes show the same picture.
    return isPicture(index) ? QIcon(new PictureEngine(index, index)) : QIcon();
}

QIcon nodeIcon(int imageIndex)
{
    if (!isPicture(imageIndex))
        return QIcon();
    // Only indexes 0-19 have a twin: 3 gives 23, but 25 gives 45, which is not a picture, so 25 is
    // shown in both modes.
    const int selected = imageIndex + kNormalCount;
    return QIcon(new PictureEngine(imageIndex, isPicture(selected) ? selected : imageIndex));
}

} // namespace nodeicons
