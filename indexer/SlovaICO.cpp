#include "SlovaICO.h"

#include "NodeIcons.h"
#include "Slova.h"
#include "shell/Roster.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The pictures are drawn larger than the tree's 16 pixels, so they can be told apart at a glance.
constexpr int kPictureSize = 24;
constexpr int kCellWidth = kPictureSize + 12;
// Pictures have no captions, so a cell needs no room for one below its picture.
constexpr int kCellHeight = kPictureSize + 8;

} // namespace

TFormSlovaICO::TFormSlovaICO(Services& services) : QorForm(services, QStringLiteral("FormSlovaICO"))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("FormSlovaICO"));

    LV1 = new QListWidget(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setViewMode(QListView::IconMode);
    LV1->setFlow(QListView::LeftToRight);
    LV1->setWrapping(false);
    LV1->setMovement(QListView::Static);
    LV1->setResizeMode(QListView::Adjust);
    LV1->setIconSize(QSize(kPictureSize, kPictureSize));
    LV1->setGridSize(QSize(kCellWidth, kCellHeight));
    LV1->setUniformItemSizes(true);
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    LV1->setDragEnabled(false);
    LV1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LV1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < nodeicons::kPickerCount; ++i) {
        auto* item = new QListWidgetItem(nodeicons::picture(i), QString(), LV1);
        item->setSizeHint(QSize(kCellWidth, kCellHeight));
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    close1 = PopupMenu1->addAction(QStringLiteral("close"));
    close1->setObjectName(QStringLiteral("close1"));
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LV1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(LV1->viewport()->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LV1);
    // Sized to its pictures: one row of cells inside the list's frame.
    const int frame = 2 * LV1->frameWidth();
    setFixedSize(nodeicons::kPickerCount * kCellWidth + frame + 2, kCellHeight + frame + 2);

    on(LV1, &QListWidget::itemClicked, &TFormSlovaICO::LV1Click);
    // Enter on a picture gives it as a click does.
    on(LV1, &QListWidget::itemActivated, &TFormSlovaICO::LV1Click);
    on(close1, &QAction::triggered, &TFormSlovaICO::close1Click);
}

void TFormSlovaICO::FormCreate()
{
    computeFolders();
    // At the top of the screen, in the middle.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().x() + qMax(0, (screen->geometry().width() - width()) / 2), screen->geometry().y());
}

void TFormSlovaICO::LV1Click()
{
    const QListWidgetItem* item = LV1->currentItem();
    TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova"));
    if (!item || !slova)
        return;
    slova->assignIcon(LV1->row(item));
}

void TFormSlovaICO::close1Click()
{
    close();
}
