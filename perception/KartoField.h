#pragma once

#include "KartoTask.h"

#include <QFrame>
#include <QStringList>

// The letter field of the letter-counting trainer: display lines of characters drawn on a grid of equal cells that
// covers the whole box, each character centred in its cell. So the letters spread over the field in any font, of
// fixed pitch or not, big or small: a blank is as wide as the widest letter.
class LetterField : public QFrame
{
    Q_OBJECT

public:
    explicit LetterField(QWidget* parent = nullptr);

    // Shows display lines on a grid of grid.columns cells by grid.lines lines.
    void setField(const QStringList& lines, const FieldGrid& grid);
    void clear();
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QStringList& lines() const { return m_lines; }
    const FieldGrid& grid() const { return m_grid; }

    // The area the cells cover: the frame's inside less a small margin.
    QRectF box() const;
    // The smallest cell that holds any of the letters and the blank in the field's font: the widest of them, and
    // the height of a line.
    QSizeF glyphSize(const QStringList& letters) const;
    // Where the character of a display line at a column is drawn.
    QRectF cellRect(int line, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
    FieldGrid m_grid;
};
