#pragma once

#include "EditorCore.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The page editor's paragraph dialog: indents, alignment and spacing of the selected paragraphs, in points. The
// editor fills it from the first of them and, on OK, gives its values to all of them.
class TSlovaParaFormatDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TSlovaParaFormatDlg(QWidget* parent = nullptr);

    void setParagraph(const pageeditor::ParagraphFormat& paragraph);
    // The values shown; alignment Other while no alignment is chosen (a justified paragraph).
    pageeditor::ParagraphFormat paragraph() const;

    QGroupBox* GroupIndent;
    QSpinBox* LeftIndent;
    QSpinBox* RightIndent;
    QSpinBox* FirstIndent;
    QGroupBox* Alignment;
    QButtonGroup* AlignmentButtons;
    QGroupBox* GroupSpacing;
    QSpinBox* SpaceBefore;
    QSpinBox* SpaceAfter;
    QSpinBox* LineSpacing;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};
