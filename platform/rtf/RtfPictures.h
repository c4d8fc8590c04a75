#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextFormat>

class QTextDocument;

// Pictures in the documents of the rich-text boxes. A picture is an image of the document whose resource holds the
// decoded image; its encoded data (PNG or JPEG, as it was read or inserted) is kept beside it, so that writing the
// document gives the same bytes back and a JPEG is never encoded again.
namespace rtf {

enum class PictureKind { None, Png, Jpeg };

// PNG or JPEG, told by the data's first bytes.
PictureKind pictureKind(const QByteArray& data);

// What the data of a picture file becomes in a document: PNG and JPEG data as they are, any other picture that Qt
// reads (BMP, GIF, ...) converted to PNG; empty when the data is no picture.
QByteArray pictureData(const QByteArray& fileData);

// Adds PNG or JPEG data to the document's resources and returns the format of an image that shows it, at the given
// size in pixels or else at its own size. Data that cannot be decoded shows as a grey box and is kept as it came.
QTextImageFormat addPicture(QTextDocument* doc, const QByteArray& encoded, QSizeF size = {});

// The encoded data of a picture of the document, by its image name: the data it was added with, or the image encoded
// as PNG; empty when the document has no such picture.
QByteArray pictureDataOf(const QTextDocument* doc, const QString& name);

// The size in pixels of a picture of the document as drawn without a size of its own; empty when unknown.
QSize pictureSize(const QTextDocument* doc, const QString& name);

} // namespace rtf
