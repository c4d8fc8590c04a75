/*
 * Builds and runs the indexer's main window: a tree of nodes on the left, a page area (an editor
 * pane or a web view) beside it, menus, a tool bar and a side panel of buttons. The constructor
 * only creates widgets and connects signals. FormCreate then translates the texts, restores
 * geometry and the project folder from one settings section, and calls LoadMenue, which prepares
 * the project files, picks the current layer from the layer list and loads that layer's tree file
 * with its icon file. SaveTree and FormDestroy write them back, while m_noTreeOpen stops a redraw
 * from filling an empty tree after a failed load or a catalogue switch.
 */
#include "Slova.h"

#include "NodeIcons.h"
#include "NodeTree.h"
#include "NodeTreeWidget.h"
#include "PageBrowser.h"
#include "PageEditor.h"
#include "ProjectFiles.h"
#include "SlovaDir.h"
#include "SlovaSearch.h"
#include "platform/Dialogs.h"
#include "platform/TextFiles.h"
#include "shell/FormParts.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Settings section for everything this window keeps: position, size, tree width, project path,
// selected node, the form switches and the Redraw request that TimerTreeTimer polls.
const QString kSection = QStringLiteral("Speed_TextIndexer");

// Falls back to 1024x768 when there is no primary screen. FormCreate takes three quarters of it as
// the default size, e.g. 1024/4*3 = 768 by 768/4*3 = 576.
QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// The action is parented to the form, so Qt deletes it with the window; the object name is set
// besides the text.
QAction* makeAction(const QString& name, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    return action;
}

} // namespace

// Only widgets and connections are made here; nothing is read from the settings or the project
// until FormCreate. The first command-line argument is kept for FormCreate, where it overrides the
// stored project path.
TFormSlova::TFormSlova(Services& services) : QorForm(services, QStringLiteral("FormSlova"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Text Indexer"));
    m_firstArgument = QCoreApplication::arguments().value(1);
    m_layers = {project::kDefaultLayer};

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    N6 = MainMenu1->addMenu(QStringLiteral("Operations whith tree"));
    N6->setObjectName(QStringLiteral("N6"));
    N8 = makeAction(QStringLiteral("N8"), QStringLiteral("Open project catalog form"), this);
    N7 = makeAction(QStringLiteral("N7"), QStringLiteral("reDraw the tree"), this);
    // A separator action between the tree commands and the external-editor switch.
    N13 = makeAction(QStringLiteral("N13"), QString(), this);
    N13->setSeparator(true);
    N_exEditor = makeAction(QStringLiteral("N_exEditor"), QStringLiteral("Use only external Editor"), this);
    N_exEditor->setCheckable(true);
    N6->addActions({N8, N7, N13, N_exEditor});
    N1_help = makeAction(QStringLiteral("N1_help"), QStringLiteral("Help"), this);
    N31 = makeAction(QStringLiteral("N31"), QStringLiteral("Exit"), this);
    MainMenu1->addAction(N1_help);
    MainMenu1->addAction(N31);

    StandardToolBar = new QToolBar(this);
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    StandardToolBar->setToolTip(QStringLiteral("Move nodes to other project"));
    StandardToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    StandardToolBar->setIconSize(QSize(20, 20));
    StandardToolBar->setMovable(false);
    // Tools appear on the bar in the order of these calls, with the separators added between them.
    const auto tool = [this](const QString& name, const QString& text, const QString& hint, const QIcon& icon) {
        QAction* action = makeAction(name, text, this);
        action->setToolTip(hint);
        action->setIcon(icon);
        StandardToolBar->addAction(action);
        return action;
    };
    QStyle* style = this->style();
    ToolOpenDir = tool(QStringLiteral("ToolOpenDir"), QStringLiteral("Open dir"), QStringLiteral("Open dir"),
                       nodeicons::picture(4));
    StandardToolBar->addSeparator();
    ToolAddNode = tool(QStringLiteral("ToolAddNode"), QStringLiteral("Add node"), QStringLiteral("add node"),
                       style->standardIcon(QStyle::SP_FileDialogNewFolder));
    ToolDellNode = tool(QStringLiteral("ToolDellNode"), QStringLiteral("Dell node"), QStringLiteral("delete node"),
                        style->standardIcon(QStyle::SP_TrashIcon));
    ToolEditNode = tool(QStringLiteral("ToolEditNode"), QStringLiteral("Edit node"),
                        QStringLiteral("Edit the name node"), nodeicons::picture(11));
    ToolFindNode = tool(QStringLiteral("ToolFindNode"), QStringLiteral("Find the node"), QStringLiteral("find"),
                        style->standardIcon(QStyle::SP_FileDialogContentsView));
    ToolEditText = tool(QStringLiteral("ToolEditText"), QStringLiteral("Edit text"), QStringLiteral("Edit description"),
                        nodeicons::picture(2));
    StandardToolBar->addSeparator();
    ToolDrawTree = tool(QStringLiteral("ToolDrawTree"), QStringLiteral("Draw the tree"), QStringLiteral("Make tree"),
                        nodeicons::picture(nodeicons::kDrawnPage));
    StandardToolBar->addSeparator();
    ToolHelp = tool(QStringLiteral("ToolHelp"), QStringLiteral("Help"), QStringLiteral("Help"), nodeicons::picture(6));
    ToolExit = tool(QStringLiteral("ToolExit"), QStringLiteral("Exit"), QStringLiteral("Quit"),
                    style->standardIcon(QStyle::SP_DialogCloseButton));

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(4);

    // The filter is installed on both the tree and its viewport because mouse presses and context
    // menus arrive at the viewport, while key presses arrive at the tree; eventFilter tells them
    // apart by the watched object.
    Tree1 = new NodeTreeWidget(Splitter1);
    Tree1->setObjectName(QStringLiteral("Tree1"));
    Tree1->setHeaderHidden(true);
    Tree1->setColumnCount(1);
    Tree1->setIndentation(19);
    Tree1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, false));
    Tree1->setIconSize(QSize(16, 16));
    Tree1->setUniformRowHeights(true);
    Tree1->setMinimumWidth(60);
    Tree1->setContextMenuPolicy(Qt::DefaultContextMenu);
    Tree1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tree1->header()->setStretchLastSection(false);
    Tree1->viewport()->installEventFilter(this);
    Tree1->installEventFilter(this);

    PopTree1 = new QMenu(this);
    PopTree1->setObjectName(QStringLiteral("PopTree1"));
    AddNode1 = makeAction(QStringLiteral("AddNode1"), QStringLiteral("Add node"), this);
    RenameNode1 = makeAction(QStringLiteral("RenameNode1"), QStringLiteral("Rename node"), this);
    MoveNodeUp1 = makeAction(QStringLiteral("MoveNodeUp1"), QStringLiteral("Move node Up"), this);
    DeleteNode1 = makeAction(QStringLiteral("DeleteNode1"), QStringLiteral("Delete node"), this);
    AssignIcon1 = makeAction(QStringLiteral("AssignIcon1"), QStringLiteral("Assign tne icon"), this);
    FindNode1 = makeAction(QStringLiteral("FindNode1"), QStringLiteral("Find the node"), this);
    OpenExternal1 = makeAction(QStringLiteral("OpenExternal1"), QStringLiteral("Open external"), this);
    PopTree1->addActions({AddNode1, RenameNode1, MoveNodeUp1, DeleteNode1, AssignIcon1});
    PopTree1->addSeparator();
    PopTree1->addActions({FindNode1, OpenExternal1});

    // The page side: the editor area, over which the indexer editor lies, and the web view for HTML pages.
    auto* pages = new QWidget(Splitter1);
    pages->setObjectName(QStringLiteral("PanelPages"));
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->setSpacing(0);
    // Placeholder the editor window is laid over; eventFilter re-places the editor whenever this
    // frame is resized or moved.
    PanelEditor = new QFrame(pages);
    PanelEditor->setObjectName(QStringLiteral("PanelEditor"));
    static_cast<QFrame*>(PanelEditor)->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    paintBackground(PanelEditor, Qt::white);
    PanelWeb = new QWidget(pages);
    PanelWeb->setObjectName(QStringLiteral("PanelWeb"));
    auto* webLayout = new QVBoxLayout(PanelWeb);
    webLayout->setContentsMargins(0, 0, 0, 0);
    WB1 = new PageBrowser(PanelWeb);
    WB1->setObjectName(QStringLiteral("WB1"));
    WB1->setContextMenuPolicy(Qt::CustomContextMenu);
    webLayout->addWidget(WB1);
    // The web view starts hidden; the editor area and the web view share the page side with equal
    // stretch.
    PanelWeb->hide();
    pagesLayout->addWidget(PanelEditor, 1);
    pagesLayout->addWidget(PanelWeb, 1);
    Splitter1->addWidget(Tree1);
    Splitter1->addWidget(pages);
    // Extra width goes to the page side; the tree keeps the width the user gave it through the
    // splitter.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);

    Popup_internet = new QMenu(this);
    Popup_internet->setObjectName(QStringLiteral("Popup_internet"));
    ShowAsText1 = makeAction(QStringLiteral("ShowAsText1"), QStringLiteral("Show as text file"), this);
    OpenExployer1 = makeAction(QStringLiteral("OpenExployer1"), QStringLiteral("Open Exployer"), this);
    Popup_internet->addActions({ShowAsText1, OpenExployer1});
    // The position comes in viewport coordinates, so it is mapped from the browser's viewport to
    // find the global point for the menu.
    connect(WB1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { Popup_internet->popup(WB1->viewport()->mapToGlobal(at)); });

    PanelRight = new QWidget(this);
    PanelRight->setObjectName(QStringLiteral("PanelRight"));
    PanelRight->setFixedWidth(150);
    paintBackground(PanelRight, kTrainerBackground);
    const QFont bold = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);
    PanelRight->setFont(bold);
    ButtonHelp = sizedButton(QStringLiteral("ButtonHelp"), QStringLiteral("Help"), PanelRight, 120, 32);
    ButtonEnd = sizedButton(QStringLiteral("ButtonEnd"), QStringLiteral("Exit"), PanelRight, 120, 32);
    // Hidden until FormActivate finds a non-empty help file name.
    ButtonHelp->hide();

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(Splitter1, 1);
    body->addWidget(PanelRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(StandardToolBar);
    layout->addLayout(body, 1);

    // The rename panel floats over the tree while a node is renamed.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paintBackground(Panel1, kTrainerBackground);
    Panel1->resize(170, 96);
    LabelNodeName = makeLabel(QStringLiteral("LabelNodeName"), QStringLiteral("Node name"), Panel1);
    LabelNodeName->setGeometry(5, 4, 160, 20);
    wrd = new QLineEdit(Panel1);
    wrd->setObjectName(QStringLiteral("wrd"));
    wrd->setGeometry(5, 26, 160, 26);
    Button1 = sizedButton(QStringLiteral("Button1"), QStringLiteral("OK"), Panel1, 60, 28);
    Button1->move(5, 60);
    Button2 = sizedButton(QStringLiteral("Button2"), QStringLiteral("Ins from Catalog"), Panel1, 120, 28);
    Button2->move(70, 60);
    Panel1->hide();

    // Timer1 fires once, a second after creation, to offer the catalogue dialog. TimerTree fires
    // every 60 seconds to look for a redraw request in the settings.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    TimerTree = new QTimer(this);
    TimerTree->setObjectName(QStringLiteral("TimerTree"));
    TimerTree->setInterval(60000);
    // Both timers run from the window's creation.
    Timer1->start();
    TimerTree->start();

    on(N8, &QAction::triggered, &TFormSlova::Dir_prog);
    on(ToolOpenDir, &QAction::triggered, &TFormSlova::Dir_prog);
    on(N7, &QAction::triggered, &TFormSlova::Tree_prog);
    on(ToolDrawTree, &QAction::triggered, &TFormSlova::Tree_prog);
    on(N1_help, &QAction::triggered, &TFormSlova::Help_prog);
    on(ToolHelp, &QAction::triggered, &TFormSlova::Help_prog);
    on(N31, &QAction::triggered, &TFormSlova::N31Click);
    on(ToolExit, &QAction::triggered, &TFormSlova::Exit_prog);
    on(ToolFindNode, &QAction::triggered, &TFormSlova::Find_node);
    on(FindNode1, &QAction::triggered, &TFormSlova::Find_node);
    on(ButtonHelp, &QPushButton::clicked, &TFormSlova::ButtonHelpClick);
    on(ButtonEnd, &QPushButton::clicked, &TFormSlova::ButtonEndClick);
    on(Timer1, &QTimer::timeout, &TFormSlova::Timer1Timer);
    on(TimerTree, &QTimer::timeout, &TFormSlova::TimerTreeTimer);
    // The handle position of the first splitter handle is the tree's width; it is kept for
    // FormDestroy to store.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position) { m_treeWidth = position; });
    connectNodeCommands();
}

// Order matters: folders and the phrase list must be ready before any LookupPhrase, the settings
// supply the project path before the command line can override it, and LoadMenue runs only once
// the folder is final.
void TFormSlova::FormCreate()
{
    m_helpFile.clear();
    m_editorShown = false;
    computeFolders();
    loadPhraseList();
    // The caption is looked up twice: the second lookup sees the translated text.
    setWindowTitle(LookupPhrase(QStringLiteral("Text Indexer")));
    setWindowTitle(LookupPhrase(windowTitle()));
    N6->setTitle(LookupPhrase(N6->title()));
    for (QAction* action : {N8, N7, N_exEditor, N1_help, N31, AddNode1, RenameNode1, MoveNodeUp1, DeleteNode1,
                            AssignIcon1, FindNode1, OpenExternal1, ShowAsText1, OpenExployer1})
        action->setText(LookupPhrase(action->text()));
    for (QPushButton* button : {ButtonHelp, ButtonEnd, Button2})
        button->setText(LookupPhrase(button->text()));
    // The tool bar and the rename panel are phrases too, so that the Russian interface has no English left.
    StandardToolBar->setToolTip(LookupPhrase(StandardToolBar->toolTip()));
    for (QAction* tool : {ToolOpenDir, ToolAddNode, ToolDellNode, ToolEditNode, ToolFindNode, ToolEditText,
                          ToolDrawTree, ToolHelp, ToolExit}) {
        tool->setText(LookupPhrase(tool->text()));
        tool->setToolTip(LookupPhrase(tool->toolTip()));
    }
    LabelNodeName->setText(LookupPhrase(LabelNodeName->text()));

    SettingsStore& settings = services().settings();
    // "=" serves as a default that detects a missing key: only an absent key is written as true,
    // so a stored false stays false.
    for (const QString& key : {QStringLiteral("ShowDirForm"), QStringLiteral("ShowWordsForm")})
        if (settings.ReadString(kSection, key, QStringLiteral("=")) == QLatin1String("="))
            settings.WriteBool(kSection, key, true);
    const QSize screen = screenSize();
    move(settings.ReadInteger(kSection, QStringLiteral("formSlova_Left"), 0),
         settings.ReadInteger(kSection, QStringLiteral("formSlova_top"), 0));
    // The size never drops below 100 pixels either way, even when the stored value is smaller or
    // negative.
    resize(qMax(100, settings.ReadInteger(kSection, QStringLiteral("formSlova_width"), screen.width() / 4 * 3)),
           qMax(100, settings.ReadInteger(kSection, QStringLiteral("formSlova_height"), screen.height() / 4 * 3)));
    // Kept at 60 or more, matching the tree's minimum width; 180 when nothing is stored.
    m_treeWidth = qMax(60, settings.ReadInteger(kSection, QStringLiteral("formSlova_tree_width"), 180));
    m_projectFolder = project::withTrailingSeparator(settings.ReadString(kSection, QStringLiteral("path"), QString()));
    // The node selected when the window closed; LoadTree restores it only when it is within the
    // loaded tree's node count.
    m_currentNodeIndex = settings.ReadInteger(kSection, QStringLiteral("index2"), 0);

    placeFullScreen();
    // The page side gets what remains after the tree and the 150-pixel right panel, at least 100:
    // a 1200-wide window with a 180-wide tree gives 1200 - 180 - 150 = 870.
    Splitter1->setSizes({m_treeWidth, qMax(100, width() - m_treeWidth - PanelRight->width())});

    // The folder given on the command line keeps its spelling; it is looked up without regard to case.
    if (!m_firstArgument.isEmpty())
        m_projectFolder = project::withTrailingSeparator(project::resolvePath(m_firstArgument));

    LoadMenue();
    FormResize();
}

// Settings are written in every case, read-only mode included; the layer list, tree and phrase
// list only when the project is writable and the tree has a node.
void TFormSlova::FormDestroy()
{
    if (m_editorShown)
        closeEditor();
    SettingsStore& settings = services().settings();
    settings.WriteInteger(kSection, QStringLiteral("index2"), m_currentNodeIndex);
    settings.WriteInteger(kSection, QStringLiteral("formSlova_Left"), x());
    settings.WriteInteger(kSection, QStringLiteral("formSlova_top"), y());
    settings.WriteInteger(kSection, QStringLiteral("formSlova_tree_width"), m_treeWidth);
    settings.WriteInteger(kSection, QStringLiteral("formSlova_width"), width());
    settings.WriteInteger(kSection, QStringLiteral("formSlova_height"), height());
    settings.WriteString(kSection, QStringLiteral("path"), m_projectFolder);

    // A tree of a single node is written too: otherwise deleting the root's last child would come back.
    if (m_readOnly || nodeCount() < 1)
        return;
    // Written with the spelling found without regard to case, so an existing "currentmenue" is
    // overwritten rather than a second file made.
    writeLines(project::resolve(m_projectFolder, project::kLayerList), m_layers);
    SaveTree();
    savePhraseList();
}

void TFormSlova::setProjectFolder(const QString& folder)
{
    m_projectFolder = project::withTrailingSeparator(folder);
}

// The current layer's name is also the tree file's name inside the project folder.
QString TFormSlova::treeFilePath() const
{
    return project::resolve(m_projectFolder, m_currentLayer);
}

// The reason returned by refusalOf only decides whether to refuse; the user sees one translated
// message with the name filled in. An empty result means the name may be used.
QString TFormSlova::refusalOfName(const QString& name)
{
    if (project::refusalOf(m_projectFolder, name).isEmpty())
        return QString();
    return LookupPhrase(QStringLiteral("The name \"%1\" cannot be used: a file name must stay inside the project "
                                       "folder and hold no \"/\", \"\\\", \"..\" or NUL character."))
        .arg(name);
}

// Each of these lookups can give null when the roster has no window of that name; every caller
// here checks before use.
QorForm* TFormSlova::editorWindow() const
{
    return services().roster().window(QStringLiteral("FormSlovaEdit_1"));
}

QorForm* TFormSlova::catalogueWindow() const
{
    return services().roster().window(QStringLiteral("FormSlovaDir"));
}

QorForm* TFormSlova::searchWindow() const
{
    return services().roster().window(QStringLiteral("FormSlovaSearch"));
}

QorForm* TFormSlova::iconPickerWindow() const
{
    return services().roster().window(QStringLiteral("FormSlovaICO"));
}

PageEditor* TFormSlova::pageEditor() const
{
    // Null when the editor window is missing or is not a PageEditor.
    return dynamic_cast<PageEditor*>(editorWindow());
}

// True when there is nothing visible to close; otherwise the result of close(), which is false if
// the editor refused to close.
bool TFormSlova::closeEditor()
{
    QorForm* editor = editorWindow();
    if (!editor || !editor->isVisible())
        return true;
    return editor->close();
}

int TFormSlova::nodeCount() const
{
    return nodetree::count(Tree1);
}

// False, with the selection left as it was, when no node has that index.
bool TFormSlova::selectNode(int absoluteIndex)
{
    QTreeWidgetItem* item = nodetree::nodeAt(Tree1, absoluteIndex);
    if (!item)
        return false;
    Tree1->setCurrentItem(item);
    Tree1->scrollToItem(item);
    return true;
}

// The window is moved to the screen's origin and m_noTreeOpen cleared before loading; PreCreation
// may replace m_projectFolder, so the caption is set only after it.
void TFormSlova::LoadMenue()
{
    move(0, 0);
    m_noTreeOpen = false;
    PreCreation();
    setWindowTitle(m_projectFolder);

    const QString layerList = project::resolve(m_projectFolder, project::kLayerList);
    if (QFileInfo::exists(layerList))
        m_layers = readLines(layerList);
    // The last line of the layer list is the open layer: a list holding "Menue" then "Sub" opens
    // "Sub". A missing list keeps whatever m_layers already holds.
    m_currentLayer = m_layers.isEmpty() ? QString() : m_layers.constLast();
    // A layer names a file of the project: without a usable name the default layer is opened.
    if (m_currentLayer.isEmpty()) {
        m_currentLayer = project::kDefaultLayer;
    } else if (const QString refusal = refusalOfName(m_currentLayer); !refusal.isEmpty()) {
        services().dialogs().message(this, refusal);
        m_currentLayer = project::kDefaultLayer;
    }

    // The layer's icon file is applied while the tree is built (LoadTree), which gives every node the image index
    // of its line as applying it afterwards would, without touching 10 000 nodes on screen twice.
    LoadTree();
}

// Read-only mode switches off every changing command, hides the tool bar and the tree menu, and
// forces both companion forms to be shown. m_readOnly is only ever set here, never cleared.
void TFormSlova::PreCreation()
{
    const project::PreCreation result = project::preCreate(programFolder(), installRoot(), m_projectFolder);
    m_projectFolder = result.projectFolder;
    if (!result.readOnly)
        return;
    m_readOnly = true;
    disableChangingCommands();
    StandardToolBar->hide();
    N6->menuAction()->setVisible(false);
    SettingsStore& settings = services().settings();
    settings.WriteBool(kSection, QStringLiteral("ShowDirForm"), true);
    settings.WriteBool(kSection, QStringLiteral("ShowWordsForm"), true);
}

// The template tree comes from the program folder; without it the tree is a single line holding
// the default layer's name.
QStringList TFormSlova::templateLines() const
{
    const QString path = project::resolve(programFolder(), project::kTemplateTree);
    return QFileInfo::exists(path) ? readLines(path) : QStringList{project::kDefaultLayer};
}

// The icon file is the layer name plus "_ind", e.g. "Menue_ind". The stored selection is restored
// only when the tree came from the layer's own file, not from the template.
void TFormSlova::LoadTree()
{
    const QString path = treeFilePath();
    if (QFileInfo::exists(path)) {
        showTree(readLines(path), project::resolve(m_projectFolder, m_currentLayer + project::kIconSuffix));
        if (m_currentNodeIndex >= 0 && m_currentNodeIndex < nodeCount())
            Tree1->setCurrentItem(nodetree::nodeAt(Tree1, m_currentNodeIndex));
    } else {
        showTree(templateLines(), project::resolve(m_projectFolder, m_currentLayer + project::kIconSuffix));
    }
}

// The icon file is read only when a name is given and the file exists; Tree_prog passes an empty
// name so a template drawn there gets no icons.
void TFormSlova::showTree(const QStringList& lines, const QString& iconFile)
{
    TreeEntries entries;
    try {
        entries = treefile::parse(lines);
    } catch (const TreeFormatError& error) {
        // Nothing of a broken tree file is shown, so no later save can write a part of it over the whole.
        Tree1->clear();
        // Marks that the tree is empty because loading failed, so Tree_prog will not draw the
        // template over it.
        m_noTreeOpen = true;
        services().dialogs().message(this, error.message());
        return;
    }
    if (!iconFile.isEmpty() && QFileInfo::exists(iconFile))
        treefile::applyIcons(entries, readLines(iconFile));
    nodetree::fill(Tree1, entries);
    expandRoot();
}

void TFormSlova::expandRoot()
{
    if (QTreeWidgetItem* root = Tree1->topLevelItem(0))
        root->setExpanded(true);
}

// An empty tree is never written, so a tree cleared after a failed load or by Dir_prog cannot
// overwrite the file on disk.
void TFormSlova::SaveTree()
{
    if (nodeCount() < 1)
        return;
    // The icon file goes with the tree: its lines follow the nodes by position, so a tree written alone would give
    // every node after a change the picture of another.
    const TreeEntries entries = nodetree::entries(Tree1);
    treefile::write(treeFilePath(), entries);
    writeLines(project::resolve(m_projectFolder, m_currentLayer + project::kIconSuffix), treefile::iconLines(entries));
}

// Adds a node under the root for each page in the project folder that no node names yet; the
// listing is sorted by name without regard to case.
void TFormSlova::Tree_prog()
{
    const QStringList files =
        QDir(m_projectFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    const QStringList candidates = project::pageCandidates(files);
    // An empty tree is filled from the template first, unless it is empty because a load failed or
    // the catalogue closed the project.
    if (Tree1->topLevelItemCount() == 0) {
        if (m_noTreeOpen)
            return;
        showTree(templateLines(), QString());
    }
    QTreeWidgetItem* root = Tree1->topLevelItem(0);
    if (!root)
        return;

    // Texts of every node at any depth, so a page named anywhere in the tree is not added again;
    // names are inserted as they are added so a listing with the same page under several
    // extensions gives one node.
    QSet<QString> texts;
    for (QTreeWidgetItemIterator it(Tree1); *it; ++it)
        texts.insert((*it)->text(0));
    // Each new page becomes the root's first child, so later pages end up above earlier ones.
    QList<QTreeWidgetItem*> added;
    for (const QString& name : candidates) {
        // A page whose name the tree file would not give back stays out: saved, it would come back as another
        // node or break the tree file.
        if (texts.contains(name) || !treefile::keepsText(name))
            continue;
        texts.insert(name);
        // With candidates "A", "B", "C" in listing order, added becomes C, B, A and the root's
        // children start C, B, A, then the old ones.
        added.prepend(nodetree::makeNode(name, nodeicons::kDrawnPage));
    }
    if (added.isEmpty())
        return;
    // The root is made current before the nodes are inserted.
    Tree1->setCurrentItem(root);
    root->insertChildren(0, added);
    root->setExpanded(true);
}

// Hands the project over to the catalogue form: the tree is saved, the editor closed and the tree
// cleared, with m_noTreeOpen set so redraws do nothing until a project is loaded again. Does
// nothing in read-only mode.
void TFormSlova::Dir_prog()
{
    if (m_readOnly)
        return;
    // Falls back to the first listed layer so SaveTree writes to a named file.
    if (m_currentLayer.isEmpty())
        m_currentLayer = m_layers.value(0);
    QDir().mkdir(m_projectFolder);
    SaveTree();
    closeEditor();
    Tree1->clear();
    m_noTreeOpen = true;
    if (QorForm* catalogue = catalogueWindow())
        catalogue->showModeless();
    // The layer list is reset for whichever project is opened next.
    m_layers = {project::kDefaultLayer};
}

// Saves the current project, closes the web view and editor, then opens the help project as the
// current project through LoadMenue. Does nothing in read-only mode.
void TFormSlova::Help_prog()
{
    if (m_readOnly)
        return;
    SaveTree();
    PanelWeb->hide();
    closeEditor();
    // The help project ships with the installation, beside help/.
    m_projectFolder = project::withTrailingSeparator(installRoot() + project::kHelpProject);
    QDir().mkdir(m_projectFolder);
    LoadMenue();
}

void TFormSlova::ButtonHelpClick()
{
    const QString file = m_helpFile.trimmed();
    if (file.isEmpty())
        return;
    // Backslashes are turned into "/" before conversion to native separators, so "help\\a.htm"
    // becomes "help/a.htm" on a system whose separator is "/", appended to the install root.
    showHelp(installRoot() + QDir::toNativeSeparators(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/'))));
}

// The help button shows only while neither the web view nor the editor covers the page side, and
// only when a help file name is set.
void TFormSlova::FormActivate()
{
    const QorForm* editor = editorWindow();
    if (!PanelWeb->isVisible() && !(editor && editor->isVisible()))
        ButtonHelp->setVisible(!m_helpFile.trimmed().isEmpty());
}

void TFormSlova::Exit_prog()
{
    close();
}

// The menu's Exit closes the catalogue, search and editor windows before this one; the tool bar's
// Exit only closes this window.
void TFormSlova::N31Click()
{
    for (QorForm* window : {catalogueWindow(), searchWindow(), editorWindow()})
        if (window)
            window->close();
    close();
}

// Closes the help and icon picker windows too, besides those closed by the menu's Exit.
void TFormSlova::ButtonEndClick()
{
    for (QorForm* window : {services().roster().window(QStringLiteral("FormHelp")), catalogueWindow(),
                            iconPickerWindow(), searchWindow(), editorWindow()})
        if (window)
            window->close();
    close();
}

// The request is reset to 0 and synced before the redraw, so one request from another program
// redraws once.
void TFormSlova::TimerTreeTimer()
{
    SettingsStore& settings = services().settings();
    // Another program asks for a redraw by setting the value; pick up what it wrote.
    settings.sync();
    if (settings.ReadInteger(kSection, QStringLiteral("Redraw"), 0) != 1)
        return;
    settings.WriteInteger(kSection, QStringLiteral("Redraw"), 0);
    settings.sync();
    Tree_prog();
}

// Stopped explicitly, though single-shot, before the modal catalogue dialog runs; a checked
// CheckBox1 on the catalogue skips the dialog.
void TFormSlova::Timer1Timer()
{
    Timer1->stop();
    auto* catalogue = qobject_cast<TFormSlovaDir*>(catalogueWindow());
    if (catalogue && !catalogue->CheckBox1->isChecked())
        catalogue->exec();
}

// Panel1 keeps its x and is centred vertically, never above 0. ButtonEnd sits 20 pixels in from
// the panel's left (150 - 130); with a window 700 high and a panel 650 high its y is min(700 -
// 130, 650 - 32 - 8) = 570, and ButtonHelp goes 50 above it.
void TFormSlova::FormResize()
{
    Panel1->move(Panel1->x(), qMax(0, (height() - Panel1->height()) / 2));
    const int left = PanelRight->width() - 130;
    ButtonEnd->move(left, qMax(0, qMin(height() - 130, PanelRight->height() - ButtonEnd->height() - 8)));
    ButtonHelp->move(left, qMax(0, ButtonEnd->y() - 50));
}

// Does nothing without a search window or with an empty tree; the search form is cleared and moved
// to 10 pixels right of this window's left edge, keeping its own height on screen.
void TFormSlova::Find_node()
{
    auto* search = qobject_cast<TFormSlovaSearch*>(searchWindow());
    if (!search || nodeCount() == 0)
        return;
    search->Edit1->clear();
    search->ListFind->clear();
    search->move(x() + 10, search->y());
    search->showModeless();
    // The editor is closed after the search window is shown.
    closeEditor();
}

void TFormSlova::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

// The editor comes back only if it was visible when this window was hidden and is still meant to
// be shown; the flag is cleared in any case.
void TFormSlova::showEvent(QShowEvent* event)
{
    QorForm::showEvent(event);
    // The editor is a pane of this window: it comes back with it.
    if (m_editorHiddenWithWindow && m_editorShown) {
        if (QorForm* editor = editorWindow()) {
            editor->show();
            guard([this] { PlaceEditor(); });
        }
    }
    m_editorHiddenWithWindow = false;
    guard([this] { FormActivate(); });
}

void TFormSlova::hideEvent(QHideEvent* event)
{
    QorForm::hideEvent(event);
    // Closing this window only hides its pane: the page stays open, with any change, for the next time.
    QorForm* editor = editorWindow();
    // ORed so that a later hide, with the editor already hidden, does not lose the earlier record.
    m_editorHiddenWithWindow = m_editorHiddenWithWindow || (editor && editor->isVisible());
    if (editor && editor->isVisible())
        editor->hide();
}

// Every event not consumed below, including the editor frame's resize and move, goes on to the
// base class.
bool TFormSlova::eventFilter(QObject* watched, QEvent* event)
{
    // A right click opens the tree's menu without selecting the node under the mouse.
    if (watched == Tree1->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    // Both objects are checked because a context menu can arrive at either the tree or its
    // viewport.
    if ((watched == Tree1 || watched == Tree1->viewport()) && event->type() == QEvent::ContextMenu) {
        PopTree1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // Every key in the tree is the tree's command or nothing: the arrow keys do not move the selection, Tab does not
    // leave the tree.
    if (watched == Tree1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tree1KeyDown sees every key code; Tree1KeyPress only keys that give a character.
        guard([&] { Tree1KeyDown(key->key()); });
        QChar character = key->text().isEmpty() ? QChar() : key->text().front();
        // Ctrl+T and Tab are given their control characters, 20 and 9, since the key text may not
        // carry them; keys with no text, such as arrows, give no character.
        if (key->key() == Qt::Key_T && key->modifiers().testFlag(Qt::ControlModifier))
            character = QChar(20);
        else if (key->key() == Qt::Key_Tab)
            character = QChar(9);
        if (!character.isNull())
            guard([&] { Tree1KeyPress(character); });
        // Returning true keeps the tree's own key handling from running at all.
        return true;
    }
    // Escape in the rename panel gives the rename up instead of closing the indexer.
    if (watched == wrd && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Panel1->hide();
        return true;
    }
    if (watched == PanelEditor && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        guard([this] { PlaceEditor(); });
    return QorForm::eventFilter(watched, event);
}

// The editor lies over the page area in screen coordinates, so it is re-placed whenever the window
// moves.
void TFormSlova::moveEvent(QMoveEvent* event)
{
    QorForm::moveEvent(event);
    guard([this] { PlaceEditor(); });
}
