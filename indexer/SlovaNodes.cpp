// The indexer's node commands: opening a node's page, adding, renaming, deleting, moving and dragging nodes,
// their pictures, and the pages opened outside the program.

#include "NodeTree.h"
#include "NodeTreeWidget.h"
#include "PageBrowser.h"
#include "PageEditor.h"
#include "PageFiles.h"
#include "ProjectFiles.h"
#include "Slova.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/TextFiles.h"
#include "platform/rtf/Rtf.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

const QString kSection = QStringLiteral("Speed_TextIndexer");
// The tree as it was before the last node was added or deleted, and before the rename panel last opened.
const QString kUndo = QStringLiteral("menue_undo");
const QString kUndoRename = QStringLiteral("menue_undo.txt");

} // namespace

void TFormSlova::connectNodeCommands()
{
    auto* tree = static_cast<NodeTreeWidget*>(Tree1);
    connect(tree, &NodeTreeWidget::nodeDropped, this,
            [this](const QPoint& position) { guard([&] { Tree1DragDrop(position); }); });
    connect(Tree1, &QTreeWidget::itemClicked, this, [this] { guard([this] { Tree1Click(); }); });
    // The rename panel belongs to the node it was opened on: once another node is selected (a click, the search,
    // a deleted node) it goes.
    connect(Tree1, &QTreeWidget::currentItemChanged, Panel1, &QWidget::hide);

    on(AddNode1, &QAction::triggered, &TFormSlova::ADD_Node);
    on(ToolAddNode, &QAction::triggered, &TFormSlova::ADD_Node);
    on(RenameNode1, &QAction::triggered, &TFormSlova::Edit_node);
    on(ToolEditNode, &QAction::triggered, &TFormSlova::Edit_node);
    on(MoveNodeUp1, &QAction::triggered, &TFormSlova::Move_UP);
    on(DeleteNode1, &QAction::triggered, &TFormSlova::Dell_node);
    on(ToolDellNode, &QAction::triggered, &TFormSlova::Dell_node);
    on(AssignIcon1, &QAction::triggered, &TFormSlova::ICO);
    on(OpenExternal1, &QAction::triggered, &TFormSlova::OpenExEditor);
    on(ToolEditText, &QAction::triggered, &TFormSlova::Tree1Click);
    on(ShowAsText1, &QAction::triggered, &TFormSlova::ButtonTXT);
    on(OpenExployer1, &QAction::triggered, &TFormSlova::OpenExployer1Click);
    on(Button1, &QPushButton::clicked, &TFormSlova::RenameFile);
    on(wrd, &QLineEdit::returnPressed, &TFormSlova::RenameFile);
    on(Button2, &QPushButton::clicked, &TFormSlova::Button2Click);
    connect(WB1, &PageBrowser::outsideLinkClicked, this, [this](const QUrl& url) {
        if (!services().programs().open(url.isLocalFile() ? url.toLocalFile() : url.toString()))
            services().dialogs().message(
                this, LookupPhrase(QStringLiteral("No program could open \"%1\".")).arg(url.toDisplayString()));
    });

    wrd->installEventFilter(this);
    PanelEditor->installEventFilter(this);
    Tree1->setDragEnabled(true);
    Tree1->setAcceptDrops(true);
    Tree1->viewport()->setAcceptDrops(true);
}

void TFormSlova::disableChangingCommands()
{
    for (QAction* action : {AddNode1, RenameNode1, MoveNodeUp1, DeleteNode1, ToolAddNode, ToolDellNode, ToolEditNode})
        action->setEnabled(false);
    Tree1->setDragEnabled(false);
}

void TFormSlova::writeUndo(const QString& fileName)
{
    if (nodeCount() == 0)
        return;
    treefile::write(project::resolve(m_projectFolder, fileName), nodetree::entries(Tree1));
}

void TFormSlova::saveModifiedPage()
{
    // Only an editor on screen holds the open page: one that was closed has had its question answered, and a change
    // the user chose not to save is not written behind his back.
    const QorForm* window = editorWindow();
    PageEditor* editor = pageEditor();
    if (!m_readOnly && editor && window->isVisible() && editor->isModified())
        editor->FileSave();
}

bool TFormSlova::currentPageShown() const
{
    const QorForm* editor = editorWindow();
    return !PanelWeb->isHidden() || (editor && editor->isVisible());
}

bool TFormSlova::hasNodeNamed(const QString& text) const
{
    for (QTreeWidgetItemIterator it(Tree1); *it; ++it)
        if ((*it)->text(0) == text)
            return true;
    return false;
}

void TFormSlova::Tree1Click()
{
    const int count = nodeCount();
    if (count == 0)
        return;
    m_currentNodeIndex = qMin(m_currentNodeIndex, count - 1);
    Panel1->hide();

    const QTreeWidgetItem* node = Tree1->currentItem();
    if (!node)
        return;
    m_currentNodeIndex = nodetree::absoluteIndex(node);
    const QString name = node->text(0);
    if (name.trimmed().isEmpty())
        return;
    // The open page is not opened again; a page whose window was closed since is.
    if (name == m_currentPageName && currentPageShown())
        return;
    if (const QString refusal = refusalOfName(name); !refusal.isEmpty()) {
        services().dialogs().message(this, refusal);
        return;
    }

    m_currentPageName = name;
    if (QorForm* editor = editorWindow())
        editor->setWindowTitle(name);
    services().settings().WriteString(kSection, QStringLiteral("FileName"), name);
    m_currentPagePath = project::findPage(m_projectFolder, name, project::PageUse::Show);

    if (project::isHtmlPage(m_currentPagePath))
        showHtmlPage();
    else if (N_exEditor->isChecked())
        showInExternalEditor();
    else
        showInEditor();
}

void TFormSlova::showHtmlPage()
{
    // The editor is only hidden, not closed: a change in it is saved now, as switching to another page does.
    saveModifiedPage();
    PanelEditor->hide();
    if (QorForm* editor = editorWindow())
        editor->hide();
    PanelWeb->show();
    WB1->showPage(m_currentPagePath);
}

void TFormSlova::showInEditor()
{
    PanelWeb->hide();
    saveModifiedPage();
    PanelEditor->show();
    QorForm* editor = editorWindow();
    PageEditor* page = pageEditor();
    if (!editor || !page)
        return;
    m_editorShown = true;
    editor->showModeless();
    PlaceEditor();
    page->EditFileFromTree();
}

void TFormSlova::showInExternalEditor()
{
    if (!closeEditor())
        return;
    PanelWeb->hide();
    // The page the indexer editor would load: the .txt file, else the .rtf file; a page without a file gets an empty
    // .rtf file first, so the word processor has a document to open and save.
    if (m_currentPagePath.isEmpty() && !m_readOnly) {
        m_currentPagePath =
            project::withTrailingSeparator(m_projectFolder) + m_currentPageName + QStringLiteral(".rtf");
        QTextDocument empty;
        writeFileBytes(m_currentPagePath, rtf::write(&empty));
    }
    if (m_currentPagePath.isEmpty())
        return;
    if (!services().programs().openInWordProcessor(m_currentPagePath))
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("Neither LibreOffice Writer nor another program could open \"%1\"."))
                      .arg(m_currentPagePath));
}

void TFormSlova::PlaceEditor()
{
    QorForm* editor = editorWindow();
    if (!editor || !m_editorShown || !editor->isVisible())
        return;
    const QRect area(PanelEditor->mapToGlobal(QPoint(0, 0)), PanelEditor->size());
    if (editor->isWindow())
        editor->setGeometry(area);
    else if (QWidget* parent = editor->parentWidget())
        editor->setGeometry(QRect(parent->mapFromGlobal(area.topLeft()), area.size()));
}

void TFormSlova::ADD_Node()
{
    if (m_readOnly || !closeEditor())
        return;
    writeUndo(kUndo);
    if (nodeCount() == 0) {
        // Without an open tree (after "Open dir", or a tree file that could not be read) a node goes into a project
        // the catalogue opens.
        if (m_noTreeOpen) {
            if (QorForm* catalogue = catalogueWindow())
                catalogue->showModeless();
            return;
        }
        showTree(templateLines(), QString());
        return;
    }
    QTreeWidgetItem* parent = Tree1->currentItem();
    if (!parent)
        return;
    QTreeWidgetItem* node = nodetree::makeNode(QString(), 0);
    parent->insertChild(0, node);
    parent->setExpanded(true);
    Tree1->setCurrentItem(node);
    Edit_node();
    SaveTree();
}

void TFormSlova::Edit_node()
{
    if (m_readOnly || !closeEditor() || nodeCount() == 0)
        return;
    writeUndo(kUndoRename);
    const QTreeWidgetItem* node = Tree1->currentItem();
    if (!node)
        return;
    const QString text = node->text(0);
    if (text.contains(QLatin1Char('%')))
        services().dialogs().message(this, LookupPhrase(QStringLiteral("You can chanhe befor \"%\" only.")));
    wrd->setText(text);
    m_oldNodeName = text;
    placeRenamePanel();
    Panel1->show();
    Panel1->raise();
    wrd->selectAll();
    wrd->setFocus();
}

void TFormSlova::placeRenamePanel()
{
    // As wide as the tree, and never narrower than its buttons.
    const int width = qMax(Tree1->width() - 10, Button2->sizeHint().width() + 80);
    Panel1->setGeometry(Tree1->mapTo(this, QPoint(0, 0)).x() + 4, qMax(0, (height() - Panel1->height()) / 2), width,
                        Panel1->height());
    wrd->setGeometry(5, wrd->y(), width - 10, wrd->height());
    Button1->setGeometry(5, Button1->y(), 60, Button1->height());
    Button2->setGeometry(70, Button2->y(), width - 75, Button2->height());
}

void TFormSlova::RenameFile()
{
    if (m_readOnly)
        return;
    const QString name = wrd->text().trimmed();
    wrd->setText(name);
    if (name.isEmpty()) {
        services().dialogs().message(this, LookupPhrase(QStringLiteral("Please enter node name")));
        return;
    }
    // The tree file must give the name back as it is (a pasted line break, a letter Windows-1251 lacks).
    if (!treefile::keepsText(name)) {
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("The name \"%1\" cannot be kept in the tree file: a node name holds no "
                                              "line break and only the characters of Windows-1251 (Russian and "
                                              "English letters, digits, common signs)."))
                      .arg(name));
        return;
    }
    QTreeWidgetItem* node = Tree1->currentItem();
    if (!node) {
        Panel1->hide();
        return;
    }
    // A node with "%" names no page file, so any text will do; any other name must name a file of the folder.
    const bool link = name.contains(QLatin1Char('%'));
    if (!link) {
        if (const QString refusal = refusalOfName(name); !refusal.isEmpty()) {
            services().dialogs().message(this, refusal);
            return;
        }
    }
    // The page may not move while the editor still holds it.
    if (!closeEditor())
        return;

    node->setText(0, name);
    Panel1->hide();
    SaveTree();
    if (link)
        return;
    if (project::pageNameTaken(m_projectFolder, name)) {
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("Please enter another name. this name already exists")));
        return;
    }
    project::renamePage(m_projectFolder, m_oldNodeName, name);
    m_currentPagePath.clear();
    Tree1Click();
}

void TFormSlova::Button2Click()
{
    FileDialogOptions options;
    options.title = LookupPhrase(QStringLiteral("Ins from Catalog"));
    options.filter = QStringLiteral("Pages (*.rtf;*.txt;*.htm;*.html)|*.rtf;*.txt;*.htm;*.html|All files (*)|*");
    options.initialDir = m_projectFolder;
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, options);
    if (!choice)
        return;
    QString fileName = choice->path;
    fileName = fileName.mid(qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1)
                   .trimmed();
    // Without its extension: everything from the last dot on.
    if (const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.')); dot >= 0)
        fileName.truncate(dot);
    wrd->setText(fileName);
}

void TFormSlova::Dell_node()
{
    if (services().dialogs().confirm(this, LookupPhrase(QStringLiteral("Delete node?")), Buttons::OkCancel) !=
        Answer::Ok)
        return;
    if (!closeEditor() || m_readOnly)
        return;
    writeUndo(kUndo);
    QTreeWidgetItem* node = Tree1->currentItem();
    if (nodeCount() == 0 || !node || nodetree::absoluteIndex(node) == 0)
        return;
    const QString name = node->text(0);
    delete node;
    SaveTree();
    // A page that another node still shows stays.
    if (!hasNodeNamed(name))
        project::deletePage(m_projectFolder, name);
    PanelWeb->hide();
    closeEditor();
}

void TFormSlova::Move_UP()
{
    if (m_readOnly)
        return;
    QTreeWidgetItem* node = Tree1->currentItem();
    const int index = nodetree::absoluteIndex(node);
    if (index <= 0)
        return;
    QTreeWidgetItem* upper = nodetree::nodeAt(Tree1, index - 1);
    const QString text = node->text(0);
    node->setText(0, upper->text(0));
    upper->setText(0, text);
    Tree1->setCurrentItem(upper);
    Tree1->scrollToItem(upper);
    SaveTree();
}

void TFormSlova::Tree1DragDrop(const QPoint& position)
{
    if (m_readOnly)
        return;
    QTreeWidgetItem* target = Tree1->itemAt(position);
    // Nothing happens on no node or on the indentation left of one.
    if (!target || position.x() < Tree1->visualItemRect(target).left())
        return;
    QTreeWidgetItem* dragged = Tree1->currentItem();
    if (!dragged)
        return;
    bool intoItself = false;
    for (const QTreeWidgetItem* p = target; p; p = p->parent())
        intoItself = intoItself || p == dragged;
    if (!intoItself) {
        const bool expanded = dragged->isExpanded();
        if (QTreeWidgetItem* parent = dragged->parent())
            parent->removeChild(dragged);
        else
            Tree1->takeTopLevelItem(Tree1->indexOfTopLevelItem(dragged));
        target->addChild(dragged);
        target->setExpanded(true);
        dragged->setExpanded(expanded);
        Tree1->setCurrentItem(dragged);
    }
    SaveTree();
}

void TFormSlova::Tree1KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Tree1Click();
        break;
    case Qt::Key_Insert:
        if (services().dialogs().confirm(this, LookupPhrase(QStringLiteral("Add node?")), Buttons::YesNo) ==
            Answer::Yes)
            ADD_Node();
        break;
    case Qt::Key_Delete:
        Dell_node();
        break;
    default:
        break;
    }
}

void TFormSlova::Tree1KeyPress(QChar character)
{
    if (character == QChar(20)) {
        ButtonTXT();
    } else if (character == QChar(9)) {
        if (QorForm* picker = iconPickerWindow())
            picker->showModeless();
    }
}

void TFormSlova::ICO()
{
    QorForm* picker = iconPickerWindow();
    if (!picker)
        return;
    picker->showModeless();
    // The picker lies over the top of the screen: the editor moves below it.
    if (QorForm* editor = editorWindow()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int screenHeight = screen ? screen->geometry().height() : 768;
        const int pickerHeight = picker->frameGeometry().height();
        editor->setGeometry(editor->x(), pickerHeight + 1, editor->width(),
                            qMax(100, screenHeight - pickerHeight - 36));
    }
}

void TFormSlova::assignIcon(int imageIndex)
{
    QTreeWidgetItem* node = Tree1->currentItem();
    if (!node)
        return;
    nodetree::setImageIndex(node, imageIndex);
    Tree1->viewport()->update();
    if (nodeCount() > 0)
        SaveTree();
}

void TFormSlova::OpenExEditor()
{
    if (m_currentPageName.isEmpty()) {
        services().dialogs().message(this, LookupPhrase(QStringLiteral("Open a page first: click its node.")));
        return;
    }
    const QString page = project::findPage(m_projectFolder, m_currentPageName, project::PageUse::Outside);
    if (page.isEmpty()) {
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("The page \"%1\" has no .htm, .html or .rtf file to open outside."))
                      .arg(m_currentPageName));
        return;
    }
    if (!project::isHtmlPage(page) && !closeEditor())
        return;
    if (!services().programs().open(page))
        services().dialogs().message(this, LookupPhrase(QStringLiteral("No program could open \"%1\".")).arg(page));
}

void TFormSlova::ButtonTXT()
{
    // A page opened without a file has one once the editor has saved it.
    QString page = m_currentPagePath;
    if (page.isEmpty() && !m_currentPageName.isEmpty())
        page = project::findPage(m_projectFolder, m_currentPageName, project::PageUse::Show);
    if (page.isEmpty()) {
        services().dialogs().message(this, LookupPhrase(QStringLiteral("The open page has no file yet.")));
        return;
    }
    services().programs().openInTextEditor(page);
}

void TFormSlova::OpenExployer1Click()
{
    // The page with the program the desktop has for it (the browser, for an HTML page); without a page, the
    // project folder in the file manager.
    const QString target = m_currentPagePath.isEmpty() ? m_projectFolder : m_currentPagePath;
    if (!services().programs().open(target))
        services().dialogs().message(this, LookupPhrase(QStringLiteral("No program could open \"%1\".")).arg(target));
}
