/*
 * A QTextBrowser that loads local HTML pages through its own decoder and decides itself which
 * clicked links stay in the view. loadResource resolves names against the page shown and decodes
 * HTML files with decodeHtml; followLink, connected to anchorClicked, shows local HTML pages in
 * place and passes every other link out through outsideLinkClicked.
 */
#include "PageBrowser.h"

#include "PageFiles.h"
#include "platform/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

PageBrowser::PageBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links are followed here, so that only HTML files open in the view.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageBrowser::followLink);
}

void PageBrowser::showPage(const QString& path)
{
    // The same page again is read afresh: it may have been changed outside.
    if (source() == QUrl::fromLocalFile(path))
        reload();
    else
        setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
}

QString PageBrowser::decodeHtml(const QByteArray& data)
{
    QStringDecoder declared = QStringDecoder::decoderForHtml(data);
    // A declared character set other than UTF-8 decodes the data as declared; a UTF-8 declaration,
    // or none, leaves the bytes to decodeUserText.
    if (declared.isValid() && QString::fromLatin1(declared.name()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive))
        return declared(data);
    return decodeUserText(data);
}

QVariant PageBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource) {
        // Relative names resolve against the page shown; before any page is shown, the name is
        // used as it stands.
        const QUrl url = source().isValid() ? source().resolved(name) : name;
        if (url.isLocalFile()) {
            QFile file(url.toLocalFile());
            // An unreadable file yields an empty QVariant.
            if (!file.open(QIODevice::ReadOnly))
                return QVariant();
            return decodeHtml(file.readAll());
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void PageBrowser::followLink(const QUrl& link)
{
    // A link that is only "#anchor" scrolls within the current page.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    const QUrl url = source().resolved(link);
    if (url.isLocalFile() && project::isHtmlPage(url.toLocalFile()) && QFileInfo(url.toLocalFile()).isFile()) {
        setSource(url, QTextDocument::HtmlResource);
        return;
    }
    Q_EMIT outsideLinkClicked(url);
}
