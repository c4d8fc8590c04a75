/*
 * Drives the analyser window, its results window and its settings dialog through their buttons and
 * menu actions inside a test world that provides the installation folder, dialogs, stored settings
 * and external programs. Each test builds an AnalizWorld, optionally preparing files or settings
 * before the windows exist, loads a text, runs an analysis and waits, then checks the listed
 * results against the core functions, the files written and the editor's character formats. Ending
 * the roster marks the end of a run and is what writes phrase files, settings, the stop list and
 * the text.
 */
#include "analysis/Frequency.h"
#include "analysis/LineNormaliser.h"
#include "analysis/UnitAnaliz.h"
#include "analysis/UnitAnalizRes.h"
#include "analysis/UnitAnalizSet.h"
#include "common/HelpStub.h"
#include "common/ProgramRun.h"
#include "common/TestWorld.h"
#include "platform/Cp1251.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kText = QStringLiteral("Программа программы. Быстрое чтение книгами!\n"
                                     "Читаем книгу с интересом, программа программы.\n"
                                     "Быстрое чтение: программа.");

// The analyser with its intermediate results window and settings dialog, created in the roster's order, and a
// stand-in for the help window.
struct AnalizWorld
{
    // The callback runs before any window exists, so files, phrase files and stored settings it
    // writes are what the windows read when they are created.
    explicit AnalizWorld(const std::function<void(TestWorld&)>& before = {})
    {
        if (before)
            before(world);
        world.roster.add(new HelpStub(world.services));
        analiz = world.create<TFormAnaliz>();
        res = world.create<TFormAnalizRes>();
        set = world.create<TFormAnalizSet>();
    }

    void text(const QString& text = kText) { analiz->Editor->loadPlainText(text); }

    QStringList results() const
    {
        QStringList items;
        for (int i = 0; i < analiz->Memo2->count(); ++i)
            items.append(analiz->Memo2->item(i)->text());
        return items;
    }

    // Runs an analysis by its button and waits for its results.
    void run(QPushButton* button)
    {
        button->click();
        // A start can return while the analysis still runs, as secondStartWhileRunningDoesNothing
        // shows, so results are read only after this wait.
        analiz->waitForAnalysis();
    }

    // Matches the window's defaults, minimum word length 4 and letter count 7; other fields stay
    // default-constructed, so expected core results use no affix lists.
    AnalysisSettings settings(int minWordLength = 4, int letterCount = 7) const
    {
        AnalysisSettings s;
        s.minWordLength = minWordLength;
        s.letterCount = letterCount;
        return s;
    }

    void select(const QString& item)
    {
        const QList<QListWidgetItem*> found = analiz->Memo2->findItems(item, Qt::MatchExactly);
        // On failure QVERIFY records it and returns from this helper only; the calling test goes
        // on.
        QVERIFY(!found.isEmpty());
        analiz->Memo2->setCurrentItem(found.constFirst());
        found.constFirst()->setSelected(true);
    }

    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(analiz->Editor->document());
        // A cursor's charFormat is that of the character before it, so position + 1 reads the
        // character at the zero-based position.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    TestWorld world;
    TFormAnaliz* analiz = nullptr;
    TFormAnalizRes* res = nullptr;
    TFormAnalizSet* set = nullptr;
};

QStringList textLinesOf(const QString& text)
{
    return textLines(text);
}

} // namespace

class TestAnaliz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creation_showsTheGuideAndTheFirstItem()
    {
        // The guide is installed, yet the help button stays disabled until an analysis has run, as
        // wordAnalysis_listsWhatTheCoreFinds checks.
        AnalizWorld w([](TestWorld& world) { world.install("help/HelpAnaliz.rtf", "help/HelpAnaliz.rtf"); });
        QVERIFY(!w.analiz->ButtonHelp->isEnabled());
        QVERIFY(!w.analiz->N1->isVisible());
        QVERIFY(w.analiz->Memo3->isHidden());
        QVERIFY(w.analiz->Button5->isHidden());
        QCOMPARE(w.results(), QStringList{"The results of the program"});
        // The hidden list holds nine entries, the last being the phrase the core tests treat as a
        // stop-list item.
        QCOMPARE(w.analiz->Memo3->count(), 9);
        QCOMPARE(w.analiz->Memo3->item(8)->text(), QStringLiteral("какой полезной нагрузки"));
        const QStringList lines = w.analiz->Editor->lines();
        QVERIFY(lines.constFirst().contains(QStringLiteral("Частотный анализ")));
        // The guide is followed by the four appended lines, the first two of them empty.
        QCOMPARE(lines.mid(lines.size() - 4, 2), (QStringList{"", ""}));
        QCOMPARE(w.analiz->OpenDialog1.initialDir, w.world.path("help/"));
        QCOMPARE(w.analiz->letterCount, 7);
        QCOMPARE(w.analiz->minWordLength, 4);
        QCOMPARE(w.analiz->Editor->height(), w.analiz->height() / 2);
    }

    // Without its guide the text view holds the four appended lines: two empty ones, the credit and the address.
    void creation_withoutGuideShowsTheCredits()
    {
        AnalizWorld w;
        QCOMPARE(w.analiz->Editor->lines(),
                 (QStringList{"", "", "Qor speed-reading trainer. Made by the Qor team.", "www.qor-reader.example"}));
    }

    void captionsComeFromThePhraseFile()
    {
        AnalizWorld w([](TestWorld& world) {
            // Each phrase-file line is an English caption followed by its translation, written in
            // Windows-1251 with CRLF line ends.
            world.writeFile("localization/FormAnaliz", cp1251::encode("Open Открыть\r\nFind nothing Ничего нет\r\n"));
            world.writeFile("localization/FormAnalizSet", cp1251::encode("Word analis Анализ слов\r\n"));
        });
        QCOMPARE(w.analiz->Button9->text(), QStringLiteral("Открыть"));
        QCOMPARE(w.set->Button2->text(), QStringLiteral("Анализ слов"));
        w.text(QStringLiteral("abc"));
        // A letter analysis of "abc" finds nothing, so the translated "Find nothing" message
        // appears.
        w.run(w.analiz->Button4);
        QCOMPARE(w.world.dialogs.messages(), QStringList{"Ничего нет"});
    }

    void phraseFilesOfARun()
    {
        {
            AnalizWorld w;
            // Ending the roster writes the phrase files, each listing its window's English
            // captions one per line.
            w.world.roster.destroyAll();
            QCOMPARE(
                readLines(w.world.path("localization/FormAnaliz")),
                (QStringList{"Text freqency analizator", "Letters analiz", "Word analiz", "Open", "Settings", "Help",
                             "Exit", "Show word in text", "Delete count of the words", "The results of the program",
                             "Qor speed-reading trainer. Made by the Qor team.", "www.qor-reader.example"}));
            QCOMPARE(readLines(w.world.path("localization/FormAnalizSet")),
                     (QStringList{"Settings", "Analiz words by N letters", "Do not operate with words less, letters",
                                  "Change ending to", "Change prefix  to", "Delet ending", "Delete prefix",
                                  "Letter analiz", "Word analis", "List of words prefix", "List of words ending"}));
            QVERIFY(QFile::exists(w.world.path("localization/FormAnalizRes")));
        }
    }

    void wordAnalysis_listsWhatTheCoreFinds()
    {
        AnalizWorld w;
        w.text();
        w.run(w.analiz->Button8);
        // The expected lists come from the core with the same default settings and stop list the
        // window uses.
        const AnalysisResult expected = wordAnalysis(textLinesOf(kText), w.settings(), defaultStopList());
        QCOMPARE(w.results(), expected.items);
        QVERIFY(w.results().contains(QStringLiteral("быстрое чтение")));
        QCOMPARE(w.res->lines(), expected.normalisedLines);
        // res.txt holds the listed items in the working-line encoding.
        QCOMPARE(w.world.readFile("bin/res.txt"), encodeWorkingLines(expected.items));
        QVERIFY(w.analiz->ButtonHelp->isEnabled());
        // The delete-count menu item is shown only after a letter analysis.
        QVERIFY(!w.analiz->N1->isVisible());
        QVERIFY(w.analiz->Button8->isEnabled());
        QVERIFY(w.analiz->ProgressBar1->isHidden());
    }

    void wordAnalysis_ofNothingEmptiesTheList()
    {
        AnalizWorld w;
        w.text(QStringLiteral("abc"));
        w.run(w.analiz->Button8);
        // Unlike a letter analysis, an empty word result clears the list, writes an empty res.txt
        // and shows no message.
        QCOMPARE(w.results(), QStringList{});
        QVERIFY(QFile::exists(w.world.path("bin/res.txt")));
        QCOMPARE(w.world.readFile("bin/res.txt"), QByteArray());
        QVERIFY(w.world.dialogs.messages().isEmpty());
    }

    void letterAnalysis_countsAndShowsTheMenuItem()
    {
        AnalizWorld w;
        w.text(QStringLiteral("Программа программы."));
        w.run(w.analiz->Button4);
        // The line normalises to "программа программы ": програм and рограмм occur twice, ограмма
        // and ограммы once, and the counted forms sort by count.
        QCOMPARE(w.results(), (QStringList{"0001 ограмма", "0001 ограммы", "0002 програм", "0002 рограмм"}));
        QVERIFY(w.analiz->N1->isVisible());
        QCOMPARE(readLines(w.world.path("bin/res.txt")), w.results());
    }

    void letterAnalysis_findingNothingKeepsTheList()
    {
        AnalizWorld w;
        w.text(QStringLiteral("Программа программы."));
        w.run(w.analiz->Button4);
        const QByteArray res = w.world.readFile("bin/res.txt");
        w.text(QStringLiteral("Мир"));
        w.run(w.analiz->Button4);
        // Without a phrase file the message stays in English; the earlier list and res.txt are
        // kept, while the results window already shows the new normalised line.
        QCOMPARE(w.world.dialogs.messages(), QStringList{"Find nothing"});
        QCOMPARE(w.results().size(), 4);
        QCOMPARE(w.world.readFile("bin/res.txt"), res);
        QCOMPARE(w.res->lines(), QStringList{"мир "});
    }

    void analyses_takeTheTextAsItStands()
    {
        // A no-break space is a character of the text like any other, not a blank between words.
        AnalizWorld w;
        w.text(QStringLiteral("ab\u00A0cd"));
        w.analiz->letterCount = 3;
        w.run(w.analiz->Button4);
        QCOMPARE(w.res->lines(), QStringList{QStringLiteral("ab\u00A0cd ")});
        QVERIFY(w.results().contains(QStringLiteral("0001 b\u00A0c")));
        w.select(QStringLiteral("0001 b\u00A0c"));
        w.analiz->N12->trigger();
        for (const int position : {1, 2, 3})
            QCOMPARE(w.formatAt(position).foreground().color(), QColor(Qt::red));
        QVERIFY(w.formatAt(0).foreground().color() != QColor(Qt::red));
    }

    // The settings dialog's boxes take effect at once; the affix lists come from the program folder whatever the
    // current folder is.
    void affixesAndMarkersFromTheWorkingFolder()
    {
        AnalizWorld w;
        // The affix lists are written in Windows-1251; EditEnd's " # " is trimmed to the marker
        // "#".
        w.world.writeFile("bin/_end.txt", cp1251::encode("ами\r\n"));
        w.world.writeFile("bin/_start.txt", cp1251::encode("пере\r\n"));
        w.set->EditEnd->setText(QStringLiteral(" # "));
        QTemporaryDir elsewhere;
        const QString current = QDir::currentPath();
        // With another current folder the lists must still be read from, and res.txt written to,
        // the program folder.
        QDir::setCurrent(elsewhere.path());
        w.text(QStringLiteral("книгами переход книгами переход"));
        w.run(w.analiz->Button8);
        QDir::setCurrent(current);
        // "ход" is left shorter than the minimum word length.
        QCOMPARE(w.res->lines(), QStringList{"книг# #$ книг# #$ "});
        QVERIFY(QFile::exists(w.world.path("bin/res.txt")));
        QVERIFY(!QFile::exists(elsewhere.filePath("res.txt")));

        // Unchecking the boxes alone, with no button pressed, turns both replacements off for the
        // next run.
        w.set->ChB_end->setChecked(false);
        w.set->ChB_start->setChecked(false);
        w.run(w.analiz->Button8);
        QCOMPARE(w.res->lines(), QStringList{"книгами переход книгами переход "});
    }

    void settings_defaultsAndStoredValues_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("endings");
        QTest::addColumn<bool>("prefixes");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("minimum");
        QTest::addRow("nothing stored") << QStringList{} << QStringList{"7", "4", "*", "$"} << true << true << 7 << 4;
        // Key and value pairs under TextAnalizator: flag0 drives the prefix box, flag1 the endings
        // box, Edit1 the letter count and Edit2 the minimum word length.
        QTest::addRow("stored values") << QStringList{"Edit1",     "5", "Edit2", "2", "EditEnd", "#",
                                                      "EditErase", "~", "flag0", "0", "flag1",   "1"}
                                       << QStringList{"5", "2", "#", "~"} << true << false << 5 << 2;
        // Values that do not parse fall back to the defaults silently, with no message.
        QTest::addRow("numbers that are not integers read as defaults")
            << QStringList{"Edit1", "abc", "Edit2", ""} << QStringList{"7", "4", "*", "$"} << true << true << 7 << 4;
    }

    void settings_defaultsAndStoredValues()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, boxes);
        QFETCH(bool, endings);
        QFETCH(bool, prefixes);
        QFETCH(int, n);
        QFETCH(int, minimum);
        AnalizWorld w([&](TestWorld& world) {
            // Writes the flat list as key and value pairs; a trailing key without a value is
            // skipped.
            for (int i = 0; i + 1 < stored.size(); i += 2)
                world.settings.WriteString("TextAnalizator", stored.at(i), stored.at(i + 1));
        });
        QCOMPARE(
            (QStringList{w.set->Edit1->text(), w.set->Edit2->text(), w.set->EditEnd->text(), w.set->EditErase->text()}),
            boxes);
        QCOMPARE(w.set->ChB_end->isChecked(), endings);
        QCOMPARE(w.set->ChB_start->isChecked(), prefixes);
        QCOMPARE(w.analiz->letterCount, n);
        QCOMPARE(w.analiz->minWordLength, minimum);
        QVERIFY(w.world.dialogs.messages().isEmpty());
        // The dialog's height is fitted to end 50 pixels below Button2.
        QCOMPARE(w.set->height(), w.set->Button2->y() + w.set->Button2->height() + 50);
    }

    void settings_writtenAtTheEndAndReadAtTheNextStart()
    {
        {
            AnalizWorld w;
            w.set->ChB_start->setChecked(false);
            w.set->Edit2->setText(QStringLiteral("3"));
            w.set->EditErase->setText(QStringLiteral("%"));
            // Ending the roster writes the dialog's values, unchanged ones with their defaults.
            w.world.roster.destroyAll();
            const SettingsStore& store = w.world.settings;
            QCOMPARE(store.ReadString("TextAnalizator", "flag0", ""), QStringLiteral("0"));
            QCOMPARE(store.ReadString("TextAnalizator", "flag1", ""), QStringLiteral("1"));
            QCOMPARE(store.ReadString("TextAnalizator", "Edit1", ""), QStringLiteral("7"));
            QCOMPARE(store.ReadString("TextAnalizator", "Edit2", ""), QStringLiteral("3"));
            QCOMPARE(store.ReadString("TextAnalizator", "EditEnd", ""), QStringLiteral("*"));
            QCOMPARE(store.ReadString("TextAnalizator", "EditErase", ""), QStringLiteral("%"));

            // The next start, in the same installation.
            w.world.roster.add(new HelpStub(w.world.services));
            // Recreating the windows in the same world reads the values written above.
            auto* analiz = w.world.create<TFormAnaliz>();
            w.world.create<TFormAnalizRes>();
            auto* set = w.world.create<TFormAnalizSet>();
            QVERIFY(!set->ChB_start->isChecked());
            QCOMPARE(analiz->minWordLength, 3);
        }
    }

    void settings_wordButtonRunsWithItsNumbersAndCloses()
    {
        AnalizWorld w;
        w.text();
        w.set->show();
        w.set->Edit2->setText(QStringLiteral("2"));
        // Button2 takes the typed minimum, runs a word analysis with it and hides the dialog.
        w.set->Button2->click();
        QCOMPARE(w.analiz->minWordLength, 2);
        QCOMPARE(w.results(), wordAnalysis(textLinesOf(kText), w.settings(2), defaultStopList()).items);
        QVERIFY(!w.set->isVisible());

        w.set->show();
        w.set->Edit1->setText(QStringLiteral("3"));
        // Button1 runs a letter analysis with the new letter count 3, keeping the minimum 2 set
        // before.
        w.set->Button1->click();
        QCOMPARE(w.results(), letterAnalysis(textLinesOf(kText), w.settings(2, 3), defaultStopList()).items);
        QVERIFY(!w.set->isVisible());
    }

    void settings_numberThatIsNotAnIntegerRunsNothing()
    {
        AnalizWorld w;
        w.text();
        w.set->show();
        w.set->Edit1->setText(QStringLiteral("abc"));
        w.set->Button1->click();
        // The typed text is quoted in the message and no analysis starts, so no res.txt appears.
        QCOMPARE(w.world.dialogs.messages(), QStringList{"'abc' is not a valid integer value"});
        QVERIFY(!w.analiz->analysisRunning());
        QVERIFY(!QFile::exists(w.world.path("bin/res.txt")));
        QVERIFY(w.set->isVisible());
        // Closing takes the numbers too: the dialog stays until they are integers.
        w.set->close();
        QVERIFY(w.set->isVisible());
        w.set->Edit1->setText(QStringLiteral("6"));
        w.set->close();
        QVERIFY(!w.set->isVisible());
        QCOMPARE(w.analiz->letterCount, 6);
    }

    void settings_listButtonsOpenExistingLists()
    {
        AnalizWorld w;
        // Before the list files exist neither button opens anything.
        w.set->Button6->click();
        w.set->Button7->click();
        QVERIFY(w.world.programs.opened.isEmpty());
        w.world.writeFile("bin/_start.txt", "");
        w.world.writeFile("bin/_end.txt", "");
        w.set->Button6->click();
        w.set->Button7->click();
        // Button6 opens the prefix list and Button7 the endings list, in that order.
        QCOMPARE(w.world.programs.opened, (QStringList{w.world.path("bin/_start.txt"), w.world.path("bin/_end.txt")}));
    }

    void showWordInText_marksEveryOccurrenceAndUnmarks()
    {
        AnalizWorld w;
        w.text(QStringLiteral("Программа программы\nи программа"));
        // The list is filled by hand, so the test does not depend on an analysis.
        w.analiz->Memo2->clear();
        w.analiz->Memo2->addItems({"0002 програм", "$рограмм$"});
        w.res->setLines({"something"});
        // Position 21 is the blank before the second line's word; its format is what unmarking
        // must restore.
        const QTextCharFormat before = w.formatAt(21);
        w.select(QStringLiteral("0002 програм"));
        // The count is dropped and "програм" is searched for case-sensitively.
        w.analiz->N12->trigger();
        // "Программа" has a capital: only the two lower-case occurrences are marked.
        QVERIFY(w.formatAt(0).foreground().color() != QColor(Qt::red));
        for (const int position : {10, 22}) {
            const QTextCharFormat format = w.formatAt(position);
            QCOMPARE(format.foreground().color(), QColor(Qt::red));
            QCOMPARE(format.fontWeight(), int(QFont::Bold));
            QVERIFY(format.fontPointSize() > 0);
            // Seven characters are marked: the one at position + 6 is red, the next is not.
            QCOMPARE(w.formatAt(position + 6).foreground().color(), QColor(Qt::red));
            QVERIFY(w.formatAt(position + 7).foreground().color() != QColor(Qt::red));
        }
        // Showing a word clears the results window and writes bin/vhozdenia.
        QCOMPARE(w.res->lines(), QStringList{});
        QVERIFY(QFile::exists(w.world.path("bin/vhozdenia")));

        // A second trigger removes the marks, bringing back the formats the characters had.
        w.analiz->N12->trigger();
        QCOMPARE(w.formatAt(22), before);
        QCOMPARE(w.formatAt(10).foreground().color(), before.foreground().color());

        // The $ markers go before the search: "рограмм" is inside all three words.
        w.select(QStringLiteral("$рограмм$"));
        w.analiz->N12->trigger();
        // Positions 1, 11 and 23 are the second letter of each word; the first word's capital lies
        // outside the match.
        for (const int position : {1, 11, 23})
            QCOMPARE(w.formatAt(position).foreground().color(), QColor(Qt::red));
    }

    void showWordInText_marksBoldTextToo()
    {
        AnalizWorld w;
        w.text(QStringLiteral("слово слово"));
        QTextCursor cursor(w.analiz->Editor->document());
        cursor.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // The whole text is bold before marking, so unmarking must bring back bold rather than a
        // plain format.
        cursor.mergeCharFormat(bold);
        w.analiz->Memo2->clear();
        w.analiz->Memo2->addItem(QStringLiteral("слово"));
        w.select(QStringLiteral("слово"));
        w.analiz->N12->trigger();
        QCOMPARE(w.formatAt(0).foreground().color(), QColor(Qt::red));
        w.analiz->N12->trigger();
        QCOMPARE(w.formatAt(0).fontWeight(), int(QFont::Bold));
        QVERIFY(w.formatAt(0).foreground().color() != QColor(Qt::red));
    }

    void showWordInText_withoutSelectionDoesNothing()
    {
        AnalizWorld w;
        w.text(QStringLiteral("The results of the program"));
        w.analiz->Memo2->clearSelection();
        // Calling the handler directly with nothing selected neither marks text nor writes
        // bin/vhozdenia.
        w.analiz->N11Click();
        QVERIFY(w.formatAt(5).foreground().color() != QColor(Qt::red));
        QVERIFY(!QFile::exists(w.world.path("bin/vhozdenia")));
    }

    void deleteCount_dropsCountsAndSorts()
    {
        AnalizWorld w;
        w.analiz->Memo2->clear();
        w.analiz->Memo2->addItems({"0002 програм", "0003 ограмма", "слово"});
        w.analiz->N1->trigger();
        // Counts are stripped, then the items are sorted.
        QCOMPARE(w.results(), (QStringList{"ограмма", "програм", "слово"}));
    }

    void open_loadsTextsAndConvertsDocuments()
    {
        AnalizWorld w;
        w.world.writeFile("text.txt", cp1251::encode(QStringLiteral("Быстрое чтение")));
        // A plain text file in Windows-1251 loads as it is.
        w.world.dialogs.files.enqueue(FileChoice{w.world.path("text.txt"), false});
        w.analiz->Button9->click();
        QCOMPARE(w.analiz->Editor->lines(), QStringList{"Быстрое чтение"});

        // A document goes through the external converter, whose queued output becomes the editor
        // text.
        w.world.programs.conversions.append(QStringLiteral("Из документа"));
        w.world.dialogs.files.enqueue(FileChoice{w.world.path("book.odt"), false});
        w.analiz->Button9->click();
        QCOMPARE(w.analiz->Editor->lines(), QStringList{"Из документа"});
        // The filter is a |-separated list of description and pattern pairs, starting with RTF and
        // TXT.
        QVERIFY(w.world.dialogs.fileOptions.constLast().filter.startsWith(
            QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|")));

        // With no conversion queued the document cannot be opened: a message appears and the text
        // stays.
        w.world.dialogs.files.enqueue(FileChoice{w.world.path("broken.doc"), false});
        w.analiz->Button9->click();
        QCOMPARE(w.world.dialogs.messages(), QStringList{"Can not open the file."});
        QCOMPARE(w.analiz->Editor->lines(), QStringList{"Из документа"});
    }

    void helpAndExit()
    {
        AnalizWorld w;
        auto* help = static_cast<HelpStub*>(w.world.roster.window("FormHelp"));
        w.analiz->show();
        w.text(QStringLiteral("слово слово"));
        w.run(w.analiz->Button8);
        w.analiz->ButtonHelp->click();
        // The help button passes the guide's path to the help window.
        QCOMPARE(help->files, QStringList{w.world.path("help/HelpAnaliz.rtf")});
        w.analiz->Button1->click();
        QVERIFY(!w.analiz->isVisible());
    }

    // A start while an analysis runs does nothing; the one running ends as usual.
    void secondStartWhileRunningDoesNothing()
    {
        AnalizWorld w;
        w.text(QStringLiteral("Программа программы."));
        // AnalizN returns with its letter analysis still running and the word button disabled.
        w.analiz->AnalizN();
        QVERIFY(w.analiz->analysisRunning());
        QVERIFY(!w.analiz->Button8->isEnabled());
        // Both starts are ignored; the four results are those of the first letter analysis.
        w.analiz->Analiz();
        w.analiz->AnalizN();
        w.analiz->waitForAnalysis();
        QVERIFY(!w.analiz->analysisRunning());
        QCOMPARE(w.results().size(), 4);
        QVERIFY(w.analiz->N1->isVisible());
        QVERIFY(w.analiz->Button8->isEnabled());
    }

    void endOfTheRunWhileAnalysing()
    {
        AnalizWorld w;
        QString book;
        // Twenty thousand lines keep the analysis running when the roster is ended.
        for (int i = 0; i < 20000; ++i)
            book += QStringLiteral("Быстрое чтение книги номер %1 идёт своим чередом.\n").arg(i);
        w.text(book);
        w.analiz->Analiz();
        w.world.roster.destroyAll();
        // Ending while analysing still writes the stop list.
        QVERIFY(QFile::exists(w.world.path("bin/stoplist.txt")));
    }

    void endOfTheRun_writesTheStopListAndTheText()
    {
        AnalizWorld w;
        w.text(QStringLiteral("Последний текст"));
        w.world.roster.destroyAll();
        const QStringList stop = readLines(w.world.path("bin/stoplist.txt"));
        // The stop list holds nine lines: four empty ones, then the phrase and the text lines
        // shown.
        QCOMPARE(stop.size(), 9);
        QCOMPARE(stop.mid(0, 4), (QStringList{"", "", "", ""}));
        QCOMPARE(stop.mid(4),
                 (QStringList{"какой полезной нагрузки", "Стоп лист.", "Сюда будут помещаться мусорные слова, ",
                              "то есть те, о которых точно известно, ", "что они не представляют ни "}));
        const QByteArray rtf = w.world.readFile("bin/test.txt");
        // bin/test.txt holds the editor text as RTF, which reads back as the single line.
        QVERIFY(rtf.startsWith("{\\rtf"));
        RichTextBox box;
        box.loadData(rtf);
        QCOMPARE(box.lines(), QStringList{"Последний текст"});
    }

    // The real program: a run that starts and ends writes the analyser's files, phrase files and settings.
    void wholeRunWritesTheAnalysersFiles()
    {
        // Runs the built program in a prepared installation; ready is false when that could not be
        // prepared.
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        QProcess process;
        QVERIFY(program.run(process));
        QCOMPARE(process.exitCode(), 0);
        // A whole run must leave every listed file in the installation.
        for (const char* file : {"bin/stoplist.txt", "bin/test.txt", "bin/_end.txt", "bin/_start.txt",
                                 "localization/FormAnaliz", "localization/FormAnalizRes", "localization/FormAnalizSet"})
            QVERIFY2(QFile::exists(program.install.filePath(QString::fromLatin1(file))), file);
        SettingsStore store(program.install.filePath("config/Qor.conf"));
        // The stored settings hold the defaults: letter count 7 and the prefix box checked.
        QCOMPARE(store.ReadString("TextAnalizator", "Edit1", ""), QStringLiteral("7"));
        QCOMPARE(store.ReadString("TextAnalizator", "flag0", ""), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestAnaliz)
#include "tst_analiz.moc"
