/*
 * Runs the find-word exercise: a full-screen window with a left control panel and a rich-text
 * editor, separated by a movable splitter. The user opens a text, and each Next draws a phrase
 * from it through choosePhrase and shows it in a centred panel for the set number of seconds. Once
 * the panel is gone, the user clicks the word in the text, and a match counts a find and stops the
 * seconds clock. TimerSec adds one to m_seconds each second, Pause stops it, and Prompt selects
 * the drawn phrase in the text. Both spin positions and the panel width are stored between runs,
 * and closing logs finds and seconds when both are nonzero.
 */
#include "Unit_findword.h"

#include "FindWordText.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/RichTextBox.h"
#include "platform/UpDown.h"
#include "shell/ClockLabel.h"
#include "shell/FormParts.h"
#include "shell/ResultsLog.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTimer>

namespace {

// The section holding the two spin positions and the splitter width.
const QString kSection = QStringLiteral("Speed_FindWord");

// A word-wrapped label of the left panel, its text at the top left.
QLabel* wrappedLabel(const QString& name, QWidget* parent)
{
    QLabel* label = makeLabel(name, QString(), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TFormFindWord::TFormFindWord(Services& services) : QorForm(services, QStringLiteral("FormFindWord"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 13, false));

    Panel4 = new QLabel(QStringLiteral("Find word training"), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel4->setAutoFillBackground(true);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(5);
    Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The left panel cannot shrink below 120 px, the same minimum that Splitter1Paint passes to
    // layOutSplitWindow.
    Panel2->setMinimumWidth(120);
    editor = new RichTextBox(Splitter1);
    editor->setObjectName(QStringLiteral("editor"));
    editor->setFont(pixelFont(QStringLiteral("Arial"), 20, false));
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Splitter1->addWidget(Panel2);
    Splitter1->addWidget(editor);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    const QFont panelFont = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);
    ButtonOpen = makeButton(QStringLiteral("ButtonOpen"), QStringLiteral("Open"), Panel2);
    ButtonOpen->setGeometry(8, 8, 134, 32);
    ButtonNext = makeButton(QStringLiteral("ButtonNext"), QStringLiteral("Next"), Panel2);
    ButtonNext->setGeometry(8, 48, 134, 32);
    ButtonPrompt = makeButton(QStringLiteral("ButtonPrompt"), QStringLiteral("Prompt"), Panel2);
    ButtonPrompt->setGeometry(8, 88, 134, 32);
    LabelSlov = wrappedLabel(QStringLiteral("LabelSlov"), Panel2);
    LabelSlov->setGeometry(8, 136, 102, 54);
    UpDown1 = new UpDown(Panel2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // UpDown1 sets the words per phrase (1 to 100) and UpDown2 the show time in seconds (1 to 60),
    // both at 10 until FormCreate loads the stored positions.
    UpDown1->setRange(1, 100);
    UpDown1->setPosition(10);
    UpDown1->move(112, 136);
    LabelShowTime = wrappedLabel(QStringLiteral("LabelShowTime"), Panel2);
    LabelShowTime->setGeometry(8, 192, 102, 62);
    UpDown2 = new UpDown(Panel2);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setRange(1, 60);
    UpDown2->setPosition(10);
    UpDown2->move(113, 192);
    LabelProbelov = wrappedLabel(QStringLiteral("LabelProbelov"), Panel2);
    LabelProbelov->setGeometry(8, 256, 134, 50);
    LabelTime = wrappedLabel(QStringLiteral("LabelTime"), Panel2);
    LabelTime->setGeometry(8, 312, 134, 60);
    ButtonPouse = makeButton(QStringLiteral("ButtonPouse"), QStringLiteral("Pouse"), Panel2);
    ButtonPouse->setGeometry(8, 416, 134, 32);
    // Pause stays disabled until a text is opened or a phrase is drawn.
    ButtonPouse->setEnabled(false);

    ButtonHelp = makeButton(QStringLiteral("ButtonHelp"), QStringLiteral("Help"), Panel1);
    ButtonHelp->resize(110, 32);
    // Help is enabled by ButtonOpenClick.
    ButtonHelp->setEnabled(false);
    ButtonClose = makeButton(QStringLiteral("ButtonClose"), QStringLiteral("Exit"), Panel1);
    ButtonClose->resize(110, 32);

    Button2 = makeButton(QStringLiteral("Button2"), QStringLiteral("Save results"), Panel2);
    Button4 = makeButton(QStringLiteral("Button4"), QStringLiteral("Statistics"), Panel2);
    Save = makeButton(QStringLiteral("Save"), QStringLiteral("Save"), Panel2);
    Button6 = makeButton(QStringLiteral("Button6"), QStringLiteral("Прокрутить"), Panel2);
    // These four buttons are created but stay hidden; FormCreate still translates their captions.
    for (QPushButton* hidden : {Button2, Button4, Save, Button6})
        hidden->hide();

    // Every widget inside the two panels, the hidden buttons included, gets the bold 17 px font.
    for (QWidget* control : Panel2->findChildren<QWidget*>() + Panel1->findChildren<QWidget*>())
        control->setFont(panelFont);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel3->setLineWidth(1);
    Panel3->setContentsMargins(2, 2, 2, 2);
    // Panel3 is the phrase prompt; showPhrasePanel sizes it to its text before showing it.
    Panel3->resize(520, 160);
    Panel3->hide();
    Label2 = new QLabel(QStringLiteral("Find this words:"), Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    LabelModel = new QLabel(Panel3);
    LabelModel->setObjectName(QStringLiteral("LabelModel"));
    LabelModel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelModel->setWordWrap(true);
    LabelModel->setFont(pixelFont(QStringLiteral("Arial"), 22, true));
    ButtonNextOK = makeButton(QStringLiteral("ButtonNextOK"), QStringLiteral("OK"), Panel3);
    ButtonNextOK->resize(100, 32);

    TimerSec = new QTimer(this);
    TimerSec->setObjectName(QStringLiteral("TimerSec"));
    // TimerSec counts whole seconds of work; TimerPrompt's interval is set for each phrase from
    // UpDown2.
    TimerSec->setInterval(1000);
    TimerPrompt = new QTimer(this);
    TimerPrompt->setObjectName(QStringLiteral("TimerPrompt"));

    on(ButtonOpen, &QPushButton::clicked, &TFormFindWord::ButtonOpenClick);
    on(ButtonNext, &QPushButton::clicked, &TFormFindWord::ButtonNextClick);
    on(ButtonPrompt, &QPushButton::clicked, &TFormFindWord::ButtonPromptClick);
    on(ButtonPouse, &QPushButton::clicked, &TFormFindWord::ButtonPouseClick);
    // OK and the prompt timeout end the prompt the same way, through TimerNext.
    on(ButtonNextOK, &QPushButton::clicked, &TFormFindWord::TimerNext);
    on(TimerPrompt, &QTimer::timeout, &TFormFindWord::TimerNext);
    on(TimerSec, &QTimer::timeout, &TFormFindWord::TimerSecTimer);
    on(UpDown1, &UpDown::released, &TFormFindWord::UpDown2MouseUp);
    on(UpDown2, &UpDown::released, &TFormFindWord::UpDown2MouseUp);
    on(ButtonHelp, &QPushButton::clicked, &TFormFindWord::ButtonHelpClick);
    on(ButtonClose, &QPushButton::clicked, &TFormFindWord::ButtonCloseClick);
    // Dragging the splitter records the new left width and lays out the window again, so
    // FormDestroy stores the width last set.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position) {
        m_leftWidth = position;
        guard([this] { Splitter1Paint(); });
    });
    // Clicks in the text reach editorMouseUp through eventFilter on the viewport.
    editor->viewport()->installEventFilter(this);
}

void TFormFindWord::FormCreate()
{
    services().random().randomize();
    setWindowTitle(QStringLiteral("Тренинг \"Найди слово\""));
    // The counters start at zero and are reset again each time a text is opened.
    m_seconds = 0;
    m_found = 0;
    for (QWidget* panel : {Panel1, Panel2, static_cast<QWidget*>(Panel3)})
        paintBackground(panel, kTrainerBackground);
    computeFolders();
    placeFullScreen();

    SettingsStore& settings = services().settings();
    UpDown1->setPosition(settings.ReadInteger(kSection, QStringLiteral("UpDown1Position"), 10));
    UpDown2->setPosition(settings.ReadInteger(kSection, QStringLiteral("UpDown2Position"), 10));
    m_leftWidth = settings.ReadInteger(kSection, QStringLiteral("Panel2Width"), 150);
    // Splitter1Paint applies the stored width; the width it hands back from layOutSplitWindow
    // replaces m_leftWidth.
    Splitter1Paint();

    loadPhraseList();
    // Captions are translated by looking up their current text as the key, so this must run after
    // every caption is set.
    setWindowTitle(LookupPhrase(windowTitle()));
    for (QLabel* label : {Panel4, Label2})
        label->setText(LookupPhrase(label->text()));
    for (QPushButton* button :
         {ButtonOpen, ButtonNext, ButtonPrompt, ButtonPouse, ButtonHelp, ButtonClose, Button2, Button4, Save, Button6})
        button->setText(LookupPhrase(button->text()));

    // When present, the help text is loaded into the editor as the opening content; credits are
    // appended either way.
    const QString help =
        installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpFindWord.rtf");
    if (QFileInfo::exists(help))
        editor->loadFile(help);
    appendCredits(editor);
    refreshLables();
}

void TFormFindWord::FormDestroy()
{
    SettingsStore& settings = services().settings();
    // Writes the values FormCreate reads back: both spin positions and the last left width.
    settings.WriteInteger(kSection, QStringLiteral("UpDown1Position"), UpDown1->position());
    settings.WriteInteger(kSection, QStringLiteral("UpDown2Position"), UpDown2->position());
    settings.WriteInteger(kSection, QStringLiteral("Panel2Width"), m_leftWidth);
    savePhraseList();
}

void TFormFindWord::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { Splitter1Paint(); });
}

void TFormFindWord::Splitter1Paint()
{
    // The 41 px title, the splitter and the bottom panel are laid out with a 120 px minimum left
    // width. Help and Exit are then placed with their right edges 20 px left of that width, 40 px
    // apart near the bottom.
    m_leftWidth = layOutSplitWindow(this, Panel4, 41, Splitter1, Panel1, m_leftWidth, 120);
    const int left = m_leftWidth;

    const int H = this->height();
    ButtonClose->move(left - 20 - ButtonClose->width(), H - 90);
    ButtonHelp->move(left - 20 - ButtonHelp->width(), H - 130);
    // An open prompt panel is recentred when the window changes size.
    if (Panel3->isVisible())
        Panel3->move((width() - Panel3->width()) / 2, (H - Panel3->height()) / 2);
    editor->viewport()->update();
}

bool TFormFindWord::english() const
{
    // The language is judged from the Open caption: if the phrase list left it as "Open", the
    // captions switched below are English.
    return ButtonOpen->text() == QLatin1String("Open");
}

void TFormFindWord::refreshLables()
{
    // Rebuilds all four left-panel texts from the counters and the two spin positions; it is
    // called on each tick, find, spin release and new text.
    LabelProbelov->setText(LookupPhrase(QStringLiteral("Attempts: ")) + QString::number(m_found));
    LabelTime->setText(clockLabelText(
        m_seconds, [this](const QString& phrase) { return LookupPhrase(phrase); }, QStringLiteral(" sec.")));
    LabelSlov->setText(LookupPhrase(QStringLiteral("Words for search: ")) + QString::number(UpDown1->position()));
    LabelShowTime->setText(LookupPhrase(QStringLiteral("Show time: ")) + QString::number(UpDown2->position()) +
                           LookupPhrase(QStringLiteral(" sec.")));
}

void TFormFindWord::ButtonOpenClick()
{
    ButtonHelp->setEnabled(true);
    editor->setEnabled(true);

    FileDialogOptions options;
    // Offers RTF and TXT files, starting in the help folder; the dialog's read-only choice sets
    // the editor's mode.
    options.filter = QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
    options.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
    options.showReadOnly = true;
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, options);
    // Cancelling leaves Help and the editor enabled, and the previous text, clock and counters as
    // they were.
    if (!choice)
        return;

    m_currentFile = choice->path;
    editor->setReadOnly(choice->readOnly);
    ButtonPouse->setEnabled(true);
    editor->loadFile(m_currentFile);
    editor->moveCursor(QTextCursor::Start);
    editor->setFocus();
    editor->setModified(false);

    // A new text restarts the count and the clock from zero.
    m_seconds = 0;
    m_found = 0;
    refreshLables();
    TimerSec->start();
    ButtonPrompt->setEnabled(true);
    ButtonNext->setEnabled(true);
    editor->setFocus();
}

void TFormFindWord::ButtonNextClick()
{
    // A text without a long enough phrase would be searched for ever; the search gives up after a bounded number
    // of draws, before the clock starts.
    const std::optional<PhraseDraw> pick = choosePhrase(editor->text(), UpDown1->position(), services().random());
    if (!pick) {
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("There is no phrase of 4 or more characters in this text. Please open "
                                              "another text or set more words for search.")));
        return;
    }
    // A clock that runs keeps its schedule: restarting it would lose the part of a second already counted.
    if (!TimerSec->isActive())
        TimerSec->start();
    ButtonPouse->setEnabled(true);

    // The raw start and length are kept for Prompt; m_target holds the normalised form, which
    // LabelModel shows and wordMatches compares with the clicked word.
    m_promptStart = pick->start;
    m_promptLength = int(pick->phrase.size());
    m_target = normalisePhrase(pick->phrase);
    showPhrasePanel();

    // Show time in milliseconds: the default 10 on UpDown2 gives 10000.
    TimerPrompt->setInterval(UpDown2->position() * 1000);
    TimerPrompt->start();
}

void TFormFindWord::showPhrasePanel()
{
    LabelModel->setText(m_target);
    // The panel is 520 px wide on a wide window, never narrower than 240, and otherwise 40 px
    // narrower than the window: a 500 px window gives 460. Its height is the wrapped phrase plus
    // 90 px for the title and OK.
    const int width = qMin(520, qMax(240, this->width() - 40));
    const int labelWidth = width - 24;
    const int labelHeight = LabelModel->heightForWidth(labelWidth);
    Panel3->resize(width, labelHeight + 90);
    Label2->setGeometry(12, 8, labelWidth, 24);
    LabelModel->setGeometry(12, 36, labelWidth, labelHeight);
    ButtonNextOK->move((width - ButtonNextOK->width()) / 2, Panel3->height() - ButtonNextOK->height() - 10);
    Panel3->move((this->width() - width) / 2, (height() - Panel3->height()) / 2);
    Panel3->show();
    // Raising keeps the panel above the splitter and editor.
    Panel3->raise();
}

void TFormFindWord::TimerNext()
{
    editor->setEnabled(true);
    // Ends the prompt: stops its timer and hides the panel, so an OK click and a timeout have the
    // same effect.
    TimerPrompt->stop();
    Panel3->hide();
}

void TFormFindWord::editorMouseUp(const QPoint& point)
{
    const QString text = editor->text();
    // The click point becomes a character index in the editor, then an offset into the plain text,
    // and the word around that offset is compared with the target.
    const QString word = wordAt(text, textOffsetOfBoxPosition(text, editor->charIndexAt(point)));
    if (!wordMatches(word, m_target))
        return;
    services().dialogs().message(this, LookupPhrase(QStringLiteral("Правильно!")));
    // A find stops the clock; ButtonNextClick starts it only when it is stopped, so time between a
    // find and the next phrase is not counted.
    TimerSec->stop();
    ++m_found;
    refreshLables();
    m_target.clear();
}

void TFormFindWord::ButtonPromptClick()
{
    const QString caption = ButtonPrompt->text();
    // The button toggles on its caption, in either language: in the Prompt state it selects the
    // drawn phrase and locks Next and Pause; in the other state it unlocks them and restores the
    // caption.
    if (caption == QLatin1String("Prompt") || caption == QStringLiteral("Подсказка")) {
        const QString text = editor->text();
        // The phrase's text offsets are mapped to editor positions, so the selection covers the
        // m_promptLength characters of the phrase.
        const int start = boxPositionOfTextOffset(text, m_promptStart);
        const int end = boxPositionOfTextOffset(text, m_promptStart + m_promptLength);
        editor->setSelection(start, end - start);
        editor->ensureCursorVisible();
        editor->setFocus();
        ButtonPouse->setEnabled(false);
        ButtonNext->setEnabled(false);
        ButtonPrompt->setText(english() ? QStringLiteral("GO") : QStringLiteral("Продолжить"));
    } else {
        ButtonPouse->setEnabled(true);
        ButtonNext->setEnabled(true);
        ButtonPrompt->setText(english() ? QStringLiteral("Prompt") : QStringLiteral("Подсказка"));
    }
}

void TFormFindWord::ButtonPouseClick()
{
    const QString caption = ButtonPouse->text();
    // The same caption toggle: pausing stops the clock and disables the editor, Prompt and Next,
    // and continuing reverses each of these.
    if (caption == QLatin1String("Pouse") || caption == QStringLiteral("Пауза")) {
        TimerSec->stop();
        editor->setEnabled(false);
        ButtonPrompt->setEnabled(false);
        ButtonNext->setEnabled(false);
        ButtonPouse->setText(english() ? QStringLiteral("Continue") : QStringLiteral("Продолжить"));
    } else {
        ButtonPrompt->setEnabled(true);
        ButtonNext->setEnabled(true);
        editor->setEnabled(true);
        TimerSec->start();
        ButtonPouse->setText(english() ? QStringLiteral("Pouse") : QStringLiteral("Пауза"));
    }
}

void TFormFindWord::TimerSecTimer()
{
    ++m_seconds;
    refreshLables();
}

void TFormFindWord::UpDown2MouseUp()
{
    // Both spin controls use this handler: the texts show the new positions at once, while the
    // values are read only when a phrase is drawn.
    refreshLables();
}

void TFormFindWord::ButtonHelpClick()
{
    showHelp(installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpFindWord.rtf"));
}

void TFormFindWord::ButtonCloseClick()
{
    // Every way of closing, Escape included, leaves the exercise the same way (FormClose).
    reject();
}

void TFormFindWord::FormClose()
{
    TimerPrompt->stop();
    TimerSec->stop();
    // An open help window is closed along with the exercise, and the session is logged last.
    if (QorForm* help = services().roster().window(QStringLiteral("FormHelp")))
        help->close();
    SaveResults();
}

void TFormFindWord::SaveResults()
{
    // Nothing is logged when nothing was found or no second has passed; otherwise one record of
    // finds and seconds, such as "3, 125".
    if (m_found == 0 || m_seconds == 0)
        return;
    AppendResult(programFolder(), QStringLiteral("FindWord.txt"), QStringLiteral("%1, %2").arg(m_found).arg(m_seconds),
                 ResultsVariant::A);
}

bool TFormFindWord::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The release is handled and not consumed here; the event still goes on to the base
        // filter.
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        guard([&] { editorMouseUp(point); });
    }
    return QorForm::eventFilter(watched, event);
}
