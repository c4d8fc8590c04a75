#pragma once

#include <QString>

class QorForm;
class RichTextBox;

// Loads a document the user chose into a text box: a .txt or .rtf file (in any letter case) as it is, any other
// document as the text the word processor converts it to, under a wait cursor. When no text can be had, shows
// "Can not open the file." (through the window's phrase list), leaves the box as it was and returns false.
// Throws FileError when a .txt or .rtf file cannot be read.
bool openDocument(QorForm& window, RichTextBox* editor, const QString& path);
