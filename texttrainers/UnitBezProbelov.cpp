/*
 * Runs the blanks trainer window: a text is loaded into a view and a prompt copy, the view's
 * paragraphs are passed through delBlankLine, and the user puts blanks in or takes them out while
 * a clock and a blank counter run. Open starts the exercise and the one-second timer; Pause stops
 * the clock and disables the view; Prompt swaps the view for the prompt copy. An event filter
 * turns left-button releases on the view into editorMouseUp and key presses in either view into
 * editorKeyDown, both of which change m_blanks. On close the timers stop, the help window closes
 * and a results line from the counts is appended.
 */
#include "UnitBezProbelov.h"

#include "BezProbelovText.h"
#include "ViewLines.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "shell/ClockLabel.h"
#include "shell/FormParts.h"
#include "shell/OpenDocument.h"
#include "shell/ResultsLog.h"
#include "shell/Roster.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

constexpr int kTitleHeight = 41;
// Floor for the left panel's width; Splitter1Paint raises it to fit the widest caption.
constexpr int kMinPanelWidth = 120;
constexpr int kButtonHeight = 32;
// Left margin of the left-panel controls; doubled, it is the width they leave free.
constexpr int kMargin = 10;

// Both views start with the placeholder text "editor", which stays until a file is loaded into
// them.
RichTextBox* makeTextBox(const QString& name, QWidget* parent)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setFont(pixelFont(QStringLiteral("Arial"), 20, false));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setPlainText(QStringLiteral("editor"));
    return box;
}

// A word-wrapped label of the left panel, its text at the top left.
QLabel* wrappedLabel(const QString& name, const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(name, text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Builds the widgets and connects the signals only; captions, help text and counters are set in
// FormCreate. Neither timer is started here: TimerSec starts when Open loads a text.
TFormBezProbelov::TFormBezProbelov(Services& services) : QorForm(services, QStringLiteral("FormBezProbelov"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Blanks training"));

    Panel3 = new QLabel(QStringLiteral("Blanks training"), this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setAutoFillBackground(true);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(5);
    Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setMinimumWidth(kMinPanelWidth);
    // The view and the prompt copy share the middle: the prompt copy always has the view's place and size.
    PanelMiddle = new QWidget(Splitter1);
    PanelMiddle->setObjectName(QStringLiteral("PanelMiddle"));
    Splitter1->addWidget(Panel2);
    Splitter1->addWidget(PanelMiddle);
    editor = makeTextBox(QStringLiteral("editor"), PanelMiddle);
    EditorPrompt = makeTextBox(QStringLiteral("EditorPrompt"), PanelMiddle);
    EditorPrompt->hide();
    auto* middle = new QGridLayout(PanelMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(editor, 0, 0);
    middle->addWidget(EditorPrompt, 0, 0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("Open"), Panel2);
    ButtonPrompt = makeButton(QStringLiteral("ButtonPrompt"), QStringLiteral("Prompt"), Panel2);
    // Prompt and Pause stay disabled until a text is opened.
    ButtonPrompt->setEnabled(false);
    ButtonPouse = makeButton(QStringLiteral("ButtonPouse"), QStringLiteral("Pouse"), Panel2);
    ButtonPouse->setEnabled(false);
    LabelProbelov = wrappedLabel(QStringLiteral("LabelProbelov"), QStringLiteral("Blanks:"), Panel2);
    LabelTime = wrappedLabel(QStringLiteral("LabelTime"), QStringLiteral("Time:"), Panel2);

    ButtonDelBlank = makeButton(QStringLiteral("ButtonDelBlank"), QStringLiteral("Del blank"), Panel2);
    Button3 = makeButton(QStringLiteral("Button3"), QStringLiteral("Ins ' '"), Panel2);
    Button6 = makeButton(QStringLiteral("Button6"), QStringLiteral("Scroll text"), Panel2);
    Save = makeButton(QStringLiteral("Save"), QStringLiteral("Save"), Panel2);
    Button2 = makeButton(QStringLiteral("Button2"), QStringLiteral("Save results"), Panel2);
    Button4 = makeButton(QStringLiteral("Button4"), QStringLiteral("Statistics"), Panel2);
    // Created but kept hidden; FormCreate still translates the captions of all of them except
    // Save.
    for (QPushButton* hidden : {ButtonDelBlank, Button3, Button6, Save, Button2, Button4})
        hidden->hide();

    ButtonHelp = makeButton(QStringLiteral("ButtonHelp"), QStringLiteral("Help"), Panel1);
    ButtonHelp->setEnabled(false);
    ButtonClose = makeButton(QStringLiteral("ButtonClose"), QStringLiteral("Exit"), Panel1);

    const QFont panelFont = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);
    // The font goes to every child widget, labels included, so captions and counters share one
    // size.
    for (QWidget* control : Panel2->findChildren<QWidget*>() + Panel1->findChildren<QWidget*>())
        control->setFont(panelFont);
    for (QPushButton* b : Panel2->findChildren<QPushButton*>() + Panel1->findChildren<QPushButton*>())
        b->setAutoDefault(false);

    TimerSec = new QTimer(this);
    TimerSec->setObjectName(QStringLiteral("TimerSec"));
    // Each tick adds one second to m_seconds; Pause stops it.
    TimerSec->setInterval(1000);
    TimerPrompt = new QTimer(this);
    TimerPrompt->setObjectName(QStringLiteral("TimerPrompt"));
    TimerPrompt->setInterval(5000);

    on(Button1, &QPushButton::clicked, &TFormBezProbelov::Button1Click);
    on(ButtonPrompt, &QPushButton::clicked, &TFormBezProbelov::ButtonPromptClick);
    on(ButtonPouse, &QPushButton::clicked, &TFormBezProbelov::ButtonPouseClick);
    on(TimerSec, &QTimer::timeout, &TFormBezProbelov::TimerSecTimer);
    on(ButtonHelp, &QPushButton::clicked, &TFormBezProbelov::ButtonHelpClick);
    on(ButtonClose, &QPushButton::clicked, &TFormBezProbelov::ButtonCloseClick);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position) {
        m_leftWidth = position;
        guard([this] { Splitter1Paint(); });
    });
    // The view's viewport receives its mouse events and the views themselves their key events;
    // eventFilter tells them apart by the watched object.
    editor->viewport()->installEventFilter(this);
    editor->installEventFilter(this);
    EditorPrompt->installEventFilter(this);
}

void TFormBezProbelov::FormCreate()
{
    // Both counters start at zero, so the first labels read 0 blanks and 0 seconds.
    m_seconds = 0;
    m_blanks = 0;
    refreshLables();
    for (QWidget* panel : {Panel1, Panel2})
        paintBackground(panel, kTrainerBackground);
    computeFolders();
    // The help text is the first material of the exercise; without the file both views keep their
    // placeholder.
    const QString help = installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpProbel.rtf");
    if (QFileInfo(help).isFile())
        loadDocument(*this, help, {editor, EditorPrompt});
    // The list starts anew from the phrase file: what the first refresh looked up is not kept.
    loadPhraseList();
    // Credits go to the view only, after both views were loaded, so the prompt copy stays without
    // them.
    appendCredits(editor);
    EditorPrompt->moveCursor(QTextCursor::Start);

    setWindowTitle(LookupPhrase(windowTitle()));
    // The Prompt and Pause handlers and english() later compare against these translated captions.
    for (QPushButton* b : {Button1, ButtonPrompt, ButtonPouse, ButtonDelBlank, Button3, Button6, Button2, Button4,
                           ButtonClose, ButtonHelp})
        b->setText(LookupPhrase(b->text()));
    Panel3->setText(LookupPhrase(Panel3->text()));
    // The counters are written from their phrases: were "Time: min. 0sec." a phrase of the list, "Time: " would
    // match it and the clock would read "in. 0sec.min. 5sec.".
    refreshLables();
    // Full-screen placement comes before Splitter1Paint, so the layout uses the window's final
    // size.
    placeFullScreen();
    Splitter1Paint();
    m_seconds = 0;
}

void TFormBezProbelov::FormDestroy()
{
    // Only the phrase list is written back; nothing else is stored on destruction.
    savePhraseList();
}

void TFormBezProbelov::refreshLables()
{
    // Both labels are rebuilt from the counters on every call, so a call after any change of count
    // is enough to show it.
    LabelProbelov->setText(LookupPhrase(QStringLiteral("Blanks: ")) + QString::number(m_blanks));
    // clockLabelText formats m_seconds with phrases looked up through this window's list, with
    // "sec." passed as the seconds phrase.
    LabelTime->setText(clockLabelText(
        m_seconds, [this](const QString& phrase) { return LookupPhrase(phrase); }, QStringLiteral("sec.")));
}

void TFormBezProbelov::Button1Click()
{
    // Help and the view are enabled even when the dialog is then cancelled.
    ButtonHelp->setEnabled(true);
    editor->setEnabled(true);

    FileDialogOptions options;
    options.filter = QLatin1String(kFileFilter);
    options.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
    options.showReadOnly = true;
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, options);
    // Cancelling leaves the running exercise, its text and its clock as they were.
    if (!choice)
        return;
    m_currentFile = choice->path;
    editor->setReadOnly(choice->readOnly);
    // Pause is enabled before loading, so it stays enabled even when the document cannot be
    // converted.
    ButtonPouse->setEnabled(true);

    // A document the word processor cannot convert starts no exercise; the message has been shown.
    if (!loadDocument(*this, m_currentFile, {editor, EditorPrompt}))
        return;
    EditorPrompt->moveCursor(QTextCursor::Start);
    // Only the view is rewritten; the prompt copy keeps the text as loaded, and that is what
    // Prompt shows.
    DelBlank();
    editor->moveCursor(QTextCursor::Start);
    editor->setFocus();
    // Marks the prepared text unchanged.
    editor->setModified(false);

    // The counts of an exercise in progress are dropped without a results line.
    m_seconds = 0;
    m_blanks = 0;
    refreshLables();
    // The clock restarts from 0 for the new text.
    TimerSec->start();
    ButtonPrompt->setEnabled(true);
    editor->setFocus();
}

void TFormBezProbelov::DelBlank()
{
    // Each paragraph goes to delBlankLine with a flag that is true only for the first paragraph,
    // index 0.
    rewriteLines(editor->document(), [](int index, const QString& line) { return delBlankLine(line, index == 0); });
    // The rewritten view is saved as rich text to a scratch file in the program folder and loaded
    // back, so the view then holds the document as read from that file.
    const QString scratch = programFolder() + QLatin1String(kScratchFile);
    editor->saveFile(scratch, RichTextBox::Format::Rich);
    editor->loadFile(scratch);
}

void TFormBezProbelov::editorMouseUp(const QPoint& point)
{
    // Every left release counts as one blank, before the read-only check, so a click in a
    // read-only view raises the count too.
    ++m_blanks;
    LabelProbelov->setText(QStringLiteral("Пробелов: ") + QString::number(m_blanks));

    // The blank goes in or out as typed input would: a read-only view takes neither. A selection dragged with the
    // mouse is not touched: the caret goes to the release point first.
    if (editor->isReadOnly())
        return;
    // charIndexAt maps the release point to a character index; the character just before it
    // decides between deleting and inserting.
    const int index = editor->charIndexAt(point);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(index);
    // In "to be" a release at index 3, after the blank, deletes it and gives "tobe"; a release at
    // index 2 inserts one and gives "to  be".
    if (index > 0 && editor->document()->characterAt(index - 1) == QLatin1Char(' '))
        cursor.deletePreviousChar();
    else
        cursor.insertText(QStringLiteral(" "));
    // The caret ends after an inserted blank, or where a deleted one stood.
    editor->setTextCursor(cursor);
}

void TFormBezProbelov::editorKeyDown(int key)
{
    // Backspace counts as one blank fewer and Space as one more, whatever character Backspace
    // removes; other keys change neither the counter nor the labels.
    if (key == Qt::Key_Backspace)
        --m_blanks;
    else if (key == Qt::Key_Space)
        ++m_blanks;
    else
        return;
    refreshLables();
}

bool TFormBezProbelov::english() const
{
    return Button1->text() == QLatin1String("Open");
}

void TFormBezProbelov::ButtonPromptClick()
{
    const QString caption = ButtonPrompt->text();
    // While the prompt copy is up, Pause is disabled, so the clock keeps running and cannot be
    // paused until the view comes back.
    if (caption == QLatin1String("Prompt") || caption == QStringLiteral("Подсказка")) {
        EditorPrompt->show();
        editor->hide();
        ButtonPouse->setEnabled(false);
        ButtonPrompt->setText(english() ? QStringLiteral("GO") : QStringLiteral("Продолжить"));
    } else {
        // Back to the view, Pause can be used again.
        ButtonPouse->setEnabled(true);
        EditorPrompt->hide();
        editor->show();
        ButtonPrompt->setText(english() ? QStringLiteral("Prompt") : QStringLiteral("Подсказка"));
    }
}

void TFormBezProbelov::ButtonPouseClick()
{
    const QString caption = ButtonPouse->text();
    // The caption decides the direction: pausing stops the clock and disables the view and Prompt,
    // and any other caption resumes all three.
    if (caption == QLatin1String("Pouse") || caption == QStringLiteral("Пауза")) {
        TimerSec->stop();
        editor->setEnabled(false);
        ButtonPouse->setText(english() ? QStringLiteral("Continue") : QStringLiteral("Продолжить"));
        ButtonPrompt->setEnabled(false);
    } else {
        ButtonPrompt->setEnabled(true);
        editor->setEnabled(true);
        TimerSec->start();
        ButtonPouse->setText(english() ? QStringLiteral("Pouse") : QStringLiteral("Пауза"));
    }
}

void TFormBezProbelov::TimerSecTimer()
{
    // Only ticks are counted, so time spent paused is not added.
    ++m_seconds;
    refreshLables();
}

void TFormBezProbelov::SaveResults()
{
    // An empty line from blanksResultLine appends nothing.
    const QString line = blanksResultLine(m_blanks, m_seconds);
    if (!line.isEmpty())
        AppendResult(programFolder(), QLatin1String(kResultsFile), line, ResultsVariant::A);
}

void TFormBezProbelov::ButtonHelpClick()
{
    // Always the blanks help file, whatever text is open.
    showHelp(installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpProbel.rtf"));
}

void TFormBezProbelov::ButtonCloseClick()
{
    // Every way of closing, Escape included, leaves the exercise the same way (FormClose).
    reject();
}

void TFormBezProbelov::FormClose()
{
    // Both timers stop before the results line is written, so the seconds it records are those
    // reached at closing.
    TimerSec->stop();
    TimerPrompt->stop();
    if (QorForm* help = services().roster().window(QStringLiteral("FormHelp")))
        help->close();
    // Each close appends the counts as they stand, so an exercise left unfinished is recorded too.
    SaveResults();
}

void TFormBezProbelov::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    // Every resize lays the window out again, through guard, as the splitter handler does.
    guard([this] { Splitter1Paint(); });
}

void TFormBezProbelov::Splitter1Paint()
{
    // The left panel is at least 120 px wide and wide enough for the longest caption its buttons can take.
    int widest = 0;
    // The alternative English and Russian captions are measured too, so the panel keeps its width
    // when Pause or Prompt changes its caption.
    for (const QString& caption :
         {Button1->text(), ButtonPrompt->text(), ButtonPouse->text(), QStringLiteral("Продолжить"),
          QStringLiteral("Подсказка"), QStringLiteral("Continue")})
        widest = qMax(widest, Button1->fontMetrics().horizontalAdvance(caption));
    // A widest caption of 100 px gives max(120, 100 + 20 + 16) = 136.
    const int minimum = qMax(kMinPanelWidth, widest + 2 * kMargin + 16);
    Panel2->setMinimumWidth(minimum);
    m_leftWidth = layOutSplitWindow(this, Panel3, kTitleHeight, Splitter1, Panel1, m_leftWidth, minimum);
    // The controls of the side panels take the panels' width, so a narrow panel cuts none of them.
    const int inner = m_leftWidth - 2 * kMargin;
    // Fixed tops: three buttons 42 px apart from 10, the blanks label at 150 and the taller time
    // label at 206.
    Button1->setGeometry(kMargin, 10, inner, kButtonHeight);
    ButtonPrompt->setGeometry(kMargin, 52, inner, kButtonHeight);
    ButtonPouse->setGeometry(kMargin, 94, inner, kButtonHeight);
    LabelProbelov->setGeometry(kMargin, 150, inner, 50);
    LabelTime->setGeometry(kMargin, 206, inner, 76);

    const int bottom = height() - kTitleHeight;
    // Exit is 110 px wide, narrower when Panel1 is under 140 px, and sits 20 px from Panel1's
    // right edge, with Help 40 px above it.
    const int closeWidth = qMin(110, Panel1->width() - 30);
    ButtonClose->setGeometry(Panel1->width() - closeWidth - 20, bottom - 90, closeWidth, kButtonHeight);
    ButtonHelp->setGeometry(ButtonClose->x(), ButtonClose->y() - 40, closeWidth, kButtonHeight);
}

bool TFormBezProbelov::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button releases on the view's viewport count as clicks on the text; releases on
    // the prompt copy are not watched.
    if (watched == editor->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        guard([&] { editorMouseUp(point); });
    } else if ((watched == editor || watched == EditorPrompt) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        guard([&] { editorKeyDown(key); });
    }
    // The event always goes on to QorForm's filter, so the counters see a key or click before the
    // view itself handles it.
    return QorForm::eventFilter(watched, event);
}
