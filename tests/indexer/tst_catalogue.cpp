/*
 * Tests the indexer's project catalogue and its node search through IndexerWorld, which builds the
 * indexer, search, catalogue and a help stub over a test install root. A test that needs a
 * prepared catalogue file (bin/dir), tree file or setting builds IndexerWorld(false), writes those
 * files, and then calls createWindows so that the windows read them when they are created. The
 * catalogue tests drive the list through row selection and the OK, move, delete and browse
 * commands. They then check the entries, captions and button states, and the files written back
 * when the roster is destroyed. The search tests type a key and check the result lines, which
 * carry each node's index in angle brackets.
 */
#include "IndexerWorld.h"
#include "indexer/NodeTree.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

// The project catalogue and the node search of the indexer.
class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    // Setting the row alone does not change the caption, as keyboard_inTheList shows; memo1Click
    // is what copies the selected entry into the window title, and OK acts on that title.
    static void selectRow(TFormSlovaDir* catalogue, int row)
    {
        catalogue->memo1->setCurrentRow(row);
        catalogue->memo1Click();
    }

    // Selects a folder in the catalogue's folder tree.
    static void selectFolder(TFormSlovaDir* catalogue, const QString& folder)
    {
        // Each caller makes the folder with mkpath first, so the folder tree has an entry for the
        // path.
        catalogue->dl->setCurrentIndex(catalogue->dlModel->index(folder));
    }

private Q_SLOTS:
    // With no catalogue file, the list holds the default project as a relative entry and the two
    // help folders as absolute ones. Button1 and Button4 belong to list mode and ButtonSelect,
    // Button3 and ButtonDir to browse mode, so only the first pair is enabled here.
    void firstRun_listsTheNewProjects()
    {
        IndexerWorld w;
        const QString root = w.world.installRoot();
        QCOMPARE(w.catalogue->entries(), (QStringList{"Project1/", root + "helpIndexer/", root + "help/"}));
        QCOMPARE(w.catalogue->windowTitle(), QString("Project catalog form"));
        QVERIFY(w.catalogue->CheckBox1->isChecked());
        QVERIFY(w.catalogue->Button1->isEnabled());
        QVERIFY(w.catalogue->Button4->isEnabled());
        QVERIFY(!w.catalogue->ButtonSelect->isEnabled());
        QVERIFY(!w.catalogue->Button3->isEnabled());
        QVERIFY(!w.catalogue->ButtonDir->isEnabled());

        // With the project folder cleared, FormActivate leaves the caption empty, so the OK below
        // has nothing to open and the window stays up.
        w.slova->setProjectFolder(QString());
        w.catalogue->FormActivate();
        QCOMPARE(w.catalogue->windowTitle(), QString());
        // OK with an empty caption does nothing.
        w.catalogue->show();
        w.catalogue->OK();
        QVERIFY(w.catalogue->isVisible());
        QCOMPARE(w.slova->projectFolder(), QString());

        // The relative entry resolves below bin, goes into the path setting, and loads that
        // project's tree, whose Menue file holds the single root node.
        selectRow(w.catalogue, 0);
        QCOMPARE(w.catalogue->windowTitle(), QString("Project1/"));
        w.catalogue->OK();
        QVERIFY(w.catalogue->isHidden());
        QCOMPARE(w.slova->projectFolder(), w.project());
        QCOMPARE(w.setting("path"), w.project());
        QCOMPARE(w.nodes(), QStringList{"Menue"});
    }

    void emptyCatalogueFile_offersTheHelpAndTheFirstProject()
    {
        IndexerWorld w(false);
        // An empty catalogue file still yields two entries, and both are absolute paths, unlike
        // the first-run list.
        w.world.writeFile("bin/dir", "");
        w.createWindows();
        QCOMPARE(w.catalogue->entries(), (QStringList{w.world.path("helpIndexer/"), w.world.path("bin/Project1/")}));
    }

    // ROOT/ marks an entry that the test turns into an absolute path below the install root, which
    // is known only once the world exists. The backslash rows check that Windows separators
    // resolve below bin like plain relative entries.
    void entries_openTheirFolders_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("folder");
        QTest::addRow("relative entry") << "Books\\"
                                        << "bin/Books/";
        QTest::addRow("leading backslash") << "\\Docs\\"
                                           << "bin/Docs/";
        QTest::addRow("absolute entry") << "ROOT/Texts/"
                                        << "Texts/";
    }
    void entries_openTheirFolders()
    {
        QFETCH(QString, entry);
        QFETCH(QString, folder);
        IndexerWorld w(false);
        if (entry.startsWith("ROOT/"))
            entry = w.world.path(entry.mid(5));
        w.writeLines("bin/dir", {entry});
        // The tab-indented line becomes a child of the first node, so the opened tree reads
        // Opened, -Here.
        w.writeLines(folder + "Menue", {"Opened", "\tHere"});
        w.createWindows();
        w.catalogue->FormActivate();
        selectRow(w.catalogue, 0);
        w.catalogue->OK();
        QCOMPARE(w.slova->projectFolder(), w.world.path(folder));
        QCOMPARE(w.slova->currentNodeIndex(), 0);
        QCOMPARE(w.nodes(), (QStringList{"Opened", "-Here"}));
    }

    void activation_selectsTheOpenProject()
    {
        IndexerWorld w(false);
        // Rows 1 and 2 name the same folder, but only row 2's text equals the saved path, and that
        // row is the one selected and shown as the caption.
        w.writeLines("bin/dir", {"A/", "B/", w.world.path("bin/B/"), "C/"});
        QDir(w.world.path("bin")).mkpath("B");
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.world.path("bin/B/"));
        w.createWindows();
        w.catalogue->FormActivate();
        QCOMPARE(w.catalogue->windowTitle(), w.world.path("bin/B/"));
        QCOMPARE(w.catalogue->memo1->currentRow(), 2);
        // None stands for the project: the first entry is selected.
        w.slova->setProjectFolder(w.world.path("elsewhere/"));
        w.catalogue->FormActivate();
        QCOMPARE(w.catalogue->memo1->currentRow(), 0);
    }

    // The caption follows clicks and typed characters, not the arrow keys; Enter opens the caption's folder.
    void keyboard_inTheList()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"A/", "B/", "C/"});
        QDir(w.world.installRoot()).mkpath("bin/A");
        w.createWindows();
        w.catalogue->show();
        selectRow(w.catalogue, 0);
        QTest::keyClick(w.catalogue->memo1, Qt::Key_Down);
        QTest::keyClick(w.catalogue->memo1, Qt::Key_Down);
        QCOMPARE(w.catalogue->memo1->currentRow(), 2);
        QCOMPARE(w.catalogue->windowTitle(), QString("A/"));
        QTest::keyClick(w.catalogue->memo1, Qt::Key_Return);
        QCOMPARE(w.slova->projectFolder(), w.world.path("bin/A/"));
        QVERIFY(w.catalogue->isHidden());

        // Delete removes the selected entry, C/, where the arrow keys left the selection; once the
        // selection is cleared, Delete removes nothing.
        QTest::keyClick(w.catalogue->memo1, Qt::Key_Delete);
        QCOMPARE(w.catalogue->entries(), (QStringList{"A/", "B/"}));
        w.catalogue->memo1->clearSelection();
        QTest::keyClick(w.catalogue->memo1, Qt::Key_Delete);
        QCOMPARE(w.catalogue->entries(), (QStringList{"A/", "B/"}));
    }

    // selected is the current row expected afterwards, and -1 skips that check. A row of -1 leaves
    // the list with no current row, so each command must then change nothing. Moves carry the
    // selection with the entry (up from 1 to 0, down from 1 to 2), while delete keeps the row
    // number, which then holds C/.
    void moveAndDelete_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("selected");
        QTest::addRow("up") << 1 << "up" << QStringList{"B/", "A/", "C/"} << 0;
        QTest::addRow("up on the first") << 0 << "up" << QStringList{"A/", "B/", "C/"} << 0;
        QTest::addRow("down") << 1 << "down" << QStringList{"A/", "C/", "B/"} << 2;
        QTest::addRow("down on the last") << 2 << "down" << QStringList{"A/", "B/", "C/"} << 2;
        QTest::addRow("delete") << 1 << "delete" << QStringList{"A/", "C/"} << 1;
        QTest::addRow("up with nothing selected") << -1 << "up" << QStringList{"A/", "B/", "C/"} << -1;
        QTest::addRow("delete with nothing selected") << -1 << "delete" << QStringList{"A/", "B/", "C/"} << -1;
    }
    void moveAndDelete()
    {
        QFETCH(int, row);
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        QFETCH(int, selected);
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"A/", "B/", "C/"});
        w.createWindows();
        if (row >= 0)
            w.catalogue->memo1->setCurrentRow(row);
        if (command == "up")
            w.catalogue->MoveUp1->trigger();
        else if (command == "down")
            w.catalogue->MoveDown1->trigger();
        else
            w.catalogue->DeleteItem1->trigger();
        QCOMPARE(w.catalogue->entries(), expected);
        if (selected >= 0)
            QCOMPARE(w.catalogue->memo1->currentRow(), selected);
        // The list is written back at the end of the run.
        w.world.roster.destroyAll();
        // The expected file is the entries in their new order, each followed by CR LF; the entries
        // are ASCII, so the encoding chosen here does not change the bytes.
        QByteArray bytes;
        for (const QString& entry : expected)
            bytes += entry.toUtf8() + "\r\n";
        QCOMPARE(w.read("bin/dir"), bytes);
        // Destroying the windows also writes the catalogue's phrase file under localization.
        QVERIFY(QFile::exists(w.world.path("localization/FormSlovaDir")));
    }

    void browseMode_addsAChosenFolderAndOpensIt()
    {
        IndexerWorld w;
        QDir(w.world.installRoot()).mkpath("Library/Novels");
        w.catalogue->show();
        // ADD_Dir switches to browse mode: the list is hidden and the enabled buttons swap with
        // those of list mode.
        w.catalogue->ADD_Dir();
        QVERIFY(w.catalogue->browsing());
        QVERIFY(w.catalogue->memo1->isHidden());
        QVERIFY(!w.catalogue->Button1->isEnabled());
        QVERIFY(!w.catalogue->Button4->isEnabled());
        QVERIFY(w.catalogue->ButtonSelect->isEnabled());
        QVERIFY(w.catalogue->Button3->isEnabled());
        QVERIFY(w.catalogue->ButtonDir->isEnabled());

        selectFolder(w.catalogue, w.world.path("Library/Novels"));
        // Choice appends the folder with a trailing slash, opens it as the project (which creates
        // its Menue tree file), and hides the catalogue.
        w.catalogue->Choice();
        QVERIFY(!w.catalogue->browsing());
        QCOMPARE(w.catalogue->entries().constLast(), w.world.path("Library/Novels/"));
        QCOMPARE(w.slova->projectFolder(), w.world.path("Library/Novels/"));
        QVERIFY(QFile::exists(w.world.path("Library/Novels/Menue")));
        QVERIFY(w.catalogue->isHidden());
    }

    void browseMode_cancelGoesBackToTheList()
    {
        IndexerWorld w;
        w.catalogue->ADD_Dir();
        // "Select" without a chosen folder does nothing.
        w.catalogue->dl->setCurrentIndex(QModelIndex());
        w.catalogue->Choice();
        QVERIFY(w.catalogue->browsing());
        // Still the three first-run entries: nothing was added.
        QCOMPARE(w.catalogue->entries().size(), 3);
        w.catalogue->No_Choice();
        QVERIFY(!w.catalogue->browsing());
        QVERIFY(!w.catalogue->memo1->isHidden());
        QVERIFY(w.catalogue->Button1->isEnabled());
        QVERIFY(w.catalogue->Button4->isEnabled());
        QVERIFY(!w.catalogue->ButtonSelect->isEnabled());
        QVERIFY(!w.catalogue->Button3->isEnabled());
    }

    // The plain name is Cyrillic, so a non-ASCII folder name is covered. Each refused name holds a
    // separator or .., and must show exactly one message and leave no folder behind.
    void newDir_makesAFolderBelowTheChosenOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("made");
        QTest::addRow("plain name") << "Новый проект" << true;
        QTest::addRow("parent folder") << "../Escape" << false;
        QTest::addRow("nested") << "a/b" << false;
        QTest::addRow("parent") << ".." << false;
    }
    void newDir_makesAFolderBelowTheChosenOne()
    {
        QFETCH(QString, name);
        QFETCH(bool, made);
        IndexerWorld w;
        QDir(w.world.installRoot()).mkpath("Library");
        w.catalogue->ADD_Dir();
        selectFolder(w.catalogue, w.world.path("Library"));
        // ButtonDirClick shows the name edit and disables the list until Return makes the folder
        // or Escape gives up.
        w.catalogue->ButtonDirClick();
        QVERIFY(!w.catalogue->Edit1->isHidden());
        QVERIFY(!w.catalogue->memo1->isEnabled());
        w.catalogue->Edit1->setText(name);
        w.catalogue->Edit1KeyDown(Qt::Key_Return);
        if (made) {
            QVERIFY(QFileInfo(w.world.path("Library/" + name)).isDir());
            QCOMPARE(w.catalogue->entries().constLast(), w.world.path("Library/" + name + "/"));
            QVERIFY(w.catalogue->Edit1->isHidden());
            QVERIFY(!w.catalogue->browsing());
            QVERIFY(w.catalogue->memo1->isEnabled());
            // The new entry is not opened.
            QCOMPARE(w.slova->projectFolder(), w.project());
            QVERIFY(w.world.dialogs.shown.isEmpty());
        } else {
            QCOMPARE(w.world.dialogs.messages().size(), 1);
            QVERIFY(!QFileInfo::exists(w.world.path("Escape")));
            QVERIFY(!QFileInfo::exists(w.world.path("Library/a")));
            QCOMPARE(w.catalogue->entries().size(), 3);
            QVERIFY(!w.catalogue->Edit1->isHidden());
        }
        // Escape closes the edit and enables the list again whether or not a folder was made.
        w.catalogue->Edit1KeyDown(Qt::Key_Escape);
        QVERIFY(w.catalogue->Edit1->isHidden());
        QVERIFY(w.catalogue->memo1->isEnabled());
    }

    // Unticking the box writes ShowDirForm as 0 at once, together with the current project path;
    // closing the window writes the box again, now as 1.
    void checkBoxAndClosing_writeTheSettings()
    {
        IndexerWorld w;
        w.catalogue->show();
        w.catalogue->CheckBox1->click();
        QCOMPARE(w.setting("ShowDirForm"), QString("0"));
        QCOMPARE(w.setting("path"), w.project());
        w.catalogue->CheckBox1->setChecked(true);
        w.catalogue->close();
        QCOMPARE(w.catalogue->windowTitle(), QString("Project form"));
        QCOMPARE(w.setting("ShowDirForm"), QString("1"));
    }

    void startTimer_showsTheCatalogueWhenAskedTo_data()
    {
        // A ticked box means the catalogue is not shown at start-up, so "shown" is the opposite of
        // showDirForm.
        QTest::addColumn<bool>("showDirForm");
        QTest::addColumn<bool>("shown");
        QTest::addRow("box ticked") << true << false;
        QTest::addRow("box not ticked") << false << true;
    }
    void startTimer_showsTheCatalogueWhenAskedTo()
    {
        QFETCH(bool, showDirForm);
        QFETCH(bool, shown);
        IndexerWorld w(false);
        w.world.settings.WriteBool("Speed_TextIndexer", "ShowDirForm", showDirForm);
        w.createWindows();
        bool wasModal = false;
        // If Timer1Timer shows the catalogue modally, this callback runs inside that nested event
        // loop, records that the catalogue was the modal widget and closes it so that Timer1Timer
        // returns. When nothing is shown, the processEvents below runs the callback instead, and
        // it finds no modal catalogue.
        QTimer::singleShot(0, w.catalogue, [&] {
            wasModal = QApplication::activeModalWidget() == w.catalogue;
            w.catalogue->close();
        });
        w.slova->Timer1Timer();
        // The start-up timer fires once: Timer1Timer stops it.
        QVERIFY(!w.slova->Timer1->isActive());
        if (!shown)
            QCoreApplication::processEvents();
        QCOMPARE(wasModal, shown);
    }

    void search_findsNodesOfTheSavedTree()
    {
        IndexerWorld w(false);
        w.writeLines("bin/dir", {"Project1/"});
        w.writeLines("bin/Project1/Menue", {"Menue", "\tAbc", "\t\txxab", "\tOther"});
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        w.slova->Find_node();
        // keyClicks sends one key at a time, and the list ends up holding the matches for the
        // whole key "ab". Matches ignore case and show the lowercased node text with its pre-order
        // index: Abc is 1 and xxab is 2, while Menue (0) and Other (3) do not contain the key.
        QTest::keyClicks(w.search->Edit1, "ab");
        QCOMPARE(w.search->ListFind->count(), 2);
        QCOMPARE(w.search->ListFind->item(0)->text(), QString("abc <1>"));
        QCOMPARE(w.search->ListFind->item(1)->text(), QString("xxab <2>"));

        // A click selects the node in the tree without opening its page, and closes the search.
        w.search->ListFind->setCurrentRow(1);
        w.search->ListFindClick();
        QCOMPARE(w.slova->Tree1->currentItem()->text(0), QString("xxab"));
        QCOMPARE(w.slova->currentPageName(), QString());
        QVERIFY(w.search->isHidden());
    }

    void search_readsTheFileNotTheScreen()
    {
        IndexerWorld w;
        w.world.writeFile("bin/Project1/drawn.rtf", "x");
        // Tree_prog adds a node for the .rtf file only to the tree on screen. The search reads the
        // saved tree file, so it finds that node only after SaveTree writes it.
        w.slova->Tree_prog();
        QCOMPARE(w.nodes(), (QStringList{"Menue", "-drawn"}));
        w.search->Edit1->setText("drawn");
        w.search->Find_the_key();
        QCOMPARE(w.search->ListFind->count(), 0);
        w.slova->SaveTree();
        w.search->Find_the_key();
        QCOMPARE(w.search->ListFind->count(), 1);
    }

    void search_blankKeyOrMissingFile()
    {
        IndexerWorld w;
        w.search->ListFind->addItem("old <0>");
        // A key made only of spaces clears the earlier results without any message.
        w.search->Edit1->setText("   ");
        w.search->Find_the_key();
        QCOMPARE(w.search->ListFind->count(), 0);
        QVERIFY(w.world.dialogs.shown.isEmpty());

        // With the tree file gone, the search reports it and lists nothing.
        QFile::remove(w.project("Menue"));
        w.search->Edit1->setText("menue");
        w.search->Find_the_key();
        QCOMPARE(w.search->ListFind->count(), 0);
        QCOMPARE(w.world.dialogs.messages(), QStringList{"File CURRENT MENUE not exists"});
    }

    void search_resultBeyondTheTreeSelectsNothing()
    {
        IndexerWorld w;
        w.slova->Tree1->setCurrentItem(nullptr);
        // Index 7 is beyond the one-node tree, so the click selects nothing, yet it still closes
        // the search.
        w.search->ListFind->addItem("gone <7>");
        w.search->ListFind->setCurrentRow(0);
        w.search->show();
        w.search->ListFindClick();
        QCOMPARE(w.slova->Tree1->currentItem(), nullptr);
        QVERIFY(w.search->isHidden());
    }

    void search_captionsAndPhraseFile()
    {
        IndexerWorld w;
        QCOMPARE(w.search->windowTitle(), QString("FormSlovaSearch form"));
        QCOMPARE(w.search->Label6->text(), QString("Search form"));
        QCOMPARE(w.search->Button3->text(), QString("Close"));
        // The phrase file is written when the windows are destroyed: the window title, Label6 and
        // Button3, in that order, each followed by CR LF.
        w.world.roster.destroyAll();
        QCOMPARE(w.read("localization/FormSlovaSearch"),
                 QByteArray("FormSlovaSearch form\r\nSearch form\r\nClose\r\n"));
    }
};

// QTEST_MAIN builds main, creating the application object and running each private slot as a test,
// with each _data slot feeding its rows to the slot of the same name.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
