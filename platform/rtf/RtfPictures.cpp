#include "RtfPictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace rtf {
namespace {

// The resource type under which a document keeps the encoded data of its pictures.
constexpr int kPictureDataResource = QTextDocument::UserResource + 7;
// Pictures larger than this are not decoded: a few bytes of PNG can claim a picture of gigabytes.
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = 40'000'000;
// A drawn picture is at most as large as a page of 22 inches.
constexpr qreal kMaxDrawnPixels = 2112;

QImage decode(const QByteArray& encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
        qint64(size.width()) * size.height() > kMaxPicturePixels)
        return QImage();
    return reader.read();
}

// What a picture that cannot be decoded shows: a grey box with a cross.
QImage placeholder(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        size = QSize(32, 32);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter painter(&image);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return image;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

qreal drawnLength(qreal length)
{
    return std::clamp(length, 1.0, kMaxDrawnPixels);
}

} // namespace

PictureKind pictureKind(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return PictureKind::Png;
    if (data.startsWith("\xff\xd8\xff"))
        return PictureKind::Jpeg;
    return PictureKind::None;
}

QByteArray pictureData(const QByteArray& fileData)
{
    if (pictureKind(fileData) != PictureKind::None)
        return fileData;
    const QImage image = decode(fileData);
    return image.isNull() ? QByteArray() : encodePng(image);
}

QTextImageFormat addPicture(QTextDocument* doc, const QByteArray& encoded, QSizeF size)
{
    // Equal data is one resource; the name never depends on anything but the data.
    const QString name = QStringLiteral("qorpict:") +
                         QString::fromLatin1(QCryptographicHash::hash(encoded, QCryptographicHash::Sha256).toHex());
    const QUrl url(name);
    QImage image;
    if (const QVariant known = doc->resource(QTextDocument::ImageResource, url); known.userType() == QMetaType::QImage)
        image = known.value<QImage>();
    if (image.isNull()) {
        image = decode(encoded);
        if (image.isNull())
            image = placeholder(size.toSize());
        doc->addResource(QTextDocument::ImageResource, url, image);
        doc->addResource(kPictureDataResource, url, encoded);
    }
    QTextImageFormat format;
    format.setName(name);
    if (size.width() > 0 && size.height() > 0) {
        format.setWidth(drawnLength(size.width()));
        format.setHeight(drawnLength(size.height()));
    } else {
        format.setWidth(drawnLength(image.width()));
        format.setHeight(drawnLength(image.height()));
    }
    return format;
}

QByteArray pictureDataOf(const QTextDocument* doc, const QString& name)
{
    const QUrl url(name);
    const QByteArray kept = doc->resource(kPictureDataResource, url).toByteArray();
    if (!kept.isEmpty())
        return kept;
    // Pictures that came another way (pasted, or named after a file) are written as PNG.
    const QVariant image = doc->resource(QTextDocument::ImageResource, url);
    switch (image.userType()) {
    case QMetaType::QImage:
        return encodePng(image.value<QImage>());
    case QMetaType::QPixmap:
        return encodePng(image.value<QPixmap>().toImage());
    case QMetaType::QByteArray:
        return pictureData(image.toByteArray());
    default:
        return QByteArray();
    }
}

QSize pictureSize(const QTextDocument* doc, const QString& name)
{
    const QVariant image = doc->resource(QTextDocument::ImageResource, QUrl(name));
    switch (image.userType()) {
    case QMetaType::QImage:
        return image.value<QImage>().size();
    case QMetaType::QPixmap:
        return image.value<QPixmap>().size();
    case QMetaType::QByteArray: {
        QBuffer buffer;
        buffer.setData(image.toByteArray());
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }
    default:
        return QSize();
    }
}

} // namespace rtf
