/*
 * Shows a text in Editor1, either the help file loaded at start or an RTF/TXT file the user opens,
 * and on GO rebuilds a folder of block files from it. GO cuts the text into paragraph blocks with
 * blocks::cut and passes each block through the hidden Editor2, which saves it as RTF under a name
 * drawn by blocks::drawFreeName into resultFolder(). It then hands that folder to the FormSlova
 * window, when the roster has one. Before the new blocks are written, DeleteIndexerTree removes
 * the block files of earlier runs and empties the "menue" file, so the indexer lists only the new
 * blocks. m_scratchFont, m_blockFiles and m_leftWidth carry state from one call to the next.
 */
#include "Unit_7bloks.h"

#include "BlockCutter.h"
#include "indexer/ProjectFiles.h"
#include "indexer/Slova.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"
#include "shell/FormParts.h"
#include "shell/Roster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

// Drawing a free name gives up after this many clashes.
constexpr int kNameDraws = 1000;

// A path relative to the install root: ButtonHelpClick and FormCreate put installRoot() in front
// of it, while the indexer receives it as it stands.
QString helpFileName()
{
    return QStringLiteral("help/help7bloks.rtf");
}

} // namespace

TForm7bloks::TForm7bloks(Services& services) : QorForm(services, QStringLiteral("Form7bloks"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Text reconstruction"));
    const QFont buttonFont = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);

    PanelTop = makeLabel(QStringLiteral("PanelTop"), QStringLiteral("Text reconstruction training"), this);
    PanelTop->setAlignment(Qt::AlignCenter);
    PanelTop->setFont(buttonFont);
    PanelTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTop->setAutoFillBackground(true);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(5);
    PanelLeft = new QWidget(Splitter1);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    PanelLeft->setMinimumWidth(180);
    Editor1 = new RichTextBox(Splitter1);
    Editor1->setObjectName(QStringLiteral("Editor1"));
    Editor1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, false));
    Editor1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Splitter1->addWidget(PanelLeft);
    Splitter1->addWidget(Editor1);

    Editor2 = new RichTextBox(this);
    Editor2->setObjectName(QStringLiteral("Editor2"));
    // Kept in a member and not read back from Editor2, because buttonGOClick changes its size and
    // writeBlock applies it again before each block.
    m_scratchFont = pixelFont(QStringLiteral("MS Sans Serif"), 17, false);
    Editor2->setFont(m_scratchFont);
    Editor2->hide();
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    ButtonOpen = sizedButton(QStringLiteral("ButtonOpen"), QStringLiteral("Open"), PanelLeft, 140, 32);
    ButtonOpen->move(20, 16);
    buttonGO = sizedButton(QStringLiteral("buttonGO"), QStringLiteral("GO"), PanelLeft, 140, 32);
    buttonGO->move(20, 60);

    PanelRight = new QWidget(this);
    PanelRight->setObjectName(QStringLiteral("PanelRight"));
    ButtonHelp = sizedButton(QStringLiteral("ButtonHelp"), QStringLiteral("Help"), PanelRight, 110, 32);
    ButtonEnd = sizedButton(QStringLiteral("ButtonEnd"), QStringLiteral("Exit"), PanelRight, 110, 32);
    for (QPushButton* button : {ButtonOpen, buttonGO, ButtonHelp, ButtonEnd})
        button->setFont(buttonFont);

    on(ButtonOpen, &QPushButton::clicked, &TForm7bloks::ButtonOpenClick);
    on(buttonGO, &QPushButton::clicked, &TForm7bloks::buttonGOClick);
    on(ButtonHelp, &QPushButton::clicked, &TForm7bloks::ButtonHelpClick);
    on(ButtonEnd, &QPushButton::clicked, &TForm7bloks::ButtonCloseClick);
    // The dragged position is stored first so that Splitter1Moved lays out from it; the width
    // layOutSplitWindow returns then replaces it.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position) {
        m_leftWidth = position;
        guard([this] { Splitter1Moved(); });
    });
}

void TForm7bloks::FormCreate()
{
    // Seeds the generator that freeBlockName draws block names from, before any name is drawn.
    services().random().randomize();
    for (QWidget* panel : {PanelLeft, PanelRight})
        paintBackground(panel, kTrainerBackground);
    computeFolders();
    placeFullScreen();
    // Edit1 is never shown, so this text fixes the result subfolder: with a program folder of
    // "C:/Qor/", resultFolder() gives "C:/Qor/Result/".
    Edit1->setText(QStringLiteral("Result") + QDir::separator());

    loadPhraseList();
    setWindowTitle(LookupPhrase(QStringLiteral("Text reconstruction")));
    PanelTop->setText(LookupPhrase(QStringLiteral("Text reconstruction training")));
    for (QPushButton* button : {ButtonOpen, buttonGO, ButtonHelp, ButtonEnd})
        button->setText(LookupPhrase(button->text()));

    // The help text stays in Editor1 until the user opens a file, and the credits are appended to
    // the same view, so a GO without opening anything cuts the help and credits into blocks.
    const QString help = installRoot() + QDir::toNativeSeparators(helpFileName());
    if (QFileInfo::exists(help))
        Editor1->loadFile(help);
    appendCredits(Editor1);
    // Runs after placeFullScreen so that the right-hand buttons are placed against the full-screen
    // height.
    FormResize();
}

void TForm7bloks::FormDestroy()
{
    savePhraseList();
}

TFormSlova* TForm7bloks::indexer() const
{
    // Null when the roster holds no FormSlova window, and every caller checks for that before
    // using it.
    return services().roster().window<TFormSlova>(QStringLiteral("FormSlova"));
}

QString TForm7bloks::resultFolder() const
{
    return project::withTrailingSeparator(programFolder() + Edit1->text());
}

void TForm7bloks::ButtonOpenClick()
{
    FileDialogOptions options;
    options.filter = QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
    options.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
    const auto choice = services().dialogs().openFile(this, options);
    if (!choice)
        return;
    // The path is only recorded; nothing below reads it back except currentFile().
    m_currentFile = choice->path;
    Editor1->loadFile(m_currentFile);
}

void TForm7bloks::buttonGOClick()
{
    TFormSlova* slova = indexer();
    const QString folder = resultFolder();
    // The folder is set before DeleteIndexerTree, so that the LoadMenue call there reads this
    // folder's emptied menue.
    if (slova)
        slova->setProjectFolder(folder);
    QDir().mkpath(folder);
    DeleteIndexerTree();

    QStringList written;
    // The paragraphs as they stand: a line break inside a paragraph keeps it whole, a no-break space stays one.
    const QStringList parts = blocks::cut(Editor1->lines().join(QStringLiteral("\r\n")));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The last block is written in 12 points, and every block after it as well.
        if (i == parts.size() - 1)
            m_scratchFont.setPointSize(12);
        // Passing the running list lets freeBlockName reject names already drawn during this GO,
        // in addition to the files already on disk.
        writeBlock(parts[i], written);
    }
    // Replaced only after every block is written; if writeBlock throws, the list from the previous
    // GO stays.
    m_blockFiles = written;

    // ButtonIndexerClick sets the folder again and builds the tree, so the tree can only be
    // expanded after it.
    ButtonIndexerClick();
    if (slova) {
        slova->Tree1->expandAll();
        slova->setHelpFile(helpFileName());
        slova->ButtonHelp->show();
    }
}

QString TForm7bloks::freeBlockName(const QStringList& taken)
{
    const QString folder = resultFolder();
    // Each candidate comes from the seeded generator. A candidate clashes when it is in taken or
    // already exists in the folder, and after kNameDraws clashes an empty name comes back.
    const QString name = blocks::drawFreeName(
        [this] { return services().random().random(100000000); },
        [&](const QString& candidate) { return taken.contains(candidate) || QFileInfo::exists(folder + candidate); },
        kNameDraws);
    if (name.isEmpty())
        throw QorError(LookupPhrase(QStringLiteral("No free name for a block file was found in ")) +
                       QDir::toNativeSeparators(folder));
    return name;
}

void TForm7bloks::writeBlock(const QString& text, QStringList& written)
{
    QString paragraphs = text;
    // Only one trailing CRLF is removed, so the block does not end in an empty paragraph:
    // "A\r\nB\r\n" becomes "A\r\nB".
    if (paragraphs.endsWith(QLatin1String("\r\n")))
        paragraphs.chop(2);
    Editor2->setFont(m_scratchFont);
    // The default font is set on the document as well as on the widget, so that the plain text
    // loaded next takes m_scratchFont.
    Editor2->document()->setDefaultFont(m_scratchFont);
    Editor2->loadPlainText(paragraphs);
    const QString name = freeBlockName(written);
    Editor2->saveFile(resultFolder() + name, RichTextBox::Format::Rich);
    // The name is recorded only after the save, so a save that throws leaves it out of written.
    written.append(name);
    // Cleared so that the next block does not start with this block's text.
    Editor2->clear();
}

void TForm7bloks::DeleteIndexerTree()
{
    TFormSlova* slova = indexer();
    // The indexer is closed before its files are removed underneath it.
    if (slova)
        slova->close();
    const QString folder = resultFolder();
    // Only the block files of earlier runs go; anything else in the folder stays.
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (blocks::isBlockFileName(file))
            QFile::remove(folder + file);
    const QString tree = project::resolve(folder, QStringLiteral("menue"));
    // The menue file is truncated only when it already exists; a missing one is not created.
    if (QFileInfo(tree).isFile())
        writeFileBytes(tree, QByteArray());
    if (slova)
        slova->LoadMenue();
}

void TForm7bloks::ButtonIndexerClick()
{
    TFormSlova* slova = indexer();
    if (!slova)
        return;
    slova->setProjectFolder(resultFolder());
    slova->Tree_prog();
    slova->showModeless();
}

void TForm7bloks::ButtonHelpClick()
{
    showHelp(installRoot() + QDir::toNativeSeparators(helpFileName()));
}

void TForm7bloks::ButtonCloseClick()
{
    close();
}

void TForm7bloks::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

void TForm7bloks::FormResize()
{
    // Runs first so that PanelRight has its new geometry before the buttons are placed against it.
    Splitter1Moved();
    const int H = height();
    const int left = PanelRight->width() - 130;
    // The buttons stay 130 px in from PanelRight's right edge. With H=768 and PanelRight at y=600,
    // Exit goes to y 58 and Help to y 8; on shorter windows qMax pins them at the top.
    ButtonEnd->move(left, qMax(0, H - 110 - PanelRight->y()));
    ButtonHelp->move(left, qMax(0, H - 160 - PanelRight->y()));
}

void TForm7bloks::Splitter1Moved()
{
    // Uses a 41 px title and a 180 px minimum left width; the returned width becomes the stored
    // one.
    m_leftWidth = layOutSplitWindow(this, PanelTop, 41, Splitter1, PanelRight, m_leftWidth, 180);
}
