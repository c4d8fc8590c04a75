#pragma once

#include "EditorCore.h"
#include "PageEditor.h"
#include "shell/QorForm.h"

#include <QTextDocument>

#include <functional>

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QStatusBar;
class QTextBlockFormat;
class QTextCharFormat;
class QToolBar;
class QToolButton;
class RichTextBox;
class UpDown;

// The indexer's page editor: a rich-text editor laid over the indexer's editor area so that it looks like a pane of
// the indexer, with its tool bar, a ruler with the paragraph's indent markers, the text and a status bar. A click on
// a node loads the node's page into it; it also opens and saves files of its own. Start-up makes two of them; the
// indexer uses the second, "FormSlovaEdit_1".
class TFormSlovaEdit : public QorForm, public PageEditor
{
    Q_OBJECT

public:
    explicit TFormSlovaEdit(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void windowShown() override { FormShow(); }

    void EditFileFromTree() override;
    void FileSave() override;
    // "Modified" shows in the status bar.
    bool isModified() const override;
    QString fileName() const override { return m_fileName; }

    // Loads a file in the format of its extension; it becomes the file that Save writes. Throws FileError when it
    // cannot be read, and the editor stays as it was.
    void LoadPageFile(const QString& path);
    // When the text is modified, asks "Save changes to <file>?" with Yes, No and Cancel; Yes saves. False when the
    // operation that asked is to stop: Cancel, or a save that did not happen.
    bool AskToSave();
    // Files dropped on the editor: a picture goes into the text; any other file opens, after AskToSave.
    void dropFiles(const QStringList& paths);
    // Finds text after the selection (before it with FindBackward) and selects it; tells the user when there is none.
    bool findNext(const QString& text, QTextDocument::FindFlags flags);
    // Inserts a picture file at the caret; false when the file is no picture.
    bool insertPicture(const QString& path);
    // The ruler's markers: a press takes one, moving drags it, the release sets its indent.
    void RulerItemMouseDown(QWidget* marker, int x);
    void RulerItemMouseMove(QWidget* marker, int x);
    void RulerItemMouseUp(QWidget* marker);
    bool dragging() const { return m_dragging; }

    QMenuBar* MainMenu;
    QMenu* File1;
    QMenu* Edit1;
    QMenu* Insert1;
    QMenu* Format1;
    QAction* FileNewCmd;
    QAction* FileOpenCmd;
    QAction* FileSaveCmd;
    QAction* FileSaveAsCmd;
    QAction* FilePrintCmd;
    QAction* FileExitCmd;
    QAction* EditUndoCmd;
    QAction* EditCutCmd;
    QAction* EditCopyCmd;
    QAction* EditPasteCmd;
    QAction* EditFontCmd;
    QAction* Picture1;
    QAction* Object1;
    QAction* Font1;
    QAction* Paragraph1;
    QAction* Protected1;
    QAction* Disabled1;
    QAction* HiddenItem;
    QAction* ExecuteSelection1;
    QToolBar* StandardToolBar;
    QAction* ToolButton3;
    QAction* ToolButton4;
    QComboBox* FontName;
    QLineEdit* FontSize;
    UpDown* UpDown1;
    QAction* BoldButton;
    QAction* ItalicButton;
    QAction* UnderlineButton;
    QActionGroup* AlignGroup;
    QAction* LeftAlign;
    QAction* CenterAlign;
    QAction* RightAlign;
    QAction* BulletsBtn;
    QWidget* Ruler;
    QWidget* FirstInd;
    QWidget* LeftInd;
    QWidget* RightInd;
    RichTextBox* Editor;
    QStatusBar* StatusBar;
    QLabel* StatusPosition;
    QLabel* StatusModified;
    QLabel* StatusThird;
    QDialog* FindDialog;
    QLineEdit* FindText;
    QCheckBox* FindMatchCase;
    QCheckBox* FindWholeWord;
    QRadioButton* FindUp;

public Q_SLOTS:
    void FormShow();
    void FileNew();
    void FileOpen();
    bool FileSaveAs();
    void FilePrint();
    void FileExit();
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void ActionList2Update();
    void ToolButton3Click();
    void ToolButton4Click();
    void Editor1TextNotFound(const QString& text);
    void Editor1URLClick(const QString& url);
    void SelectFont();
    void Font1Click();
    void Paragraph1Click();
    void HiddenItemClick();
    void Picture1Click();
    void Object1Click();
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void FontNameChange();
    void FontSizeChange();
    void AlignButtonClick();
    void BulletsBtnClick();
    void SelectionChange();
    void RichEditChange();
    void FormResize();
    void RulerResize();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The parts of the window: the commands with their menus, the tool bar and the find dialog.
    void buildCommands();
    void buildToolBar();
    void buildFindDialog();
    void connectCommands();
    // Changes the block format of every paragraph of the selection, as one step to undo.
    void changeSelectedParagraphs(const std::function<void(QTextBlockFormat&)>& change);
    // Writes the text to a file in the format of its extension. Throws FileError.
    void writeFile(const QString& path);
    // Saves to the file name, or asks for one; false when nothing was written although there was text.
    bool save();
    // The font dialog on the selection's font; true when a font was chosen and applied.
    bool chooseFont();
    // An empty text whose typing starts in Arial at 12 points.
    void emptyEditor();
    void setFileName(const QString& path);
    // Character formats go to the selection, or to the word around the caret when nothing is selected.
    void applyCharFormat(const QTextCharFormat& format);
    // The paragraph format of the selection's first paragraph.
    pageeditor::ParagraphFormat currentParagraph() const;
    void placeMarkers(const pageeditor::ParagraphFormat& paragraph);
    QString pictureFilter() const;

    QString m_fileName = QStringLiteral("Untitled");
    // The encoding a plain-text file was read in, so that saving it keeps it.
    pageeditor::TextEncoding m_plainEncoding = pageeditor::TextEncoding::Cp1251;
    bool m_updating = false;
    bool m_dragging = false;
    bool m_dragMoved = false;
    int m_dragOffset = 0;
    int m_dragStartLeft = 0;
    FileDialogOptions m_pictureDialog;
};
