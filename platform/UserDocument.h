#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// A text the user opened, as the rich-text boxes hold it: a file that begins as RTF through our reader, any other
// as plain text (UTF-8 or Windows-1251, see decodeUserText) in which CR LF, CR and LF each end a paragraph.
void loadUserDocument(QTextDocument* document, const QByteArray& data);

// Plain text with every line end (CR LF, CR, LF) turned into LF, as a text document takes it.
QString withLfBreaks(QString text);

// The characters of a document as they stand, with LF for every paragraph and line break: one character for each
// position of the document. (QTextDocument::toPlainText also turns a no-break space into a blank.)
QString documentText(const QTextDocument* document);

// The text of a user's file as a rich-text box holds it (documentText of the loaded document): paragraphs separated
// by LF. Needs no window and no QGuiApplication.
QString userDocumentText(const QByteArray& data);
