#pragma once

#include <QIcon>

class QPainter;
class QRectF;

// The node pictures of the indexer's tree: 40 pictures of 16 x 16 units, drawn as vector graphics so they stay
// sharp at any scale. Pictures 0-19 are the normal ones, 20-39 their highlighted twins shown while a node is
// selected. The icon picker offers 0-13; 14 marks a page that drawing the tree added.
namespace nodeicons {

constexpr int kPictureCount = 40;
constexpr int kNormalCount = 20;
constexpr int kDrawnPage = 14;
constexpr int kPickerCount = 14;

// One picture; a null icon for an index outside 0-39.
QIcon picture(int index);
// The icon of a node with this image index: the picture when shown normally and its twin (index + 20) while the
// node is selected. A null icon when the image index has no picture.
QIcon nodeIcon(int imageIndex);
// Paints picture index into rect (nothing for an index outside 0-39).
void paint(QPainter& painter, const QRectF& rect, int index);

} // namespace nodeicons
