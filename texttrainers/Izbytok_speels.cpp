/*
 * Builds and runs the excessive-text trainer window: a title label over a splitter whose left
 * panel holds the buttons and whose middle stacks the working view over a hidden prompt copy, with
 * Help and Exit on Panel1. The mode handed over before showing picks, through kModes, the one
 * transformation button to show and the help file to load. showEvent restarts the 500 ms set-up
 * timer, and TimerSetTimer, run by that timer or by an activation, whichever comes first, does the
 * set-up once per showing. Each transformation rewrites the view's lines with an IzbytokText
 * function, while the prompt copy keeps the text as loaded.
 */
#include "Izbytok_speels.h"

#include "IzbytokText.h"
#include "ViewLines.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/RichTextBox.h"
#include "platform/UpDown.h"
#include "shell/FormParts.h"
#include "shell/OpenDocument.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

namespace {

// Height of the title label across the top; Splitter1Paint also places Help and Exit upward from
// height() less this value.
constexpr int kTitleHeight = 41;
// Floor for the left panel's width; Splitter1Paint raises it when a caption needs more room.
constexpr int kMinPanelWidth = 160;
// The width given at creation does not last: Splitter1Paint stretches every left-panel button to
// the panel width less kButtonLeft on each side.
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 32;
constexpr int kButtonLeft = 10;

// Ties a mode name, as set by setOpenArgument, to the object name of its transformation button and
// to its file in the help folder.
struct ModeRow
{
    const char* mode;
    const char* button;
    const char* helpFile;
};

// The button names must match the object names set in the constructor, because modeButton finds
// the button by name.
const ModeRow kModes[] = {
    {"MIX", "ButtonMix", "helpMix.rtf"},
    {"ZADOM", "ButtonZadom", "helpZadom.rtf"},
    {"VOWEL", "Buttonvowel", "helpVowel.rtf"},
    {"RANDOM", "ButtonRandom", "helpRandom.rtf"},
};

// Exact, case-sensitive match; an empty or unknown mode gives nullptr, so the set-up hides all
// four transformation buttons and loads no help text.
const ModeRow* modeRow(const QString& mode)
{
    for (const ModeRow& row : kModes)
        if (mode == QLatin1String(row.mode))
            return &row;
    return nullptr;
}

// Both views get the same font and scroll bar, so the prompt copy looks like the view it replaces.
RichTextBox* makeTextBox(const QString& name, QWidget* parent)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setFont(pixelFont(QStringLiteral("Arial"), 20, false));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

} // namespace

// Only builds the widgets and the wiring; captions are translated and settings read later in
// FormCreate. The set-up timer already starts here, but TimerSetTimer returns at once while the
// window is invisible, so the timer keeps ticking until the first showing.
TFormIzbytok::TFormIzbytok(Services& services) : QorForm(services, QStringLiteral("FormIzbytok"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Surplus letters on word"));

    Panel3 = new QLabel(QStringLiteral("Text excessiveness"), this);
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
    // The view and the prompt copy share the middle, so either fills it and the splitter never sees a gap.
    PanelMiddle = new QWidget(Splitter1);
    PanelMiddle->setObjectName(QStringLiteral("PanelMiddle"));
    Splitter1->addWidget(Panel2);
    Splitter1->addWidget(PanelMiddle);
    editor = makeTextBox(QStringLiteral("editor"), PanelMiddle);
    EditorPrompt = makeTextBox(QStringLiteral("EditorPrompt"), PanelMiddle);
    // Hidden at start; only the Prompt button swaps the two views.
    EditorPrompt->hide();
    auto* middle = new QGridLayout(PanelMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(editor, 0, 0);
    // Both views sit in the same grid cell, so they overlap exactly.
    middle->addWidget(EditorPrompt, 0, 0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    auto button = [](const QString& name, const QString& text, QWidget* parent, int top) {
        QPushButton* b = sizedButton(name, text, parent, kButtonWidth, kButtonHeight);
        b->move(kButtonLeft, top);
        return b;
    };
    ButtonOpen = button(QStringLiteral("ButtonOpen"), QStringLiteral("Open"), Panel2, 10);
    ButtonMix = button(QStringLiteral("ButtonMix"), QStringLiteral("Mix"), Panel2, 52);
    ButtonPrompt = button(QStringLiteral("ButtonPrompt"), QStringLiteral("Prompt"), Panel2, 94);
    Save = button(QStringLiteral("Save"), QStringLiteral("Save as"), Panel2, 136);
    // Back to front and the two buttons below it start lower than Mix, but the set-up moves
    // whichever mode button it shows up to Mix's place, right under Open.
    ButtonZadom = button(QStringLiteral("ButtonZadom"), QStringLiteral("Back to front"), Panel2, 200);
    Buttonvowel = button(QStringLiteral("Buttonvowel"), QStringLiteral("Without vowel"), Panel2, 242);
    ButtonRandom = button(QStringLiteral("ButtonRandom"), QStringLiteral("Random letters"), Panel2, 284);
    // All four stay hidden until the set-up shows the one that belongs to the current mode.
    for (QPushButton* hidden : transformationButtons())
        hidden->hide();
    // Stays hidden here; its position is only restored from and written back to the settings.
    UpDown1 = new UpDown(Panel2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 10);
    UpDown1->setPosition(1);
    UpDown1->hide();

    ButtonHelp = sizedButton(QStringLiteral("ButtonHelp"), QStringLiteral("Help"), Panel1, kButtonWidth, kButtonHeight);
    // Enabled when the user clicks Open.
    ButtonHelp->setEnabled(false);
    ButtonClose =
        sizedButton(QStringLiteral("ButtonClose"), QStringLiteral("Exit"), Panel1, kButtonWidth, kButtonHeight);

    const QFont buttonFont = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);
    // The bold font is set once every button exists, so the size hints that Splitter1Paint
    // measures use it.
    for (QPushButton* b : Panel2->findChildren<QPushButton*>() + Panel1->findChildren<QPushButton*>())
        b->setFont(buttonFont);

    TimerSet = new QTimer(this);
    TimerSet->setObjectName(QStringLiteral("TimerSet"));
    TimerSet->setInterval(500);
    TimerSet->start();

    on(TimerSet, &QTimer::timeout, &TFormIzbytok::TimerSetTimer);
    on(ButtonOpen, &QPushButton::clicked, &TFormIzbytok::ButtonOpenClick);
    on(Save, &QPushButton::clicked, &TFormIzbytok::SaveClick);
    on(ButtonMix, &QPushButton::clicked, &TFormIzbytok::ButtonMixClick);
    on(ButtonZadom, &QPushButton::clicked, &TFormIzbytok::ButtonZadomClick);
    on(Buttonvowel, &QPushButton::clicked, &TFormIzbytok::ButtonvowelClick);
    on(ButtonRandom, &QPushButton::clicked, &TFormIzbytok::ButtonRandomClick);
    on(ButtonPrompt, &QPushButton::clicked, &TFormIzbytok::ButtonPromptClick);
    on(ButtonHelp, &QPushButton::clicked, &TFormIzbytok::ButtonHelpClick);
    on(ButtonClose, &QPushButton::clicked, &TFormIzbytok::ButtonCloseClick);
    // The dragged position becomes the wanted left width; Splitter1Paint may still widen it to the
    // minimum.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position) {
        m_leftWidth = position;
        guard([this] { Splitter1Paint(); });
    });
}

QList<QPushButton*> TFormIzbytok::transformationButtons() const
{
    return {ButtonMix, ButtonZadom, Buttonvowel, ButtonRandom};
}

QPushButton* TFormIzbytok::modeButton(const QString& mode) const
{
    const ModeRow* row = modeRow(mode);
    // Looked up by object name, so a renamed button no longer belongs to its mode.
    return row ? findChild<QPushButton*>(QLatin1String(row->button)) : nullptr;
}

QString TFormIzbytok::modeHelpFile(const QString& mode)
{
    const ModeRow* row = modeRow(mode);
    // A relative path, for example "MIX" gives helpMix.rtf in the help folder with the platform's
    // separator; callers put installRoot() in front.
    return row ? QStringLiteral("help") + QDir::separator() + QLatin1String(row->helpFile) : QString();
}

void TFormIzbytok::FormCreate()
{
    services().random().randomize();
    setWindowTitle(QStringLiteral("Surplus letters on word"));
    for (QWidget* panel : {Panel1, Panel2})
        paintBackground(panel, kTrainerBackground);
    computeFolders();
    placeFullScreen();

    const SettingsStore& settings = services().settings();
    // Restores the spin position (default 1) and the left width (default 150) that FormDestroy
    // writes back; Splitter1Paint then applies the width, raised to the minimum if needed.
    UpDown1->setPosition(settings.ReadInteger(QLatin1String(kSection), QStringLiteral("UpDown1Position"), 1));
    m_leftWidth = settings.ReadInteger(QLatin1String(kSection), QStringLiteral("Panel2Width"), 150);
    Splitter1Paint();

    loadPhraseList();
    // No mode until setOpenArgument hands one over before the window is shown.
    m_mode.clear();
    // rUS_eng: every caption is its own phrase.
    setWindowTitle(LookupPhrase(windowTitle()));
    // After this translation, english() tells the language by the Open caption, and
    // ButtonPromptClick recognises the Prompt caption only as "Prompt" or "Подсказка".
    for (QPushButton* b :
         {ButtonOpen, ButtonPrompt, Save, ButtonMix, Buttonvowel, ButtonZadom, ButtonRandom, ButtonClose, ButtonHelp})
        b->setText(LookupPhrase(b->text()));
    Panel3->setText(LookupPhrase(Panel3->text()));
}

void TFormIzbytok::FormDestroy()
{
    SettingsStore& settings = services().settings();
    // FormCreate reads both values back on the next creation.
    settings.WriteInteger(QLatin1String(kSection), QStringLiteral("UpDown1Position"), UpDown1->position());
    settings.WriteInteger(QLatin1String(kSection), QStringLiteral("Panel2Width"), m_leftWidth);
    savePhraseList();
}

void TFormIzbytok::showEvent(QShowEvent* event)
{
    // Each showing from the menu sets the mode up once: the showing itself runs it (as the activation that comes
    // with it on Windows), and neither a later activation nor the timer loads the help text again over a text the
    // user has opened meanwhile.
    if (!event->spontaneous()) {
        m_setUpDone = false;
        TimerSet->start();
    }
    QorForm::showEvent(event);
}

void TFormIzbytok::FormActivate()
{
    // Coming back from another window (the help window, another program) keeps the text the user works on.
    if (!m_setUpDone)
        TimerSetTimer();
}

void TFormIzbytok::TimerSetTimer()
{
    // While the window is hidden each tick returns here without stopping the timer, so the set-up
    // waits for the first visible tick.
    if (!isVisible())
        return;
    // Marked done even when the mode is unknown or has no help file, so neither a later activation
    // nor the timer repeats the set-up for this showing.
    m_setUpDone = true;
    QPushButton* shown = modeButton(m_mode);
    for (QPushButton* b : transformationButtons())
        b->setVisible(b == shown);
    // Moved to Mix's height, so whichever mode is set its button sits in the same place under
    // Open.
    if (shown)
        shown->move(shown->x(), ButtonMix->y());

    m_currentFile = modeHelpFile(m_mode);
    // m_helpFile keeps the mode's help file for Help even after Open replaces m_currentFile.
    m_helpFile = m_currentFile;
    const QString path = installRoot() + m_currentFile;
    // A missing help file leaves both views as they were.
    if (!m_currentFile.isEmpty() && QFileInfo(path).isFile()) {
        loadDocument(*this, path, {editor, EditorPrompt});
        // The help texts are the exercise's first material: they end with the credits, the prompt copy without.
        appendCredits(editor, 1);
        EditorPrompt->moveCursor(QTextCursor::Start);
    }
    // Stopped only after a visible run; showEvent starts it again for the next showing.
    TimerSet->stop();
}

void TFormIzbytok::ButtonOpenClick()
{
    // Help and the view are enabled even when the dialog is then cancelled.
    ButtonHelp->setEnabled(true);
    editor->setEnabled(true);

    FileDialogOptions options;
    options.filter = QLatin1String(kFileFilter);
    options.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
    options.showReadOnly = true;
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, options);
    // Cancelling keeps the current text and m_currentFile.
    if (!choice)
        return;
    m_currentFile = choice->path;
    editor->setReadOnly(choice->readOnly);
    // A confirmed dialog with an empty path loads nothing, but m_currentFile is already empty by
    // then.
    if (m_currentFile.isEmpty())
        return;
    // Both views get the file, so Prompt later shows the text as it was before any transformation.
    loadDocument(*this, m_currentFile, {editor, EditorPrompt});
    editor->moveCursor(QTextCursor::Start);
    EditorPrompt->moveCursor(QTextCursor::Start);
    editor->setFocus();
    editor->setModified(false);
}

void TFormIzbytok::SaveClick()
{
    FileDialogOptions options;
    options.filter = QLatin1String(kSaveFilter);
    // Saving starts in the program folder, not in the help folder that Open starts in.
    options.initialDir = programFolder();
    options.defaultSuffix = QStringLiteral("rtf");
    const std::optional<FileChoice> choice = services().dialogs().saveFile(this, options);
    if (!choice || choice->path.isEmpty())
        return;
    // Written as rich text whatever filter was chosen.
    editor->saveFile(choice->path, RichTextBox::Format::Rich);
}

void TFormIzbytok::ButtonMixClick()
{
    Random& random = services().random();
    // rewriteLines passes each paragraph of the view; the paragraph index is not used. Mix draws
    // from the shared Random, so clicking again mixes differently.
    rewriteLines(editor->document(), [&random](int, const QString& line) { return mixLine(line, random); });
}

void TFormIzbytok::ButtonZadomClick()
{
    // Needs no randomness, and a second click restores the text, since reversing twice, surrogate
    // pairs included, gives the line back.
    rewriteLines(editor->document(), [](int, const QString& line) { return reverseLine(line); });
}

void TFormIzbytok::ButtonvowelClick()
{
    rewriteLines(editor->document(), [](int, const QString& line) { return removeVowels(line); });
}

void TFormIzbytok::ButtonRandomClick()
{
    Random& random = services().random();
    rewriteLines(editor->document(), [&random](int, const QString& line) { return removeRandomLetters(line, random); });
}

bool TFormIzbytok::english() const
{
    // Depends on FormCreate's translation: a phrase list that turns "Open" into anything else
    // makes the window count as non-English.
    return ButtonOpen->text() == QLatin1String("Open");
}

void TFormIzbytok::ButtonPromptClick()
{
    const QString caption = ButtonPrompt->text();
    // The caption decides the direction: "Prompt" or "Подсказка" means the view is showing and the
    // prompt copy should replace it; any other caption, such as "GO", switches back to the view.
    const bool showPrompt = caption == QLatin1String("Prompt") || caption == QStringLiteral("Подсказка");
    EditorPrompt->setVisible(showPrompt);
    editor->setVisible(!showPrompt);
    // Transformations are disabled while the prompt copy is shown, so none runs on the hidden
    // view.
    for (QPushButton* b : transformationButtons())
        b->setEnabled(!showPrompt);
    if (showPrompt)
        ButtonPrompt->setText(english() ? QStringLiteral("GO") : QStringLiteral("Продолжить"));
    else
        ButtonPrompt->setText(english() ? QStringLiteral("Prompt") : QStringLiteral("Подсказка"));
}

void TFormIzbytok::ButtonHelpClick()
{
    // Empty while the set-up has found no mode, and then Help does nothing.
    if (m_helpFile.isEmpty())
        return;
    showHelp(installRoot() + m_helpFile);
}

void TFormIzbytok::ButtonCloseClick()
{
    // Every way of closing, Escape included, leaves the exercise the same way (FormClose).
    reject();
}

void TFormIzbytok::FormClose()
{
    TimerSet->stop();
    // The help window is found by name in the roster; when none is there, nothing is closed.
    if (QorForm* help = services().roster().window(QStringLiteral("FormHelp")))
        help->close();
}

void TFormIzbytok::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    // Every resize lays the window out again, through guard, as the splitter handler does.
    guard([this] { Splitter1Paint(); });
}

void TFormIzbytok::Splitter1Paint()
{
    // The left panel is at least 160 px wide and wide enough for its longest caption in the font at hand.
    int widest = 0;
    // findChildren also returns the hidden buttons, so their translated captions count toward the
    // width; with a widest hint of 170 px the minimum becomes max(160, 170 + 20) = 190.
    for (QPushButton* b : Panel2->findChildren<QPushButton*>())
        widest = qMax(widest, b->sizeHint().width());
    const int minimum = qMax(kMinPanelWidth, widest + 2 * kButtonLeft);
    Panel2->setMinimumWidth(minimum);
    // layOutSplitWindow returns the width it gave the left panel, and that becomes the remembered
    // width written to the settings.
    m_leftWidth = layOutSplitWindow(this, Panel3, kTitleHeight, Splitter1, Panel1, m_leftWidth, minimum);
    for (QPushButton* b : Panel2->findChildren<QPushButton*>())
        b->resize(m_leftWidth - 2 * kButtonLeft, kButtonHeight);
    // Exit and Help are right-aligned 20 px inside Panel1, Exit 90 px and Help 140 px above the
    // bottom of the area under the title.
    const int left = Panel1->width() - ButtonClose->width() - 20;
    const int bottom = height() - kTitleHeight;
    ButtonClose->move(left, bottom - 90);
    ButtonHelp->move(left, bottom - 140);
}
