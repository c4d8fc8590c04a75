/*
 * Drives the indexer's main window and its companion windows through IndexerWorld, then checks
 * both the window state and the bytes left on disk. Most tests build the world with false, write
 * the project files they need with writeLines, and store the project path in the Speed_TextIndexer
 * settings section. They then call createWindows, so the window opens from that prepared state;
 * the default constructor instead opens windows straight away on a fresh installation. Files are
 * written only when roster.destroyAll closes the windows, so checks on written files come after
 * that call. Trees are compared through nodes(), where each leading dash is one level below the
 * root, like one tab in the tree file.
 */
#include "IndexerWorld.h"
#include "indexer/NodeTree.h"
#include "shell/SettingsStore.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>

// The indexer window: opening a project from its folder (and creating what is missing), the tree file, the icon
// file and the layer list, read-only mode, drawing the tree from the folder, leaving a project, the settings.
class TestIndexer : public QObject
{
    Q_OBJECT

private:
    static QList<int> images(const TFormSlova* slova)
    {
        QList<int> result;
        for (const TreeEntry& entry : nodetree::entries(slova->Tree1))
            result.append(entry.imageIndex);
        return result;
    }

private Q_SLOTS:
    void firstRun_createsTheFilesOfANewInstallation()
    {
        IndexerWorld w;
        const QString root = w.world.installRoot();
        QStringList files = w.listing();
        // The settings file is left out so that only the folders and project files created by the
        // first start are compared.
        files.removeAll("config/Qor.conf");
        // Folders carry a trailing slash and the list is sorted, so the order is by name, not by
        // creation.
        QCOMPARE(files, (QStringList{"bin/", "bin/Project1/", "bin/Project1/CurrentMenue", "bin/Project1/Menue",
                                     "bin/Project1/Menue_ind", "bin/Project1/StopList", "bin/Project1/temp/",
                                     "bin/deleteditems/", "bin/dir", "bin/menue_clear", "bin/temp/", "config/",
                                     "flash/", "help/", "helpIndexer/", "localization/"}));
        // bin/dir is the catalogue: the new project relative to bin, then the two help folders as
        // absolute paths under the install root, each line ended by CR LF.
        QCOMPARE(w.read("bin/dir"), ("Project1/\r\n" + root + "helpIndexer/\r\n" + root + "help/\r\n").toUtf8());
        QCOMPARE(w.read("bin/menue_clear"), QByteArray("Menue\r\n"));
        // Each new project file holds the one-node template tree Menue, and Menue_ind holds its
        // single icon 0.
        QCOMPARE(w.read("bin/Project1/CurrentMenue"), QByteArray("Menue\r\n"));
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n"));
        QCOMPARE(w.read("bin/Project1/Menue_ind"), QByteArray("0\r\n"));
        QCOMPARE(w.read("bin/Project1/StopList"), QByteArray("Menue\r\n"));

        // The window opens the new project and shows its folder as its caption instead of a fixed
        // title.
        QCOMPARE(w.slova->projectFolder(), w.project());
        QCOMPARE(w.slova->windowTitle(), w.project());
        QCOMPARE(w.nodes(), QStringList{"Menue"});
        QCOMPARE(w.setting("ShowDirForm"), QString("1"));
        QCOMPARE(w.setting("ShowWordsForm"), QString("1"));
        // A first run raises no dialog, and the web panel, Panel1 and the help button all start
        // hidden.
        QVERIFY(w.world.dialogs.shown.isEmpty());
        QVERIFY(w.slova->PanelWeb->isHidden());
        QVERIFY(w.slova->Panel1->isHidden());
        QVERIFY(w.slova->ButtonHelp->isHidden());
    }

    void destroy_writesTheProjectAndTheSettings()
    {
        IndexerWorld w;
        // Adds a child with icon 5 under the root and selects it; node indexes count in tree order
        // from the root at 0, so the new child is index 1.
        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("Chapter", 5));
        w.slova->setCurrentNodeIndex(1);
        // Closing every window is what saves, so the tree, icon and settings checks below hold
        // only after this call.
        w.world.roster.destroyAll();
        // The child is written one tab deep and its icon becomes the second line of Menue_ind.
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n\tChapter\r\n"));
        QCOMPARE(w.read("bin/Project1/Menue_ind"), QByteArray("0\r\n5\r\n"));
        QCOMPARE(w.read("bin/Project1/CurrentMenue"), QByteArray("Menue\r\n"));
        // Closing the window also leaves its localization file on disk.
        QVERIFY(QFile::exists(w.world.path("localization/FormSlova")));
        // The settings keep the project path and the selected node's index (1 here), along with
        // the tree width and window position, for the next start.
        QCOMPARE(w.setting("path"), w.project());
        QCOMPARE(w.setting("index2"), QString("1"));
        QCOMPARE(w.setting("formSlova_tree_width"), QString("180"));
        QCOMPARE(w.setting("formSlova_Left"), QString("0"));
    }

    // Deleting the root's only child must stay deleted: a tree of one node is written too.
    void oneNodeTree_isWritten()
    {
        // With false no window is open yet, so the files and settings written below are what
        // createWindows reads.
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("bin/Project1/Menue", {"Menue", "\tOnly child"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        QCOMPARE(w.nodes(), (QStringList{"Menue", "-Only child"}));
        // takeChild detaches the item and delete frees it, leaving the root as the only node.
        delete w.slova->Tree1->topLevelItem(0)->takeChild(0);
        w.slova->SaveTree();
        // A single-node tree is still written, so reloading cannot bring back the deleted child.
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n"));
        w.slova->LoadMenue();
        QCOMPARE(w.nodes(), QStringList{"Menue"});
    }

    // An empty tree (after "Open dir") writes nothing, neither when saved nor at the end of the run.
    void emptyTree_isNotWritten()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("bin/Project1/Menue", {"Menue", "\tKept"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        // clear() leaves no root at all, the state Open dir leaves behind.
        w.slova->Tree1->clear();
        w.slova->SaveTree();
        w.world.roster.destroyAll();
        // Neither SaveTree nor closing may replace the two-line file with nothing.
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n\tKept\r\n"));
        // With the tree empty, closing does not leave the localization file either.
        QVERIFY(!QFile::exists(w.world.path("localization/FormSlova")));
    }

    void emptyTreeFile_getsFirstItem()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        // An empty tree file is replaced while the windows open by a one-node tree, and that node
        // is written back at once, before any save.
        w.writeLines("bin/Project1/Menue", {});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("first item\r\n"));
        QCOMPARE(w.nodes(), QStringList{"first item"});
    }

    void layerList_opensItsLastLayer()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"P/"});
        // CurrentMenue lists the layers of the project; the window opens the last one, Second, not
        // the first.
        w.writeLines("bin/P/CurrentMenue", {"Menue", "Second"});
        w.writeLines("bin/P/Menue", {"Menue", "\tFirst layer"});
        w.writeLines("bin/P/Second", {"Root", "\tA", "\t\tB", "\tC"});
        // Second_ind holds one icon per node, in the same order as the tree lines.
        w.writeLines("bin/P/Second_ind", {"1", "2", "3", "4"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.world.path("bin/P/"));
        w.createWindows();
        QCOMPARE(w.slova->currentLayer(), QString("Second"));
        QCOMPARE(w.nodes(), (QStringList{"Root", "-A", "--B", "-C"}));
        QCOMPARE(images(w.slova), (QList<int>{1, 2, 3, 4}));
        // A missing layer file shows the template tree with the layer's icons.
        w.writeLines("bin/P/CurrentMenue", {"Third"});
        w.writeLines("bin/P/Third_ind", {"7"});
        // LoadMenue rereads CurrentMenue, so changing it on disk switches layers without reopening
        // the window.
        w.slova->LoadMenue();
        QCOMPARE(w.nodes(), QStringList{"Menue"});
        // The template's only node takes the first icon line, 7.
        QCOMPARE(images(w.slova), QList<int>{7});
    }

    void iconFile_shorterOrLongerThanTheTree_data()
    {
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QList<int>>("expected");
        // The tree used below has three nodes (Menue, A, B): missing icon lines leave 0, extra
        // lines are ignored, and an empty file gives 0 everywhere.
        QTest::addRow("shorter") << QStringList{"5"} << QList<int>{5, 0, 0};
        QTest::addRow("longer") << QStringList{"1", "2", "3", "4", "5"} << QList<int>{1, 2, 3};
        QTest::addRow("empty") << QStringList{} << QList<int>{0, 0, 0};
    }
    void iconFile_shorterOrLongerThanTheTree()
    {
        QFETCH(QStringList, icons);
        QFETCH(QList<int>, expected);
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("bin/Project1/Menue", {"Menue", "\tA", "\tB"});
        w.writeLines("bin/Project1/Menue_ind", icons);
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        QCOMPARE(images(w.slova), expected);
        // The selected picture is always the twin.
        QCOMPARE(nodetree::imageIndex(w.slova->Tree1->topLevelItem(0)), expected[0]);
    }

    void storedNodeIndex_selectsItsNode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("selected");
        // index2 counts nodes in tree order from 0 at the root; an index outside the tree selects
        // nothing, so currentItem is null and the compared text is empty.
        QTest::addRow("a child") << 2 << "B";
        QTest::addRow("the root") << 0 << "Menue";
        QTest::addRow("beyond the tree") << 9 << "";
        QTest::addRow("negative") << -1 << "";
    }
    void storedNodeIndex_selectsItsNode()
    {
        QFETCH(int, index);
        QFETCH(QString, selected);
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("bin/Project1/Menue", {"Menue", "\tA", "\tB"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        // The index is stored before createWindows, so it is in place when the window selects a
        // node on opening.
        w.world.settings.WriteInteger("Speed_TextIndexer", "index2", index);
        w.createWindows();
        const QTreeWidgetItem* current = w.slova->Tree1->currentItem();
        QCOMPARE(current ? current->text(0) : QString(), selected);
        // Selecting does not open a page.
        QCOMPARE(w.slova->currentPageName(), QString());
    }

    // A bad indentation shows the message and loads nothing, so no later save can cut the file short.
    void badLevel_loadsNothingAndKeepsTheFile()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        // Deep has three tabs under a one-tab node, so it jumps two levels at once.
        w.writeLines("bin/Project1/Menue", {"Menue", "\tA", "\t\t\tDeep", "\tB"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        // The message reports the level as counted from the tabs, 3, and the text without its
        // indentation.
        QCOMPARE(w.world.dialogs.messages(), QStringList{"Invalid level (3) for item \"Deep\""});
        QCOMPARE(w.slova->nodeCount(), 0);
        // Nor does a tree started from the template, by adding a node or drawing the tree (here by the Redraw poll).
        w.world.writeFile("bin/Project1/page.rtf", "x");
        w.slova->ADD_Node();
        w.world.settings.WriteInteger("Speed_TextIndexer", "Redraw", 1);
        w.slova->TimerTreeTimer();
        QCOMPARE(w.slova->nodeCount(), 0);
        w.world.roster.destroyAll();
        // After closing, the file still holds all four original lines byte for byte.
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n\tA\r\n\t\t\tDeep\r\n\tB\r\n"));
    }

    // The files of a project are found whatever the case of their names, and written back into the same files.
    void projectFiles_areFoundWithoutRegardToCase()
    {
        IndexerWorld w(false);
        // Every project file is written in a spelling that differs from the names a new
        // installation uses, and the stored path spells the folder project1 while it is Project1
        // on disk.
        w.writeLines("bin/DIR", {"Project1/"});
        w.writeLines("bin/MENUE_CLEAR", {"Menue"});
        w.writeLines("bin/Project1/currentmenue", {"MENUE"});
        w.writeLines("bin/Project1/menue", {"Root", "\tChild"});
        w.writeLines("bin/Project1/MENUE_IND", {"3", "4"});
        w.writeLines("bin/Project1/stoplist", {"Menue"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.world.path("bin/project1/"));
        w.createWindows();
        QCOMPARE(w.nodes(), (QStringList{"Root", "-Child"}));
        QCOMPARE(images(w.slova), (QList<int>{3, 4}));
        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("New", 1));
        w.world.roster.destroyAll();
        // The save goes into the existing files menue and MENUE_IND instead of new ones spelled
        // the default way; the new child adds icon 1 as a third line.
        QCOMPARE(w.read("bin/Project1/menue"), QByteArray("Root\r\n\tChild\r\n\tNew\r\n"));
        QCOMPARE(w.read("bin/Project1/MENUE_IND"), QByteArray("3\r\n4\r\n1\r\n"));
        QStringList files = QDir(w.world.path("bin/Project1")).entryList(QDir::Files);
        files.sort();
        // The listing proves that no second tree or icon file appeared beside the ones found
        // without regard to case.
        QCOMPARE(files, (QStringList{"MENUE_IND", "currentmenue", "menue", "stoplist"}));
    }

    void commandLineFolder_keepsItsSpelling()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("Books/Alpha/Menue", {"Alpha", "\tPage"});
        // The folder is passed in a different case and without a trailing slash; the window takes
        // the spelling found on disk and adds the slash.
        w.createWindows(w.world.path("BOOKS/alpha"));
        QCOMPARE(w.slova->projectFolder(), w.world.path("Books/Alpha/"));
        QCOMPARE(w.nodes(), (QStringList{"Alpha", "-Page"}));
        // The catalogue's creation leaves the folder the indexer opened.
        QCOMPARE(w.slova->projectFolder(), w.world.path("Books/Alpha/"));
    }

    void missingProjectFolder_fallsBackToTheProgramFolder()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        // The stored folder gone/ does not exist, so the window opens the program folder (bin),
        // creates the project files there and never creates the missing folder.
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.world.path("gone/"));
        w.createWindows();
        QCOMPARE(w.slova->projectFolder(), w.programFolder());
        QVERIFY(QFile::exists(w.world.path("bin/CurrentMenue")));
        QVERIFY(!QFile::exists(w.world.path("gone")));
    }

    // A layer names a file of the project: one that leads out of the folder is refused with a message.
    void hostileLayerName_isRefused_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addRow("parent folder") << "../../outside";
        QTest::addRow("subfolder") << "temp/inner";
        QTest::addRow("parent") << "..";
        // ABSOLUTE is replaced in the test body by a path under the world's root, which is known
        // only at run time.
        QTest::addRow("absolute path") << "ABSOLUTE";
    }
    void hostileLayerName_isRefused()
    {
        QFETCH(QString, layer);
        IndexerWorld w(false);
        if (layer == QLatin1String("ABSOLUTE"))
            layer = w.world.path("outside");
        w.writeLines("bin/dir", {"Project1/"});
        // The bad name is the last layer, the one the window would open.
        w.writeLines("bin/Project1/CurrentMenue", {"Menue", layer});
        w.writeLines("bin/Project1/Menue", {"Menue", "\tSafe"});
        // outside and temp/inner give the refused names real files, so any read of them or write
        // to them would show in the checks below.
        w.writeLines("outside", {"Secret", "\tData"});
        w.writeLines("bin/Project1/temp/inner", {"Inner"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        // Exactly one message, quoting the refused name; the window falls back to Menue and its
        // tree.
        QCOMPARE(w.world.dialogs.messages().size(), 1);
        QVERIFY(w.world.dialogs.messages().constFirst().contains(layer));
        QCOMPARE(w.slova->currentLayer(), QString("Menue"));
        QCOMPARE(w.nodes(), (QStringList{"Menue", "-Safe"}));
        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("More", 0));
        w.world.roster.destroyAll();
        QCOMPARE(w.read("outside"), QByteArray("Secret\r\n\tData\r\n"));
        QCOMPARE(w.read("bin/Project1/temp/inner"), QByteArray("Inner\r\n"));
        // No icon file is created beside outside, while the added node still goes into the
        // project's own Menue.
        QVERIFY(!QFile::exists(w.world.path("outside_ind")));
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n\tSafe\r\n\tMore\r\n"));
    }

    void readOnlyMode()
    {
        IndexerWorld w(false);
        // A RunFromHere file in the program folder puts the window in read-only mode: the stored
        // path elsewhere/ is ignored and the tree comes from bin/Menue.
        w.world.writeFile("bin/RunFromHere", "");
        w.writeLines("bin/Menue", {"Own", "\tPage"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.world.path("elsewhere/"));
        // ShowDirForm is stored as false; the checks below expect it to read 1 once the window is
        // open.
        w.world.settings.WriteBool("Speed_TextIndexer", "ShowDirForm", false);
        w.createWindows();
        QVERIFY(w.slova->readOnly());
        QCOMPARE(w.slova->projectFolder(), w.programFolder());
        QCOMPARE(w.nodes(), (QStringList{"Own", "-Page"}));
        // The standard tool bar is hidden and the N6 menu is not visible.
        QVERIFY(w.slova->StandardToolBar->isHidden());
        QVERIFY(!w.slova->N6->menuAction()->isVisible());
        QCOMPARE(w.setting("ShowDirForm"), QString("1"));
        QCOMPARE(w.setting("ShowWordsForm"), QString("1"));

        // Open dir and Help both stay in the program folder, and the catalogue is not shown.
        w.slova->Dir_prog();
        w.slova->Help_prog();
        QCOMPARE(w.slova->projectFolder(), w.programFolder());
        QCOMPARE(w.nodes(), (QStringList{"Own", "-Page"}));
        QVERIFY(w.catalogue->isHidden());

        // Any catalogue entry opens the program folder's own project.
        w.catalogue->setWindowTitle("Project1/");
        w.catalogue->OK();
        QCOMPARE(w.slova->projectFolder(), w.programFolder());

        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("Added", 0));
        // Closing writes nothing: the program folder holds only the two files put there, the tree
        // file ignores the added node, and no localization file appears.
        w.world.roster.destroyAll();
        QStringList files = QDir(w.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        files.sort();
        QCOMPARE(files, (QStringList{"Menue", "RunFromHere"}));
        QCOMPARE(w.read("bin/Menue"), QByteArray("Own\r\n\tPage\r\n"));
        QVERIFY(!QFile::exists(w.world.path("localization/FormSlova")));
        QVERIFY(!QFile::exists(w.world.path("localization/FormSlovaDir")));
    }

    void drawTree_addsThePagesOfTheFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("expected");
        // Drawn nodes go under the root, before its existing children, each named after a page
        // without its extension; here b comes ahead of a.
        QTest::addRow("rtf, txt and html pages")
            << QStringList{"a.rtf", "a.txt", "b.html"} << QStringList{"Menue"} << QStringList{"Menue", "-b", "-a"};
        // A .txt file alone is not drawn as a page.
        QTest::addRow("a text page alone adds nothing")
            << QStringList{"a.txt"} << QStringList{"Menue"} << QStringList{"Menue"};
        // a already is a node two levels down, so only c is added; a match at any depth counts.
        QTest::addRow("a node anywhere counts") << QStringList{"a.rtf", "c.htm"} << QStringList{"Menue", "\tX", "\t\ta"}
                                                << QStringList{"Menue", "-c", "-X", "--a"};
        // a.RTF gives node a even though A exists, because node names are matched with case.
        QTest::addRow("names are compared with case")
            << QStringList{"a.RTF"} << QStringList{"Menue", "\tA"} << QStringList{"Menue", "-a", "-A"};
        // Several page files with one stem give a single node.
        QTest::addRow("one node for several kinds")
            << QStringList{"p.htm", "p.html", "p.rtf"} << QStringList{"Menue"} << QStringList{"Menue", "-p"};
        // Files without a page extension, or with another one after it, are skipped.
        QTest::addRow("other files are skipped")
            << QStringList{"Menue_ind", "x.doc", "y.rtf.bak"} << QStringList{"Menue"} << QStringList{"Menue"};
        // Saved and read again, these names would come back as other nodes or break the tree file.
        QTest::addRow("names a tree file cannot keep")
            << QStringList{" lead.rtf", "\tx.htm", "two\n\t\t\tlines.rtf", "Café.rtf", "ok.rtf"} << QStringList{"Menue"}
            << QStringList{"Menue", "-ok"};
    }
    void drawTree_addsThePagesOfTheFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, expected);
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("bin/Project1/Menue", tree);
        for (const QString& file : files)
            w.world.writeFile("bin/Project1/" + file, "x");
        // A folder named like a page must not become a node.
        QDir(w.project()).mkdir("folder.rtf");
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        // The tree file is read before drawing, so the check at the end shows that Tree_prog does
        // not save.
        const QByteArray before = w.read("bin/Project1/Menue");
        w.slova->Tree_prog();
        QCOMPARE(w.nodes(), expected);
        // Drawn pages carry picture 14; the tree file waits for the next save.
        for (QTreeWidgetItemIterator it(w.slova->Tree1); *it; ++it)
            if (!tree.contains((*it)->text(0)) && !tree.contains("\t" + (*it)->text(0)) &&
                !tree.contains("\t\t" + (*it)->text(0)))
                QCOMPARE(nodetree::imageIndex(*it), 14);
        QCOMPARE(w.read("bin/Project1/Menue"), before);
    }

    void drawTree_onAnEmptyTreeStartsFromTheTemplate()
    {
        IndexerWorld w;
        w.world.writeFile("bin/Project1/page.rtf", "x");
        // With no tree left, Tree_prog starts from the template root, adds the page under it and
        // selects the root.
        w.slova->Tree1->clear();
        w.slova->Tree_prog();
        QCOMPARE(w.nodes(), (QStringList{"Menue", "-page"}));
        QCOMPARE(w.slova->Tree1->currentItem()->text(0), QString("Menue"));
    }

    void redrawPoll_data()
    {
        QTest::addColumn<int>("redraw");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("after");
        // Only Redraw 1 draws the tree and resets the flag to 0; any other value is left as it is
        // and draws nothing.
        QTest::addRow("asked for") << 1 << QStringList{"Menue", "-page"} << "0";
        QTest::addRow("not asked for") << 0 << QStringList{"Menue"} << "0";
        QTest::addRow("another value") << 2 << QStringList{"Menue"} << "2";
    }
    void redrawPoll()
    {
        QFETCH(int, redraw);
        QFETCH(QStringList, expected);
        QFETCH(QString, after);
        IndexerWorld w;
        w.world.writeFile("bin/Project1/page.htm", "<p>x</p>");
        w.world.settings.WriteInteger("Speed_TextIndexer", "Redraw", redraw);
        // The poll timer is already running on a 60000 ms interval; the test calls its handler
        // directly instead of waiting for it.
        QVERIFY(w.slova->TimerTree->isActive());
        QCOMPARE(w.slova->TimerTree->interval(), 60000);
        w.slova->TimerTreeTimer();
        QCOMPARE(w.nodes(), expected);
        QCOMPARE(w.setting("Redraw"), after);
    }

    void openDir_savesAndEmptiesTheTreeAndShowsTheCatalogue()
    {
        IndexerWorld w;
        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("Saved", 0));
        // Dir_prog saves the tree first, then empties it and shows the catalogue; the layer list
        // is left holding just Menue.
        w.slova->Dir_prog();
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n\tSaved\r\n"));
        QCOMPARE(w.slova->nodeCount(), 0);
        QVERIFY(w.catalogue->isVisible());
        QCOMPARE(w.slova->layerList(), QStringList{"Menue"});
        w.catalogue->close();
    }

    // After "Open dir" the tree is empty until the catalogue opens a project: neither adding a node nor drawing the
    // tree starts a new tree there, which a later save would write over the tree of the project just left.
    void openDir_leftProjectIsNotOverwritten()
    {
        IndexerWorld w;
        w.world.writeFile("bin/Project1/page.rtf", "x");
        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("Kept", 0));
        w.slova->Dir_prog();
        w.catalogue->close();
        // What Dir_prog saved is the baseline that every later step must leave untouched.
        const QByteArray saved = w.read("bin/Project1/Menue");
        // With no tree open, ADD_Node shows the catalogue again instead of adding a node.
        w.slova->ADD_Node();
        QVERIFY(w.catalogue->isVisible());
        w.catalogue->close();
        // After the catalogue closes, adding a node, drawing the tree and the Redraw poll all
        // leave the tree empty.
        w.slova->ADD_Node();
        w.slova->Tree_prog();
        w.world.settings.WriteInteger("Speed_TextIndexer", "Redraw", 1);
        w.slova->TimerTreeTimer();
        QCOMPARE(w.slova->nodeCount(), 0);
        // Closing then has no tree to write, so the file keeps the Kept child saved by Dir_prog.
        w.world.roster.destroyAll();
        QCOMPARE(w.read("bin/Project1/Menue"), saved);
        QCOMPARE(saved, QByteArray("Menue\r\n\tKept\r\n"));
    }

    void openDir_thenAProjectOpensAsBefore()
    {
        IndexerWorld w;
        w.slova->Dir_prog();
        // The catalogue's window title carries the chosen folder, which OK then opens.
        w.catalogue->setWindowTitle(w.project());
        w.catalogue->OK();
        QCOMPARE(w.nodes(), QStringList{"Menue"});
        // Once a project is open again, ADD_Node on an empty tree starts from the template root.
        w.slova->Tree1->clear();
        w.slova->ADD_Node();
        QCOMPARE(w.nodes(), QStringList{"Menue"});
    }

    void help_opensTheHelpProject()
    {
        IndexerWorld w;
        w.writeLines("helpIndexer/CurrentMenue", {"Menue"});
        w.writeLines("helpIndexer/Menue", {"Indexer help", "\tEnglish", "\tРусский"});
        w.slova->Tree1->topLevelItem(0)->addChild(nodetree::makeNode("Before help", 0));
        // Help_prog saves the current project before switching to helpIndexer, whose Cyrillic node
        // text comes through unchanged.
        w.slova->Help_prog();
        QCOMPARE(w.read("bin/Project1/Menue"), QByteArray("Menue\r\n\tBefore help\r\n"));
        QCOMPARE(w.slova->projectFolder(), w.world.path("helpIndexer/"));
        QCOMPARE(w.nodes(), (QStringList{"Indexer help", "-English", "-Русский"}));
    }

    void helpButton_showsTheHelpFile()
    {
        IndexerWorld w;
        // With no open argument a click hands nothing to the help window, and FormActivate keeps
        // the button hidden.
        w.slova->ButtonHelpClick();
        QVERIFY(w.help->files.isEmpty());
        w.slova->FormActivate();
        QVERIFY(w.slova->ButtonHelp->isHidden());

        // After setOpenArgument, activating the window shows the button, and a click passes the
        // argument to the help window as a path under the root.
        w.slova->setOpenArgument("help/helpIndex.rtf");
        w.slova->FormActivate();
        QVERIFY(!w.slova->ButtonHelp->isHidden());
        w.slova->ButtonHelpClick();
        QCOMPARE(w.help->files, QStringList{w.world.path("help/helpIndex.rtf")});
    }

    void exitCommands_closeTheIndexerWindows()
    {
        IndexerWorld w;
        for (QorForm* window : {static_cast<QorForm*>(w.slova), static_cast<QorForm*>(w.search),
                                static_cast<QorForm*>(w.catalogue), static_cast<QorForm*>(w.help)})
            window->show();
        // N31Click hides the indexer, search and catalogue windows but leaves help open;
        // ButtonEndClick hides help as well.
        w.slova->N31Click();
        QVERIFY(w.slova->isHidden());
        QVERIFY(w.search->isHidden());
        QVERIFY(w.catalogue->isHidden());
        QVERIFY(w.help->isVisible());

        w.slova->show();
        w.search->show();
        w.slova->ButtonEndClick();
        QVERIFY(w.slova->isHidden());
        QVERIFY(w.search->isHidden());
        QVERIFY(w.help->isHidden());
    }

    void findNode_showsAnEmptySearch()
    {
        IndexerWorld w;
        w.search->Edit1->setText("old key");
        w.search->ListFind->addItem("old <1>");
        // Find_node clears the previous key and results before showing the search window.
        w.slova->Find_node();
        QVERIFY(w.search->isVisible());
        QCOMPARE(w.search->Edit1->text(), QString());
        QCOMPARE(w.search->ListFind->count(), 0);
        w.search->close();

        w.slova->Tree1->clear();
        // With an empty tree there is nothing to search, so the window stays hidden.
        w.slova->Find_node();
        QVERIFY(w.search->isHidden());
    }

    void captions_goThroughThePhraseList()
    {
        IndexerWorld w(false);
        // Each line of the phrase file pairs an English caption with its Russian one.
        w.writeLines("localization/FormSlova", {"Text Indexer Индексатор", "Exit Выход", "Add node Добавить"});
        w.createWindows();
        // The caption is looked up twice (the second lookup adds the translation as a phrase), then replaced by the
        // project folder.
        QVERIFY(w.slova->phraseList().lines().contains("Индексатор"));
        QCOMPARE(w.slova->windowTitle(), w.project());
        QCOMPARE(w.slova->ButtonEnd->text(), QString("Выход"));
        QCOMPARE(w.slova->N31->text(), QString("Выход"));
        QCOMPARE(w.slova->AddNode1->text(), QString("Добавить"));
        // The tool bar goes through the phrase list too, its hints included.
        QCOMPARE(w.slova->ToolAddNode->text(), QString("Добавить"));
        // The tool tip keeps its English hint, which has no line in the phrase file.
        QCOMPARE(w.slova->ToolAddNode->toolTip(), QString("add node"));
        QVERIFY(w.slova->phraseList().lines().contains("Edit description"));
    }
};

QTEST_MAIN(TestIndexer)
#include "tst_indexer.moc"
