/*
 * Tests the excessive-text window, which shows a text in a view, keeps an untouched copy for the
 * prompt, and distorts the view line by line with the mix, reverse, vowel and random-letter
 * buttons. A mode string, passed before showing, picks the one visible mode button and the help
 * RTF to load. That set-up happens once per showing, driven by the showing and a 500 ms timer that
 * then stops. Texts arrive through queued open-dialog answers as Windows-1251, UTF-8 or RTF, or as
 * other documents through a converter program. Saving writes the view as RTF.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "platform/Cp1251.h"
#include "platform/RichTextBox.h"
#include "platform/UpDown.h"
#include "texttrainers/IzbytokText.h"
#include "texttrainers/Izbytok_speels.h"

#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>

namespace {

// Settings section holding the counter position and the right panel's width.
const QString kSection = QStringLiteral("Speed_speels");
// Cyrillic and Latin lines with punctuation, plus an empty line, so each transform meets both
// alphabets and a blank line.
const QString kText = QStringLiteral("Мама мыла раму.\nСъешь же ещё этих мягких французских булок, да выпей чаю.\n\n"
                                     "Yellow jay, abc, def.");

// A small RTF help text for a mode.
QByteArray helpRtf(const QString& words)
{
    // Wraps the cp1251 bytes of words in a minimal RTF header that declares code page 1251. The
    // tests pass each help file's own name, so the view shows which help file was loaded.
    return "{\\rtf1\\ansi\\ansicpg1251 " + cp1251::encode(words) + "}";
}

} // namespace

// The excessive-text window: the mode set-up, opening and saving texts, the four buttons over the view, the prompt.
class TestIzbytok : public QObject
{
    Q_OBJECT

private:
    // A window as the menu opens it: created, given a mode, shown and set up.
    TFormIzbytok* openWithMode(TestWorld& world, const QString& mode)
    {
        // A window already in the roster is reused, so a second opening from the menu reaches the
        // same window with its state.
        auto* window = world.roster.window<TFormIzbytok>(QStringLiteral("FormIzbytok"));
        if (!window)
            window = world.create<TFormIzbytok>();
        window->setOpenArgument(mode);
        window->show();
        // Showing first, then activation, in the order the menu causes them.
        window->FormActivate();
        return window;
    }

    // Writes one help RTF per mode, each holding its own file name as text.
    void installHelpTexts(TestWorld& world)
    {
        for (const char* name : {"helpMix.rtf", "helpZadom.rtf", "helpVowel.rtf", "helpRandom.rtf"})
            world.writeFile(QStringLiteral("help/") + QLatin1String(name), helpRtf(QLatin1String(name)));
    }

    // Opens kText as a file through the open dialog.
    void openText(TestWorld& world, TFormIzbytok* window, const QByteArray& bytes, const QString& name = "text.txt",
                  bool readOnly = false)
    {
        // The queued answer is taken by the open dialog that ButtonOpenClick shows; readOnly is
        // the dialog's read-only choice.
        world.writeFile(name, bytes);
        world.dialogs.files.enqueue(FileChoice{world.path(name), readOnly});
        window->ButtonOpenClick();
    }

private Q_SLOTS:
    // Each row gives the stored counter and panel width (-1 for not stored), then the values the
    // window must keep and write back.
    void creation_readsAndWritesItsKeys_data()
    {
        QTest::addColumn<int>("upDown");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("upDownKept");
        QTest::addColumn<int>("panelKept");
        // 0: the narrowest panel, at least 160 px and as wide as the longest caption needs.
        QTest::addRow("defaults") << -1 << -1 << 1 << 0;
        QTest::addRow("stored values") << 7 << 230 << 7 << 230;
        // A stored 50 is brought down to the counter's upper end of 10, and a 20 px panel is
        // widened to the minimum.
        QTest::addRow("counter above its range, narrow panel") << 50 << 20 << 10 << 0;
    }

    void creation_readsAndWritesItsKeys()
    {
        QFETCH(int, upDown);
        QFETCH(int, panel);
        QFETCH(int, upDownKept);
        QFETCH(int, panelKept);
        TestWorld world;
        if (upDown >= 0)
            world.settings.WriteInteger(kSection, QStringLiteral("UpDown1Position"), upDown);
        if (panel >= 0)
            world.settings.WriteInteger(kSection, QStringLiteral("Panel2Width"), panel);
        auto* window = world.create<TFormIzbytok>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Surplus letters on word"));
        QCOMPARE(window->Panel3->text(), QStringLiteral("Text excessiveness"));
        // No mode is set until one is passed in, and all four mode buttons start hidden.
        QVERIFY(window->mode().isEmpty());
        QVERIFY(window->TimerSet->isActive());
        QCOMPARE(window->TimerSet->interval(), 500);
        QVERIFY(!window->ButtonHelp->isEnabled());
        for (QPushButton* b : {window->ButtonMix, window->ButtonZadom, window->Buttonvowel, window->ButtonRandom})
            QVERIFY(!b->isVisibleTo(window));
        QCOMPARE(window->UpDown1->position(), upDownKept);
        // The minimum panel width is at least 160 px, and both side panels share the kept width.
        QVERIFY(window->Panel2->minimumWidth() >= 160);
        if (panelKept == 0)
            panelKept = window->Panel2->minimumWidth();
        QCOMPARE(window->Panel2->width(), panelKept);
        QCOMPARE(window->Panel1->width(), panelKept);

        // FormDestroy writes both keys back with the kept values, so clamped inputs are stored
        // already corrected.
        window->FormDestroy();
        QCOMPARE(world.settings.ReadInteger(kSection, QStringLiteral("UpDown1Position"), 0), upDownKept);
        QCOMPARE(world.settings.ReadInteger(kSection, QStringLiteral("Panel2Width"), 0), panelKept);
        // The localization file is Windows-1251 text with one phrase per CR LF line.
        const QStringList phrases = cp1251::decode(world.readFile(QStringLiteral("localization/FormIzbytok")))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const char* phrase : {"Surplus letters on word", "Open", "Prompt", "Save as", "Mix", "Without vowel",
                                   "Back to front", "Random letters", "Exit", "Help", "Text excessiveness"})
            QVERIFY2(phrases.contains(QLatin1String(phrase)), phrase);
    }

    // Each mode names the one button shown for it and its help file.
    void modeSetup_showsTheModesButtonAndHelpText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("help");
        QTest::addRow("MIX") << "MIX"
                             << "ButtonMix"
                             << "helpMix.rtf";
        QTest::addRow("ZADOM") << "ZADOM"
                               << "ButtonZadom"
                               << "helpZadom.rtf";
        QTest::addRow("VOWEL") << "VOWEL"
                               << "Buttonvowel"
                               << "helpVowel.rtf";
        QTest::addRow("RANDOM") << "RANDOM"
                                << "ButtonRandom"
                                << "helpRandom.rtf";
    }

    void modeSetup_showsTheModesButtonAndHelpText()
    {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(QString, help);
        TestWorld world;
        installHelpTexts(world);
        auto* helpWindow = world.create<HelpStub>();
        auto* window = world.create<TFormIzbytok>();
        // ButtonMix's position is read before set-up, because the visible mode button must stand
        // at that height.
        const int mixTop = window->ButtonMix->y();
        // Hidden, the timer's ticks do nothing.
        window->setOpenArgument(mode);
        // While the window is hidden, a tick leaves the timer running and loads nothing.
        window->TimerSetTimer();
        QVERIFY(window->TimerSet->isActive());
        QVERIFY(window->currentFile().isEmpty());

        window->show();
        // Once the window is shown, a tick sets the mode up and stops the timer.
        window->TimerSetTimer();
        QVERIFY(!window->TimerSet->isActive());
        for (QPushButton* b : {window->ButtonMix, window->ButtonZadom, window->Buttonvowel, window->ButtonRandom}) {
            QCOMPARE(b->isVisibleTo(window), b->objectName() == button);
            if (b->objectName() == button)
                QCOMPARE(b->y(), mixTop);
        }
        // The current file is the help path relative to the install, and the same path serves as
        // the help file.
        QCOMPARE(window->currentFile(), QStringLiteral("help/") + help);
        QCOMPARE(window->helpFile(), window->currentFile());
        // The view: the help text, an empty line and the two credit lines; the prompt copy: the help text alone.
        const QStringList lines = window->editor->lines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], help);
        QVERIFY(lines[1].isEmpty());
        QCOMPARE(window->EditorPrompt->lines(), QStringList{help});

        // Help is there once a text was opened.
        window->ButtonOpenClick();
        window->ButtonHelpClick();
        QCOMPARE(helpWindow->files, QStringList{world.path(QStringLiteral("help/") + help)});
    }

    void modeSetup_missingHelpLeavesTheView()
    {
        TestWorld world;
        auto* window = world.create<TFormIzbytok>();
        // No help files are installed, so the mode set-up finds none to load.
        window->editor->setPlainText(QStringLiteral("as it was"));
        openWithMode(world, QStringLiteral("VOWEL"));
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("as it was"));
        QVERIFY(window->Buttonvowel->isVisibleTo(window));
        // A missing help file shows no dialog and leaves the earlier text in the view, yet the
        // mode button still appears.
        QVERIFY(world.dialogs.shown.isEmpty());
    }

    void modeSetup_runsOncePerShowing()
    {
        // Coming back to the window (from the help window, say) keeps the text; the next showing from the menu
        // sets the new mode up.
        TestWorld world;
        installHelpTexts(world);
        TFormIzbytok* window = openWithMode(world, QStringLiteral("MIX"));
        openText(world, window, kText.toUtf8());
        // The vowel button works in MIX mode too; the later activation must not replace the
        // distorted text.
        window->ButtonvowelClick();
        const QString distorted = window->editor->toPlainText();
        window->FormActivate();
        QVERIFY(!window->TimerSet->isActive());
        QCOMPARE(window->editor->toPlainText(), distorted);

        window->ButtonCloseClick();
        QVERIFY(!window->isVisible());
        // The roster hands back the same hidden window, and this showing sets up ZADOM, whose
        // button and help text replace MIX's.
        openWithMode(world, QStringLiteral("ZADOM"));
        QVERIFY(window->ButtonZadom->isVisibleTo(window));
        QVERIFY(!window->ButtonMix->isVisibleTo(window));
        QCOMPARE(window->EditorPrompt->lines(), QStringList{"helpZadom.rtf"});
    }

    void modeSetup_runsOnceWhenShown()
    {
        // The showing sets the mode up and stops the timer, so a text opened before the activation or a tick
        // arrives stays in the view.
        TestWorld world;
        installHelpTexts(world);
        auto* window = world.create<TFormIzbytok>();
        window->setOpenArgument(QStringLiteral("RANDOM"));
        // show alone sets the mode up and stops the timer, with no tick and no FormActivate call.
        window->show();
        QVERIFY(window->ButtonRandom->isVisibleTo(window));
        QCOMPARE(window->EditorPrompt->lines(), QStringList{"helpRandom.rtf"});
        QVERIFY(!window->TimerSet->isActive());
        openText(world, window, kText.toUtf8());
        window->FormActivate();
        // A text opened after set-up reaches the prompt copy and stays there through the later
        // activation.
        QCOMPARE(window->EditorPrompt->toPlainText(), kText);
    }

    void open_loadsTheViewAndThePromptCopy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        // The same text as Windows-1251, as UTF-8 and as RTF with "\par " for each line break must
        // load to identical lines.
        QTest::addRow("Windows-1251 text") << cp1251::encode(kText) << "text.txt" << false;
        QTest::addRow("UTF-8 text, read-only") << kText.toUtf8() << "text.txt" << true;
        QTest::addRow("RTF") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 ") +
                                    cp1251::encode(
                                        QString(kText).replace(QLatin1Char('\n'), QStringLiteral("\\par "))) +
                                    "}"
                             << "text.rtf" << false;
    }

    void open_loadsTheViewAndThePromptCopy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, QStringLiteral("MIX"));
        openText(world, window, bytes, name, readOnly);
        const FileDialogOptions& options = world.dialogs.fileOptions.last();
        QCOMPARE(options.initialDir, world.installRoot() + QStringLiteral("help/"));
        // The open filter starts with RTF, then plain text; whatever follows is not checked here.
        QVERIFY(options.filter.startsWith(QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT")));
        QCOMPARE(window->editor->lines(), kText.split(QLatin1Char('\n')));
        QCOMPARE(window->EditorPrompt->lines(), kText.split(QLatin1Char('\n')));
        QCOMPARE(window->editor->isReadOnly(), readOnly);
        // A freshly loaded text counts as unmodified, and the read-only choice carries over to the
        // view.
        QVERIFY(!window->editor->isModified());
        QCOMPARE(window->currentFile(), world.path(name));
        QVERIFY(window->ButtonHelp->isEnabled());
    }

    void open_otherDocumentsGoThroughTheWordProcessor()
    {
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, QStringLiteral("MIX"));
        // The queued conversion is the text the converter hands back for the next other document.
        world.programs.conversions.append(QStringLiteral("Converted text.\nSecond line"));
        openText(world, window, "binary", QStringLiteral("text.doc"));
        // The .doc file goes to the converter by full path, and its output fills both the view and
        // the prompt copy.
        QCOMPARE(world.programs.converted, QStringList{world.path(QStringLiteral("text.doc"))});
        QCOMPARE(window->editor->lines(), (QStringList{"Converted text.", "Second line"}));
        QCOMPARE(window->EditorPrompt->lines(), window->editor->lines());

        // Without a word processor the view keeps its text and the user is told.
        openText(world, window, "binary", QStringLiteral("other.odt"));
        QCOMPARE(world.dialogs.messages(), QStringList{"Can not open the file."});
        QCOMPARE(window->editor->lines(), (QStringList{"Converted text.", "Second line"}));
    }

    void open_cancelledChangesNothingButHelp()
    {
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, QStringLiteral("MIX"));
        window->editor->setPlainText(QStringLiteral("kept"));
        // Nothing is queued, so the dialog is cancelled: the view keeps its text, and help is
        // enabled anyway.
        window->ButtonOpenClick();
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("kept"));
        QVERIFY(window->ButtonHelp->isEnabled());
    }

    void buttons_transformEveryLineOfTheViewOnly_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("MIX") << "MIX";
        QTest::addRow("ZADOM") << "ZADOM";
        QTest::addRow("VOWEL") << "VOWEL";
        QTest::addRow("RANDOM") << "RANDOM";
    }

    void buttons_transformEveryLineOfTheViewOnly()
    {
        QFETCH(QString, mode);
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, mode);
        openText(world, window, cp1251::encode(kText));
        // replay gets the same seed as the world's generator, so the free functions called with it
        // draw the same numbers the button does, and the expected lines match.
        Random replay;
        world.random.seed(11);
        replay.seed(11);
        QStringList expected;
        // Each line is transformed on its own, so the lines keep their count and order.
        for (const QString& line : kText.split(QLatin1Char('\n'))) {
            if (mode == QLatin1String("MIX"))
                expected.append(mixLine(line, replay));
            else if (mode == QLatin1String("ZADOM"))
                expected.append(reverseLine(line));
            else if (mode == QLatin1String("VOWEL"))
                expected.append(removeVowels(line));
            else
                expected.append(removeRandomLetters(line, replay));
        }
        QTest::mouseClick(window->modeButton(mode), Qt::LeftButton);
        QCOMPARE(window->editor->lines(), expected);
        // The prompt copy keeps the text as it was opened.
        QCOMPARE(window->EditorPrompt->lines(), kText.split(QLatin1Char('\n')));
    }

    void buttons_examplesOfTheExercises()
    {
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, QStringLiteral("VOWEL"));
        openText(world, window, cp1251::encode(QStringLiteral("Мама мыла раму\nYellow jay\nabc, def")));
        // "Мама мыла раму" becomes "Мм мл рм", "Yellow jay" becomes "ll ", and "abc, def" becomes
        // "bc, df".
        window->ButtonvowelClick();
        QCOMPARE(window->editor->lines(), (QStringList{"Мм мл рм", "ll ", "bc, df"}));
        // A second vowel press finds nothing left to remove, so the lines stay the same.
        window->ButtonvowelClick();
        QCOMPARE(window->editor->lines(), (QStringList{"Мм мл рм", "ll ", "bc, df"}));
        // Reversing works per line on the current view, and reversing twice gives back the
        // vowel-free lines.
        window->ButtonZadomClick();
        QCOMPARE(window->editor->lines(), (QStringList{"мр лм мМ", " ll", "fd ,cb"}));
        window->ButtonZadomClick();
        QCOMPARE(window->editor->lines(), (QStringList{"Мм мл рм", "ll ", "bc, df"}));
    }

    void buttons_utf8TextTransformsAsItsCp1251Twin()
    {
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, QStringLiteral("MIX"));
        openText(world, window, kText.toUtf8());
        // Both files decode to kText, so with the same seed of 5 for mix and then random letters,
        // the two runs must give the same lines.
        world.random.seed(5);
        window->ButtonMixClick();
        window->ButtonRandomClick();
        const QStringList fromUtf8 = window->editor->lines();
        openText(world, window, cp1251::encode(kText), QStringLiteral("twin.txt"));
        world.random.seed(5);
        window->ButtonMixClick();
        window->ButtonRandomClick();
        QCOMPARE(window->editor->lines(), fromUtf8);
    }

    void prompt_showsTheCopyAndLocksTheButtons_data()
    {
        QTest::addColumn<QByteArray>("phrases");
        QTest::addColumn<QStringList>("captions");
        // With no phrase file the captions stay English, and while the prompt shows, the button
        // reads "GO".
        QTest::addRow("English") << QByteArray() << QStringList{"Prompt", "GO", "Prompt"};
        // Phrase lines are "English translation", CR LF ended and cp1251 encoded. The caption
        // shown during the prompt is expected in Russian, though the file has no line for it.
        QTest::addRow("Russian") << cp1251::encode(QStringLiteral("Open Открыть\r\nPrompt Подсказка\r\n"))
                                 << QStringList{"Подсказка", "Продолжить", "Подсказка"};
    }

    void prompt_showsTheCopyAndLocksTheButtons()
    {
        QFETCH(QByteArray, phrases);
        QFETCH(QStringList, captions);
        TestWorld world;
        // Written before openWithMode creates the window, so the phrases are in place when the
        // window is built.
        world.writeFile(QStringLiteral("localization/FormIzbytok"), phrases);
        TFormIzbytok* window = openWithMode(world, QStringLiteral("ZADOM"));
        openText(world, window, cp1251::encode(kText));
        window->ButtonZadomClick();

        QCOMPARE(window->ButtonPrompt->text(), captions[0]);
        // The first press puts the prompt copy in the view's place, with the same geometry, and
        // disables all four mode buttons.
        window->ButtonPromptClick();
        QCOMPARE(window->ButtonPrompt->text(), captions[1]);
        QVERIFY(window->EditorPrompt->isVisible());
        QVERIFY(!window->editor->isVisible());
        QCOMPARE(window->EditorPrompt->geometry(), window->editor->geometry());
        for (QPushButton* b : {window->ButtonMix, window->ButtonZadom, window->Buttonvowel, window->ButtonRandom})
            QVERIFY(!b->isEnabled());

        // The second press brings back the view and the buttons, and the reversed text is still
        // there.
        window->ButtonPromptClick();
        QCOMPARE(window->ButtonPrompt->text(), captions[2]);
        QVERIFY(!window->EditorPrompt->isVisible());
        QVERIFY(window->editor->isVisible());
        QVERIFY(window->ButtonZadom->isEnabled());
        QCOMPARE(window->editor->lines().first(), reverseLine(kText.section(QLatin1Char('\n'), 0, 0)));
    }

    void save_writesTheViewAsRichText()
    {
        TestWorld world;
        TFormIzbytok* window = openWithMode(world, QStringLiteral("VOWEL"));
        openText(world, window, cp1251::encode(kText));
        window->ButtonvowelClick();
        // The answer is queued before SaveClick, so that its save dialog takes it.
        world.dialogs.files.enqueue(FileChoice{world.path(QStringLiteral("bin/out.rtf")), false});
        window->SaveClick();
        const FileDialogOptions& options = world.dialogs.fileOptions.last();
        // The save dialog starts in the program folder with "rtf" as the default suffix.
        QCOMPARE(options.initialDir, world.programFolder());
        QCOMPARE(options.defaultSuffix, QStringLiteral("rtf"));
        // Only the types it writes: no "Other documents" to save rich text under another document's name.
        QCOMPARE(options.filter, QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"));
        const QByteArray saved = world.readFile(QStringLiteral("bin/out.rtf"));
        QVERIFY(saved.startsWith("{\\rtf"));
        // Loading the saved bytes back into a RichTextBox must give the view's lines.
        RichTextBox reread;
        reread.loadData(saved);
        QCOMPARE(reread.lines(), window->editor->lines());

        // Cancelled: nothing written.
        window->SaveClick();
        QCOMPARE(QDir(world.path(QStringLiteral("bin"))).entryList(QDir::Files), QStringList{"out.rtf"});
    }

    void exit_stopsTheTimerAndClosesTheHelpWindow()
    {
        TestWorld world;
        auto* help = world.create<HelpStub>();
        auto* window = world.create<TFormIzbytok>();
        window->setOpenArgument(QStringLiteral("MIX"));
        window->show();
        help->show();
        // Exit also hides the help window and stops the set-up timer.
        window->ButtonCloseClick();
        QVERIFY(!window->isVisible());
        QVERIFY(!help->isVisible());
        QVERIFY(!window->TimerSet->isActive());
    }

    void layout_buttonsStandAtTheBottomOfTheRightPanel()
    {
        TestWorld world;
        auto* window = world.create<TFormIzbytok>();
        window->resize(1024, 768);
        window->show();
        // Every caption fits its button.
        for (QPushButton* b : window->Panel2->findChildren<QPushButton*>()) {
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY(b->geometry().right() < window->Panel2->width());
        }
        const int panelWidth = window->Panel1->width();
        QCOMPARE(panelWidth, window->Panel2->width());
        // Close stands 20 px from the panel's right edge and 90 px above the window's bottom; Help
        // stands 140 px above it.
        QCOMPARE(window->ButtonClose->x(), panelWidth - window->ButtonClose->width() - 20);
        QCOMPARE(window->ButtonClose->mapTo(window, QPoint()).y(), 768 - 90);
        QCOMPARE(window->ButtonHelp->mapTo(window, QPoint()).y(), 768 - 140);
        // The panel ends at the window's right edge: its x plus its width is 1024.
        QCOMPARE(window->Panel1->x() + panelWidth, 1024);
    }
};

QTEST_MAIN(TestIzbytok)
#include "tst_izbytok.moc"
