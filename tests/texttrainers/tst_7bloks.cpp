/*
 * Tests the text reconstructor. The static helpers come first: blocks::cut splits text into
 * blocks, fileName and isBlockFileName build and check block names, and drawFreeName draws names
 * until one is free. The tests then drive a real TForm7bloks window inside a TestWorld. The World
 * fixture builds the indexer window first, so that pressing GO can write blocks into bin/Result
 * and then show that folder as a tree. Later tests cover how files are replaced between runs, how
 * names follow the seeded generator, the font size of the last block, opening a text, and the help
 * and credits.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "indexer/NodeTree.h"
#include "indexer/Slova.h"
#include "platform/RichTextBox.h"
#include "texttrainers/BlockCutter.h"
#include "texttrainers/Unit_7bloks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Builds a paragraph of length copies of letter, so block sizes in the rows below can be worked
// out from the lengths alone.
QString paragraph(QChar letter, int length)
{
    return QString(length, letter);
}

} // namespace

// The text reconstructor: blocks of whole paragraphs, their random names, the clean-up of the result folder and
// the indexer opened on it.
class Test7bloks : public QObject
{
    Q_OBJECT

private:
    // Gives each test a fresh world with the indexer, the trainer and a help stub. The indexer is
    // built by hand: it is added to the roster and its FormCreate is run under guard before the
    // trainer is created.
    struct World
    {
        World()
        {
            slova = new TFormSlova(world.services);
            // An empty first argument is passed, so the indexer starts with no project given on
            // its command line.
            slova->setFirstArgument(QString());
            world.roster.add(slova);
            slova->guard([this] { slova->FormCreate(); });
            // The indexer's Timer1 is stopped, so any tree it shows changes only through the calls
            // each test makes.
            slova->Timer1->stop();
            blocks = world.create<TForm7bloks>();
            help = world.create<HelpStub>();
        }

        // With no name, this gives the result folder itself, which is the value the indexer's
        // project folder is compared against.
        QString result(const QString& name = QString()) const { return world.path("bin/Result/" + name); }

        // The block files in the result folder, sorted.
        QStringList blockFiles() const
        {
            // Lists every .rtf file in the folder, including pages that are not blocks, such as
            // notes.rtf in the second-GO test.
            QStringList files = QDir(result()).entryList({"*.rtf"}, QDir::Files);
            files.sort();
            return files;
        }

        // The paragraphs a block file holds.
        static QStringList paragraphs(const QString& path)
        {
            // Reads back the blocks as written by loading each file in a rich text box, so
            // paragraphs are compared as text rather than as RTF source.
            RichTextBox box;
            box.loadFile(path);
            return box.lines();
        }

        TestWorld world;
        TFormSlova* slova = nullptr;
        TForm7bloks* blocks = nullptr;
        HelpStub* help = nullptr;
    };

private Q_SLOTS:
    void cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QString a = paragraph('a', 40), b = paragraph('b', 40), c = paragraph('c', 40);
        // A block closes only once its length, line breaks included, goes above 100: 40+2+40 = 84
        // stays open, and adding c gives 124. Closing leaves a new empty block, which comes last.
        QTest::addRow("three paragraphs of 40 make one block and an empty one")
            << a + "\r\n" + b + "\r\n" + c << QStringList{a + "\r\n" + b + "\r\n" + c, ""};
        QTest::addRow("one long paragraph") << paragraph('x', 500) << QStringList{paragraph('x', 500), ""};
        // Blank lines, including the one holding only a tab, are left out, and leading spaces are
        // trimmed. The last paragraph has no line break, so none is added after it.
        QTest::addRow("empty lines and leading blanks are dropped")
            << "One\r\n\r\n\r\n   Two\r\n\t\r\nThree" << QStringList{"One\r\nTwo\r\nThree"};
        // Here 99 a's plus "\r\n" make 101 characters, so the block closes before the b paragraph
        // and keeps its own line break.
        QTest::addRow("a block closes after more than 100 characters")
            << paragraph('a', 99) + "\r\n" + paragraph('b', 10) + "\r\n" + paragraph('c', 10)
            << QStringList{paragraph('a', 99) + "\r\n", paragraph('b', 10) + "\r\n" + paragraph('c', 10)};
        // 97 + 2 + 1 = 100 is not above the limit, so the block stays open and no empty block
        // follows it.
        QTest::addRow("exactly 100 characters stay open")
            << paragraph('a', 97) + "\r\n" + "z" << QStringList{paragraph('a', 97) + "\r\nz"};
        // 98 + 2 + 1 = 101 closes the block, so an empty one follows it.
        QTest::addRow("101 characters close a block")
            << paragraph('a', 98) + "\r\n" + "z" << QStringList{paragraph('a', 98) + "\r\nz", ""};
        QTest::addRow("trailing line breaks") << "End\r\n\r\n" << QStringList{"End\r\n"};
        // Even with no text, cut returns one block, and it is empty.
        QTest::addRow("no text") << "" << QStringList{""};
    }
    void cut()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(blocks::cut(text), expected);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("block");
        // The names are nine digits long and start with 1, which is 100000000 plus the number
        // drawn. The rows check both ends of the range, the upper-case extension, and each way a
        // name can fail the check.
        QTest::addRow("smallest") << blocks::fileName(0) << true;
        QTest::addRow("largest") << blocks::fileName(99999999) << true;
        QTest::addRow("upper case") << "123456789.RTF" << true;
        QTest::addRow("eight digits") << "12345678.rtf" << false;
        QTest::addRow("first digit not 1") << "223456789.rtf" << false;
        QTest::addRow("another page") << "Chapter.rtf" << false;
        QTest::addRow("text file") << "123456789.txt" << false;
    }
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, block);
        QCOMPARE(blocks::isBlockFileName(name), block);
        QCOMPARE(blocks::fileName(0), QString("100000000.rtf"));
        QCOMPARE(blocks::fileName(99999999), QString("199999999.rtf"));
    }

    void drawFreeName_drawsAgainOnAClash()
    {
        QList<int> draws{5, 5, 7};
        int drawn = 0;
        const QString taken = blocks::fileName(5);
        // Hands out the queued numbers in order; once the queue runs out, every further draw gives
        // 5.
        const auto next = [&] { return draws.value(drawn++, 5); };
        // The first two draws give 5, whose name is taken, so the third draw, 7, is used; that
        // makes exactly three draws.
        QCOMPARE(blocks::drawFreeName(
                     next, [&](const QString& n) { return n == taken; }, 10),
                 blocks::fileName(7));
        QCOMPARE(drawn, 3);
        // When every draw clashes it gives up after the bound.
        drawn = 0;
        draws = {};
        // If every name clashes, the result is an empty string after exactly the bound of 10
        // draws.
        QCOMPARE(blocks::drawFreeName(
                     next, [](const QString&) { return true; }, 10),
                 QString());
        QCOMPARE(drawn, 10);
    }

    void go_writesBlocksAndOpensTheIndexer()
    {
        World w;
        const QString a = paragraph('a', 40), b = paragraph('b', 40), c = paragraph('c', 80), d = paragraph('d', 30);
        // The paragraphs a, b, c and d are 40, 40, 80 and 30 characters long. The empty line is
        // dropped and d loses its leading blanks. a and b make 84, c takes the block over 100, and
        // d alone starts the second block. Because d is the last paragraph, no empty third block
        // follows.
        w.blocks->Editor1->loadPlainText(a + "\n\n" + b + "\n" + c + "\n   " + d);
        w.blocks->buttonGOClick();

        // The trainer lists blocks in the order it wrote them, while the folder listing is sorted,
        // so the two are only compared after sorting.
        const QStringList written = w.blocks->blockFiles();
        QCOMPARE(written.size(), 2);
        QStringList sorted = written;
        sorted.sort();
        QCOMPARE(w.blockFiles(), sorted);
        for (const QString& name : written)
            QVERIFY2(blocks::isBlockFileName(name), qPrintable(name));
        QCOMPARE(World::paragraphs(w.result(written[0])), (QStringList{a, b, c}));
        QCOMPARE(World::paragraphs(w.result(written[1])), QStringList{d});

        // The indexer shows the result folder with a node for every block, all expanded.
        QCOMPARE(w.slova->projectFolder(), w.result());
        QVERIFY(w.slova->isVisible());
        // There are three nodes: the root and one child for each of the two blocks.
        QCOMPARE(w.slova->nodeCount(), 3);
        QTreeWidgetItem* root = w.slova->Tree1->topLevelItem(0);
        QVERIFY(root->isExpanded());
        QStringList nodes;
        for (int i = 0; i < root->childCount(); ++i) {
            // Node captions have no extension, so ".rtf" is added back before comparing them with
            // the file names.
            nodes.append(root->child(i)->text(0) + ".rtf");
            QCOMPARE(nodetree::imageIndex(root->child(i)), 14);
        }
        nodes.sort();
        QCOMPARE(nodes, sorted);
        QCOMPARE(w.slova->helpFile(), QString("help/help7bloks.rtf"));
        QVERIFY(!w.slova->ButtonHelp->isHidden());
    }

    void go_keepsParagraphsAsTheyStand()
    {
        // A line break inside a paragraph does not cut it, and a no-break space is not turned into a blank.
        World w;
        // The \~ control word is a no-break space and \line is a line break inside a paragraph in
        // RTF. Only \par ends a paragraph, so one block holds two paragraphs.
        w.blocks->Editor1->loadData("{\\rtf1\\ansi first\\~half\\line second half\\par next\\par}");
        w.blocks->buttonGOClick();
        const QStringList written = w.blocks->blockFiles();
        QCOMPARE(written.size(), 1);
        QCOMPARE(World::paragraphs(w.result(written[0])),
                 (QStringList{QStringLiteral("first\u00A0half\u2028second half"), QStringLiteral("next")}));
    }

    // A second GO replaces the blocks of the first, and leaves every other file of the folder alone.
    void secondGo_replacesTheBlocksOnly()
    {
        World w;
        // 120 + 2 closes the first block and the 120 b's close the second, so an empty third block
        // is also written as a file.
        w.blocks->Editor1->loadPlainText(paragraph('a', 120) + "\n" + paragraph('b', 120));
        w.blocks->buttonGOClick();
        const QStringList first = w.blocks->blockFiles();
        QCOMPARE(first.size(), 3);
        w.world.writeFile("bin/Result/notes.rtf", "{\\rtf1 mine}");
        // The tree is saved with the three blocks in it, so the second GO has stale nodes that it
        // must clear.
        w.slova->SaveTree();

        w.blocks->Editor1->loadPlainText(paragraph('c', 20));
        // 20 characters never reach the limit, so this run writes one block. The old blocks are
        // gone from the folder, and notes.rtf, which is not a block name, is kept byte for byte.
        w.blocks->buttonGOClick();
        const QStringList second = w.blocks->blockFiles();
        QCOMPARE(second.size(), 1);
        QStringList expected = second;
        expected.append("notes.rtf");
        expected.sort();
        QCOMPARE(w.blockFiles(), expected);
        QCOMPARE(w.world.readFile("bin/Result/notes.rtf"), QByteArray("{\\rtf1 mine}"));
        // The old tree was emptied: only the new block and the other page are nodes.
        QCOMPARE(w.slova->nodeCount(), 3);
        for (const QString& name : first)
            QVERIFY(!w.slova->Tree1->findItems(name.chopped(4), Qt::MatchExactly | Qt::MatchRecursive).size());
    }

    void names_followTheSeededGenerator()
    {
        World w;
        w.blocks->Editor1->loadPlainText(paragraph('a', 200));
        // The world's generator is seeded before GO, so the first name drawn can be worked out by
        // a second generator given the same seed.
        w.world.random.seed(3);
        w.blocks->buttonGOClick();
        Random probe;
        probe.seed(3);
        // The first name is fileName of one draw below 100000000. This assumes the first draw is
        // free in the empty folder.
        const QString first = blocks::fileName(probe.random(100000000));
        QCOMPARE(w.blocks->blockFiles().constFirst(), first);
    }

    void lastBlock_isWrittenInTwelvePoints()
    {
        World w;
        // 150 + 2 closes the first block, and the 10 b's stay open as the last block.
        w.blocks->Editor1->loadPlainText(paragraph('a', 150) + "\n" + paragraph('b', 10));
        w.blocks->buttonGOClick();
        const QStringList files = w.blocks->blockFiles();
        QCOMPARE(files.size(), 2);
        // In RTF, \fs24 sets a font size of 24 half-points, which is 12 points. The test expects
        // it only in the last file of the first run.
        QVERIFY(w.world.readFile("bin/Result/" + files[1]).contains("\\fs24"));
        QVERIFY(!w.world.readFile("bin/Result/" + files[0]).contains("\\fs24"));
        // Once set, 12 points stay for later runs.
        w.blocks->buttonGOClick();
        for (const QString& name : w.blocks->blockFiles())
            QVERIFY(w.world.readFile("bin/Result/" + name).contains("\\fs24"));
    }

    void open_loadsTheChosenText()
    {
        World w;
        w.world.writeFile("text.txt", "First\r\nSecond");
        // The queued choice answers the open dialog; false is its second field, which openText in
        // the blanks tests passes as readOnly.
        w.world.dialogs.files.enqueue(FileChoice{w.world.path("text.txt"), false});
        w.blocks->ButtonOpenClick();
        QCOMPARE(w.blocks->currentFile(), w.world.path("text.txt"));
        QCOMPARE(w.blocks->Editor1->lines(), (QStringList{"First", "Second"}));
        QCOMPARE(w.world.dialogs.fileOptions.constLast().initialDir, w.world.path("help/"));
        QCOMPARE(w.world.dialogs.fileOptions.constLast().filter,
                 QString("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"));
        // Cancelling changes nothing.
        w.blocks->ButtonOpenClick();
        QCOMPARE(w.blocks->Editor1->lines(), (QStringList{"First", "Second"}));
    }

    void creation_showsTheHelpAndTheCredits()
    {
        TestWorld world;
        // With the help page installed, the editor shows it followed by the credits.
        world.install("help/help7bloks.rtf", "help/help7bloks.rtf");
        auto* blocks = world.create<TForm7bloks>();
        const QStringList lines = blocks->Editor1->lines();
        QVERIFY(lines.size() > 6);
        // Two empty lines separate the help text from the two credit lines at the end.
        QCOMPARE(lines.mid(lines.size() - 4, 2), (QStringList{"", ""}));
        QCOMPARE(blocks->Edit1->text(), QString("Result/"));
        QCOMPARE(blocks->resultFolder(), world.path("bin/Result/"));
        QCOMPARE(blocks->windowTitle(), QString("Text reconstruction"));
        QCOMPARE(blocks->PanelTop->text(), QString("Text reconstruction training"));

        // With no help file, the editor still ends with the same two credit lines.
        TestWorld bare;
        auto* noHelp = bare.create<TForm7bloks>();
        const QStringList credits = noHelp->Editor1->lines();
        QVERIFY(credits.size() >= 2);
        QCOMPARE(credits.mid(credits.size() - 2), lines.mid(lines.size() - 2));
    }

    void helpAndExit()
    {
        World w;
        w.blocks->show();
        // The help stub records each file it is asked to show, so the path can be checked without
        // opening a help window.
        w.blocks->ButtonHelpClick();
        QCOMPARE(w.help->files, QStringList{w.world.path("help/help7bloks.rtf")});
        w.blocks->ButtonCloseClick();
        QVERIFY(w.blocks->isHidden());
    }
};

QTEST_MAIN(Test7bloks)
#include "tst_7bloks.moc"
