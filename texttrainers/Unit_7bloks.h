#pragma once

#include "shell/QorForm.h"

#include <QFont>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class RichTextBox;
class TFormSlova;

// The text reconstructor: cuts the text it shows into blocks of whole paragraphs, writes each block as an RTF
// file with a random nine-digit name into the result folder and opens the indexer on that folder, where the
// blocks appear as pages in an order that has nothing to do with the text. The user puts the text together
// again from them.
class TForm7bloks : public QorForm
{
    Q_OBJECT

public:
    explicit TForm7bloks(Services& services);

    void FormCreate() override;
    void FormDestroy() override;

    // The folder the blocks are written to: the program folder + Edit1, with a trailing separator.
    QString resultFolder() const;
    const QString& currentFile() const { return m_currentFile; }
    // The block files of the last GO, in the order they were written.
    const QStringList& blockFiles() const { return m_blockFiles; }

    QLabel* PanelTop;
    QSplitter* Splitter1;
    QWidget* PanelLeft;
    RichTextBox* Editor1;
    RichTextBox* Editor2;
    QLineEdit* Edit1;
    QPushButton* ButtonOpen;
    QPushButton* buttonGO;
    QWidget* PanelRight;
    QPushButton* ButtonHelp;
    QPushButton* ButtonEnd;

public Q_SLOTS:
    void ButtonOpenClick();
    void buttonGOClick();
    void DeleteIndexerTree();
    void ButtonIndexerClick();
    void ButtonHelpClick();
    void ButtonCloseClick();
    void FormResize();
    void Splitter1Moved();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TFormSlova* indexer() const;
    // A block file name not used yet in this run nor present in the folder.
    QString freeBlockName(const QStringList& taken);
    void writeBlock(const QString& text, QStringList& written);

    QString m_currentFile;
    QStringList m_blockFiles;
    // The scratch box's font: its design font until the first GO sets 12 points, which then stays.
    QFont m_scratchFont;
    int m_leftWidth = 180;
};
