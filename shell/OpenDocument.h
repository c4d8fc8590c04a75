#pragma once

#include <QString>
#include <initializer_list>

class QorForm;
class RichTextBox;

// Loads a document the user chose into one or more text boxes of a window: .txt (UTF-8 or Windows-1251) and .rtf
// files as they are, any other document as the text the word processor converts it into. When a document cannot
// be converted the window shows "Can not open the file." (through its phrase list), the boxes keep what they held
// and the result is false. A .txt or .rtf file that cannot be read throws FileError.
bool loadDocument(QorForm& window, const QString& path, std::initializer_list<RichTextBox*> boxes);
