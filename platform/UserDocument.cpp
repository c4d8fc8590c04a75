#include "UserDocument.h"

#include "TextFiles.h"
#include "rtf/Rtf.h"

#include <QTextDocument>

QString withLfBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void loadUserDocument(QTextDocument* document, const QByteArray& data)
{
    if (rtf::beginsAsRtf(data))
        rtf::read(data, document);
    else
        document->setPlainText(withLfBreaks(decodeUserText(data)));
}

QString userDocumentText(const QByteArray& data)
{
    QTextDocument document;
    loadUserDocument(&document, data);
    return document.toPlainText();
}
