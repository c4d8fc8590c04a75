/*
 * A rich-text page editor shown as a frameless tool pane of the indexer window: a text box with a
 * menu, a tool bar, a ruler with three draggable indent markers, a status bar and a find dialog,
 * all built in the constructor and wired in connectCommands. Pages are read by LoadPageFile either
 * as plain text, remembering the encoding, or as RTF, and are written by writeFile in the format
 * the file name gives. SelectionChange is the one place that copies the caret's character and
 * paragraph format into the controls; it sets m_updating so that control handlers return without
 * writing formats back. Ruler drags go through RulerItemMouseDown, Move and Up, which move the
 * marker widget and only on release turn its position into indents for every selected paragraph.
 * AskToSave stands before each operation that would drop a modified text.
 */
#include "Slovaremain.h"

#include "EditorIcons.h"
#include "ProjectFiles.h"
#include "Slova.h"
#include "SlovaParaFmt.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"
#include "platform/UpDown.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfPictures.h"
#include "shell/FormParts.h"
#include "shell/Roster.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace {

using namespace pageeditor;

// The name that marks a text with no file: save sends such a text to FileSaveAs, and FileSaveAs
// leaves the dialog's file name blank for it.
const QString kUntitled = QStringLiteral("Untitled");
// Shown in the status panel by RichEditChange while the document is modified, and cleared
// otherwise.
const QString kModified = QStringLiteral("Modified");
// The title the caption gives after a file's name, as every window of the program carries it.
const QString kApplicationTitle = QStringLiteral("Qor");
// Descriptions and patterns alternate, separated by '|'; both the open and the save dialog use it.
const QString kPageFilter = QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
// With markers 15 high, the bottom markers sit at y = 32 - 15 - 1 = 16, one pixel above the
// ruler's bottom edge.
constexpr int kRulerHeight = 32;
// The markers are 11 pixels wide, so the mouse holds them 5 pixels from their left edge, which makes a marker put
// down where it was taken up give the indent it showed.
constexpr int kMarkerWidth = 11;
// Together with kRulerHeight it fixes the y of the left and right markers; the first-line marker
// sits at y = 1.
constexpr int kMarkerHeight = 15;
// Default tab stops every half inch, where the ruler draws its ticks.
constexpr qreal kTabStop = 48;
// Font sizes up to Word's limit.
constexpr int kMaxFontSize = 1638;

// The action is owned by parent and named, so it can be found by its object name.
QAction* makeAction(const QString& name, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    return action;
}

// A hint "Short|Long": the short part as the tool tip, the long one in the status bar.
void setHint(QObject* target, const QString& hint)
{
    // For "Redo|Redo the last undone action" the tool tip is "Redo" and the status tip the rest; a
    // hint without '|' such as "Create a new file" gives the whole text to both, since section 0
    // is then the whole string.
    const QString shortHint = hint.section(QLatin1Char('|'), 0, 0);
    const QString longHint = hint.contains(QLatin1Char('|')) ? hint.section(QLatin1Char('|'), 1) : hint;
    // Only actions and widgets take the tips; any other object passes through unchanged.
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(shortHint);
        action->setStatusTip(longHint);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(shortHint);
        widget->setStatusTip(longHint);
    }
}

// Only disc, circle and square lists count as bullets, so a numbered list, like a paragraph
// outside any list (null), leaves the Bullets button up.
bool isBullet(const QTextList* list)
{
    if (!list)
        return false;
    const QTextListFormat::Style style = list->format().style();
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Local files among dropped data.
QStringList localFiles(const QMimeData* data)
{
    // Only local files are kept: a drag of web links gives an empty list, and the callers then
    // leave the drop to the default handling.
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

// Web addresses written in the text are drawn as links, which a click opens; only the view changes, the text keeps
// its formats.
class UrlHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        if (!text.contains(QLatin1Char(':')) && !text.contains(QLatin1String("www."), Qt::CaseInsensitive))
            return;
        QTextCharFormat link;
        link.setForeground(QColor(0x1a, 0x5f, 0xb4));
        link.setFontUnderline(true);
        for (const auto& [start, length] : findUrls(text))
            setFormat(start, length, link);
    }
};

// The text box of the editor: files dropped on it open (or go in as pictures) instead of being pasted as their
// names, a click on a web address opens it, and pasted pictures are kept as the document keeps its pictures.
class PageTextEdit : public RichTextBox
{
public:
    // Set by the form; while it is empty, dropped files are handed to RichTextBox like any other
    // drop.
    std::function<void(const QStringList&)> filesDropped;
    // Set by the form; called by mouseReleaseEvent with the address under a click.
    std::function<void(const QString&)> urlClicked;

    explicit PageTextEdit(QWidget* parent) : RichTextBox(parent)
    {
        // 6 pixels free on each side of the text: the document's own margin of 4, and 2 more.
        setViewportMargins(2, 0, 2, 0);
    }

protected:
    // URL data is accepted too, so files dragged from outside can reach dropEvent instead of being
    // refused.
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return source->hasUrls() || RichTextBox::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        // An image that comes with HTML is left to the base class, which handles the HTML; a bare
        // image is stored as PNG bytes, registered with the document by rtf::addPicture, and
        // inserted with the format it returns.
        if (source->hasImage() && !source->hasHtml()) {
            const QImage image = qvariant_cast<QImage>(source->imageData());
            if (!image.isNull()) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
                textCursor().insertImage(rtf::addPicture(document(), png));
                ensureCursorVisible();
                return;
            }
        }
        // HTML, text, or an image that could not be read all go in the base class's way.
        RichTextBox::insertFromMimeData(source);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Accepting here is what lets dropEvent see the files at all; other drags keep the text
        // box's own behaviour.
        if (!localFiles(event->mimeData()).isEmpty())
            event->acceptProposedAction();
        else
            RichTextBox::dragEnterEvent(event);
    }
    // Each move has to be accepted again, or the proposed action is refused while the mouse moves
    // over the text.
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!localFiles(event->mimeData()).isEmpty())
            event->acceptProposedAction();
        else
            RichTextBox::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent* event) override
    {
        const QStringList files = localFiles(event->mimeData());
        // Without files or without a callback, the base class handles the drop, which inserts what
        // the data carries.
        if (files.isEmpty() || !filesDropped) {
            RichTextBox::dropEvent(event);
            return;
        }
        // The drop is accepted before the callback runs, so the text box does not insert the file
        // names as well.
        event->acceptProposedAction();
        filesDropped(files);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Kept so the release can tell a click from a drag that selects text.
        m_pressedAt = event->position().toPoint();
        RichTextBox::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        RichTextBox::mouseMoveEvent(event);
        // Only while no button is held: the pointer turns into a hand over an address and back to
        // the text beam elsewhere.
        if (event->buttons() == Qt::NoButton)
            viewport()->setCursor(urlAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor
                                                                               : Qt::PointingHandCursor);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        RichTextBox::mouseReleaseEvent(event);
        // A click, not the end of a selection made with the mouse.
        if (event->button() != Qt::LeftButton || textCursor().hasSelection() ||
            (event->position().toPoint() - m_pressedAt).manhattanLength() > QApplication::startDragDistance())
            return;
        const QString url = urlAt(event->position().toPoint());
        if (!url.isEmpty() && urlClicked)
            urlClicked(url);
    }

private:
    // The viewport point is shifted by the scroll offsets into document coordinates; hitTest with
    // ExactHit gives -1 away from any text, and that yields an empty string.
    QString urlAt(const QPoint& viewportPoint) const
    {
        const QPoint inDocument = viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        const int position = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        return position < 0 ? QString() : pageeditor::urlAt(document(), position);
    }

    // Viewport position of the last press, compared with the release position in
    // mouseReleaseEvent.
    QPoint m_pressedAt;
};

// The ruler above the text: a white band with a tick at every default tab stop, numbered every inch.
class RulerWidget : public QWidget
{
public:
    // Set by the form; the right-indent marker's place depends on the ruler's width, so it is
    // moved again on every resize.
    std::function<void()> resized;

    explicit RulerWidget(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(kRulerHeight);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The band runs from the gutter to the gutter before the right edge, 14 pixels high
        // starting at y = 9, inside the 32-pixel ruler.
        const QRect band(ruler::kGutter, 9, width() - 2 * ruler::kGutter, 14);
        p.fillRect(band, Qt::white);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(band.adjusted(0, 0, -1, -1));
        QFont small = font();
        small.setPixelSize(9);
        p.setFont(small);
        p.setPen(palette().color(QPalette::Dark));
        // An eighth of an inch is 12 pixels; a tab stop is four of them, an inch eight.
        for (int step = 1; ruler::kGutter + step * 12 < band.right(); ++step) {
            const int x = ruler::kGutter + 1 + step * 12;
            // Step 8 prints "1" centred in a 20-pixel box around x, step 4 draws a tall tab-stop
            // tick, and every other step a 2-pixel mark at mid-height.
            if (step % 8 == 0)
                p.drawText(QRect(x - 10, band.top(), 20, band.height()), Qt::AlignCenter, QString::number(step / 8));
            else if (step % 4 == 0)
                p.drawLine(x, band.top() + 3, x, band.bottom() - 3);
            else
                p.drawLine(x, band.center().y(), x, band.center().y() + 1);
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (resized)
            resized();
    }
};

// A marker of the ruler: the first-line indent hangs from the top as a triangle pointing down, the left and the
// right indent stand on the bottom as triangles pointing up.
class RulerMarker : public QWidget
{
public:
    // The marker is a child of the ruler, so its x is in ruler coordinates; the form is asked
    // whether a drag is going on and is told of every press, move and release.
    RulerMarker(const QString& name, bool pointsDown, TFormSlovaEdit* form, QWidget* ruler)
        : QWidget(ruler), m_pointsDown(pointsDown), m_form(form)
    {
        setObjectName(name);
        setFixedSize(kMarkerWidth, kMarkerHeight);
        setCursor(Qt::SizeHorCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = kMarkerWidth;
        // Points sit on half pixels so the 1-pixel antialiased outline falls on pixel centres. The
        // first-line marker is a bar from y 1.5 to 4.5 ending in a point at 10.5; the others are
        // the mirror image, a point at 4.5 over a bar from 10.5 to 13.5.
        QPolygonF shape;
        if (m_pointsDown)
            shape << QPointF(0.5, 1.5) << QPointF(w - 0.5, 1.5) << QPointF(w - 0.5, 4.5) << QPointF(w / 2, 10.5)
                  << QPointF(0.5, 4.5);
        else
            shape << QPointF(w / 2, 4.5) << QPointF(w - 0.5, 10.5) << QPointF(w - 0.5, 13.5) << QPointF(0.5, 13.5)
                  << QPointF(0.5, 10.5);
        p.setPen(QPen(QColor(0x30, 0x36, 0x3d), 1));
        // Filled blue only while this very marker is held and the form reports a drag; the form's
        // flag alone is shared by all three markers.
        p.setBrush(m_form->dragging() && m_held ? QColor(0x2f, 0x6f, 0xb3) : QColor(0xd8, 0xdd, 0xe3));
        p.drawPolygon(shape);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button starts a drag; m_held marks this marker as the one being dragged.
        if (event->button() != Qt::LeftButton)
            return;
        m_held = true;
        // x is in the marker's own coordinates; the form uses it to move the marker.
        m_form->guard([&] { m_form->RulerItemMouseDown(this, int(event->position().x())); });
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Moves of a marker that was not pressed are ignored.
        if (m_held)
            m_form->guard([&] { m_form->RulerItemMouseMove(this, int(event->position().x())); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Releases of other buttons, or without a press on this marker, are ignored; m_held is
        // cleared before the form is told, so the repaint shows the idle colour.
        if (event->button() != Qt::LeftButton || !m_held)
            return;
        m_held = false;
        m_form->guard([&] { m_form->RulerItemMouseUp(this); });
        update();
    }

private:
    // True for the first-line marker, drawn hanging from the top.
    bool m_pointsDown;
    // True between a left press on this marker and its release.
    bool m_held = false;
    // The editor form that owns the ruler and handles the drag.
    TFormSlovaEdit* m_form;
};

} // namespace

TFormSlovaEdit::TFormSlovaEdit(Services& services) : QorForm(services, QStringLiteral("FormSlovaEdit"))
{
    // A pane of the indexer: no frame, no entry in the task bar, kept above the indexer while it is shown (FormShow).
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Editor"));
    setAcceptDrops(true);

    // buildCommands comes first: it makes the edit actions and the menu bar that buildToolBar and
    // the layout use.
    buildCommands();
    buildToolBar();

    // The ruler with its markers.
    auto* ruler = new RulerWidget(this);
    Ruler = ruler;
    Ruler->setObjectName(QStringLiteral("Ruler"));
    FirstInd = new RulerMarker(QStringLiteral("FirstInd"), true, this, Ruler);
    LeftInd = new RulerMarker(QStringLiteral("LeftInd"), false, this, Ruler);
    RightInd = new RulerMarker(QStringLiteral("RightInd"), false, this, Ruler);
    // Places for zero indents; the right marker stays at 0 until the ruler's first resize places
    // it by the ruler's width.
    FirstInd->move(ruler::firstIndLeft(0), 1);
    LeftInd->move(ruler::leftIndLeft(0, 0), kRulerHeight - kMarkerHeight - 1);
    RightInd->move(0, kRulerHeight - kMarkerHeight - 1);
    // Every resize of the ruler moves the markers again through RulerResize.
    ruler->resized = [this] { guard([this] { RulerResize(); }); };

    auto* editor = new PageTextEdit(this);
    Editor = editor;
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setFrameShape(QFrame::NoFrame);
    // Text without a font of its own shows in Arial at 20 pixels; tab stops fall every 48 pixels
    // as the ruler's ticks do, and each list level indents 24 pixels.
    paintBackground(Editor, Qt::white);
    Editor->document()->setDefaultFont(pixelFont(QStringLiteral("Arial"), 20, false));
    QTextOption option = Editor->document()->defaultTextOption();
    option.setTabStopDistance(kTabStop);
    Editor->document()->setDefaultTextOption(option);
    Editor->document()->setIndentWidth(24);
    // The highlighter is a child of the document and lives as long as it does.
    new UrlHighlighter(Editor->document());
    // Drops of files and clicks on addresses from the text box both go to the form's handlers
    // through guard.
    editor->filesDropped = [this](const QStringList& files) { guard([&] { dropFiles(files); }); };
    editor->urlClicked = [this](const QString& url) { guard([&] { Editor1URLClick(url); }); };

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    // Each panel is a fixed-width sunken label added left to right; as ordinary status bar widgets
    // they are hidden while a message from event() is shown.
    const auto panel = [this](const QString& name, int width, Qt::Alignment align) {
        auto* label = makeLabel(name, QString(), StatusBar);
        label->setFixedWidth(width);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar->addWidget(label);
        return label;
    };
    StatusPosition = panel(QStringLiteral("StatusPosition"), 120, Qt::AlignLeft);
    StatusModified = panel(QStringLiteral("StatusModified"), 60, Qt::AlignHCenter);
    StatusThird = panel(QStringLiteral("StatusThird"), 50, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // As the layout's menu bar, the menu stays above the tool bar, the ruler, the text and the
    // status bar.
    layout->setMenuBar(MainMenu);
    layout->addWidget(StandardToolBar);
    layout->addWidget(Ruler);
    // The text box alone takes the height left over when the form is resized.
    layout->addWidget(Editor, 1);
    layout->addWidget(StatusBar);
    // Connections come last because they reach the find dialog's controls, the font boxes and the
    // text box, which must all exist by then.
    buildFindDialog();
    connectCommands();
}

void TFormSlovaEdit::buildCommands()
{
    // The actions of the file and edit commands, with their shortcuts and hints.
    const auto command = [this](const QString& name, const QString& text, const QKeySequence& key,
                                const QString& hint) {
        QAction* action = makeAction(name, text, this);
        action->setShortcut(key);
        // A command with no hint, like Font..., gets no tool tip or status tip.
        if (!hint.isEmpty())
            setHint(action, hint);
        addAction(action);
        return action;
    };
    FileNewCmd = command(QStringLiteral("FileNewCmd"), QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                         QStringLiteral("Create a new file"));
    FileOpenCmd = command(QStringLiteral("FileOpenCmd"), QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                          QStringLiteral("Open an existing file"));
    FileSaveCmd = command(QStringLiteral("FileSaveCmd"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                          QStringLiteral("Save current file"));
    FileSaveAsCmd = command(QStringLiteral("FileSaveAsCmd"), QStringLiteral("Save &As..."), QKeySequence(),
                            QStringLiteral("Save current file under a new name"));
    FilePrintCmd = command(QStringLiteral("FilePrintCmd"), QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                           QStringLiteral("Print current file"));
    FileExitCmd = command(QStringLiteral("FileExitCmd"), QStringLiteral("E&xit"), QKeySequence(Qt::ALT | Qt::Key_X),
                          QStringLiteral("Exit this application"));
    EditUndoCmd = command(QStringLiteral("EditUndoCmd"), QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                          QStringLiteral("Undo the last action"));
    EditCutCmd = command(QStringLiteral("EditCutCmd"), QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X),
                         QStringLiteral("Delete selected item"));
    EditCopyCmd = command(QStringLiteral("EditCopyCmd"), QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                          QStringLiteral("Copy selected item to clipboard"));
    EditPasteCmd = command(QStringLiteral("EditPasteCmd"), QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                           QStringLiteral("Paste contents of clipboard"));
    EditFontCmd = command(QStringLiteral("EditFontCmd"), QStringLiteral("&Font..."), QKeySequence(), QString());
    EditUndoCmd->setIcon(editoricons::icon(editoricons::Icon::Undo));
    EditCutCmd->setIcon(editoricons::icon(editoricons::Icon::Cut));
    EditCopyCmd->setIcon(editoricons::icon(editoricons::Icon::Copy));
    EditPasteCmd->setIcon(editoricons::icon(editoricons::Icon::Paste));

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    File1 = MainMenu->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    File1->addActions({FileNewCmd, FileOpenCmd, FileSaveCmd, FileSaveAsCmd});
    File1->addSeparator();
    File1->addAction(FilePrintCmd);
    Edit1 = MainMenu->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->addAction(EditUndoCmd);
    Edit1->addSeparator();
    Edit1->addActions({EditCutCmd, EditCopyCmd, EditPasteCmd});
    Edit1->addSeparator();
    Edit1->addAction(EditFontCmd);
    // The Insert and Format items have no shortcuts and are not added to the form, so they work
    // from the menu only.
    Insert1 = MainMenu->addMenu(QStringLiteral("Insert"));
    Insert1->setObjectName(QStringLiteral("Insert1"));
    Picture1 = Insert1->addAction(QStringLiteral("Insert Picture"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Object1 = Insert1->addAction(QStringLiteral("Insert Object"));
    Object1->setObjectName(QStringLiteral("Object1"));
    Format1 = MainMenu->addMenu(QStringLiteral("Format"));
    Format1->setObjectName(QStringLiteral("Format1"));
    Font1 = Format1->addAction(QStringLiteral("Font"));
    Font1->setObjectName(QStringLiteral("Font1"));
    Paragraph1 = Format1->addAction(QStringLiteral("Paragraph"));
    Paragraph1->setObjectName(QStringLiteral("Paragraph1"));
    // The items of protected and disabled text, and "Execute selection", are never shown.
    Protected1 = Format1->addAction(QStringLiteral("Protected"));
    Protected1->setObjectName(QStringLiteral("Protected1"));
    Protected1->setVisible(false);
    Disabled1 = Format1->addAction(QStringLiteral("Disabled"));
    Disabled1->setObjectName(QStringLiteral("Disabled1"));
    Disabled1->setVisible(false);
    HiddenItem = Format1->addAction(QStringLiteral("Hiden"));
    HiddenItem->setObjectName(QStringLiteral("HiddenItem"));
    ExecuteSelection1 = Format1->addAction(QStringLiteral("Execute selection"));
    ExecuteSelection1->setObjectName(QStringLiteral("ExecuteSelection1"));
    ExecuteSelection1->setVisible(false);
}

void TFormSlovaEdit::buildToolBar()
{
    // The tool bar: the edit commands, redo and find, the font and the paragraph's alignment and bullets. The file
    // commands are in the menu only.
    StandardToolBar = new QToolBar(this);
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    StandardToolBar->setMovable(false);
    StandardToolBar->setIconSize(QSize(20, 20));
    StandardToolBar->addActions({EditCutCmd, EditCopyCmd, EditPasteCmd, EditUndoCmd});
    ToolButton3 = makeAction(QStringLiteral("ToolButton3"), QStringLiteral("Redo"), this);
    ToolButton3->setIcon(editoricons::icon(editoricons::Icon::Redo));
    ToolButton3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    setHint(ToolButton3, QStringLiteral("Redo|Redo the last undone action"));
    ToolButton4 = makeAction(QStringLiteral("ToolButton4"), QStringLiteral("Find"), this);
    ToolButton4->setIcon(editoricons::icon(editoricons::Icon::Find));
    ToolButton4->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    setHint(ToolButton4, QStringLiteral("Find|Find text"));
    StandardToolBar->addActions({ToolButton3, ToolButton4});
    StandardToolBar->addSeparator();
    FontName = new QComboBox(StandardToolBar);
    FontName->setObjectName(QStringLiteral("FontName"));
    // Names can be typed, but NoInsert keeps typed names out of the list; FontNameChange applies
    // only names that the list holds.
    FontName->setEditable(true);
    FontName->setInsertPolicy(QComboBox::NoInsert);
    FontName->setMaxVisibleItems(10);
    FontName->setMinimumContentsLength(16);
    FontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setHint(FontName, QStringLiteral("Font Name|Select font name"));
    StandardToolBar->addWidget(FontName);
    auto* sizeBox = new QWidget(StandardToolBar);
    sizeBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* sizeLayout = new QHBoxLayout(sizeBox);
    sizeLayout->setContentsMargins(4, 0, 0, 0);
    sizeLayout->setSpacing(0);
    // "11" and the arrows' 11 hold only until SelectionChange writes the caret's size into both.
    FontSize = new QLineEdit(QStringLiteral("11"), sizeBox);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setFixedWidth(40);
    FontSize->setAlignment(Qt::AlignRight);
    setHint(FontSize, QStringLiteral("Font Size|Select font size"));
    UpDown1 = new UpDown(sizeBox);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The arrows stop at 1 and at kMaxFontSize, the same bounds FontSizeChange keeps for typed
    // sizes.
    UpDown1->setRange(1, kMaxFontSize);
    UpDown1->setPosition(11);
    // The arrows take the line edit's height so the two read as one control.
    UpDown1->setFixedSize(16, FontSize->sizeHint().height());
    sizeLayout->addWidget(FontSize);
    sizeLayout->addWidget(UpDown1);
    StandardToolBar->addWidget(sizeBox);
    StandardToolBar->addSeparator();
    // Checkable buttons: the checked state after a click is the state the handler applies.
    const auto toggle = [this](const QString& name, const QString& text, editoricons::Icon icon, const QString& hint) {
        QAction* action = makeAction(name, text, this);
        action->setCheckable(true);
        action->setIcon(editoricons::icon(icon));
        setHint(action, hint);
        StandardToolBar->addAction(action);
        return action;
    };
    BoldButton =
        toggle(QStringLiteral("BoldButton"), QStringLiteral("Bold"), editoricons::Icon::Bold, QStringLiteral("Bold"));
    BoldButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    ItalicButton = toggle(QStringLiteral("ItalicButton"), QStringLiteral("Italic"), editoricons::Icon::Italic,
                          QStringLiteral("Italic"));
    ItalicButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    UnderlineButton = toggle(QStringLiteral("UnderlineButton"), QStringLiteral("Underline"),
                             editoricons::Icon::Underline, QStringLiteral("Underline"));
    UnderlineButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    StandardToolBar->addSeparator();
    LeftAlign = toggle(QStringLiteral("LeftAlign"), QStringLiteral("Align Left"), editoricons::Icon::AlignLeft,
                       QStringLiteral("Align Left"));
    CenterAlign = toggle(QStringLiteral("CenterAlign"), QStringLiteral("Center"), editoricons::Icon::AlignCenter,
                         QStringLiteral("Center"));
    RightAlign = toggle(QStringLiteral("RightAlign"), QStringLiteral("Align Right"), editoricons::Icon::AlignRight,
                        QStringLiteral("Align Right"));
    // The alignment is each button's tag: 0 left, 1 right, 2 centre.
    LeftAlign->setData(0);
    RightAlign->setData(1);
    CenterAlign->setData(2);
    // The group lets only one alignment button be down at a time; SelectionChange lifts that for a
    // moment to put all three up.
    AlignGroup = new QActionGroup(this);
    AlignGroup->setObjectName(QStringLiteral("AlignGroup"));
    for (QAction* action : {LeftAlign, CenterAlign, RightAlign})
        AlignGroup->addAction(action);
    StandardToolBar->addSeparator();
    BulletsBtn = toggle(QStringLiteral("BulletsBtn"), QStringLiteral("Bullets"), editoricons::Icon::Bullets,
                        QStringLiteral("Bullets|Enter bullet mode"));
    // Added to the form as well, like the commands of the menus, so their shortcuts stay with the
    // form.
    for (QAction* action : {ToolButton3, ToolButton4, BoldButton, ItalicButton, UnderlineButton})
        addAction(action);
}

void TFormSlovaEdit::buildFindDialog()
{
    // The find dialog of the text box, shown by ToolButton4.
    FindDialog = new QDialog(this, Qt::Tool);
    FindDialog->setObjectName(QStringLiteral("FindDialog"));
    FindDialog->setWindowTitle(QStringLiteral("Find"));
    FindText = new QLineEdit(FindDialog);
    FindText->setObjectName(QStringLiteral("FindText"));
    auto* findWhat = new QLabel(QStringLiteral("Fi&nd what:"), FindDialog);
    findWhat->setBuddy(FindText);
    FindWholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), FindDialog);
    FindWholeWord->setObjectName(QStringLiteral("FindWholeWord"));
    FindMatchCase = new QCheckBox(QStringLiteral("Match &case"), FindDialog);
    FindMatchCase->setObjectName(QStringLiteral("FindMatchCase"));
    auto* direction = new QGroupBox(QStringLiteral("Direction"), FindDialog);
    FindUp = new QRadioButton(QStringLiteral("&Up"), direction);
    FindUp->setObjectName(QStringLiteral("FindUp"));
    auto* down = new QRadioButton(QStringLiteral("&Down"), direction);
    // Down starts checked; only FindUp is read, so Down means a forward search.
    down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(FindUp);
    directionLayout->addWidget(down);
    // As the default button, Find Next answers Enter in the search box.
    auto* findNextButton = makeButton(QStringLiteral("FindNext"), QStringLiteral("&Find Next"), FindDialog);
    findNextButton->setDefault(true);
    auto* findCancel = makeButton(QStringLiteral("FindCancel"), QStringLiteral("Cancel"), FindDialog);
    auto* findGrid = new QGridLayout(FindDialog);
    findGrid->addWidget(findWhat, 0, 0);
    findGrid->addWidget(FindText, 0, 1, 1, 2);
    findGrid->addWidget(findNextButton, 0, 3);
    findGrid->addWidget(FindWholeWord, 1, 0, 1, 2);
    findGrid->addWidget(direction, 1, 2, 2, 1);
    findGrid->addWidget(findCancel, 1, 3);
    findGrid->addWidget(FindMatchCase, 2, 0, 1, 2);
    // Cancel only hides the dialog, so its text and options are still there when it is shown
    // again.
    connect(findCancel, &QPushButton::clicked, FindDialog, &QDialog::hide);
    connect(findNextButton, &QPushButton::clicked, this, [this] {
        // The flags are read from the boxes on every click, so a changed option applies to the
        // next search at once.
        QTextDocument::FindFlags flags;
        if (FindMatchCase->isChecked())
            flags |= QTextDocument::FindCaseSensitively;
        if (FindWholeWord->isChecked())
            flags |= QTextDocument::FindWholeWords;
        if (FindUp->isChecked())
            flags |= QTextDocument::FindBackward;
        guard([&] { findNext(FindText->text(), flags); });
    });
}

void TFormSlovaEdit::connectCommands()
{
    on(FileNewCmd, &QAction::triggered, &TFormSlovaEdit::FileNew);
    on(FileOpenCmd, &QAction::triggered, &TFormSlovaEdit::FileOpen);
    on(FileSaveCmd, &QAction::triggered, &TFormSlovaEdit::FileSave);
    // FileSaveAs returns a bool and is connected through a lambda that calls it under guard.
    connect(FileSaveAsCmd, &QAction::triggered, this, [this] { guard([this] { FileSaveAs(); }); });
    on(FilePrintCmd, &QAction::triggered, &TFormSlovaEdit::FilePrint);
    on(FileExitCmd, &QAction::triggered, &TFormSlovaEdit::FileExit);
    on(EditUndoCmd, &QAction::triggered, &TFormSlovaEdit::EditUndo);
    on(EditCutCmd, &QAction::triggered, &TFormSlovaEdit::EditCut);
    on(EditCopyCmd, &QAction::triggered, &TFormSlovaEdit::EditCopy);
    on(EditPasteCmd, &QAction::triggered, &TFormSlovaEdit::EditPaste);
    on(EditFontCmd, &QAction::triggered, &TFormSlovaEdit::SelectFont);
    on(ToolButton3, &QAction::triggered, &TFormSlovaEdit::ToolButton3Click);
    on(ToolButton4, &QAction::triggered, &TFormSlovaEdit::ToolButton4Click);
    on(Font1, &QAction::triggered, &TFormSlovaEdit::Font1Click);
    on(Paragraph1, &QAction::triggered, &TFormSlovaEdit::Paragraph1Click);
    on(HiddenItem, &QAction::triggered, &TFormSlovaEdit::HiddenItemClick);
    on(Picture1, &QAction::triggered, &TFormSlovaEdit::Picture1Click);
    on(Object1, &QAction::triggered, &TFormSlovaEdit::Object1Click);
    on(BoldButton, &QAction::triggered, &TFormSlovaEdit::BoldButtonClick);
    on(ItalicButton, &QAction::triggered, &TFormSlovaEdit::ItalicButtonClick);
    on(UnderlineButton, &QAction::triggered, &TFormSlovaEdit::UnderlineButtonClick);
    // activated comes only from the user's choice, never from setEditText in SelectionChange.
    on(FontName, &QComboBox::activated, &TFormSlovaEdit::FontNameChange);
    // textEdited comes only from typing, not from setText, so SelectionChange writing the size
    // does not apply it again.
    on(FontSize, &QLineEdit::textEdited, &TFormSlovaEdit::FontSizeChange);
    // setText raises no textEdited, so after the arrows move, FontSizeChange is called here
    // directly.
    connect(UpDown1, &UpDown::positionChanged, this, [this](int position) {
        FontSize->setText(QString::number(position));
        guard([this] { FontSizeChange(); });
    });
    for (QAction* action : {LeftAlign, CenterAlign, RightAlign})
        on(action, &QAction::triggered, &TFormSlovaEdit::AlignButtonClick);
    on(BulletsBtn, &QAction::triggered, &TFormSlovaEdit::BulletsBtnClick);
    // Both a moved caret and a changed selection refresh the controls.
    on(Editor, &QTextEdit::cursorPositionChanged, &TFormSlovaEdit::SelectionChange);
    on(Editor, &QTextEdit::selectionChanged, &TFormSlovaEdit::SelectionChange);
    // Both text changes and changes of the modified flag refresh the Modified panel.
    on(Editor, &QTextEdit::textChanged, &TFormSlovaEdit::RichEditChange);
    on(Editor->document(), &QTextDocument::modificationChanged, &TFormSlovaEdit::RichEditChange);
    // The edit commands follow the selection, the undo history and the clipboard.
    on(Editor, &QTextEdit::copyAvailable, &TFormSlovaEdit::ActionList2Update);
    on(Editor, &QTextEdit::undoAvailable, &TFormSlovaEdit::ActionList2Update);
    on(Editor, &QTextEdit::redoAvailable, &TFormSlovaEdit::ActionList2Update);
    // Paste is enabled by what the clipboard holds, so a change on the clipboard, even from
    // another program, updates it.
    on(QGuiApplication::clipboard(), &QClipboard::dataChanged, &TFormSlovaEdit::ActionList2Update);
}

void TFormSlovaEdit::FormCreate()
{
    // Folders and the phrase list have to be in place before the LookupPhrase calls below.
    computeFolders();
    loadPhraseList();
    // The captions, in the order in which their phrases are looked up.
    setWindowTitle(LookupPhrase(windowTitle()));
    File1->setTitle(LookupPhrase(File1->title()));
    for (QAction* action : {FileNewCmd, FileOpenCmd, FileSaveCmd, FileSaveAsCmd, FilePrintCmd})
        action->setText(LookupPhrase(action->text()));
    Edit1->setTitle(LookupPhrase(Edit1->title()));
    for (QAction* action : {EditUndoCmd, EditCutCmd, EditCopyCmd, EditPasteCmd, EditFontCmd})
        action->setText(LookupPhrase(action->text()));
    Insert1->setTitle(LookupPhrase(Insert1->title()));
    Picture1->setText(LookupPhrase(Picture1->text()));
    Object1->setText(LookupPhrase(Object1->text()));
    Format1->setTitle(LookupPhrase(Format1->title()));
    for (QAction* action : {Font1, Paragraph1, Protected1, Disabled1, HiddenItem})
        action->setText(LookupPhrase(action->text()));
    // Set directly, without a phrase lookup.
    ExecuteSelection1->setText(QStringLiteral("Выполнить"));

    // The editor takes the height of the indexer window when that window exists.
    if (const QorForm* slova = services().roster().window(QStringLiteral("FormSlova")))
        resize(width(), slova->height());

    // The font names of the screen, sorted.
    QStringList families = QFontDatabase::families();
    // Sorting first keeps the list in alphabetical order; removeDuplicates then drops names listed
    // twice.
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    FontName->addItems(families);
    // The editor starts with an empty text named Untitled, and the controls and commands are set
    // from it.
    setFileName(kUntitled);
    emptyEditor();
    SelectionChange();
    ActionList2Update();
    // The picture dialog's options are kept in the form, so the folder of the last picture chosen
    // is offered again.
    m_pictureDialog.title = LookupPhrase(QStringLiteral("Insert Picture"));
    m_pictureDialog.filter = pictureFilter();
}

QString TFormSlovaEdit::pictureFilter() const
{
    // Pictures of the kinds people keep (BMP, JPEG, GIF, PNG); any other that Qt reads may be chosen under "All files".
    return QStringLiteral("Picture files (*.bmp;*.jpg;*.gif;*.png;*.jpeg)|*.bmp;*.jpg;*.gif;*.png;*.jpeg|"
                          "All files (*)|*");
}

void TFormSlovaEdit::FormDestroy()
{
    // A change not saved by the end of the program is offered for saving: nothing else would keep it.
    if (isModified() && !Editor->document()->isEmpty() &&
        services().dialogs().confirm(this, QStringLiteral("Save changes to %1?").arg(m_fileName), Buttons::YesNo) ==
            Answer::Yes)
        guard([this] { save(); });
    // The indexer is told the editor no longer shows.
    if (TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova")))
        slova->setEditorShown(false);
    // The phrase list is saved last, after any question that used it.
    savePhraseList();
}

bool TFormSlovaEdit::FormCloseQuery()
{
    // The answer is AskToSave's: true when nothing is modified, after No, or after a save that
    // wrote; false after Cancel or a failed save.
    return AskToSave();
}

void TFormSlovaEdit::FormClose()
{
    // The find dialog is a window of its own and would stay on screen without this.
    FindDialog->hide();
    if (TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova")))
        slova->setEditorShown(false);
}

void TFormSlovaEdit::FormShow()
{
    if (const TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova"))) {
        // The caption becomes the name of the indexer's current page.
        setWindowTitle(slova->currentPageName());
        // Kept above the indexer whose pane it is (and above nothing else).
        if (windowHandle() && slova->windowHandle())
            windowHandle()->setTransientParent(slova->windowHandle());
    }
    // The controls and the Modified panel are refreshed for whatever text is in the editor, which
    // then takes the focus.
    SelectionChange();
    RichEditChange();
    Editor->setFocus();
}

void TFormSlovaEdit::setFileName(const QString& path)
{
    // Only the name changes; the caption is set by LoadPageFile.
    m_fileName = path;
}

void TFormSlovaEdit::emptyEditor()
{
    // After clear, the current format is set so that typing starts in Arial at 12 points.
    Editor->clear();
    QTextCharFormat start;
    start.setFontFamilies({QStringLiteral("Arial")});
    start.setFontPointSize(12);
    Editor->setCurrentCharFormat(start);
    Editor->setReadOnly(false);
    // A new text saved as plain text uses Cp1251 unless a plain file is loaded before.
    m_plainEncoding = TextEncoding::Cp1251;
    Editor->setModified(false);
    // The panel is refreshed directly, since the modified flag may already have been false and so
    // gives no signal.
    RichEditChange();
}

void TFormSlovaEdit::EditFileFromTree()
{
    const TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova"));
    if (!slova)
        return;
    const QString folder = slova->projectFolder();
    const QString name = slova->currentPageName();
    // A page that is refused leaves an empty Untitled text, so a save goes through Save As and not
    // to that page.
    if (!project::refusalOf(folder, name).isEmpty()) {
        emptyEditor();
        setFileName(kUntitled);
        return;
    }
    // The .txt page, else the .rtf page; a page without a file gets the .rtf name, which its first save creates.
    const QString page = project::findPage(folder, name, project::PageUse::Edit);
    if (page.isEmpty()) {
        emptyEditor();
        setFileName(project::resolve(folder, name + QStringLiteral(".rtf")));
    } else {
        LoadPageFile(page);
    }
    // The pages of the project are always editable, whatever a file opened before was.
    Editor->setReadOnly(false);
}

void TFormSlovaEdit::LoadPageFile(const QString& path)
{
    const QByteArray data = readFileBytes(path);
    // A file is read as plain text when its name says so, or when its bytes do not begin as RTF; a
    // .rtf file holding plain text is thus shown as text, and writeFile later writes it as RTF
    // because of its name.
    if (pageFormatOf(path) == PageFormat::Plain || !rtf::beginsAsRtf(data)) {
        // The encoding found is kept so writeFile writes the text back in it.
        m_plainEncoding = encodingOf(data);
        Editor->loadPlainText(decodeUserText(data));
    } else {
        m_plainEncoding = TextEncoding::Cp1251;
        Editor->loadData(data);
    }
    setFileName(path);
    // The caption is the file's name without folders, then kApplicationTitle.
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).fileName(), kApplicationTitle));
    Editor->moveCursor(QTextCursor::Start);
    Editor->setFocus();
    // Loading counts as an edit in the document, so the flag is cleared afterwards and the panels
    // refreshed.
    Editor->setModified(false);
    RichEditChange();
    SelectionChange();
}

bool TFormSlovaEdit::AskToSave()
{
    // With nothing modified, the caller goes on at once.
    if (!isModified())
        return true;
    switch (services().dialogs().confirm(this, QStringLiteral("Save changes to %1?").arg(m_fileName),
                                         Buttons::YesNoCancel)) {
    case Answer::Yes:
        // The operation goes on only when the text is safe: a save that failed or was cancelled stops it.
        try {
            // save may go on to Save As; a cancelled dialog or a refused overwrite there returns
            // false, and an empty text returns true without writing.
            return save();
        } catch (const QorError& error) {
            services().dialogs().error(this, error.message());
            return false;
        }
    case Answer::No:
        // The change is given up: nothing asks about it again, and the page is read anew when it is opened.
        Editor->setModified(false);
        RichEditChange();
        return true;
    // Cancel or a closed question stops the operation.
    default:
        return false;
    }
}

void TFormSlovaEdit::FileNew()
{
    // The name is set first, then the text emptied and the controls refreshed.
    setFileName(kUntitled);
    emptyEditor();
    SelectionChange();
}

void TFormSlovaEdit::FileOpen()
{
    // When the user cancels or the save fails, the current text stays and nothing is opened.
    if (!AskToSave())
        return;
    FileDialogOptions options;
    // The phrase with the '&' removed: "&Open..." gives "Open...".
    options.title = LookupPhrase(QStringLiteral("&Open...")).remove(QLatin1Char('&'));
    options.filter = kPageFilter;
    options.initialDir = programFolder();
    // The dialog's read-only box decides whether the opened file can be edited.
    options.showReadOnly = true;
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, options);
    if (!choice)
        return;
    LoadPageFile(choice->path);
    // Set after loading, since LoadPageFile leaves the text box's read-only state as it was.
    Editor->setReadOnly(choice->readOnly);
}

void TFormSlovaEdit::FileSave()
{
    // The result is not needed here: a cancelled Save As simply leaves the text modified.
    save();
}

bool TFormSlovaEdit::save()
{
    // An empty text is not written: emptying a page and saving leaves its file as it was.
    if (Editor->document()->isEmpty())
        return true;
    if (m_fileName == kUntitled)
        return FileSaveAs();
    // Writing comes before the flag is cleared, so if writeFile throws the text stays marked
    // modified.
    writeFile(m_fileName);
    Editor->setModified(false);
    RichEditChange();
    return true;
}

bool TFormSlovaEdit::FileSaveAs()
{
    FileDialogOptions options;
    options.title = LookupPhrase(QStringLiteral("Save &As...")).remove(QLatin1Char('&'));
    options.filter = kPageFilter;
    options.initialDir = programFolder();
    options.defaultSuffix = QStringLiteral("rtf");
    // The dialog does not ask about overwriting; the question below does, so it is asked only
    // once.
    options.confirmOverwrite = false;
    // An untitled text gets no proposed name.
    if (m_fileName != kUntitled)
        options.fileName = m_fileName;
    const std::optional<FileChoice> choice = services().dialogs().saveFile(this, options);
    if (!choice)
        return false;
    // With an existing file, any answer but Yes stops the save.
    if (QFileInfo::exists(choice->path) &&
        services().dialogs().confirm(this, QStringLiteral("OK to overwrite %1").arg(choice->path),
                                     Buttons::YesNoCancel) != Answer::Yes)
        return false;
    writeFile(choice->path);
    // The name changes only after the write has returned.
    setFileName(choice->path);
    Editor->setModified(false);
    RichEditChange();
    return true;
}

void TFormSlovaEdit::writeFile(const QString& path)
{
    // The format follows the target's name, not the way the text was loaded; plain text is written
    // in m_plainEncoding, the encoding of the loaded file or Cp1251.
    if (pageFormatOf(path) == PageFormat::Plain)
        writeFileBytes(path, encodeText(Editor->text(), m_plainEncoding));
    else
        writeFileBytes(path, rtf::write(Editor->document()));
}

void TFormSlovaEdit::FilePrint()
{
    // The document is printed as it is shown, with the file name passed along.
    services().dialogs().print(this, Editor->document(), m_fileName);
}

void TFormSlovaEdit::FileExit()
{
    // Closing goes through the form's close handling, which asks about unsaved changes.
    close();
}

void TFormSlovaEdit::EditUndo()
{
    Editor->undo();
}

void TFormSlovaEdit::EditCut()
{
    Editor->cut();
}

void TFormSlovaEdit::EditCopy()
{
    Editor->copy();
}

void TFormSlovaEdit::EditPaste()
{
    Editor->paste();
}

void TFormSlovaEdit::ActionList2Update()
{
    // The signals' bool arguments are not used; every state is read again from the editor.
    const bool selected = Editor->textCursor().hasSelection();
    // Cut needs a selection and an editable text; Copy works on a read-only text too.
    EditCutCmd->setEnabled(selected && !Editor->isReadOnly());
    EditCopyCmd->setEnabled(selected);
    EditUndoCmd->setEnabled(Editor->document()->isUndoAvailable());
    EditPasteCmd->setEnabled(Editor->canPaste());
    // ToolButton3 is the Redo button.
    ToolButton3->setEnabled(Editor->document()->isRedoAvailable());
}

void TFormSlovaEdit::ToolButton3Click()
{
    // The controls are refreshed after the redo, as it can change formats and the modified flag.
    Editor->redo();
    RichEditChange();
    SelectionChange();
}

void TFormSlovaEdit::ToolButton4Click()
{
    const QString selected = Editor->textCursor().selectedText();
    // A selection is copied into the find box only when it lies within one paragraph, as
    // selectedText joins paragraphs with U+2029.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        FindText->setText(selected);
    // Shown, raised and activated so it comes to the front even when it was already open behind
    // another window.
    FindDialog->show();
    FindDialog->raise();
    FindDialog->activateWindow();
    FindText->selectAll();
    FindText->setFocus();
}

bool TFormSlovaEdit::findNext(const QString& text, QTextDocument::FindFlags flags)
{
    // An empty search does nothing and shows no message.
    if (text.isEmpty())
        return false;
    const QTextCursor from = Editor->textCursor();
    // The search starts from the current selection; the match found becomes the selection, so the
    // next search goes on after it, or before it when searching up. Nothing wraps around the
    // document's end.
    const QTextCursor found = Editor->document()->find(text, from, flags);
    if (found.isNull()) {
        Editor1TextNotFound(text);
        return false;
    }
    Editor->setTextCursor(found);
    Editor->ensureCursorVisible();
    return true;
}

void TFormSlovaEdit::Editor1TextNotFound(const QString& text)
{
    services().dialogs().message(this, QStringLiteral("Text \"%1\" not found.").arg(text));
}

void TFormSlovaEdit::Editor1URLClick(const QString& url)
{
    // When no program opens the address, the user is told so.
    if (!services().programs().open(url))
        services().dialogs().message(this, LookupPhrase(QStringLiteral("No program could open \"%1\".")).arg(url));
}

bool TFormSlovaEdit::chooseFont()
{
    const QTextCharFormat format = Editor->currentCharFormat();
    // Properties the current format does not set come from the document's default font, so the
    // dialog starts from what the text shows.
    const QFont initial = format.font().resolve(Editor->document()->defaultFont());
    bool accepted = false;
    const QFont chosen = services().dialogs().font(this, initial, &accepted);
    // A cancelled dialog changes nothing and returns false.
    if (!accepted)
        return false;
    QTextCharFormat change;
    // FontPropertiesAll makes the chosen font replace family, size, weight and the rest, not just
    // the properties that differ.
    change.setFont(chosen, QTextCharFormat::FontPropertiesAll);
    applyCharFormat(change);
    return true;
}

void TFormSlovaEdit::SelectFont()
{
    chooseFont();
    // The controls are refreshed so the tool bar shows the chosen font.
    SelectionChange();
    Editor->setFocus();
}

void TFormSlovaEdit::Font1Click()
{
    chooseFont();
    // Focus goes back to the text only when it can take it.
    if (Editor->isEnabled() && Editor->isVisible())
        Editor->setFocus();
}

void TFormSlovaEdit::Paragraph1Click()
{
    TSlovaParaFormatDlg dialog(this);
    const ParagraphFormat before = currentParagraph();
    dialog.setParagraph(before);
    if (dialog.exec() == QDialog::Accepted) {
        const ParagraphFormat after = dialog.paragraph();
        // Line spacing other than "at least" (proportional or exact, from other programs) shows as 0; it is kept
        // unless the box was changed.
        const bool lineSpacing = after.lineSpacing != before.lineSpacing;
        // The same paragraph format is set on every selected paragraph, in one undo step.
        changeSelectedParagraphs([&](QTextBlockFormat& format) { setParagraphFormat(format, after, lineSpacing); });
        SelectionChange();
    }
    if (Editor->isEnabled() && Editor->isVisible())
        Editor->setFocus();
}

void TFormSlovaEdit::HiddenItemClick()
{
    // Ignored while SelectionChange sets the controls.
    if (m_updating)
        return;
    services().dialogs().message(
        this, LookupPhrase(QStringLiteral("Hidden text is not available in this editor: the text stays as it is.")));
}

void TFormSlovaEdit::Picture1Click()
{
    // The first insert starts in the program folder; later ones in the folder of the last picture
    // chosen.
    m_pictureDialog.initialDir = m_pictureDialog.initialDir.isEmpty() ? programFolder() : m_pictureDialog.initialDir;
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, m_pictureDialog);
    if (!choice)
        return;
    m_pictureDialog.initialDir = QFileInfo(choice->path).path();
    if (!insertPicture(choice->path))
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("\"%1\" is not a picture that can be shown.")).arg(choice->path));
}

bool TFormSlovaEdit::insertPicture(const QString& path)
{
    // rtf::pictureData gives empty bytes for a file it cannot take as a picture; then nothing is
    // inserted and false tells the caller.
    const QByteArray data = rtf::pictureData(readFileBytes(path));
    if (data.isEmpty())
        return false;
    // In the format of the text around it, so that the text typed after it goes on in that format.
    QTextImageFormat picture;
    // The text's format is merged first and the picture's over it, so the picture's own name and
    // size win.
    picture.merge(Editor->currentCharFormat());
    picture.merge(rtf::addPicture(Editor->document(), data));
    // A picture wider than the text is drawn at the text's width.
    const qreal room = Editor->viewport()->width() - 2 * Editor->document()->documentMargin();
    // room is the viewport width less the document margin on both sides. With room 600, a 1200 by
    // 800 picture becomes 600 by 400; a format with no width (0) is not scaled.
    if (room > 0 && picture.width() > room) {
        picture.setHeight(picture.height() * room / picture.width());
        picture.setWidth(room);
    }
    // The picture also goes on the clipboard, from where it can be pasted again.
    const QImage image = QImage::fromData(data);
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
    // Inserting the picture makes its format the current one; restoring the saved format makes the
    // next typed characters take the text's format.
    const QTextCharFormat typing = Editor->currentCharFormat();
    Editor->textCursor().insertImage(picture);
    Editor->setCurrentCharFormat(typing);
    Editor->ensureCursorVisible();
    SelectionChange();
    return true;
}

void TFormSlovaEdit::Object1Click()
{
    // Only a message: nothing is inserted.
    services().dialogs().message(
        this, LookupPhrase(QStringLiteral("Objects of other programs cannot be embedded in a page here. Use Insert "
                                          "Picture for a picture, or paste the object's text.")));
}

void TFormSlovaEdit::applyCharFormat(const QTextCharFormat& format)
{
    // The word counts when the caret stands inside it; at a word's end the format is the one of the text typed next,
    // so that a style switched on, some typing and the style switched off leave the typed word as it was typed.
    const QTextCursor cursor = Editor->textCursor();
    if (!cursor.hasSelection()) {
        QTextCursor word = cursor;
        word.select(QTextCursor::WordUnderCursor);
        // With the caret in "wo|rd" the whole word changes; at "word|" the start and end test
        // fails, so only the format of the next typing does.
        if (word.selectionStart() < cursor.position() && cursor.position() < word.selectionEnd())
            word.mergeCharFormat(format);
    }
    // With a selection, the selection takes the format; without one, the caret's typing format
    // does.
    Editor->mergeCurrentCharFormat(format);
}

void TFormSlovaEdit::BoldButtonClick()
{
    // Ignored while SelectionChange sets the controls.
    if (m_updating)
        return;
    QTextCharFormat format;
    // The new checked state decides: checked gives bold, unchecked normal weight.
    format.setFontWeight(BoldButton->isChecked() ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void TFormSlovaEdit::ItalicButtonClick()
{
    // Ignored while SelectionChange sets the controls.
    if (m_updating)
        return;
    QTextCharFormat format;
    format.setFontItalic(ItalicButton->isChecked());
    applyCharFormat(format);
}

void TFormSlovaEdit::UnderlineButtonClick()
{
    // Ignored while SelectionChange sets the controls.
    if (m_updating)
        return;
    QTextCharFormat format;
    format.setFontUnderline(UnderlineButton->isChecked());
    applyCharFormat(format);
}

void TFormSlovaEdit::FontNameChange()
{
    if (m_updating)
        return;
    // Only a name of the list: a typed name that is none is not applied.
    const int index = FontName->findText(FontName->currentText(), Qt::MatchFixedString);
    if (index < 0)
        return;
    QTextCharFormat format;
    format.setFontFamilies({FontName->itemText(index)});
    applyCharFormat(format);
}

void TFormSlovaEdit::FontSizeChange()
{
    // An empty box, as while the user retypes a size, applies nothing.
    if (m_updating || FontSize->text().trimmed().isEmpty())
        return;
    const int size = StrToInt(FontSize->text());
    // Sizes below 1 are ignored.
    if (size < 1)
        return;
    QTextCharFormat format;
    // Sizes above kMaxFontSize are applied as kMaxFontSize: a typed 2000 gives 1638 points.
    format.setFontPointSize(qMin(size, kMaxFontSize));
    applyCharFormat(format);
    // Blocked so setting the arrows does not raise positionChanged, which would call this method
    // again.
    const QSignalBlocker blocker(UpDown1);
    UpDown1->setPosition(size);
}

void TFormSlovaEdit::AlignButtonClick()
{
    if (m_updating)
        return;
    // With no button checked, nothing is applied.
    const QAction* chosen = AlignGroup->checkedAction();
    if (!chosen)
        return;
    // The tag set in buildToolBar: 1 right, 2 centre, anything else left.
    switch (chosen->data().toInt()) {
    case 1:
        Editor->setAlignment(Qt::AlignRight);
        break;
    case 2:
        Editor->setAlignment(Qt::AlignHCenter);
        break;
    default:
        Editor->setAlignment(Qt::AlignLeft);
        break;
    }
}

void TFormSlovaEdit::BulletsBtnClick()
{
    // Ignored while SelectionChange sets the controls.
    if (m_updating)
        return;
    if (BulletsBtn->isChecked()) {
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        // Indent 1 with the document's indent width of 24 places the bullets 24 pixels in.
        bullets.setIndent(1);
        Editor->textCursor().createList(bullets);
    } else {
        // Leaving the list by its format keeps the paragraph's own indent (QTextList::remove would add the list's).
        changeSelectedParagraphs([](QTextBlockFormat& format) { format.setObjectIndex(-1); });
    }
    // Refreshed so the button and the markers show the new list state.
    SelectionChange();
}

ParagraphFormat TFormSlovaEdit::currentParagraph() const
{
    const QTextCursor cursor = Editor->textCursor();
    // The paragraph at the start of the selection stands for the whole selection, so a selection
    // across paragraphs shows the first one's values.
    return paragraphFormatOf(Editor->document()->findBlock(cursor.selectionStart()).blockFormat());
}

void TFormSlovaEdit::placeMarkers(const ParagraphFormat& paragraph)
{
    FirstInd->move(ruler::firstIndLeft(paragraph.firstIndent), FirstInd->y());
    // The left marker's place depends on the first-line indent as well as the left indent, and the
    // right marker's on the ruler's width.
    LeftInd->move(ruler::leftIndLeft(paragraph.leftIndent, paragraph.firstIndent), LeftInd->y());
    RightInd->move(ruler::rightIndLeft(paragraph.rightIndent, Ruler->width()), RightInd->y());
}

void TFormSlovaEdit::SelectionChange()
{
    m_updating = true;
    // m_updating is reset when the method ends, even when it ends by an exception.
    const auto done = qScopeGuard([this] { m_updating = false; });
    const QTextCursor cursor = Editor->textCursor();
    const ParagraphFormat paragraph = currentParagraph();
    // During a drag the markers stay where the mouse holds them.
    if (!m_dragging)
        placeMarkers(paragraph);

    // The font is resolved against the document's default, so unset properties show as the text
    // shows them.
    const QFont font = Editor->currentCharFormat().font().resolve(Editor->document()->defaultFont());
    BoldButton->setChecked(font.weight() >= QFont::Bold);
    ItalicButton->setChecked(font.italic());
    UnderlineButton->setChecked(font.underline());
    BulletsBtn->setChecked(isBullet(Editor->document()->findBlock(cursor.selectionStart()).textList()));

    // A font given in pixels has no point size (pointSizeF of 0 or less) and is converted at 0.75
    // points a pixel: 20 pixels show as 15.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    // Never below 1, the arrows' lower bound.
    const int size = qMax(1, qRound(points));
    FontSize->setText(QString::number(size));
    {
        // Blocked so that setting the arrows does not call FontSizeChange.
        const QSignalBlocker blocker(UpDown1);
        UpDown1->setPosition(size);
    }
    // setEditText raises no activated, so the font is not applied again.
    FontName->setEditText(font.family());

    // No button is down for a justified paragraph.
    AlignGroup->setExclusive(false);
    LeftAlign->setChecked(paragraph.alignment == ParagraphFormat::Left);
    RightAlign->setChecked(paragraph.alignment == ParagraphFormat::Right);
    CenterAlign->setChecked(paragraph.alignment == ParagraphFormat::Center);
    AlignGroup->setExclusive(true);

    // The line and column of the selection's start go to the first status panel.
    StatusPosition->setText(caretText(lineColumnOf(Editor->document(), cursor.selectionStart())));
    ActionList2Update();
}

void TFormSlovaEdit::RichEditChange()
{
    // Empty text while unmodified.
    StatusModified->setText(isModified() ? kModified : QString());
}

bool TFormSlovaEdit::isModified() const
{
    return Editor->document()->isModified();
}

void TFormSlovaEdit::changeSelectedParagraphs(const std::function<void(QTextBlockFormat&)>& change)
{
    QTextCursor cursor = Editor->textCursor();
    // The last block is found before any change, and the loop stops on it; with no selection, only
    // the caret's block changes.
    const QTextBlock last = Editor->document()->findBlock(cursor.selectionEnd());
    // All the paragraphs change in one edit block, which undo takes back as a single step.
    cursor.beginEditBlock();
    for (QTextBlock block = Editor->document()->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        QTextCursor(block).setBlockFormat(format);
        if (block == last)
            break;
    }
    cursor.endEditBlock();
}

void TFormSlovaEdit::RulerItemMouseDown(QWidget* marker, int x)
{
    // The offset is half the marker's width, 11 / 2 = 5; the marker is moved so that this point
    // comes under the mouse.
    m_dragOffset = marker->width() / 2;
    // The start position is taken before the first move, so RulerItemMouseUp can tell whether the
    // marker ended where it began.
    m_dragStartLeft = marker->x();
    m_dragMoved = false;
    // x is in the marker's coordinates: a marker at 40 pressed at x = 8 moves to 40 + 8 - 5 = 43.
    // It is kept within the ruler, between 0 and the width less 11.
    marker->move(qBound(0, marker->x() + x - m_dragOffset, Ruler->width() - marker->width()), marker->y());
    m_dragging = true;
}

void TFormSlovaEdit::RulerItemMouseMove(QWidget* marker, int x)
{
    // Moves outside a drag are ignored.
    if (!m_dragging)
        return;
    // x is measured from the marker's current left, so the new left keeps the marker's middle
    // under the mouse on every move.
    marker->move(qBound(0, marker->x() + x - m_dragOffset, Ruler->width() - marker->width()), marker->y());
}

void TFormSlovaEdit::RulerItemMouseUp(QWidget* marker)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // A marker put back where it was changes nothing.
    if (marker->x() == m_dragStartLeft) {
        // With the drag over, SelectionChange puts the markers back in their places.
        SelectionChange();
        return;
    }
    ParagraphFormat p = currentParagraph();
    if (marker == FirstInd) {
        // The left marker stays where it is while the first-line marker moves; its position is
        // read again against the new first indent, which gives the left indent with that marker
        // unmoved.
        p.firstIndent = ruler::firstIndentAt(FirstInd->x(), m_dragOffset);
        p.leftIndent = ruler::leftIndentAt(LeftInd->x(), m_dragOffset, p.firstIndent);
    } else if (marker == LeftInd) {
        p.leftIndent = ruler::leftIndentAt(LeftInd->x(), m_dragOffset, p.firstIndent);
    } else if (marker == RightInd) {
        p.rightIndent = ruler::rightIndentAt(RightInd->x(), m_dragOffset, Ruler->width());
    }
    // Every selected paragraph takes these indents, worked out from the first selected paragraph.
    changeSelectedParagraphs(
        [&](QTextBlockFormat& format) { setIndents(format, p.firstIndent, p.leftIndent, p.rightIndent); });
    // The markers are placed again from the indents actually set.
    SelectionChange();
}

void TFormSlovaEdit::FormResize()
{
    // A resize refreshes the controls, which places the markers for the new width.
    SelectionChange();
}

void TFormSlovaEdit::RulerResize()
{
    // During a drag the markers stay where the mouse holds them.
    if (!m_dragging)
        placeMarkers(currentParagraph());
}

void TFormSlovaEdit::dropFiles(const QStringList& paths)
{
    // An empty list does nothing.
    if (paths.isEmpty())
        return;
    // Only the first file dropped is used.
    const QString& first = paths.constFirst();
    // A picture goes into the text: opened as a page, its bytes would show as text, and saving would write the page
    // over the picture.
    if (insertPicture(first))
        return;
    // The open text is kept when the user cancels or its save fails.
    if (!AskToSave())
        return;
    LoadPageFile(first);
    // A dropped page is always editable.
    Editor->setReadOnly(false);
}

bool TFormSlovaEdit::event(QEvent* event)
{
    // The hints of the editor's commands and controls show in its status bar.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip, sent when the pointer leaves a control, clears the message.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty())
            StatusBar->clearMessage();
        else
            StatusBar->showMessage(tip);
        // Returning true keeps the tip from going on to the parent window.
        return true;
    }
    return QorForm::event(event);
}

void TFormSlovaEdit::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first; then the controls are refreshed.
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

void TFormSlovaEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drops of local files are accepted; any other drag over the form is refused.
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormSlovaEdit::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    // Nothing happens for a drop without local files.
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Files dropped on the form outside the text box are handled as drops on the text box are.
    guard([&] { dropFiles(files); });
}
