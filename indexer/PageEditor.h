#pragma once

#include <QString>

// What the indexer asks of the page editor laid over its editor area (the editor window implements it beside
// QorForm). Closing the editor window (QWidget::close) offers to save a modified page first and may be refused.
class PageEditor
{
public:
    virtual ~PageEditor() = default;

    // Loads the indexer's current page: the .txt file of its name, else the .rtf file, else an empty page whose
    // first save creates the .rtf file.
    virtual void EditFileFromTree() = 0;
    // Writes the page to its file; an empty editor writes nothing.
    virtual void FileSave() = 0;
    // The status bar shows "Modified".
    virtual bool isModified() const = 0;
    // The file the editor writes ("Untitled" when there is none).
    virtual QString fileName() const = 0;
};
