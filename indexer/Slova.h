#pragma once

#include "shell/QorForm.h"

#include <QStringList>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class PageBrowser;
class PageEditor;
class QSplitter;
class QTimer;
class QToolBar;
class QTreeWidget;

// The text indexer: a tree of named pages kept per project folder. Each node stands for the page file of its
// name in the folder (".rtf", ".txt", ".htm", ".html"); the tree itself is kept in the folder's layer files.
// The window opens a project from its folder (creating the missing files), saves the tree, draws nodes for the
// pages found in the folder and holds the editor area and the web view in which pages are shown.
class TFormSlova : public QorForm
{
    Q_OBJECT

public:
    explicit TFormSlova(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    void windowActivated() override { FormActivate(); }
    // The menu hands over the help file, relative to the install root.
    void setOpenArgument(const QString& helpFile) override { setHelpFile(helpFile); }

    const QString& helpFile() const { return m_helpFile; }
    void setHelpFile(const QString& helpFile) { m_helpFile = helpFile; }
    // The folder of the open project, with a trailing separator; empty before the first project is chosen.
    const QString& projectFolder() const { return m_projectFolder; }
    void setProjectFolder(const QString& folder);
    int currentNodeIndex() const { return m_currentNodeIndex; }
    void setCurrentNodeIndex(int index) { m_currentNodeIndex = index; }
    const QStringList& layerList() const { return m_layers; }
    const QString& currentLayer() const { return m_currentLayer; }
    // The tree file of the current layer in the project folder.
    QString treeFilePath() const;
    // Read-only mode: a file "RunFromHere" in the program folder. The project is the program folder itself and
    // nothing that changes the tree or its files runs.
    bool readOnly() const { return m_readOnly; }
    // The first command-line argument, taken at construction; tests set their own before FormCreate.
    void setFirstArgument(const QString& argument) { m_firstArgument = argument; }

    // The page that is open (its node's text and file), kept for the node commands and the editor.
    const QString& currentPageName() const { return m_currentPageName; }
    void setCurrentPageName(const QString& name) { m_currentPageName = name; }
    const QString& currentPagePath() const { return m_currentPagePath; }
    void setCurrentPagePath(const QString& path) { m_currentPagePath = path; }
    const QString& oldNodeName() const { return m_oldNodeName; }
    void setOldNodeName(const QString& name) { m_oldNodeName = name; }
    // Set while the indexer editor is shown over the editor area.
    bool editorShown() const { return m_editorShown; }
    void setEditorShown(bool shown) { m_editorShown = shown; }

    // The indexer editor, the catalogue, the search window and the icon picker, when the roster has them.
    QorForm* editorWindow() const;
    QorForm* catalogueWindow() const;
    QorForm* searchWindow() const;
    QorForm* iconPickerWindow() const;
    // The indexer editor as the page editor it is; nullptr when the roster has none.
    PageEditor* pageEditor() const;
    // Closes the indexer editor when it is shown, which offers to save a modified page. False when the editor stays
    // open because the user cancelled that question.
    bool closeEditor();

    int nodeCount() const;
    // Selects the node of an absolute index (its page is not opened); false when there is no such node.
    bool selectNode(int absoluteIndex);
    // Why a name cannot name a file of the project folder, as a message for the user; empty when it can.
    QString refusalOfName(const QString& name);
    // The icon picker chose a picture for the selected node: the node shows it and the tree and its icon file are
    // written (also in read-only mode).
    void assignIcon(int imageIndex);
    // A node dragged inside the tree was dropped at a point of the tree's viewport.
    void Tree1DragDrop(const QPoint& position);
    // Keys in the tree: Enter opens the selected page, Insert adds a node after asking, Delete deletes one.
    void Tree1KeyDown(int key);
    // Characters typed in the tree: Ctrl+T (20) shows the page as a text file, Tab (9) shows the icon picker.
    void Tree1KeyPress(QChar character);

    QMenuBar* MainMenu1;
    QMenu* N6;
    QAction* N8;
    QAction* N7;
    QAction* N13;
    QAction* N_exEditor;
    QAction* N1_help;
    QAction* N31;
    QToolBar* StandardToolBar;
    QAction* ToolOpenDir;
    QAction* ToolAddNode;
    QAction* ToolDellNode;
    QAction* ToolEditNode;
    QAction* ToolFindNode;
    QAction* ToolEditText;
    QAction* ToolDrawTree;
    QAction* ToolHelp;
    QAction* ToolExit;
    QSplitter* Splitter1;
    QTreeWidget* Tree1;
    QMenu* PopTree1;
    QAction* AddNode1;
    QAction* RenameNode1;
    QAction* MoveNodeUp1;
    QAction* DeleteNode1;
    QAction* AssignIcon1;
    QAction* FindNode1;
    QAction* OpenExternal1;
    QFrame* Panel1;
    QLabel* LabelNodeName;
    QLineEdit* wrd;
    QPushButton* Button1;
    QPushButton* Button2;
    QWidget* PanelEditor;
    QWidget* PanelWeb;
    PageBrowser* WB1;
    QMenu* Popup_internet;
    QAction* ShowAsText1;
    QAction* OpenExployer1;
    QWidget* PanelRight;
    QPushButton* ButtonHelp;
    QPushButton* ButtonEnd;
    QTimer* Timer1;
    QTimer* TimerTree;

public Q_SLOTS:
    void LoadMenue();
    void PreCreation();
    void LoadTree();
    void SaveTree();
    void Tree_prog();
    void Dir_prog();
    void Help_prog();
    void ButtonHelpClick();
    void FormActivate();
    void Exit_prog();
    void N31Click();
    void ButtonEndClick();
    void TimerTreeTimer();
    void Timer1Timer();
    void FormResize();
    void Find_node();
    // The node commands.
    void Tree1Click();
    void ADD_Node();
    void Edit_node();
    void RenameFile();
    void Button2Click();
    void Dell_node();
    void Move_UP();
    void ICO();
    void OpenExEditor();
    void ButtonTXT();
    void OpenExployer1Click();
    // Lays the indexer editor over the editor area.
    void PlaceEditor();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Showing the window decides on the Help button as its activation does: a window shown behind a modal one
    // (the catalogue) is activated only later.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Connects the node commands to their menus, buttons and the tree (SlovaNodes.cpp).
    void connectNodeCommands();
    // Read-only mode: the commands that change the tree or its files are disabled.
    void disableChangingCommands();
    // Writes the tree to an undo snapshot file of the project folder (nothing for an empty tree).
    void writeUndo(const QString& fileName);
    // Saves the page of the indexer editor when it is shown and shows "Modified" (not in read-only mode).
    void saveModifiedPage();
    // Shows the current page: HTML in the web view, any other in the indexer editor or the external editor.
    void showHtmlPage();
    void showInEditor();
    void showInExternalEditor();
    // True while the current page is on screen (in the web view or the indexer editor).
    bool currentPageShown() const;
    // True when a node of the tree carries the text.
    bool hasNodeNamed(const QString& text) const;
    void placeRenamePanel();

    // The tree of the template file, or a lone root "Menue" when the template is missing.
    QStringList templateLines() const;
    void showTree(const QStringList& lines, const QString& iconFile);
    void expandRoot();

    QString m_helpFile;
    QString m_projectFolder;
    QString m_currentPageName;
    QString m_currentPagePath;
    QString m_oldNodeName;
    QString m_currentLayer;
    QStringList m_layers;
    QString m_firstArgument;
    int m_currentNodeIndex = 0;
    int m_treeWidth = 180;
    bool m_editorShown = false;
    // The editor was on screen when this window was hidden.
    bool m_editorHiddenWithWindow = false;
    bool m_readOnly = false;
    // Set while the project's tree is not open: after "Open dir" until the next project opens, and when its tree file
    // could not be read. The tree is empty then, and nothing may start a new tree from the template, which the next
    // save (or the end of the run) would write over the tree file of that project.
    bool m_noTreeOpen = false;
};
