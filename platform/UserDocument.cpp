/*
 * Loads user files into a QTextDocument and reads its text back with one character for each
 * document position, so offsets into the returned string match cursor positions.
 */
#include "UserDocument.h"

#include "TextFiles.h"
#include "rtf/Rtf.h"

#include <QTextDocument>

QString withLfBreaks(QString text)
{
    // CR LF is replaced first; turning lone CRs into LF first would make each CR LF two breaks.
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

QString documentText(const QTextDocument* document)
{
    QString text = document->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // the beginning and the end of a frame (a table cell)
        case 0xFDD1:
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

QString userDocumentText(const QByteArray& data)
{
    QTextDocument document;
    loadUserDocument(&document, data);
    return documentText(&document);
}
