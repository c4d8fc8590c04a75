/*
 * Trainer in which the user opens a text, selects words in the Editor and collects them into the
 * ordered key word list LBKey through a pop-up menu. The menu appears when the mouse is released
 * over a selection, or when TimerPopUp fires while a selection exists. The list is edited with the
 * X/XX buttons, the arrow buttons, the Delete key and the inline Edit1, and ButtonSmisl copies it,
 * in order, into the FormKey2 window. eventFilter routes viewport mouse events and list and Edit1
 * keys to the handlers. m_anchor and m_cancelPosition carry the press point and the release
 * position from the mouse handlers to the menu. The key word tools stay disabled until FileOpen
 * runs.
 */
#include "Unit_Dominanta.h"

#include "Unit_Dominanta_key.h"
#include "platform/RichTextBox.h"
#include "shell/FormParts.h"
#include "shell/OpenDocument.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QToolButton>

namespace {

// Height of the title strip handed to layOutSplitWindow.
constexpr int kTitleHeight = 33;
// Used both as the splitter's minimum for Panel1 and as the layout minimum, so the two stay in
// step.
constexpr int kMinPanelWidth = 220;
constexpr int kButtonHeight = 32;
// Follows from the controls above it: ButtonOpen covers 8 to 40, ButtonSmisl 46 to 78, LabelKeys
// 84 to 108, and the list starts 4 px below at 112.
constexpr int kListTop = 112;
constexpr int kSmallButton = 34;
// The application's title, shown after the file name in the window caption.
const QString kApplicationTitle = QStringLiteral("Qor");

} // namespace

TFormDominanta::TFormDominanta(Services& services) : QorForm(services, QStringLiteral("FormDominanta"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Dominant training"));

    // Its design text doubles as the phrase key that FormCreate looks up.
    PanelTop = new QLabel(QStringLiteral("The Dominant training"), this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->setAlignment(Qt::AlignCenter);
    PanelTop->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 23, true));
    PanelTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTop->setAutoFillBackground(true);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(5);
    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumWidth(kMinPanelWidth);
    Editor = new RichTextBox(Splitter1);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The window's own pop-up menu is the text view's only one.
    Editor->setContextMenuPolicy(Qt::NoContextMenu);
    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(Editor);

    const QFont buttonFont = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);
    // These Russian captions show only until FormCreate, which replaces them with lookups of
    // English keys.
    ButtonOpen = makeButton(QStringLiteral("ButtonOpen"), QStringLiteral("Открыть текст"), Panel1);
    ButtonSmisl = makeButton(QStringLiteral("ButtonSmisl"), QStringLiteral("Смысл.ряд"), Panel1);
    LabelKeys = makeLabel(QStringLiteral("LabelKeys"), QStringLiteral("Ключевые слова"), Panel1);
    LabelKeys->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 20, true));
    LabelKeys->setAlignment(Qt::AlignCenter);
    LBKey = new QListWidget(Panel1);
    LBKey->setObjectName(QStringLiteral("LBKey"));
    LBKey->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    LBKey->setSelectionMode(QAbstractItemView::SingleSelection);
    ButtonX = makeButton(QStringLiteral("ButtonX"), QStringLiteral("Х"), Panel1);
    ButtonXX = makeButton(QStringLiteral("ButtonXX"), QStringLiteral("XX"), Panel1);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setArrowType(Qt::UpArrow);
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::DownArrow);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    Edit1->hide();

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Press Open text button"), Panel3);
    Label2->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ButtonHelp = makeButton(QStringLiteral("ButtonHelp"), QStringLiteral("Помощь"), Panel3);
    ButtonClose = makeButton(QStringLiteral("ButtonClose"), QStringLiteral("Выход"), Panel3);

    for (QPushButton* b : {ButtonOpen, ButtonSmisl, ButtonX, ButtonXX, ButtonHelp, ButtonClose}) {
        b->setFont(buttonFont);
        b->setAutoDefault(false);
    }
    // Only Open and Exit work before a text is opened; FileOpen enables the rest, Help first.
    for (QWidget* w :
         {static_cast<QWidget*>(ButtonSmisl), static_cast<QWidget*>(LBKey), static_cast<QWidget*>(ButtonX),
          static_cast<QWidget*>(ButtonXX), static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
          static_cast<QWidget*>(ButtonHelp), static_cast<QWidget*>(Edit1)})
        w->setEnabled(false);

    PopupMenu1 = new QMenu(Editor);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N2 = PopupMenu1->addAction(QStringLiteral("To contribute the word in the keyword list"));
    N2->setObjectName(QStringLiteral("N2"));
    N5 = PopupMenu1->addAction(QStringLiteral("Cancel"));
    N5->setObjectName(QStringLiteral("N5"));

    // Starts ticking at construction with 30 s; FormCreate replaces the interval with the one from
    // the settings.
    TimerPopUp = new QTimer(this);
    TimerPopUp->setObjectName(QStringLiteral("TimerPopUp"));
    TimerPopUp->setInterval(30000);
    TimerPopUp->start();

    OpenDialog.filter = QLatin1String(kFileFilter);
    // Lets the dialog return a read-only choice, which FileOpen applies to the Editor.
    OpenDialog.showReadOnly = true;

    on(ButtonOpen, &QPushButton::clicked, &TFormDominanta::FileOpen);
    on(ButtonSmisl, &QPushButton::clicked, &TFormDominanta::Okno);
    on(ButtonX, &QPushButton::clicked, &TFormDominanta::X);
    on(ButtonXX, &QPushButton::clicked, &TFormDominanta::XX);
    on(SpeedButton1, &QToolButton::clicked, &TFormDominanta::up);
    on(SpeedButton2, &QToolButton::clicked, &TFormDominanta::Down);
    on(LBKey, &QListWidget::itemClicked, &TFormDominanta::LBKeyClick);
    on(ButtonHelp, &QPushButton::clicked, &TFormDominanta::ButtonHelpClick);
    on(ButtonClose, &QPushButton::clicked, &TFormDominanta::ButtonCloseClick);
    on(N2, &QAction::triggered, &TFormDominanta::Add_keyWords);
    on(N5, &QAction::triggered, &TFormDominanta::N5Click);
    on(TimerPopUp, &QTimer::timeout, &TFormDominanta::TimerPopUpTimer);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position) {
        m_leftWidth = position;
        guard([this] { Splitter1Moved(); });
    });
    // Mouse positions are taken on the viewport, so they are in viewport coordinates; the list and
    // Edit1 are watched only for keys.
    Editor->viewport()->installEventFilter(this);
    LBKey->installEventFilter(this);
    Edit1->installEventFilter(this);
}

void TFormDominanta::FormCreate()
{
    computeFolders();
    const int interval =
        services().settings().ReadInteger(QLatin1String(kSection), QStringLiteral("TimerPopUp_Interval"), 30000);
    // A stored interval below kMinPopUpInterval is raised to it, so the timer cannot fire faster
    // than that floor.
    TimerPopUp->setInterval(qMax(kMinPopUpInterval, interval));
    OpenDialog.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
    // Stays as the name until a file loads successfully in FileOpen.
    m_fileName = QStringLiteral("Untitled");
    Splitter1Moved();
    for (QWidget* panel : {Panel1, Panel3})
        paintBackground(panel, kTrainerBackground);
    // The list and its editor keep the white of text boxes on the green panel.
    for (QWidget* box : {static_cast<QWidget*>(LBKey), static_cast<QWidget*>(Edit1)})
        box->setPalette(QApplication::palette(box));
    Editor->clear();
    placeFullScreen();
    const QString help = installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpKluch.rtf");
    if (QFileInfo(help).isFile())
        loadDocument(*this, help, {Editor});

    loadPhraseList();
    setWindowTitle(LookupPhrase(QStringLiteral("Dominant training")));
    ButtonOpen->setText(LookupPhrase(QStringLiteral("Open the text")));
    ButtonSmisl->setText(LookupPhrase(QStringLiteral("Dominant form")));
    LabelKeys->setText(LookupPhrase(QStringLiteral("Key words")));
    ButtonHelp->setText(LookupPhrase(QStringLiteral("Help")));
    ButtonClose->setText(LookupPhrase(QStringLiteral("Exit")));
    N2->setText(LookupPhrase(N2->text()));
    N5->setText(LookupPhrase(N5->text()));
    // The title and the first hint are phrases too, so that the Russian interface has no English left.
    PanelTop->setText(LookupPhrase(PanelTop->text()));
    Label2->setText(LookupPhrase(Label2->text()));
    appendCredits(Editor);
    // Applied after the help text and the credits are in place; FileOpen applies the margins again
    // after each load.
    insetText();
}

void TFormDominanta::FormDestroy()
{
    // The pop-up interval is read only: it is changed in the settings file by hand.
    savePhraseList();
}

void TFormDominanta::FileOpen()
{
    // Enabled before the dialog opens, so Help works even if the user cancels.
    ButtonHelp->setEnabled(true);
    OpenDialog.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, OpenDialog);
    if (choice && loadDocument(*this, choice->path, {Editor})) {
        insetText();
        Editor->moveCursor(QTextCursor::Start);
        m_fileName = choice->path;
        // "C:/texts/a.rtf" gives the caption "a.rtf - Qor".
        setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(m_fileName).fileName(), kApplicationTitle));
        Editor->setFocus();
        Editor->setModified(false);
        // Follows the read-only check box of the dialog.
        Editor->setReadOnly(choice->readOnly);
    }
    // A cancelled dialog still opens the key word tools.
    Label2->setText(LookupPhrase(QStringLiteral("Selet keywords. Press right mouse button and move kyeword to list of "
                                                "keywords")));
    for (QWidget* w : {static_cast<QWidget*>(ButtonSmisl), static_cast<QWidget*>(LBKey), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(ButtonX), static_cast<QWidget*>(ButtonXX),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2)})
        w->setEnabled(true);
}

void TFormDominanta::EditorMouseDown(const QPoint& point)
{
    // The press point is kept for offerPopUp, which places the menu relative to it.
    m_anchor = point;
    // A timer that already runs keeps its schedule.
    if (!TimerPopUp->isActive())
        TimerPopUp->start();
}

void TFormDominanta::EditorMouseUp(const QPoint& point)
{
    // A plain click, with no selection, offers nothing and leaves the timer running.
    if (Editor->selText().isEmpty())
        return;
    offerPopUp();
    // Stopped so that the timer does not offer the same selection a second time; the next press
    // starts it again.
    TimerPopUp->stop();
    // The character under the release point, where N5Click collapses the selection.
    m_cancelPosition = Editor->charIndexAt(point);
}

void TFormDominanta::TimerPopUpTimer()
{
    // Covers selections made without releasing the mouse over the text, with the keyboard say.
    if (Editor->selText().isEmpty())
        return;
    offerPopUp();
    // After it fires once with a selection, the timer waits for the next mouse press to start
    // again.
    TimerPopUp->stop();
}

void TFormDominanta::offerPopUp()
{
    // The press point is shifted by the Editor's origin in the window and lifted 50 px. With the
    // Editor at (230,33) and a press at (100,200), the menu opens at window point (330,183). When
    // the timer fires, the point is that of the last press.
    const QPoint inWindow = Editor->mapTo(this, QPoint(0, 0)) + m_anchor - QPoint(0, 50);
    m_lastPopUp = mapToGlobal(inWindow);
    PopupMenu1->popup(m_lastPopUp);
}

void TFormDominanta::Add_keyWords()
{
    const QString selected = Editor->selText();
    // Duplicates are accepted; an empty selection adds nothing.
    if (!selected.isEmpty())
        LBKey->addItem(selected);
}

void TFormDominanta::N5Click()
{
    // A zero-length selection at the release position drops the highlight and leaves the caret
    // there.
    Editor->setSelection(m_cancelPosition, 0);
}

QStringList TFormDominanta::keyWords() const
{
    QStringList words;
    for (int i = 0; i < LBKey->count(); ++i)
        words.append(LBKey->item(i)->text());
    return words;
}

int TFormDominanta::selectedIndex() const
{
    const int row = LBKey->currentRow();
    // The current row can remain after clearSelection, so the row counts only while its item is
    // actually selected; otherwise the result is -1.
    return row >= 0 && LBKey->item(row)->isSelected() ? row : -1;
}

void TFormDominanta::selectIndex(int index)
{
    // An index past the end clears the selection: deleting the last of three items calls this with
    // 2 on a two-item list, so nothing stays selected. Deleting item 1 instead selects the item
    // that moved into row 1.
    if (index >= 0 && index < LBKey->count()) {
        LBKey->setCurrentRow(index);
    } else {
        LBKey->setCurrentRow(-1);
        LBKey->clearSelection();
    }
}

void TFormDominanta::up()
{
    const int i = selectedIndex();
    // Nothing selected: nothing to move.
    if (i <= 0)
        return;
    // takeItem and insertItem move the same item object, keeping its text: with i=2 it becomes row
    // 1.
    LBKey->insertItem(i - 1, LBKey->takeItem(i));
    selectIndex(i - 1);
}

void TFormDominanta::Down()
{
    const int i = selectedIndex();
    // The last item cannot move down.
    if (i < 0 || i + 1 >= LBKey->count())
        return;
    LBKey->insertItem(i + 1, LBKey->takeItem(i));
    selectIndex(i + 1);
}

void TFormDominanta::X()
{
    const int i = selectedIndex();
    // X refuses an item whose text is exactly "...".
    if (i < 0 || LBKey->item(i)->text() == QLatin1String("..."))
        return;
    // takeItem hands ownership to the caller, so the item is deleted here.
    delete LBKey->takeItem(i);
    selectIndex(i);
}

void TFormDominanta::XX()
{
    LBKey->clear();
}

void TFormDominanta::LBKeyKeyDown(int key)
{
    const int i = selectedIndex();
    // eventFilter forwards only Delete, and the key is checked again here as well.
    if (key != Qt::Key_Delete || i < 0)
        return;
    delete LBKey->takeItem(i);
    selectIndex(i);
}

void TFormDominanta::LBKeyClick()
{
    const int i = selectedIndex();
    if (i < 0)
        return;
    // The inline editor opens with the item's text; Enter in it writes the text back.
    Edit1->setText(LBKey->item(i)->text());
    Edit1->show();
    Edit1->setFocus();
}

void TFormDominanta::Edit1KeyPress(QChar key)
{
    // QChar(13), a carriage return, is what eventFilter passes for Return and Enter.
    if (key != QChar(13))
        return;
    const int i = selectedIndex();
    // If the selection was lost in the meantime, the typed text is dropped, and Edit1 still hides.
    if (i >= 0)
        LBKey->item(i)->setText(Edit1->text());
    Edit1->hide();
}

void TFormDominanta::Okno()
{
    // Null when the roster holds no FormKey2, and then nothing happens.
    TFormKey2* review = services().roster().window<TFormKey2>(QStringLiteral("FormKey2"));
    if (!review)
        return;
    review->LBKey->clear();
    // The review window receives one line per key word, in list order, replacing its earlier
    // contents.
    for (const QString& word : keyWords())
        review->LBKey->appendPlainText(word);
    review->showModeless();
}

void TFormDominanta::ButtonHelpClick()
{
    showHelp(installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpKluch.rtf"));
}

void TFormDominanta::ButtonCloseClick()
{
    // Every way of closing, Escape included, leaves the exercise the same way (FormClose).
    reject();
}

void TFormDominanta::FormClose()
{
    // Stopping the timer keeps the menu from popping up after the window has closed.
    TimerPopUp->stop();
}

void TFormDominanta::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

void TFormDominanta::FormResize()
{
    // The margins are applied before the layout, so the Editor re-wraps once with both in place.
    insetText();
    Splitter1Moved();
}

void TFormDominanta::insetText()
{
    QTextFrame* root = Editor->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // 6 px side margins and no top or bottom margin on the root frame of the current document.
    format.setLeftMargin(6);
    format.setRightMargin(6);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    root->setFrameFormat(format);
}

void TFormDominanta::Splitter1Moved()
{
    m_leftWidth = layOutSplitWindow(this, PanelTop, kTitleHeight, Splitter1, Panel3, m_leftWidth, kMinPanelWidth);
    const int P = m_leftWidth;
    const int H = height();
    ButtonOpen->setGeometry(8, 8, P - 16, kButtonHeight);
    ButtonSmisl->setGeometry(8, 46, P - 16, kButtonHeight);
    LabelKeys->setGeometry(8, 84, P - 16, 24);
    // The list is P-55 wide, leaving a column from P-41 to P-7 for the 34 px buttons; its height
    // is H-200, but never less than 40.
    LBKey->setGeometry(8, kListTop, P - 55, qMax(40, H - 200));
    // Edit1 sits 10 px below the list, so it follows the list's height.
    Edit1->setGeometry(8, LBKey->y() + LBKey->height() + 10, P - 55, 26);
    const int column = LBKey->x() + LBKey->width() + 6;
    ButtonX->setGeometry(column, kListTop, kSmallButton, kButtonHeight);
    ButtonXX->setGeometry(column, kListTop + 38, kSmallButton, kButtonHeight);
    SpeedButton1->setGeometry(column, kListTop + 76, kSmallButton, kButtonHeight);
    SpeedButton2->setGeometry(column, kListTop + 114, kSmallButton, kButtonHeight);

    const int panelHeight = Panel3->height();
    // Sized from the left width P. With P=220 the buttons are 140 wide at x 70, Exit 50 px and
    // Help 90 px above Panel3's bottom, and the hint fills the top third, at least 60 px.
    const int buttonWidth = qMin(140, P - 20);
    Label2->setGeometry(10, 10, P - 20, qMax(60, panelHeight / 3));
    ButtonClose->setGeometry(P - buttonWidth - 10, panelHeight - 50, buttonWidth, kButtonHeight);
    ButtonHelp->setGeometry(ButtonClose->x(), panelHeight - 90, buttonWidth, kButtonHeight);
}

bool TFormDominanta::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Editor->viewport()) {
        // Mouse events are observed, not consumed, so they fall through to the base filter and
        // selecting text in the Editor keeps working.
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            guard([&] { EditorMouseDown(point); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            guard([&] { EditorMouseUp(point); });
        }
    } else if (watched == LBKey && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Delete is consumed; the list still receives the arrow keys and every other key.
        if (key == Qt::Key_Delete) {
            guard([&] { LBKeyKeyDown(key); });
            return true;
        }
    } else if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Return and Enter are consumed here, so they go no further than Edit1KeyPress.
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            guard([&] { Edit1KeyPress(QChar(13)); });
            return true;
        }
        // Escape leaves the item as it was instead of the exercise.
        if (keyEvent->key() == Qt::Key_Escape) {
            Edit1->hide();
            return true;
        }
    }
    // Every event not consumed above continues to the base filter.
    return QorForm::eventFilter(watched, event);
}
