/*
 * Builds the paragraph dialog in code: indent boxes that may go negative and spacing boxes that
 * may not, stacked on the left, with three alignment radio buttons and OK and Cancel on the right,
 * at a fixed size. setParagraph fills the controls from a ParagraphFormat and paragraph reads them
 * back into a new one. The alignment buttons' ids 0, 1 and 2 are compared directly with the
 * format's alignment value, so a value matching none of them leaves every button off and comes
 * back as Other.
 */
#include "SlovaParaFmt.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Lengths up to a page of 22 inches: larger ones would leave the text off every page.
constexpr int kMaxPoints = 1584;

// Every length box shares the upper limit kMaxPoints; only the lower limit and the arrow step
// differ, e.g. an indent runs from -1584 to 1584 pt and a spacing from 0.
QSpinBox* pointsBox(const QString& name, int minimum, int step = 1)
{
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(minimum, kMaxPoints);
    box->setSingleStep(step);
    box->setAlignment(Qt::AlignRight);
    box->setSuffix(QStringLiteral(" pt"));
    box->setFixedWidth(96);
    return box;
}

// With the box as buddy, the "&" letter of the caption (Alt+L for "&Left: ") moves focus to that
// box; the label is returned so the constructor can widen all labels alike.
QLabel* addRow(QFormLayout* form, const QString& caption, QSpinBox* box)
{
    auto* label = new QLabel(caption);
    label->setBuddy(box);
    form->addRow(label, box);
    return label;
}

} // namespace

TSlovaParaFormatDlg::TSlovaParaFormatDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SlovaParaFormatDlg"));
    setWindowTitle(QStringLiteral("Paragraph form"));

    GroupIndent = new QGroupBox(QStringLiteral(" Indentation "));
    GroupIndent->setObjectName(QStringLiteral("GroupIndent"));
    LeftIndent = pointsBox(QStringLiteral("LeftIndent"), -kMaxPoints);
    RightIndent = pointsBox(QStringLiteral("RightIndent"), -kMaxPoints);
    FirstIndent = pointsBox(QStringLiteral("FirstIndent"), -kMaxPoints);
    auto* indents = new QFormLayout(GroupIndent);
    QList<QLabel*> labels;
    labels << addRow(indents, QStringLiteral("&Left: "), LeftIndent);
    labels << addRow(indents, QStringLiteral("&Right: "), RightIndent);
    labels << addRow(indents, QStringLiteral("&First line: "), FirstIndent);

    GroupSpacing = new QGroupBox(QStringLiteral(" Spacing "));
    GroupSpacing->setObjectName(QStringLiteral("GroupSpacing"));
    SpaceBefore = pointsBox(QStringLiteral("SpaceBefore"), 0);
    SpaceAfter = pointsBox(QStringLiteral("SpaceAfter"), 0);
    LineSpacing = pointsBox(QStringLiteral("LineSpacing"), 0, 5);
    auto* spacing = new QFormLayout(GroupSpacing);
    labels << addRow(spacing, QStringLiteral("Space &before: "), SpaceBefore);
    labels << addRow(spacing, QStringLiteral("Space &after: "), SpaceAfter);
    labels << addRow(spacing, QStringLiteral("Li&ne spacing: "), LineSpacing);
    // The boxes of both groups stand in one column.
    int labelWidth = 0;
    // Two passes are needed because each QFormLayout sizes its label column from its own three
    // labels only: first the widest size hint of all six, then that width as every label's
    // minimum.
    for (const QLabel* label : std::as_const(labels))
        labelWidth = qMax(labelWidth, label->sizeHint().width());
    for (QLabel* label : std::as_const(labels))
        label->setMinimumWidth(labelWidth);

    Alignment = new QGroupBox(QStringLiteral(" Alignment "));
    Alignment->setObjectName(QStringLiteral("Alignment"));
    // Ids are the captions' positions, Left 0, Right 1, Center 2, and these are the numbers
    // setParagraph and paragraph exchange with the format's alignment.
    AlignmentButtons = new QButtonGroup(this);
    auto* alignments = new QVBoxLayout(Alignment);
    const QStringList captions{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(QStringLiteral("Alignment") + captions[i]);
        AlignmentButtons->addButton(button, i);
        alignments->addWidget(button);
    }
    // The group gets the stretch of the right column, and this keeps the buttons at its top.
    alignments->addStretch();

    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupIndent);
    left->addWidget(GroupSpacing);
    auto* right = new QVBoxLayout;
    right->addWidget(Alignment, 1);
    right->addWidget(OKButton);
    right->addWidget(CancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // Taken after every layout is filled, so the dialog is exactly as large as its contents and
    // cannot be resized.
    setFixedSize(sizeHint());
}

void TSlovaParaFormatDlg::setParagraph(const pageeditor::ParagraphFormat& paragraph)
{
    LeftIndent->setValue(paragraph.leftIndent);
    RightIndent->setValue(paragraph.rightIndent);
    FirstIndent->setValue(paragraph.firstIndent);
    // A justified paragraph has none of the three alignments: none is chosen, and it stays justified.
    AlignmentButtons->setExclusive(false);
    // With exclusivity off, setChecked(false) can clear a button; in an exclusive group it cannot,
    // so after a centred paragraph a justified one would still show Center.
    for (QAbstractButton* button : AlignmentButtons->buttons())
        button->setChecked(AlignmentButtons->id(button) == paragraph.alignment);
    AlignmentButtons->setExclusive(true);
    // setValue clamps to the box's range: a negative space before shows as 0 and more than 1584 as
    // 1584, and paragraph() then returns the clamped value.
    SpaceBefore->setValue(paragraph.spaceBefore);
    SpaceAfter->setValue(paragraph.spaceAfter);
    LineSpacing->setValue(paragraph.lineSpacing);
}

pageeditor::ParagraphFormat TSlovaParaFormatDlg::paragraph() const
{
    pageeditor::ParagraphFormat p;
    p.leftIndent = LeftIndent->value();
    p.rightIndent = RightIndent->value();
    p.firstIndent = FirstIndent->value();
    // checkedId is -1 while no button is on, which becomes Other, so a justified paragraph
    // confirmed unchanged keeps its alignment.
    p.alignment =
        AlignmentButtons->checkedId() >= 0 ? AlignmentButtons->checkedId() : pageeditor::ParagraphFormat::Other;
    p.spaceBefore = SpaceBefore->value();
    p.spaceAfter = SpaceAfter->value();
    p.lineSpacing = LineSpacing->value();
    return p;
}
