#pragma once

#include <QDropEvent>
#include <QTreeWidget>

// The indexer's tree view. Nodes are dragged inside the tree only; where a dropped node goes is the indexer's
// decision (nodeDropped), so the view itself neither moves nor removes anything on a drop.
class NodeTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit NodeTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent)
    {
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
    }

Q_SIGNALS:
    // A node of this tree was dropped at a point of the viewport.
    void nodeDropped(const QPoint& position);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->source() == this)
            QTreeWidget::dragEnterEvent(event);
        else
            event->ignore();
    }
    // Every drag of a node is accepted anywhere over the tree.
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        QTreeWidget::dragMoveEvent(event);
        if (event->source() == this) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        }
    }
    void dropEvent(QDropEvent* event) override
    {
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        // Ignored, so that the drag reports no move and the view removes nothing: the node has moved already.
        event->ignore();
        if (event->source() == this)
            Q_EMIT nodeDropped(event->position().toPoint());
    }
};
