#pragma once

#include <QTextBrowser>

// The web view of the indexer: shows the HTML pages of a project. Links and pictures are found relative to the
// page's own folder; a link to another HTML file is followed in the view, any other link (a web address, a
// document) goes to the program the desktop has for it.
class PageBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit PageBrowser(QWidget* parent = nullptr);

    // Shows an HTML file.
    void showPage(const QString& path);

    // The text of an HTML file: in the character set its BOM or <meta> declares, otherwise UTF-8 when it is valid
    // UTF-8, otherwise Windows-1251 (the pages of older projects).
    static QString decodeHtml(const QByteArray& data);

    // HTML files are read with decodeHtml; pictures and the rest as QTextBrowser reads them.
    QVariant loadResource(int type, const QUrl& name) override;

Q_SIGNALS:
    // A link that the view does not follow itself.
    void outsideLinkClicked(const QUrl& url);

private:
    void followLink(const QUrl& link);
};
