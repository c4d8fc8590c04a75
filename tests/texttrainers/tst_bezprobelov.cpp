/*
 * Tests the blanks trainer, where the user puts back the blanks that were taken out of a text. The
 * free functions remove blanks and format a line of results. A real TFormBezProbelov is opened on
 * cp1251 files through queued dialog choices and then driven with clicks, keys and manual timer
 * ticks. The window keeps a blank count and a seconds clock; opening a text resets both, and Exit
 * appends them to bin/BezProbelovStat.txt. Other tests check the prompt copy, the pause, the help,
 * the localization phrases saved on destroy, and the layout.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "platform/Cp1251.h"
#include "platform/RichTextBox.h"
#include "texttrainers/BezProbelovText.h"
#include "texttrainers/UnitBezProbelov.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

namespace {

// This is the results log that Exit appends to, relative to the world root.
const QString kResults = QStringLiteral("bin/BezProbelovStat.txt");

} // namespace

// The blanks trainer: blank removal, putting blanks back by clicking, the counts, the clock and the results log.
class TestBezProbelov : public QObject
{
    Q_OBJECT

private:
    void openText(TestWorld& world, TFormBezProbelov* window, const QString& text, bool readOnly = false)
    {
        // The trainer reads texts as cp1251, so the text is encoded before it is written.
        world.writeFile(QStringLiteral("text.txt"), cp1251::encode(text));
        // The queued choice answers the open dialog that Button1Click shows, and readOnly is
        // passed in the choice.
        world.dialogs.files.enqueue(FileChoice{world.path(QStringLiteral("text.txt")), readOnly});
        window->Button1Click();
    }

    // A point of the view's viewport on the boundary before the character at position.
    QPoint pointBefore(TFormBezProbelov* window, int position)
    {
        // A cursor placed at position gives the caret rectangle; clicking at its centre lands on
        // the boundary before that character.
        QTextCursor cursor(window->editor->document());
        cursor.setPosition(position);
        return window->editor->cursorRect(cursor).center();
    }

private Q_SLOTS:
    void delBlankLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        // The first column is delBlankLine with true and the second with false. One pass turns
        // runs of 2, 3 and 4 blanks into 1, 1 and 2. The false call removes them all.
        QTest::addRow("runs of blanks") << "a  b   c    d"
                                        << "a b c  d"
                                        << "abcd";
        QTest::addRow("sentences") << "Мама мыла раму. Папа спит."
                                   << "Мамамылараму. Папаспит."
                                   << "Мамамылараму. Папаспит.";
        // A blank at the start or the end is removed in both modes.
        QTest::addRow("blank at the start") << " ab"
                                            << "ab"
                                            << "ab";
        // A blank that follows a full stop is kept in both modes, and a double blank there is cut
        // to one.
        QTest::addRow("after a full stop") << ". x"
                                           << ". x"
                                           << ". x";
        QTest::addRow("two after a full stop") << ".  x"
                                               << ". x"
                                               << ". x";
        // Eight blanks become four on the first pass and one with false.
        QTest::addRow("only blanks") << "        "
                                     << "    "
                                     << " ";
        QTest::addRow("blank at the end") << "ab "
                                          << "ab"
                                          << "ab";
        // Tabs are not blanks and are never removed.
        QTest::addRow("tabs stay") << "a\tb"
                                   << "a\tb"
                                   << "a\tb";
        QTest::addRow("empty") << ""
                               << ""
                               << "";
    }

    void delBlankLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, first);
        QFETCH(QString, later);
        QCOMPARE(::delBlankLine(line, true), first);
        QCOMPARE(::delBlankLine(line, false), later);
        // DelBlank uses the first-line mode only for its first line; every later line gets false.
        QCOMPARE(::DelBlank({line, line}), (QStringList{first, later}));
    }

    void delBlankPass_longRunIsLinear()
    {
        // A megabyte of blanks in one line loses half of them in one pass.
        const QString line(1 << 20, QLatin1Char(' '));
        // 2^20 blanks become 2^19 in one call, which shows that a pass halves a run of blanks.
        QCOMPARE(delBlankPass(line).size(), qsizetype(1 << 19));
    }

    void resultLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("line");
        // The rows fit seconds × 10 ÷ count, cut toward zero. For example, 130 × 10 / 25 = 52, and
        // 10 × 10 / 3 = 33.
        QTest::addRow("example") << 25 << 130 << "25, 130, 52";
        QTest::addRow("truncated") << 3 << 10 << "3, 10, 33";
        QTest::addRow("negative count truncates toward zero") << -2 << 7 << "-2, 7, -35";
        // If either the count or the time is zero, the line is empty, and Exit then writes
        // nothing.
        QTest::addRow("no blanks") << 0 << 130 << "";
        QTest::addRow("no time") << 25 << 0 << "";
        // 300000000 × 10 = 3000000000 does not fit in a 32-bit int, but the line still shows the
        // full value.
        QTest::addRow("a long exercise does not overflow") << 1 << 300000000 << "1, 300000000, 3000000000";
    }

    void resultLine()
    {
        QFETCH(int, count);
        QFETCH(int, seconds);
        QFETCH(QString, line);
        QCOMPARE(blanksResultLine(count, seconds), line);
    }

    void creation_showsTheHelpTextAndTheCounters()
    {
        TestWorld world;
        world.writeFile(QStringLiteral("help/helpProbel.rtf"), "{\\rtf1\\ansi Put the blanks back.}");
        auto* window = world.create<TFormBezProbelov>();
        // Both counters start at zero, and the minutes part is left blank when it is zero.
        QCOMPARE(window->LabelProbelov->text(), QStringLiteral("Blanks: 0"));
        QCOMPARE(window->LabelTime->text(), QStringLiteral("Time: min. 0sec."));
        const QStringList lines = window->editor->lines();
        // The help text is followed by empty lines, making five lines in all. The prompt copy
        // holds only the help text.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Put the blanks back."));
        QVERIFY(lines[1].isEmpty() && lines[2].isEmpty());
        QCOMPARE(window->EditorPrompt->lines(), QStringList{"Put the blanks back."});
        // Until a text is opened, Prompt, Pause and Help are all disabled.
        for (QPushButton* b : {window->ButtonPrompt, window->ButtonPouse, window->ButtonHelp})
            QVERIFY(!b->isEnabled());
        QVERIFY(!window->TimerSec->isActive());
        QVERIFY(!window->TimerPrompt->isActive());
        for (QPushButton* b :
             {window->ButtonDelBlank, window->Button3, window->Button6, window->Save, window->Button2, window->Button4})
            QVERIFY(!b->isVisibleTo(window));

        // FormDestroy writes the caption phrases as cp1251 lines ending in CRLF. The time label is
        // saved as its separate parts, never as the joined text.
        window->FormDestroy();
        const QStringList phrases = cp1251::decode(world.readFile(QStringLiteral("localization/FormBezProbelov")))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const char* phrase : {"Blanks training", "Open", "Prompt", "Pouse", "Del blank", "Exit", "Help",
                                   "Blanks: ", "Time: ", "min. ", "sec."})
            QVERIFY2(phrases.contains(QLatin1String(phrase)), phrase);
        QVERIFY(!phrases.contains(QStringLiteral("Time: min. 0sec.")));
    }

    void creation_missingHelpLeavesTheDesignText()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        // With no help file, the editor keeps its design-time text "editor", and no dialog is
        // shown.
        QCOMPARE(window->editor->lines().first(), QStringLiteral("editor"));
        QCOMPARE(window->editor->lines().size(), 5);
        QCOMPARE(window->EditorPrompt->toPlainText(), QStringLiteral("editor"));
        QVERIFY(world.dialogs.shown.isEmpty());
    }

    void open_removesTheBlanksAndStartsTheClock()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        // A tick and a space are counted before the open, to show that opening resets both
        // counters.
        window->TimerSecTimer();
        window->editorKeyDown(Qt::Key_Space);
        openText(world, window, QStringLiteral("Мама мыла раму. Папа спит.\r\na  b   c    d"));
        // Each line is stripped of blanks, and the blank after the full stop stays. The prompt
        // copy keeps the text as it was read.
        QCOMPARE(window->editor->lines(), (QStringList{"Мамамылараму. Папаспит.", "abcd"}));
        QCOMPARE(window->EditorPrompt->lines(), (QStringList{"Мама мыла раму. Папа спит.", "a  b   c    d"}));
        QCOMPARE(world.dialogs.fileOptions.last().initialDir, world.installRoot() + QStringLiteral("help/"));
        // The view went through the scratch file beside the program.
        QVERIFY(world.readFile(QStringLiteral("bin/path")).startsWith("{\\rtf"));
        QCOMPARE(window->seconds(), 0);
        QCOMPARE(window->blankCount(), 0);
        QCOMPARE(window->LabelProbelov->text(), QStringLiteral("Blanks: 0"));
        QVERIFY(window->TimerSec->isActive());
        QVERIFY(window->ButtonPrompt->isEnabled() && window->ButtonPouse->isEnabled() &&
                window->ButtonHelp->isEnabled());
        // Loading the stripped text does not mark the view as modified.
        QVERIFY(!window->editor->isModified());
    }

    void open_cancelledChangesNothingButHelp()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        const QString before = window->editor->toPlainText();
        // With no choice queued, the open is cancelled. The text stays, Help is enabled, and Pause
        // and the clock stay off.
        window->Button1Click();
        QCOMPARE(window->editor->toPlainText(), before);
        QVERIFY(window->ButtonHelp->isEnabled());
        QVERIFY(!window->ButtonPouse->isEnabled());
        QVERIFY(!window->TimerSec->isActive());
    }

    void click_togglesTheBlankAtTheClick_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("result");
        // The view holds "abc. de".
        QTest::addRow("between two letters: a blank goes in") << 1 << "a bc. de";
        QTest::addRow("just after a blank: the blank goes") << 5 << "abc.de";
        QTest::addRow("at the very start") << 0 << " abc. de";
    }

    void click_togglesTheBlankAtTheClick()
    {
        QFETCH(int, position);
        QFETCH(QString, result);
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("abc. de"));
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("abc. de"));
        window->show();
        QTest::mouseClick(window->editor->viewport(), Qt::LeftButton, {}, pointBefore(window, position));
        QCOMPARE(window->editor->toPlainText(), result);
        QCOMPARE(window->blankCount(), 1);
        QCOMPARE(window->LabelProbelov->text(), QStringLiteral("Пробелов: 1"));
    }

    void click_readOnlyViewCountsButKeepsItsText()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        // The text is opened read-only, so the view keeps "abcde" when clicked, while the count
        // still goes up.
        openText(world, window, QStringLiteral("abc de"), true);
        window->show();
        window->editorMouseUp(pointBefore(window, 1));
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("abcde"));
        QCOMPARE(window->blankCount(), 1);
    }

    void click_keepsADraggedSelection()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("abcdef"));
        window->show();
        // A selection is made before the click; the blank still goes in at the click point, at
        // position 2.
        window->editor->setSelection(0, 4);
        window->editorMouseUp(pointBefore(window, 2));
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("ab cdef"));
    }

    void click_onThePromptCopyChangesNothing()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("abc de"));
        window->show();
        // Prompt swaps the view for the prompt copy. A click on the copy changes neither text nor
        // count, and the second Prompt swaps the view back.
        window->ButtonPromptClick();
        QTest::mouseClick(window->EditorPrompt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        window->ButtonPromptClick();
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("abcde"));
        QCOMPARE(window->EditorPrompt->toPlainText(), QStringLiteral("abc de"));
        QCOMPARE(window->blankCount(), 0);
    }

    void keys_spaceAndBackspaceAreCounted()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("abcdef"));
        window->show();
        window->editor->moveCursor(QTextCursor::End);
        // Three backspaces count -3 and a space +1; a letter is not counted, so the total is -2.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window->editor, Qt::Key_Backspace);
        QTest::keyClick(window->editor, Qt::Key_Space);
        QTest::keyClick(window->editor, Qt::Key_X);
        QCOMPARE(window->blankCount(), -2);
        QCOMPARE(window->LabelProbelov->text(), QStringLiteral("Blanks: -2"));
        QCOMPARE(window->editor->toPlainText(), QStringLiteral("abc x"));
        // Keys in the prompt copy count too.
        QTest::keyClick(window->EditorPrompt, Qt::Key_Space);
        QCOMPARE(window->blankCount(), -1);
    }

    void clock_label_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("label");
        QTest::addRow("5 seconds") << 5 << "Time: min. 5sec.";
        // 75 seconds are 1 min 15 s. An hour shows as 60 min, so minutes are not carried into
        // hours.
        QTest::addRow("75 seconds") << 75 << "Time: 1min. 15sec.";
        QTest::addRow("one hour") << 3600 << "Time: 60min. 0sec.";
    }

    void clock_label()
    {
        QFETCH(int, ticks);
        QFETCH(QString, label);
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        for (int i = 0; i < ticks; ++i)
            window->TimerSecTimer();
        QCOMPARE(window->LabelTime->text(), label);
    }

    void promptAndPause_captionsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("phrases");
        QTest::addColumn<QStringList>("prompt");
        QTest::addColumn<QStringList>("pause");
        // An empty phrase file leaves the English captions. Each phrase line gives the English
        // caption, then the caption shown in its place. The second caption is the same whether or
        // not its word is in the file.
        QTest::addRow("English") << QByteArray() << QStringList{"Prompt", "GO", "Prompt"}
                                 << QStringList{"Pouse", "Continue", "Pouse"};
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
        world.writeFile(QStringLiteral("localization/FormBezProbelov"), phrases);
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("a b"));
        window->show();

        QCOMPARE(window->ButtonPrompt->text(), prompt[0]);
        window->ButtonPromptClick();
        QCOMPARE(window->ButtonPrompt->text(), prompt[1]);
        QVERIFY(window->EditorPrompt->isVisible() && !window->editor->isVisible());
        // The prompt copy takes the view's exact place while Pause is disabled and the clock keeps
        // running.
        QCOMPARE(window->EditorPrompt->geometry(), window->editor->geometry());
        QVERIFY(!window->ButtonPouse->isEnabled());
        QVERIFY(window->TimerSec->isActive());
        window->ButtonPromptClick();
        QCOMPARE(window->ButtonPrompt->text(), prompt[2]);
        QVERIFY(!window->EditorPrompt->isVisible() && window->editor->isVisible());
        QVERIFY(window->ButtonPouse->isEnabled());

        QCOMPARE(window->ButtonPouse->text(), pause[0]);
        window->ButtonPouseClick();
        QCOMPARE(window->ButtonPouse->text(), pause[1]);
        // Pause stops the clock and disables the view and Prompt; the second click brings all
        // three back.
        QVERIFY(!window->TimerSec->isActive());
        QVERIFY(!window->editor->isEnabled() && !window->ButtonPrompt->isEnabled());
        window->ButtonPouseClick();
        QCOMPARE(window->ButtonPouse->text(), pause[2]);
        QVERIFY(window->TimerSec->isActive());
        QVERIFY(window->editor->isEnabled() && window->ButtonPrompt->isEnabled());
    }

    void exit_writesTheResultsLine()
    {
        TestWorld world;
        auto* help = world.create<HelpStub>();
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("a b"));
        // 130 ticks and 25 spaces give 130 × 10 / 25 = 52 in the results line.
        for (int i = 0; i < 130; ++i)
            window->TimerSecTimer();
        for (int i = 0; i < 25; ++i)
            window->editorKeyDown(Qt::Key_Space);
        window->show();
        // The help stub is shown first, so the test can check that Exit hides it along with the
        // trainer.
        help->show();
        window->ButtonCloseClick();
        QVERIFY(!window->isVisible());
        QVERIFY(!help->isVisible());
        QVERIFY(!window->TimerSec->isActive());
        QCOMPARE(world.readFile(kResults), QByteArray("25, 130, 52\r\n"));

        // The counts stay: leaving again writes the same line again.
        window->show();
        window->ButtonCloseClick();
        QCOMPARE(world.readFile(kResults), QByteArray("25, 130, 52\r\n25, 130, 52\r\n"));
    }

    void exit_withoutBlanksOrTimeWritesNothing()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        openText(world, window, QStringLiteral("a b"));
        // One tick with no blanks gives an empty line, so no file is created. A space plus a
        // backspace brings the count back to 0, so nothing is written again.
        window->TimerSecTimer();
        window->show();
        window->ButtonCloseClick();
        QVERIFY(!QFile::exists(world.path(kResults)));
        window->editorKeyDown(Qt::Key_Space);
        window->editorKeyDown(Qt::Key_Backspace);
        window->ButtonCloseClick();
        QVERIFY(!QFile::exists(world.path(kResults)));
    }

    void exit_keepsTheLastThousandLines()
    {
        TestWorld world;
        QByteArray old;
        // The log holds exactly 1000 old lines, numbered 0 to 999.
        for (int i = 0; i < 1000; ++i)
            old += QByteArray::number(i) + ", 1, 10\r\n";
        world.writeFile(kResults, old);
        auto* window = world.create<TFormBezProbelov>();
        // One second and two blanks give 1 × 10 / 2 = 5. The new line is appended and the oldest
        // line, "0, ...", is dropped.
        window->TimerSecTimer();
        window->editorKeyDown(Qt::Key_Space);
        window->editorKeyDown(Qt::Key_Space);
        window->ButtonCloseClick();
        const QList<QByteArray> lines = world.readFile(kResults).split('\n');
        QCOMPARE(lines.size(), 1001); // 1000 lines and the empty rest after the last line end
        QCOMPARE(lines.first(), QByteArray("1, 1, 10\r"));
        QCOMPARE(lines.at(999), QByteArray("2, 1, 5\r"));
    }

    void help_showsTheGuide()
    {
        TestWorld world;
        auto* help = world.create<HelpStub>();
        auto* window = world.create<TFormBezProbelov>();
        window->ButtonHelpClick();
        QCOMPARE(help->files, QStringList{world.path(QStringLiteral("help/helpProbel.rtf"))});
    }

    void layout_panelsAndButtons()
    {
        TestWorld world;
        auto* window = world.create<TFormBezProbelov>();
        window->resize(1024, 768);
        window->show();
        const int panelWidth = window->Panel1->width();
        // The panels share a width of at least 120. Close sits 20 pixels from the panel's right
        // edge and 90 pixels above the window's bottom, and Help is 40 pixels above Close.
        QVERIFY(panelWidth >= 120);
        QCOMPARE(panelWidth, window->Panel2->width());
        QCOMPARE(window->ButtonClose->x(), panelWidth - window->ButtonClose->width() - 20);
        QCOMPARE(window->ButtonClose->mapTo(window, QPoint()).y(), 768 - 90);
        QCOMPARE(window->ButtonHelp->y(), window->ButtonClose->y() - 40);
        QCOMPARE(window->ButtonHelp->x(), window->ButtonClose->x());
        // Open and the time label must fit inside the width of Panel2.
        for (QWidget* w : {static_cast<QWidget*>(window->Button1), static_cast<QWidget*>(window->LabelTime)})
            QVERIFY(w->geometry().right() < window->Panel2->width());
    }
};

QTEST_MAIN(TestBezProbelov)
#include "tst_bezprobelov.moc"
