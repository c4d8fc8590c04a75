#pragma once

#include <QIcon>

// The pictures of the page editor's tool bar, drawn by the program itself so that they look the same on every
// desktop, with or without an icon theme.
namespace editoricons {

enum class Icon {
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Find,
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Bullets
};

QIcon icon(Icon which);

} // namespace editoricons
