/*
 * Tests the find-word exercise in two layers. The first layer covers the free helpers: normalising
 * a phrase, drawing a phrase from a text, finding the word at a position, and mapping between
 * positions in the text box and offsets in its CR LF text. The second layer drives the
 * TFormFindWord window through its handlers inside a TestWorld. The world supplies settings, a
 * seeded random source, queued file choices and recorded messages, so a test seeds world.random
 * and queues a FileChoice before it calls ButtonOpenClick. The box holds single LF paragraph
 * breaks, so click points are computed from box positions, converted from text offsets with
 * boxPositionOfTextOffset where needed.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "perception/FindWordText.h"
#include "perception/Unit_findword.h"
#include "platform/Cp1251.h"
#include "platform/RichTextBox.h"
#include "platform/UpDown.h"
#include "shell/FormParts.h"

#include <QFrame>
#include <QLabel>
#include <QProperty>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

namespace {

// Several paragraphs, so that positions after the first line break differ between the box and its text.
const QString kText = QStringLiteral("Быстрое чтение начинается с внимания.\n"
                                     "Глаза охватывают сразу несколько слов,\n"
                                     "а\tмысль успевает за ними.\n"
                                     "\n"
                                     "Последний абзац закрывает этот короткий текст.");

} // namespace

class TestFindWord : public QObject
{
    Q_OBJECT

private:
    TFormFindWord* makeWindow(TestWorld& world, quint32 seed = 5)
    {
        // The window is created first and the random source is seeded after, so the window's later
        // draws start from the given seed; the default seed of 5 keeps the tests repeatable.
        auto* window = world.create<TFormFindWord>();
        world.random.seed(seed);
        return window;
    }

    // Opens kText as a Windows-1251 text file through the open dialog.
    void openText(TestWorld& world, TFormFindWord* window, bool readOnly = false)
    {
        // The Cyrillic text in Windows-1251 is not valid UTF-8, so the window's loader has to take
        // its Windows-1251 path. The same file is overwritten on each call.
        world.writeFile(QStringLiteral("text.txt"), cp1251::encode(kText));
        // The queued choice answers the next open dialog, and its readOnly flag is what the box is
        // expected to take on.
        world.dialogs.files.enqueue(FileChoice{world.path(QStringLiteral("text.txt")), readOnly});
        window->ButtonOpenClick();
    }

    // A point of the text box's viewport that lies on the boundary after the box position.
    QPoint pointAfter(TFormFindWord* window, int boxPosition)
    {
        // A cursor on the box's own document, so boxPosition counts each paragraph break as one
        // character, not as CR LF.
        QTextCursor cursor(window->editor->document());
        cursor.setPosition(boxPosition);
        // The centre of the cursor rectangle lies on the caret line at that position, that is,
        // between the characters before and after it.
        return window->editor->cursorRect(cursor).center();
    }

private Q_SLOTS:
    void normalisePhrase_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("normalised");
        // Every run of blanks, tabs and line breaks, CR LF included, must become a single blank.
        QTest::addRow("plain") << "one two"
                               << "one two";
        QTest::addRow("tab") << "one\ttwo"
                             << "one two";
        QTest::addRow("tab with blanks around") << "one \t  two"
                                                << "one two";
        QTest::addRow("line break") << "one\r\ntwo"
                                    << "one two";
        // An empty paragraph between two lines adds no second blank.
        QTest::addRow("empty paragraph between") << "one.\r\n\r\ntwo"
                                                 << "one. two";
        QTest::addRow("LF alone") << "one\ntwo"
                                  << "one two";
        QTest::addRow("double blanks") << "one  two   three"
                                       << "one two three";
        QTest::addRow("everything at once") << "a\t\tb \r\n c  d\te"
                                            << "a b c d e";
        // A control character other than tab, CR or LF stays in place; only the blanks around it
        // collapse to one.
        QTest::addRow("other controls without a break stay") << "a \x01  b"
                                                             << "a \x01 b";
    }

    void normalisePhrase()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, normalised);
        QCOMPARE(::normalisePhrase(phrase), normalised);
    }

    void phraseAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("start");
        const QString text = QStringLiteral("one two three four");
        // Each row gives the offset a, the number of words wanted, the expected phrase and its
        // start offset in the text.
        QTest::addRow("start of the text") << text << 0 << 1 << "one" << 0;
        QTest::addRow("start of the text, two words") << text << 0 << 2 << "one two" << 0;
        // Offset 6 lies inside "two", which spans offsets 4 to 6, so the phrase starts at 4 and
        // two words give "two three".
        QTest::addRow("inside a word") << text << 6 << 2 << "two three" << 4;
        QTest::addRow("on a blank: the words after it") << text << 8 << 2 << "three" << 8;
        // Offset 15 is inside "four", which starts at 14; five words are asked, but the text ends
        // after one.
        QTest::addRow("runs to the end of the text") << text << 15 << 5 << "four" << 14;
        // CR LF is not a blank, so "cd\r\nef" counts as one word starting at offset 3.
        QTest::addRow("line break is not a blank") << QStringLiteral("ab cd\r\nef gh") << 4 << 1 << "cd\r\nef" << 3;
        // A 5000-character text with no blank is one word, and it is cut to kMaxPhraseLength
        // characters from offset 0.
        QTest::addRow("a text without blanks is cut")
            << QString(5000, QLatin1Char('x')) << 2500 << 1 << QString(kMaxPhraseLength, QLatin1Char('x')) << 0;
    }

    void phraseAt()
    {
        QFETCH(QString, text);
        QFETCH(int, a);
        QFETCH(int, words);
        QFETCH(QString, phrase);
        QFETCH(int, start);
        const PhraseDraw draw = ::phraseAt(text, a, words);
        QCOMPARE(draw.phrase, phrase);
        QCOMPARE(draw.start, start);
    }

    void choosePhrase_oneWordIsAtLeastFourCharacters()
    {
        Random random;
        const QString text = QStringLiteral("a bb ccc dddd ee f");
        // Every seed from 0 to 39 must land on "dddd" at offset 9, the only word of four or more
        // characters; shorter single words are never drawn.
        for (quint32 seed = 0; seed < 40; ++seed) {
            random.seed(seed);
            const std::optional<PhraseDraw> draw = choosePhrase(text, 1, random);
            QVERIFY(draw);
            QCOMPARE(draw->phrase, QStringLiteral("dddd"));
            QCOMPARE(draw->start, 9);
        }
    }

    void choosePhrase_givesUpOnTextsWithoutAPhrase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        // The text is empty, or has only words under four characters with one word asked, or has
        // only whitespace; choosePhrase must return no value.
        QTest::addRow("empty text") << QString() << 10;
        QTest::addRow("only short words, one word") << QStringLiteral("a bb ccc a bb") << 1;
        QTest::addRow("only blanks and breaks") << QStringLiteral("  \r\n \t ") << 3;
    }

    void choosePhrase_givesUpOnTextsWithoutAPhrase()
    {
        QFETCH(QString, text);
        QFETCH(int, words);
        Random random;
        QVERIFY(!choosePhrase(text, words, random).has_value());
    }

    void wordAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        const QString text = QStringLiteral("one two three");
        // Positions are caret boundaries. Offset 7 sits just after "two" and still counts as
        // inside it, while 4, just before its first letter, gives an empty word.
        QTest::addRow("inside a word") << text << 6 << "two";
        QTest::addRow("after the word's last letter") << text << 7 << "two";
        QTest::addRow("before a word's first letter") << text << 4 << "";
        QTest::addRow("first word") << text << 2 << "one";
        // CR LF does not split a word, so the word returned spans the break.
        QTest::addRow("across a line break") << QStringLiteral("ab\r\ncd ef") << 1 << "ab\r\ncd";
    }

    void wordAt()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, word);
        QCOMPARE(::wordAt(text, position), word);
    }

    void positions_paragraphBreakIsOneCharacterInTheBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("text");
        // "ab\ncd\n\nef" in the box, "ab\r\ncd\r\n\r\nef" as text.
        QTest::addRow("before any break") << 1 << 1;
        QTest::addRow("on the first break") << 2 << 2;
        // Each break before the position adds one character in the text. Box 3 follows one break
        // and maps to text 4; box 7 follows three and maps to 10; the end, box 9, maps to 12.
        QTest::addRow("after the first break") << 3 << 4;
        QTest::addRow("after an empty paragraph") << 7 << 10;
        QTest::addRow("end") << 9 << 12;
    }

    void positions_paragraphBreakIsOneCharacterInTheBox()
    {
        QFETCH(int, box);
        QFETCH(int, text);
        const QString crLf = QStringLiteral("ab\r\ncd\r\n\r\nef");
        // Both directions are checked, so the two functions must be inverses at these points.
        QCOMPARE(textOffsetOfBoxPosition(crLf, box), text);
        QCOMPARE(boxPositionOfTextOffset(crLf, text), box);
    }

    void creation_readsSettingsAndShowsLabels()
    {
        TestWorld world;
        // The stored values are out of range: 500 words and a panel width of 50.
        world.settings.WriteInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("UpDown1Position"), 500);
        world.settings.WriteInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("UpDown2Position"), 7);
        world.settings.WriteInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("Panel2Width"), 50);
        TFormFindWord* window = makeWindow(world);
        // The stored 500 is cut to 100, and the label shows the value actually used.
        QCOMPARE(window->UpDown1->position(), 100);
        QCOMPARE(window->LabelSlov->text(), QStringLiteral("Words for search: 100"));
        QCOMPARE(window->LabelShowTime->text(), QStringLiteral("Show time: 7 sec."));
        QCOMPARE(window->LabelProbelov->text(), QStringLiteral("Attempts: 0"));
        QCOMPARE(window->LabelTime->text(), QStringLiteral("Time: min. 0 sec."));
        // A stored width of 50 is raised to 120, and Panel1 takes the same width as Panel2.
        QCOMPARE(window->Panel2->width(), 120);
        QCOMPARE(window->Panel1->width(), 120);
        // Before any text is opened, Pause and Help are disabled and the clock stands.
        QVERIFY(!window->ButtonPouse->isEnabled());
        QVERIFY(!window->ButtonHelp->isEnabled());
        QVERIFY(!window->TimerSec->isActive());

        window->UpDown2->setPosition(12);
        // FormDestroy writes back the values in use: the clamped 100 rather than 500, the 12
        // seconds set just above, and width 120. It also writes the window's localization phrase
        // file.
        window->FormDestroy();
        QCOMPARE(world.settings.ReadInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("UpDown1Position"), 0),
                 100);
        QCOMPARE(world.settings.ReadInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("UpDown2Position"), 0),
                 12);
        QCOMPARE(world.settings.ReadInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("Panel2Width"), 0), 120);
        QVERIFY(QFile::exists(world.path(QStringLiteral("localization/FormFindWord"))));
    }

    void layout_storedPanelWidthLeavesTheTextItsRoom_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("kept");
        QTest::addRow("ordinary width kept") << 200 << true;
        QTest::addRow("too wide for the window") << 5000 << false;
        // Two panel widths this large would overflow int if added together, so this row checks
        // that such a value still ends at the limit.
        QTest::addRow("near INT_MAX") << 2000000000 << false;
    }

    void layout_storedPanelWidthLeavesTheTextItsRoom()
    {
        QFETCH(int, stored);
        QFETCH(bool, kept);
        TestWorld world;
        world.settings.WriteInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("Panel2Width"), stored);
        TFormFindWord* window = makeWindow(world);
        // The widest a side panel may be while the middle keeps kMinSplitMiddle; a stored width
        // above it is replaced by it.
        const int most = (window->width() - window->Splitter1->handleWidth() - kMinSplitMiddle) / 2;
        QCOMPARE(window->Panel2->width(), kept ? stored : most);
        QCOMPARE(window->Panel1->width(), window->Panel2->width());
        // The editor gets the width left after both side panels and the splitter handle.
        QCOMPARE(window->editor->width(),
                 window->width() - 2 * window->Panel2->width() - window->Splitter1->handleWidth());
        window->FormDestroy();
        // The width written back is the one in use, not the stored one.
        QCOMPARE(world.settings.ReadInteger(QStringLiteral("Speed_FindWord"), QStringLiteral("Panel2Width"), 0),
                 window->Panel2->width());
    }

    void upDown_arrowsMoveAndRefreshTheLabel()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        window->show();
        // The real arrow buttons are clicked, so the label refresh is checked along the mouse path
        // rather than through setPosition.
        QTest::mouseClick(window->UpDown1->upButton(), Qt::LeftButton);
        QCOMPARE(window->UpDown1->position(), 11);
        QCOMPARE(window->LabelSlov->text(), QStringLiteral("Words for search: 11"));
        QTest::mouseClick(window->UpDown2->downButton(), Qt::LeftButton);
        QCOMPARE(window->LabelShowTime->text(), QStringLiteral("Show time: 9 sec."));
    }

    void open_loadsTheTextAndStartsTheExercise()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        // One tick before opening makes the clock non-zero, so the zero checked below shows that
        // opening resets it.
        window->TimerSecTimer();
        openText(world, window, true);
        // The open dialog starts in the installation's help folder and offers RTF and TXT filters.
        QCOMPARE(world.dialogs.fileOptions.last().initialDir, world.installRoot() + QStringLiteral("help/"));
        QCOMPARE(world.dialogs.fileOptions.last().filter,
                 QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"));
        // The box shows the decoded text, equal to kText with its LF breaks.
        QCOMPARE(window->editor->toPlainText(), kText);
        QVERIFY(window->editor->isReadOnly());
        QCOMPARE(window->seconds(), 0);
        QCOMPARE(window->LabelTime->text(), QStringLiteral("Time: min. 0 sec."));
        QVERIFY(window->TimerSec->isActive());
        QVERIFY(window->ButtonPouse->isEnabled() && window->ButtonHelp->isEnabled());
    }

    void open_cancelledChangesNothingButHelp()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        const QString before = window->editor->toPlainText();
        // No file is queued, so the open dialog is cancelled. Help becomes enabled anyway, while
        // Pause, the clock and the text stay as they were.
        window->ButtonOpenClick();
        QVERIFY(window->ButtonHelp->isEnabled());
        QVERIFY(!window->ButtonPouse->isEnabled());
        QVERIFY(!window->TimerSec->isActive());
        QCOMPARE(window->editor->toPlainText(), before);
    }

    void next_showsANormalisedPhraseFromTheText()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        openText(world, window);
        // Three words per phrase and four seconds of show time, so the prompt timer must run at
        // 4000 ms.
        window->UpDown1->setPosition(3);
        window->UpDown2->setPosition(4);
        for (quint32 seed = 0; seed < 30; ++seed) {
            world.random.seed(seed);
            window->ButtonNextClick();
            const QString phrase = window->targetPhrase();
            // Every drawn phrase has at least four characters and is shown normalised: no tab, no
            // line break, no double blank.
            QVERIFY(phrase.size() >= 4);
            QVERIFY(!phrase.contains(QLatin1Char('\t')) && !phrase.contains(QLatin1Char('\n')));
            QVERIFY(!phrase.contains(QStringLiteral("  ")));
            QCOMPARE(window->LabelModel->text(), phrase);
            QVERIFY(window->Panel3->isVisibleTo(window));
            // The phrase panel is sized to the label plus 90 px.
            QCOMPARE(window->Panel3->height(), window->LabelModel->height() + 90);
            QCOMPARE(window->TimerPrompt->interval(), 4000);
            QVERIFY(window->TimerPrompt->isActive());

            // The prompt selects in the box what the phrase was taken from.
            window->ButtonPromptClick();
            QCOMPARE(window->ButtonPrompt->text(), QStringLiteral("GO"));
            // The selection is raw box text, so it is normalised before comparing; a phrase that
            // crosses kText's tab or a paragraph break still matches.
            QCOMPARE(::normalisePhrase(window->editor->selText()), phrase);
            window->ButtonPromptClick();
            QCOMPARE(window->ButtonPrompt->text(), QStringLiteral("Prompt"));
        }
        // TimerNext ends the phrase show: the panel hides and the prompt timer stops.
        window->TimerNext();
        QVERIFY(!window->Panel3->isVisibleTo(window));
        QVERIFY(!window->TimerPrompt->isActive());
    }

    // "Next" starts the clock when it stands, and leaves a running clock on its schedule: a restart would lose the
    // part of a second counted so far, at every press.
    void next_keepsTheRunningClock()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        // The first press starts the standing clock.
        window->ButtonNextClick();
        QVERIFY(window->TimerSec->isActive());
        int restarts = 0;
        // The notifier counts every change of the timer's active property during the next two
        // presses.
        const QPropertyNotifier notifier = window->TimerSec->bindableActive().addNotifier([&] { ++restarts; });
        window->ButtonNextClick();
        window->ButtonNextClick();
        QVERIFY(window->TimerSec->isActive());
        QVERIFY2(restarts == 0, "\"Next\" restarted the exercise clock");
    }

    void next_textWithoutAPhraseIsReported()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        // Only one-letter words with one word asked, so no phrase can be drawn.
        window->editor->setPlainText(QStringLiteral("a b c"));
        window->UpDown1->setPosition(1);
        window->ButtonNextClick();
        // Exactly one message reports the failure; the phrase panel stays hidden and the clock is
        // not started.
        QCOMPARE(world.dialogs.messages().size(), 1);
        QVERIFY(!window->Panel3->isVisibleTo(window));
        QVERIFY(!window->TimerSec->isActive());
    }

    void click_aWordOfThePhraseCountsOnce()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        openText(world, window);
        window->show();
        window->UpDown1->setPosition(1);
        // Draw until the phrase is a word of the last paragraph, far behind several paragraph breaks.
        const int lastParagraph = int(kText.lastIndexOf(QLatin1Char('\n'))) + 1;
        for (quint32 seed = 0; seed < 500; ++seed) {
            world.random.seed(seed);
            window->ButtonNextClick();
            // The strict ">" rejects a phrase that begins at the paragraph's first character, so
            // the miss at lastParagraph + 2 below cannot land on the target.
            if (kText.indexOf(window->targetPhrase(), lastParagraph) > lastParagraph)
                break;
        }
        const QString phrase = window->targetPhrase();
        // In the last paragraph, kText offsets equal box positions because kText uses LF breaks,
        // just as the box does.
        const int box = int(kText.indexOf(phrase, lastParagraph));
        QVERIFY(box > lastParagraph);
        // The phrase show is ended before the clicks.
        window->TimerNext();

        // Beside the word: no count.
        window->editorMouseUp(pointAfter(window, lastParagraph + 2));
        QCOMPARE(window->foundCount(), 0);

        // box + 1 is just after the word's first letter, so the click is on the word.
        window->editorMouseUp(pointAfter(window, box + 1));
        // A hit shows exactly one message, counts one attempt, clears the target and stops the
        // clock.
        QCOMPARE(world.dialogs.messages(), QStringList{QStringLiteral("Правильно!")});
        QCOMPARE(window->foundCount(), 1);
        QCOMPARE(window->LabelProbelov->text(), QStringLiteral("Attempts: 1"));
        QVERIFY(window->targetPhrase().isEmpty());
        QVERIFY(!window->TimerSec->isActive());

        // The target was cleared, so clicking the same word again adds nothing.
        window->editorMouseUp(pointAfter(window, box + 1));
        QCOMPARE(window->foundCount(), 1);
    }

    void click_throughTheMouse()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        // One LF break, so "третье" spans box positions 14 to 19 and position 17 falls inside it.
        window->editor->setPlainText(QStringLiteral("первое\nвторое третье"));
        window->UpDown1->setPosition(1);
        // Redraws with new seeds until the target is the third word, giving up after 200 seeds.
        for (quint32 seed = 0; seed < 200 && window->targetPhrase() != QStringLiteral("третье"); ++seed) {
            world.random.seed(seed);
            window->ButtonNextClick();
        }
        QCOMPARE(window->targetPhrase(), QStringLiteral("третье"));
        window->TimerNext();
        window->show();
        // A real mouse click on the viewport must reach editorMouseUp and count the hit.
        QTest::mouseClick(window->editor->viewport(), Qt::LeftButton, {}, pointAfter(window, 17));
        QCOMPARE(window->foundCount(), 1);
    }

    void promptAndPause_captionsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("phrases");
        QTest::addColumn<QStringList>("prompt");
        QTest::addColumn<QStringList>("pause");
        // Each row lists the button's caption before the first press, after it and after the
        // second press. An empty phrase file keeps the English captions.
        QTest::addRow("English") << QByteArray() << QStringList{"Prompt", "GO", "Prompt"}
                                 << QStringList{"Pouse", "Continue", "Pouse"};
        // Each CR LF line of the phrase file holds the English caption, a blank, and its
        // translation in Windows-1251.
        QTest::addRow("Russian") << cp1251::encode(
                                        QStringLiteral("Open Открыть\r\nPrompt Подсказка\r\nPouse Пауза\r\n"))
                                 << QStringList{"Подсказка", "Продолжить", "Подсказка"}
                                 << QStringList{"Пауза", "Продолжить", "Пауза"};
    }

    void promptAndPause_captionsFollowTheLanguage()
    {
        QFETCH(QByteArray, phrases);
        QFETCH(QStringList, prompt);
        QFETCH(QStringList, pause);
        TestWorld world;
        // Written before makeWindow, so the window finds it at creation.
        world.writeFile(QStringLiteral("localization/FormFindWord"), phrases);
        TFormFindWord* window = makeWindow(world);
        openText(world, window);

        QCOMPARE(window->ButtonPrompt->text(), prompt[0]);
        window->ButtonPromptClick();
        QCOMPARE(window->ButtonPrompt->text(), prompt[1]);
        // While the prompt shows, Next and Pause are disabled; the second press enables them
        // again.
        QVERIFY(!window->ButtonNext->isEnabled() && !window->ButtonPouse->isEnabled());
        window->ButtonPromptClick();
        QCOMPARE(window->ButtonPrompt->text(), prompt[2]);
        QVERIFY(window->ButtonNext->isEnabled() && window->ButtonPouse->isEnabled());

        QCOMPARE(window->ButtonPouse->text(), pause[0]);
        window->ButtonPouseClick();
        QCOMPARE(window->ButtonPouse->text(), pause[1]);
        QVERIFY(!window->TimerSec->isActive());
        // Pausing stops the clock and disables the box, Next and Prompt; continuing restores all
        // four.
        QVERIFY(!window->editor->isEnabled() && !window->ButtonNext->isEnabled() && !window->ButtonPrompt->isEnabled());
        window->ButtonPouseClick();
        QCOMPARE(window->ButtonPouse->text(), pause[2]);
        QVERIFY(window->TimerSec->isActive());
        QVERIFY(window->editor->isEnabled() && window->ButtonNext->isEnabled() && window->ButtonPrompt->isEnabled());
    }

    void clock_labelShowsMinutesAndSeconds()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        for (int i = 0; i < 65; ++i)
            window->TimerSecTimer();
        // 65 one-second ticks read as one minute and five seconds.
        QCOMPARE(window->LabelTime->text(), QStringLiteral("Time: 1min. 5 sec."));
    }

    void closing_everyWayLeavesTheExerciseOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addRow("Exit") << "exit";
        QTest::addRow("reject()") << "reject";
        QTest::addRow("close box") << "close";
    }

    void closing_everyWayLeavesTheExerciseOnce()
    {
        QFETCH(QString, way);
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        auto* help = new HelpStub(world.services);
        // The help window is registered in the roster, so the exercise's Help button can show it
        // and closing can hide it.
        world.roster.add(help);
        window->show();
        openText(world, window);
        window->ButtonHelpClick();
        window->UpDown1->setPosition(1);
        // Draws one-word phrases and clicks just after the first letter of each, stopping at the
        // first hit or after 100 draws.
        for (int draw = 0; draw < 100 && window->foundCount() < 1; ++draw) {
            window->ButtonNextClick();
            const QString text = window->editor->text();
            // promptStart is an offset in the CR LF text, so it is converted to the box position
            // that is clicked.
            window->editorMouseUp(pointAfter(window, boxPositionOfTextOffset(text, window->promptStart()) + 1));
        }
        QCOMPARE(window->foundCount(), 1);
        // 65 seconds on the clock; they become the second field of the results line.
        for (int i = 0; i < 65; ++i)
            window->TimerSecTimer();
        // A new draw, so that both timers are running when the window closes.
        window->ButtonNextClick();
        QVERIFY(window->TimerSec->isActive() && window->TimerPrompt->isActive());
        QVERIFY(help->isVisible());

        if (way == QLatin1String("exit"))
            window->ButtonClose->click();
        else if (way == QLatin1String("reject"))
            window->reject();
        else
            window->close();

        QVERIFY(!window->isVisible());
        QVERIFY(!window->TimerSec->isActive() && !window->TimerPrompt->isActive());
        QVERIFY(!help->isVisible());
        // The results line is "found, seconds" ending in CR LF, appended exactly once whichever
        // way the window was closed.
        QCOMPARE(world.readFile(QStringLiteral("bin/FindWord.txt")), QByteArray("1, 65\r\n"));
    }

    void exit_writesTheResultsLineEachTime()
    {
        TestWorld world;
        TFormFindWord* window = makeWindow(world);
        auto* help = new HelpStub(world.services);
        world.roster.add(help);
        openText(world, window);
        window->ButtonHelpClick();
        // Help opens helpFindWord.rtf from the installation's help folder.
        QCOMPARE(help->files, QStringList{world.installRoot() + QStringLiteral("help/helpFindWord.rtf")});

        window->ButtonCloseClick(); // nothing found: no line
        QVERIFY(!QFile::exists(world.path(QStringLiteral("bin/FindWord.txt"))));
        QVERIFY(!help->isVisible());

        window->show();
        // Words joined across a line break or a tab are shown with a blank and cannot be clicked as a whole;
        // the others are found by a click on their first letter.
        window->UpDown1->setPosition(1);
        // Loops until three hits; a joined word that cannot be clicked whole only costs a draw.
        for (int draw = 0; draw < 100 && window->foundCount() < 3; ++draw) {
            window->ButtonNextClick();
            const QString text = window->editor->text();
            window->editorMouseUp(pointAfter(window, boxPositionOfTextOffset(text, window->promptStart()) + 1));
        }
        QCOMPARE(window->foundCount(), 3);
        for (int i = 0; i < 125; ++i)
            window->TimerSecTimer();
        window->ButtonCloseClick();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->TimerSec->isActive() && !window->TimerPrompt->isActive());
        // Exit on the already hidden window appends the same line again, so the file ends with two
        // identical lines.
        window->ButtonCloseClick();
        QCOMPARE(world.readFile(QStringLiteral("bin/FindWord.txt")), QByteArray("3, 125\r\n3, 125\r\n"));
    }
};

// Full QApplication main, because the tests create and show widgets.
QTEST_MAIN(TestFindWord)
#include "tst_findword.moc"
