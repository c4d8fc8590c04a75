#include "Appearance.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <utility>

namespace {

// The menu's colours: its ink and navy tiles, its paper-white text, its muted grey-blue and its teal accent.
const QColor kInk(0x0b, 0x11, 0x1d);
const QColor kNavy(0x1a, 0x27, 0x40);
const QColor kNavyHover(0x25, 0x39, 0x5c);
const QColor kNavyEdge(0x0f, 0x1a, 0x2c);
const QColor kNavyDeep(0x0f, 0x17, 0x2a);
const QColor kPaper(0xee, 0xf2, 0xf8);
const QColor kMuted(0x81, 0x93, 0xad);
const QColor kTeal(0x4f, 0xd1, 0xc5);
const QColor kTealDark(0x1d, 0x7a, 0x72);
const QColor kDisabledFace(0xdd, 0xe3, 0xec);
const QColor kDisabledEdge(0xc9, 0xd2, 0xde);
const QColor kDisabledText(0x8e, 0x9b, 0xaf);
// The menu's group colours, a shade darker so that a white sign reads on them: the message boxes' badges.
const QColor kBadgeInformation(0x1f, 0x9a, 0x8f);
const QColor kBadgeWarning(0xdc, 0x8f, 0x22);
const QColor kBadgeCritical(0xd6, 0x4f, 0x5e);
const QColor kBadgeQuestion(0x6f, 0x5c, 0xd6);

// The title panels across the top of the exercise windows: a label of the window itself, by its name and, where the
// name is a common one, the window's class.
bool isTitlePanel(const QWidget* widget)
{
    const QWidget* window = widget->parentWidget();
    if (!qobject_cast<const QLabel*>(widget) || !window || !window->isWindow())
        return false;
    static const QList<std::pair<const char*, const char*>> titles = {
        {nullptr, "PanelTop"},      {"TFormUgol", "Panel1"},        {"TFormFindWord", "Panel4"},
        {"TFormIzbytok", "Panel3"}, {"TFormBezProbelov", "Panel3"},
    };
    for (const auto& [windowClass, name] : titles)
        if (widget->objectName() == QLatin1String(name) && (!windowClass || window->inherits(windowClass)))
            return true;
    return false;
}

// Fusion in the menu's colours: push buttons are navy tiles with paper-white text and a teal edge when they have the
// focus or the mouse, as the menu's tiles; title panels are navy bands. Sizes, margins and fonts stay Fusion's and the
// windows' own, so no window's layout moves and no font the user or a window chose is touched. (An application style
// sheet would not keep them so: it changes the controls' size hints, and it stops the fonts and colours a window sets
// from reaching the controls it holds.)
class QorStyle : public QProxyStyle
{
public:
    QorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (isTitlePanel(widget)) {
            // A band in the menu's navy, a little lighter to the right, with a teal line along its bottom edge (the
            // dark side of the raised frame).
            QLinearGradient band(0, 0, 1, 0);
            band.setCoordinateMode(QGradient::ObjectMode);
            band.setColorAt(0, kNavyDeep);
            band.setColorAt(1, kNavy);
            QPalette palette = widget->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                palette.setBrush(group, QPalette::Window, band);
                palette.setColor(group, QPalette::WindowText, kPaper);
                palette.setColor(group, QPalette::Light, kNavyDeep);
                palette.setColor(group, QPalette::Dark, kTeal);
                palette.setColor(group, QPalette::Shadow, kTeal);
            }
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (qobject_cast<const QPushButton*>(widget)) {
            switch (element) {
            case PE_PanelButtonCommand:
                drawButtonFace(option, painter);
                return;
            case PE_FrameDefaultButton:
            case PE_FrameFocusRect:
                // The face shows the focus; Enter presses only the focused button, so none is drawn as the default.
                return;
            default:
                break;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButtonLabel && qobject_cast<const QPushButton*>(widget)) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton light = *button;
                const bool enabled = option->state & State_Enabled;
                light.palette.setColor(QPalette::ButtonText, enabled ? kPaper : kDisabledText);
                QProxyStyle::drawControl(element, &light, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Message boxes get room around their text, as the windows' settings dialogs have.
        if (qobject_cast<const QMessageBox*>(widget)) {
            switch (metric) {
            case PM_LayoutLeftMargin:
            case PM_LayoutRightMargin:
            case PM_LayoutTopMargin:
            case PM_LayoutBottomMargin:
                return 18;
            case PM_LayoutHorizontalSpacing:
                return 14;
            case PM_LayoutVerticalSpacing:
                return 12;
            default:
                break;
            }
        }
        if (metric == PM_MessageBoxIconSize)
            return 36;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // The dialogs' buttons carry their words only, as the windows' buttons do.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        const QIcon icon = QProxyStyle::standardIcon(which, option, widget);
        switch (which) {
        case SP_MediaPlay:
        case SP_MediaPause:
        case SP_MediaStop:
        case SP_MediaSeekForward:
        case SP_MediaSeekBackward:
        case SP_MediaSkipForward:
        case SP_MediaSkipBackward:
            // Drawn on push buttons: in the buttons' text colours.
            return tinted(icon);
        case SP_MessageBoxInformation:
            return badge(kBadgeInformation, QStringLiteral("i"));
        case SP_MessageBoxWarning:
            return badge(kBadgeWarning, QStringLiteral("!"));
        case SP_MessageBoxCritical:
            return badge(kBadgeCritical, QString(QChar(0x00D7)));
        case SP_MessageBoxQuestion:
            return badge(kBadgeQuestion, QStringLiteral("?"));
        default:
            return icon;
        }
    }

private:
    static void drawButtonFace(const QStyleOption* option, QPainter* painter)
    {
        const bool enabled = option->state & State_Enabled;
        const bool down = option->state & (State_Sunken | State_On);
        const bool hover = option->state & State_MouseOver;
        const bool focus = option->state & State_HasFocus;
        QColor face = kNavy;
        QColor edge = kNavyEdge;
        if (!enabled) {
            face = kDisabledFace;
            edge = kDisabledEdge;
        } else {
            if (down)
                face = kInk;
            else if (hover)
                face = kNavyHover;
            if (focus || hover)
                edge = kTeal;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = qMin<qreal>(5, rect.height() / 4);
        painter->setPen(QPen(edge, focus && enabled ? 1.5 : 1.0));
        painter->setBrush(face);
        painter->drawRoundedRect(rect, radius, radius);
        painter->restore();
    }

    // A round badge in a colour of the menu with a white sign, for the message boxes.
    static QIcon badge(const QColor& colour, const QString& sign)
    {
        QIcon result;
        for (const int side : {16, 24, 32, 36, 48, 64}) {
            for (const qreal ratio : {1.0, 2.0}) {
                QPixmap pixmap(QSize(side, side) * ratio);
                pixmap.setDevicePixelRatio(ratio);
                pixmap.fill(Qt::transparent);
                QPainter painter(&pixmap);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
                QFont font = QApplication::font();
                font.setBold(true);
                font.setPixelSize(qMax(8, side * 5 / 8));
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, sign);
                painter.end();
                result.addPixmap(pixmap);
            }
        }
        return result;
    }

    // The glyph's shape in the button text's colours, enabled and disabled, at the usual sizes.
    static QIcon tinted(const QIcon& icon)
    {
        QIcon result;
        for (const int side : {16, 20, 24, 32, 48}) {
            const QPixmap shape = icon.pixmap(QSize(side, side), 2.0);
            for (const auto& [mode, colour] : {std::pair{QIcon::Normal, kPaper}, {QIcon::Disabled, kDisabledText}}) {
                QPixmap pixmap = shape;
                QPainter painter(&pixmap);
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(pixmap.rect(), colour);
                painter.end();
                result.addPixmap(pixmap, mode);
            }
        }
        return result;
    }
};

} // namespace

void applyAppearance()
{
    QApplication::setStyle(new QorStyle);
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, kPaper);
    palette.setColor(QPalette::WindowText, kInk);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf3, 0xf6, 0xfa));
    palette.setColor(QPalette::Text, kInk);
    palette.setColor(QPalette::Button, QColor(0xf7, 0xf9, 0xfc));
    palette.setColor(QPalette::ButtonText, kInk);
    palette.setColor(QPalette::Highlight, kTealDark);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x1d, 0x6f, 0xa5));
    palette.setColor(QPalette::ToolTipBase, kNavy);
    palette.setColor(QPalette::ToolTipText, kPaper);
    palette.setColor(QPalette::PlaceholderText, kMuted);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    QApplication::setPalette(palette);
}
