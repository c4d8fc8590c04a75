/*
 * Runs the indexer's node commands end to end against a temporary world. Each test builds a
 * NodesWorld, which writes a project's tree file, optional icon file and page files, points the
 * indexer setting at the project, and creates the indexer window, icon picker and editor. Tests
 * then select or click tree items, call the window's slots directly, or send keys and drops. They
 * check the tree, icon and undo files, the page files, the visible widgets, the editor's loads and
 * saves, and the recorded dialogs and program launches. Dialog answers are queued with answer()
 * before the command that asks, and are taken in order.
 */
#include "EditorStub.h"
#include "IndexerWorld.h"
#include "indexer/NodeTree.h"
#include "indexer/PageBrowser.h"
#include "indexer/SlovaICO.h"

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

// Lets Answer values sit in QTest data columns and be read back with QFETCH, as the rename, delete
// and key tests do.
Q_DECLARE_METATYPE(Answer)

namespace {

// The bytes of a tree or icon file with these lines.
QByteArray fileOf(const QStringList& lines)
{
    QByteArray bytes;
    // Each line is encoded with cp1251 and ended with CR LF, so {"Menue", "\ta"} gives the bytes
    // of Menue, CR LF, a tab, a, CR LF; expected tree and icon files are compared byte for byte.
    for (const QString& line : lines)
        bytes += cp1251::encode(line) + "\r\n";
    return bytes;
}

} // namespace

// A project "Project1" (or, in read-only mode, the program folder's own) opened in the indexer, with the icon
// picker and a stand-in for the indexer editor.
struct NodesWorld
{
    // Every file is written before createWindows, so the windows are created over a complete
    // project; the setting and window creation follow in that order.
    explicit NodesWorld(const QStringList& tree, const QStringList& icons = {}, const QStringList& pages = {},
                        bool readOnly = false)
        : folder(readOnly ? "bin/" : "bin/Project1/")
    {
        w.writeLines("bin/dir", {"Project1/"});
        if (readOnly)
            w.world.writeFile("bin/RunFromHere", "");
        w.writeLines(folder + "Menue", tree);
        // Without icons no Menue_ind is written; addNode_toTheRootThenName then finds one written
        // with a 0 for each node.
        if (!icons.isEmpty())
            w.writeLines(folder + "Menue_ind", icons);
        for (const QString& page : pages)
            writePage(page, page.toUtf8());
        // The indexer is pointed at the project through the settings before the windows are
        // created.
        w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
        w.createWindows();
        picker = w.world.create<TFormSlovaICO>();
        editor = w.world.create<EditorStub>();
        slova = w.slova;
        // Dialogs shown while opening are dropped, so each test counts only those its own commands
        // cause.
        w.world.dialogs.clear();
    }

    // Absolute path of the project folder ending in a slash; expected paths and dialog texts are
    // built by appending a file name to it.
    QString projectFolder() const { return w.world.path(folder); }
    // Walks the whole tree in display order and returns the first item with that text, or nullptr;
    // with duplicate texts (the two C nodes in deleteNode) the earlier one wins.
    QTreeWidgetItem* node(const QString& text) const
    {
        for (QTreeWidgetItemIterator it(slova->Tree1); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }
    // A text that matches no item passes nullptr, which clears the current item.
    void select(const QString& text) const { slova->Tree1->setCurrentItem(node(text)); }
    // The selection is changed first, as a mouse click would, so Tree1Click runs with the new
    // current item.
    void click(const QString& text) const
    {
        select(text);
        slova->Tree1Click();
    }
    void writePage(const QString& name, const QByteArray& bytes) { w.world.writeFile(folder + name, bytes); }
    QByteArray file(const QString& name) const { return w.read(folder + name); }
    // The page files of the project, sorted (the undo snapshot "menue_undo.txt" is none).
    QStringList pages() const
    {
        // QDir::CaseSensitive is not set, so the name filters match any case and NEW.HTM is
        // listed; sorting by name also ignores case. The tree, icon and undo files have no
        // extension and are never listed.
        QStringList files =
            QDir(projectFolder())
                .entryList({"*.rtf", "*.txt", "*.htm", "*.html"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        files.removeAll("menue_undo.txt");
        return files;
    }
    ScriptedDialogs& dialogs() { return w.world.dialogs; }
    RecordingPrograms& programs() { return w.world.programs; }
    // Each dialog that asks takes the next queued answer, so tests queue answers in the order the
    // questions come.
    void answer(Answer a) { w.world.dialogs.answers.enqueue(a); }

    QString folder;
    // Members are built in declaration order, so folder and w exist before the constructor body
    // writes files; the three window pointers are filled in there.
    IndexerWorld w{false};
    TFormSlova* slova = nullptr;
    TFormSlovaICO* picker = nullptr;
    EditorStub* editor = nullptr;
};

// The indexer's node commands: what a click shows, adding, renaming, deleting, moving and dropping nodes with the
// tree, icon and undo files they write, node pictures, read-only mode, the keys of the tree and the pages opened
// outside the program.
class TestNodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A click shows HTML in the web view and any other page in the editor, each in its own order of files.
    void click_showsThePage_data()
    {
        // Each row gives the page files present, the view expected and the file shown; the order
        // tested is html, htm, txt, rtf, with html and htm going to the web view.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("file");
        QTest::addRow("html beats htm") << QStringList{"a.htm", "a.html", "a.rtf"} << "web"
                                        << "a.html";
        QTest::addRow("htm beats text") << QStringList{"a.htm", "a.txt"} << "web"
                                        << "a.htm";
        QTest::addRow("txt beats rtf") << QStringList{"a.rtf", "a.txt"} << "editor"
                                       << "a.txt";
        QTest::addRow("rtf") << QStringList{"a.rtf"} << "editor"
                             << "a.rtf";
        // Extensions match in any case, and the file's own spelling, A.RTF, is kept in the path.
        QTest::addRow("found in any case") << QStringList{"A.RTF"} << "editor"
                                           << "A.RTF";
        // Only b's page exists; a click on a still asks the editor to load a.rtf, while the
        // current page path stays empty.
        QTest::addRow("no page yet") << QStringList{"b.rtf"} << "editor"
                                     << "";
    }
    void click_showsThePage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, view);
        QFETCH(QString, file);
        NodesWorld n({"Menue", "\ta", "\tb"});
        for (const QString& name : files)
            n.writePage(name, "<p>page " + name.toUtf8() + "</p>");
        n.click("a");
        QCOMPARE(n.slova->currentPageName(), QString("a"));
        QCOMPARE(n.slova->currentNodeIndex(), 1);
        // The clicked page's name is also stored as the FileName setting.
        QCOMPARE(n.w.setting("FileName"), QString("a"));
        QCOMPARE(n.slova->currentPagePath(), file.isEmpty() ? QString() : n.projectFolder() + file);
        if (view == "web") {
            QVERIFY(!n.slova->PanelWeb->isHidden());
            QVERIFY(n.slova->PanelEditor->isHidden());
            QVERIFY(n.editor->isHidden());
            QVERIFY(n.editor->loads.isEmpty());
            QCOMPARE(n.slova->WB1->source(), QUrl::fromLocalFile(n.projectFolder() + file));
            QCOMPARE(n.slova->WB1->toPlainText(), "page " + file);
        } else {
            QVERIFY(n.slova->PanelWeb->isHidden());
            QVERIFY(!n.slova->PanelEditor->isHidden());
            QVERIFY(n.editor->isVisible());
            QVERIFY(n.slova->editorShown());
            QCOMPARE(n.editor->windowTitle(), QString("a"));
            // Without a file, the editor is still given a.rtf, the name a first save would create.
            QCOMPARE(n.editor->loads, QStringList{file.isEmpty() ? "a.rtf" : file});
        }
        QVERIFY(n.dialogs().shown.isEmpty());
    }

    // The page on screen is not loaded again; switching pages saves a change without asking; a page whose editor was
    // closed opens again on its node.
    void click_switchingPages()
    {
        NodesWorld n({"Menue", "\ta", "\tb"}, {}, {"a.rtf", "b.rtf"});
        n.click("a");
        // A second click on the page already shown loads nothing, as the single load checked below
        // shows.
        n.click("a");
        QCOMPARE(n.editor->loads, QStringList{"a.rtf"});
        n.editor->type("changed a");
        // Switching to b saves a.rtf first, without a dialog, and the typed text replaces its
        // bytes.
        n.click("b");
        QCOMPARE(n.editor->saves, QStringList{"a.rtf"});
        QCOMPARE(n.file("a.rtf"), QByteArray("changed a"));
        QCOMPARE(n.editor->loads, (QStringList{"a.rtf", "b.rtf"}));
        QVERIFY(n.dialogs().shown.isEmpty());

        // Closing the editor clears editorShown, so the next click on b, the current page, loads
        // it once more.
        QVERIFY(n.editor->close());
        QVERIFY(!n.slova->editorShown());
        n.click("b");
        QCOMPARE(n.editor->loads, (QStringList{"a.rtf", "b.rtf", "b.rtf"}));
        QVERIFY(n.editor->isVisible());
    }

    // "Add node" closes the editor, which asks about a change; a change the user chose not to save stays unsaved
    // when another page opens later.
    void click_afterTheEditorWasClosedWithoutSaving()
    {
        NodesWorld n({"Menue", "\ta", "\tb"}, {}, {"a.rtf", "b.rtf"});
        n.click("a");
        n.editor->type("not wanted");
        // No answers the save question that ADD_Node's closing of the editor asks.
        n.answer(Answer::No);
        n.select("a");
        n.slova->ADD_Node();
        QCOMPARE(n.dialogs().shown.size(), 1);
        QCOMPARE(n.dialogs().shown[0].text, "Save changes to " + n.projectFolder() + "a.rtf?");
        // Panel1 is the rename panel ADD_Node opened; hiding it ends that edit before the next
        // click.
        n.slova->Panel1->hide();
        n.click("b");
        // a.rtf keeps its original bytes, and the later switch to b saves nothing, so the declined
        // change is gone for good.
        QCOMPARE(n.file("a.rtf"), QByteArray("a.rtf"));
        QVERIFY(n.editor->saves.isEmpty());
        // The new nameless node's page is never loaded; only a.rtf and b.rtf are.
        QCOMPARE(n.editor->loads, (QStringList{"a.rtf", "b.rtf"}));
    }

    // The editor is only hidden for an HTML page; its change is saved first, as switching pages does.
    void click_htmlPageSavesTheEditorsChange()
    {
        NodesWorld n({"Menue", "\ta", "\tweb"}, {}, {"a.rtf", "web.html"});
        n.click("a");
        n.editor->type("kept");
        n.click("web");
        // Going to the HTML page saved a.rtf, cleared the editor's modified state and asked
        // nothing.
        QCOMPARE(n.file("a.rtf"), QByteArray("kept"));
        QVERIFY(n.editor->isHidden());
        QVERIFY(!n.editor->isModified());
        QVERIFY(n.dialogs().shown.isEmpty());
        // Back on a, the web panel is hidden and the editor shown again.
        n.click("a");
        QVERIFY(n.slova->PanelWeb->isHidden());
        QVERIFY(n.editor->isVisible());
    }

    // A node without a name opens nothing; a name that cannot name a file of the project folder is refused.
    void click_emptyOrHostileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        // Blank names open nothing and say nothing; a folder part, a link or an absolute path each
        // give one message naming the node text.
        QTest::addRow("empty") << "" << false;
        QTest::addRow("blanks") << "   " << false;
        QTest::addRow("parent folder") << "../outside" << true;
        QTest::addRow("subfolder") << "temp/inner" << true;
        QTest::addRow("link to a document") << "Notes % C:\\Docs\\notes.doc" << true;
        QTest::addRow("absolute path") << "ABSOLUTE" << true;
    }
    void click_emptyOrHostileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        NodesWorld n({"Menue", "\tx"});
        if (name == "ABSOLUTE")
            name = n.w.world.path("outside");
        // outside.rtf lies in the world's root and temp/inner.rtf inside the project, so a click
        // that followed the name would find a real file to load.
        n.w.writeLines("outside.rtf", {"secret"});
        n.w.writeLines("bin/Project1/temp/inner.rtf", {"inner"});
        // Only the widget's text is replaced, after the windows have loaded the tree.
        n.node("x")->setText(0, name);
        n.click(name);
        QCOMPARE(n.slova->currentPageName(), QString());
        QVERIFY(n.editor->loads.isEmpty());
        QVERIFY(n.editor->isHidden());
        QCOMPARE(n.dialogs().messages().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(n.dialogs().messages().constFirst().contains(name));
    }

    // "Use only external Editor": the page the editor would load goes to the word processor; a page without a file
    // gets an empty RTF file first; HTML pages still show in the web view.
    void externalEditor_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        QTest::addRow("rtf") << QStringList{"a.rtf"} << "a.rtf";
        QTest::addRow("txt before rtf") << QStringList{"a.rtf", "a.txt"} << "a.txt";
        QTest::addRow("no page yet") << QStringList{} << "a.rtf";
        QTest::addRow("html") << QStringList{"a.html"} << "";
    }
    void externalEditor()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        // b.rtf is added to every row so b can be clicked first, by the editor's normal route,
        // before the mode is switched on.
        NodesWorld n({"Menue", "\ta", "\tb"}, {}, files + QStringList{"b.rtf"});
        n.click("b");
        // The action is checkable, and triggering it turns the mode on.
        n.slova->N_exEditor->trigger();
        QVERIFY(n.slova->N_exEditor->isChecked());
        // A click on a now sends the editor's choice of file to the word processor, txt before
        // rtf; an html page still goes to the web view, so nothing is sent.
        n.click("a");
        QCOMPARE(n.programs().wordProcessor,
                 opened.isEmpty() ? QStringList{} : QStringList{n.projectFolder() + opened});
        QCOMPARE(n.editor->isHidden(), true);
        QCOMPARE(n.slova->PanelWeb->isHidden(), !opened.isEmpty());
        if (files.isEmpty())
            QVERIFY(n.file("a.rtf").startsWith("{\\rtf1"));
        QVERIFY(n.dialogs().shown.isEmpty());
    }

    void externalEditor_missingSaysSo()
    {
        NodesWorld n({"Menue", "\ta"}, {}, {"a.rtf"});
        // setChecked turns the mode on without the action's trigger.
        n.slova->N_exEditor->setChecked(true);
        n.programs().wordProcessorSucceeds = false;
        n.click("a");
        // When the word processor cannot be started, one message names the page's full path.
        QCOMPARE(n.dialogs().messages().size(), 1);
        QVERIFY(n.dialogs().messages().constFirst().contains(n.projectFolder() + "a.rtf"));
    }

    // A tree of the root alone: the new node is its first child without a name, the rename panel opens; the name
    // given then touches no file, and the editor opens the empty page that its first save creates.
    void addNode_toTheRootThenName()
    {
        NodesWorld n({"Menue"});
        n.select("Menue");
        n.slova->ADD_Node();
        // nodes() shows depth as leading dashes; the root's new child has an empty name and
        // becomes current.
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-"}));
        QCOMPARE(n.slova->Tree1->currentItem()->text(0), QString());
        QVERIFY(!n.slova->Panel1->isHidden());
        QCOMPARE(n.slova->wrd->text(), QString());
        // The tree file is written at once with a tab-only line; the icon file gets a 0 for each
        // node, since none existed.
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\t"}));
        QCOMPARE(n.file("Menue_ind"), fileOf({"0", "0"}));
        // menue_undo holds the tree from before the add, while menue_undo.txt already holds it
        // with the new empty node.
        QCOMPARE(n.file("menue_undo"), fileOf({"Menue"}));
        QCOMPARE(n.file("menue_undo.txt"), fileOf({"Menue", "\t"}));

        // Blanks around the typed name are trimmed before it is used, both in the box and in the
        // tree file.
        n.slova->wrd->setText("  Chapter 1 ");
        n.slova->RenameFile();
        QCOMPARE(n.slova->wrd->text(), QString("Chapter 1"));
        QVERIFY(n.slova->Panel1->isHidden());
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\tChapter 1"}));
        // Naming creates no page file; the editor only gets the name, and the first FileSave
        // creates Chapter 1.rtf.
        QVERIFY(n.pages().isEmpty());
        QCOMPARE(n.editor->loads, QStringList{"Chapter 1.rtf"});
        QCOMPARE(n.editor->fileName(), n.projectFolder() + "Chapter 1.rtf");
        n.editor->type("{\\rtf1 first words}");
        n.editor->FileSave();
        QCOMPARE(n.pages(), QStringList{"Chapter 1.rtf"});
        QVERIFY(n.dialogs().shown.isEmpty());
    }

    // The new node is the selected node's first child, and the icon file follows the nodes.
    void addNode_underTheSelected()
    {
        NodesWorld n({"Menue", "\tA", "\t\tA1", "\tB"}, {"1", "2", "3", "4"});
        n.select("A");
        n.slova->ADD_Node();
        // The new node is A's first child, before A1; its icon 0 is inserted at the same position,
        // index 2, pushing 3 and 4 down.
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-A", "--", "--A1", "-B"}));
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\tA", "\t\t", "\t\tA1", "\tB"}));
        QCOMPARE(n.file("Menue_ind"), fileOf({"1", "2", "0", "3", "4"}));
        QCOMPARE(n.file("menue_undo"), fileOf({"Menue", "\tA", "\t\tA1", "\tB"}));
    }

    void addNode_toAnEmptyTreeLoadsTheTemplate()
    {
        NodesWorld n({"Menue", "\tKept"});
        // The template bin/menue_clear lies outside the project folder.
        n.w.writeLines("bin/menue_clear", {"Template"});
        // Only the widget is cleared; the project's tree file still holds Menue and Kept.
        n.slova->Tree1->clear();
        n.slova->ADD_Node();
        // With no node at all, the template's lines become the tree: no rename panel opens, the
        // tree file is not written and no undo snapshot is made.
        QCOMPARE(n.w.nodes(), QStringList{"Template"});
        QVERIFY(n.slova->Panel1->isHidden());
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\tKept"}));
        QVERIFY(!QFile::exists(n.projectFolder() + "menue_undo"));
    }

    // Renaming a node renames its page; nothing is ever written over, and a name that would leave the project
    // folder is refused with the panel left open.
    void rename_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("message");
        // A name counts as taken when a page of that name exists as rtf or htm in any case, the
        // old name included; a txt page of the same name does not count.
        const QString taken = "Please enter another name. this name already exists";
        QTest::addRow("rtf page") << QStringList{"old.rtf"} << "new" << QStringList{"new.rtf"} << "new"
                                  << "";
        // Of two pages only the rtf is renamed; old.txt keeps its name.
        QTest::addRow("only the rtf of two")
            << QStringList{"old.rtf", "old.txt"} << "new" << QStringList{"new.rtf", "old.txt"} << "new"
            << "";
        QTest::addRow("html page") << QStringList{"old.html"} << "new" << QStringList{"new.html"} << "new"
                                   << "";
        QTest::addRow("no page") << QStringList{} << "new" << QStringList{} << "new"
                                 << "";
        // Typing the old name again counts as taken, since old.rtf exists.
        QTest::addRow("name unchanged") << QStringList{"old.rtf"} << "old" << QStringList{"old.rtf"} << "old" << taken;
        QTest::addRow("onto an existing rtf page")
            << QStringList{"new.rtf", "old.rtf"} << "new" << QStringList{"new.rtf", "old.rtf"} << "new" << taken;
        QTest::addRow("onto an existing htm page in capitals")
            << QStringList{"NEW.HTM", "old.rtf"} << "new" << QStringList{"NEW.HTM", "old.rtf"} << "new" << taken;
        // new.txt is not counted as taken and old.txt is not moved, yet the node still gets the
        // new name.
        QTest::addRow("onto an existing txt page")
            << QStringList{"new.txt", "old.txt"} << "new" << QStringList{"new.txt", "old.txt"} << "new"
            << "";
        // A link node's text is taken whole and no file moves.
        QTest::addRow("a link node") << QStringList{"old.rtf"} << "new % C:\\Docs\\x.doc" << QStringList{"old.rtf"}
                                     << "new % C:\\Docs\\x.doc"
                                     << "";
        // A name with a folder part is refused with a message, and the node keeps old.
        QTest::addRow("parent folder") << QStringList{"old.rtf"} << "../new" << QStringList{"old.rtf"} << "old"
                                       << "refused";
        QTest::addRow("subfolder") << QStringList{"old.rtf"} << "temp/new" << QStringList{"old.rtf"} << "old"
                                   << "refused";
        // Blank input gets its own prompt and leaves the panel open.
        QTest::addRow("empty") << QStringList{"old.rtf"} << "   " << QStringList{"old.rtf"} << "old"
                               << "Please enter node name";
        // The tree file must give the name back: a pasted line break would make a node of its own (or break the
        // file), a letter Windows-1251 lacks would come back as "?".
        QTest::addRow("a line break") << QStringList{"old.rtf"} << "new\n\t\tx" << QStringList{"old.rtf"} << "old"
                                      << "refused";
        QTest::addRow("a link node with a line break")
            << QStringList{"old.rtf"} << "new % a\nb" << QStringList{"old.rtf"} << "old"
            << "refused";
        QTest::addRow("a letter Windows-1251 lacks")
            << QStringList{"old.rtf"} << "Café" << QStringList{"old.rtf"} << "old"
            << "refused";
    }
    void rename()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QString, node);
        QFETCH(QString, message);
        // The icon file 0, 6 lets the test see that a rename never rewrites Menue_ind differently.
        NodesWorld n({"Menue", "\told"}, {"0", "6"}, files);
        n.select("old");
        n.slova->Edit_node();
        QVERIFY(!n.slova->Panel1->isHidden());
        QCOMPARE(n.slova->wrd->text(), QString("old"));
        // oldNodeName keeps the name that was being edited.
        QCOMPARE(n.slova->oldNodeName(), QString("old"));
        // Edit_node writes the undo snapshot of the tree before anything changes.
        QCOMPARE(n.file("menue_undo.txt"), fileOf({"Menue", "\told"}));
        // Dialogs from Edit_node are dropped, so only the rename's own messages are checked.
        n.dialogs().clear();

        n.slova->wrd->setText(typed);
        n.slova->RenameFile();
        QCOMPARE(n.pages(), after);
        // A page moved to a new name still holds its old name: new.rtf made from old.rtf holds
        // "old.rtf", while files that existed before hold their own names.
        for (const QString& file : after)
            QCOMPARE(n.file(file),
                     (file.startsWith("new.") && !files.contains(file) ? "old" + file.mid(3) : file).toUtf8());
        QCOMPARE(n.slova->Tree1->topLevelItem(0)->child(0)->text(0), node);
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\t" + node}));
        QCOMPARE(n.file("Menue_ind"), fileOf({"0", "6"}));
        // A refusal and the blank-name prompt both leave the panel open; a taken name closes it.
        const bool refused = message == "refused" || message == "Please enter node name";
        QCOMPARE(n.slova->Panel1->isHidden(), !refused);
        if (message == "refused") {
            QCOMPARE(n.dialogs().messages().size(), 1);
            QVERIFY(n.dialogs().messages().constFirst().contains(typed));
        } else {
            QCOMPARE(n.dialogs().messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        }
        // No page may appear in bin/, the folder above the project.
        QVERIFY(!QFile::exists(n.w.world.path("bin/new.rtf")));
        // A renamed page opens under its new name; a link node and a taken name open nothing.
        const bool opens = message.isEmpty() && !node.contains('%');
        QCOMPARE(n.slova->currentPageName(), opens ? node : QString());
        QCOMPARE(n.editor->isVisible() || !n.slova->PanelWeb->isHidden(), opens);
    }

    // "Ins from Catalog" puts the chosen file's name, without its extension, into the name box.
    void insertFromCatalog()
    {
        NodesWorld n({"Menue", "\told"});
        n.select("old");
        n.slova->Edit_node();
        // The chosen file's name starts with a blank; the box gets it trimmed and without .rtf.
        n.dialogs().files.enqueue(FileChoice{n.projectFolder() + " Some page.rtf", false});
        n.slova->Button2Click();
        QCOMPARE(n.slova->wrd->text(), QString("Some page"));
        // The file dialog starts in the project folder.
        QCOMPARE(n.dialogs().fileOptions.constLast().initialDir, n.projectFolder());
        // With the queue now empty, a second click leaves the box as it was.
        n.slova->Button2Click();
        QCOMPARE(n.slova->wrd->text(), QString("Some page"));
    }

    // A node of a link ("name % where") warns that only the part before "%" may change, and its rename touches no
    // file.
    void rename_linkNode()
    {
        NodesWorld n({"Menue", "\tNotes % C:\\Docs\\notes.doc"}, {}, {"Notes.rtf"});
        n.select("Notes % C:\\Docs\\notes.doc");
        n.slova->Edit_node();
        // Edit_node shows this exact warning once, and the panel still opens.
        QCOMPARE(n.dialogs().messages(), QStringList{"You can chanhe befor \"%\" only."});
        QVERIFY(!n.slova->Panel1->isHidden());
        n.slova->wrd->setText("Memo % C:\\Docs\\notes.doc");
        n.slova->RenameFile();
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-Memo % C:\\Docs\\notes.doc"}));
        // Notes.rtf keeps its name, and only the node text changes.
        QCOMPARE(n.pages(), QStringList{"Notes.rtf"});
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\tMemo % C:\\Docs\\notes.doc"}));
    }

    // Renaming a page that is open in the editor offers to save it first; Cancel leaves everything as it was.
    void rename_pageOpenInTheEditor_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("save") << Answer::Yes << QByteArray("after");
        QTest::addRow("do not save") << Answer::No << QByteArray("before");
        QTest::addRow("cancel") << Answer::Cancel << QByteArray();
    }
    void rename_pageOpenInTheEditor()
    {
        QFETCH(Answer, answer);
        QFETCH(QByteArray, content);
        NodesWorld n({"Menue", "\told"});
        n.writePage("old.rtf", "before");
        n.click("old");
        n.editor->type("after");
        // The answer goes to the save question Edit_node asks about the open, changed page.
        n.answer(answer);
        n.slova->Edit_node();
        QCOMPARE(n.dialogs().shown.size(), 1);
        QCOMPARE(n.dialogs().shown[0].text, "Save changes to " + n.projectFolder() + "old.rtf?");
        // Cancel keeps the editor open and the file unchanged, and no undo snapshot is written.
        if (answer == Answer::Cancel) {
            QVERIFY(n.slova->Panel1->isHidden());
            QVERIFY(n.editor->isVisible());
            QCOMPARE(n.file("old.rtf"), QByteArray("before"));
            QVERIFY(!QFile::exists(n.projectFolder() + "menue_undo.txt"));
            return;
        }
        // Yes and No both close the editor before the rename panel is used.
        QVERIFY(n.editor->isHidden());
        n.slova->wrd->setText("new");
        n.slova->RenameFile();
        QCOMPARE(n.pages(), QStringList{"new.rtf"});
        // Yes saved "after" before the move, No left "before"; either way the page is now new.rtf,
        // and the editor loads it under that name.
        QCOMPARE(n.file("new.rtf"), content);
        QCOMPARE(n.editor->loads.constLast(), QString("new.rtf"));
    }

    // Another selected node (a click, the search) ends the rename: OK then renames nothing behind the user's back.
    void rename_panelGoesWithTheSelection()
    {
        NodesWorld n({"Menue", "\ta", "\tb"}, {}, {"a.rtf"});
        n.select("a");
        n.slova->Edit_node();
        // selectNode takes an absolute index counting the root as 0, so 2 is b.
        n.slova->selectNode(2);
        QVERIFY(n.slova->Panel1->isHidden());
    }

    // Deleting a node deletes its page, the first of ".html", ".htm", ".rtf", ".txt"; the pages of its children and a
    // page that another node still shows stay.
    void deleteNode_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("selected");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("treeAfter");
        QTest::addColumn<QStringList>("iconsAfter");
        QTest::addColumn<QStringList>("pagesAfter");
        const QStringList tree = {"Menue", "\tA", "\t\tA1", "\tB", "\tC"};
        const QStringList icons = {"1", "2", "3", "4", "5"};
        const QStringList all = {"A.rtf", "A1.rtf", "B.htm", "B.html", "B.rtf", "C.txt"};
        // selected counts the root as 0, so 1 is A; A and its child A1 both leave the tree with
        // their icons 2 and 3, but A1.rtf stays.
        QTest::addRow("a node with children")
            << tree << 1 << Answer::Ok << QStringList{"Menue", "\tB", "\tC"} << QStringList{"1", "4", "5"}
            << QStringList{"A1.rtf", "B.htm", "B.html", "B.rtf", "C.txt"};
        // Of B's three pages only B.html goes.
        QTest::addRow("html goes first") << tree << 3 << Answer::Ok << QStringList{"Menue", "\tA", "\t\tA1", "\tC"}
                                         << QStringList{"1", "2", "3", "5"}
                                         << QStringList{"A.rtf", "A1.rtf", "B.htm", "B.rtf", "C.txt"};
        QTest::addRow("a txt page") << tree << 4 << Answer::Ok << QStringList{"Menue", "\tA", "\t\tA1", "\tB"}
                                    << QStringList{"1", "2", "3", "4"}
                                    << QStringList{"A.rtf", "A1.rtf", "B.htm", "B.html", "B.rtf"};
        // Index 0 is the root; the question is still asked, but nothing changes.
        QTest::addRow("the root stays") << tree << 0 << Answer::Ok << tree << icons << all;
        QTest::addRow("cancelled") << tree << 1 << Answer::Cancel << tree << icons << all;
        // Two nodes are named C; deleting the second, at index 4, keeps C.txt, since the first C
        // still shows it.
        QTest::addRow("a page another node still shows")
            << QStringList{"Menue", "\tC", "\tX", "\t\tA1", "\t\tC"} << 4 << Answer::Ok
            << QStringList{"Menue", "\tC", "\tX", "\t\tA1"} << QStringList{"1", "2", "3", "4"} << all;
    }
    void deleteNode()
    {
        QFETCH(QStringList, tree);
        QFETCH(int, selected);
        QFETCH(Answer, answer);
        QFETCH(QStringList, treeAfter);
        QFETCH(QStringList, iconsAfter);
        QFETCH(QStringList, pagesAfter);
        NodesWorld n(tree, {"1", "2", "3", "4", "5"}, {"A.rtf", "A1.rtf", "B.htm", "B.html", "B.rtf", "C.txt"});
        n.slova->selectNode(selected);
        n.answer(answer);
        n.slova->Dell_node();
        // Every row sees exactly one question, the root included.
        QCOMPARE(n.dialogs().shown.size(), 1);
        QCOMPARE(n.dialogs().shown[0].text, QString("Delete node?"));
        QCOMPARE(n.pages(), pagesAfter);
        QCOMPARE(n.file("Menue"), fileOf(treeAfter));
        QCOMPARE(n.file("Menue_ind"), fileOf(iconsAfter));
        // Cancel writes no undo snapshot; otherwise menue_undo holds the tree from before the
        // delete.
        if (answer == Answer::Cancel)
            QVERIFY(!QFile::exists(n.projectFolder() + "menue_undo"));
        else
            QCOMPARE(n.file("menue_undo"), fileOf(tree));
    }

    // Deleting the page open in the editor offers to save it first; Cancel keeps the node and its page.
    void delete_pageOpenInTheEditor()
    {
        NodesWorld n({"Menue", "\tA"}, {}, {"A.rtf"});
        n.click("A");
        n.editor->type("changed");
        // Answers in order: Ok to "Delete node?", then Cancel to the save question about the
        // changed page.
        n.answer(Answer::Ok);
        n.answer(Answer::Cancel);
        n.slova->Dell_node();
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-A"}));
        QCOMPARE(n.pages(), QStringList{"A.rtf"});
        QVERIFY(n.editor->isVisible());

        // This time No drops the change, then the node, its page and the editor go.
        n.answer(Answer::Ok);
        n.answer(Answer::No);
        n.slova->Dell_node();
        QCOMPARE(n.w.nodes(), QStringList{"Menue"});
        QVERIFY(n.pages().isEmpty());
        QVERIFY(n.editor->isHidden());
        QCOMPARE(n.file("Menue"), fileOf({"Menue"}));
    }

    void delete_hidesTheWebView()
    {
        NodesWorld n({"Menue", "\tW"}, {}, {"W.html"});
        n.click("W");
        QVERIFY(!n.slova->PanelWeb->isHidden());
        n.answer(Answer::Ok);
        n.slova->Dell_node();
        // Deleting the node shown in the web view hides the view and removes W.html.
        QVERIFY(n.slova->PanelWeb->isHidden());
        QVERIFY(n.pages().isEmpty());
    }

    // Only the texts move, with the node just above in the tree's order; pictures and children keep their places.
    void moveUp_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("selectedAfter");
        // B's text swaps with A1, the node just above it in display order, so B lands under A
        // while A1 takes B's place.
        QTest::addRow("below the last descendant of the previous sibling")
            << "B" << QStringList{"Menue", "\tA", "\t\tB", "\tA1"} << "B";
        // A1's text swaps with its parent A's.
        QTest::addRow("the first child, with its parent")
            << "A1" << QStringList{"Menue", "\tA1", "\t\tA", "\tB"} << "A1";
        // A's text swaps with the root's, so the root line becomes A.
        QTest::addRow("the root's first child, with the root")
            << "A" << QStringList{"A", "\tMenue", "\t\tA1", "\tB"} << "A";
        // Nothing lies above the root, so nothing changes.
        QTest::addRow("the root stays") << "Menue" << QStringList{"Menue", "\tA", "\t\tA1", "\tB"} << "Menue";
    }
    void moveUp()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, after);
        QFETCH(QString, selectedAfter);
        // Only A.rtf exists, and moving renames no page.
        NodesWorld n({"Menue", "\tA", "\t\tA1", "\tB"}, {"1", "2", "3", "4"}, {"A.rtf"});
        n.select(selected);
        n.slova->Move_UP();
        QCOMPARE(n.file("Menue"), fileOf(after));
        QCOMPARE(n.file("Menue_ind"), fileOf({"1", "2", "3", "4"}));
        QCOMPARE(n.slova->Tree1->currentItem()->text(0), selectedAfter);
        // The selection follows the moved text. Its absolute index equals the line of after that
        // fully matches the text after any tabs: B is at 2 in the first row, A at 0 in the third.
        QCOMPARE(nodetree::absoluteIndex(n.slova->Tree1->currentItem()),
                 after.indexOf(QRegularExpression("\t*" + selectedAfter)));
        QCOMPARE(n.pages(), QStringList{"A.rtf"});
    }

    void drop_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("iconsAfter");
        const QStringList unchanged = {"Menue", "\tA", "\t\tA1", "\tB"};
        // A moves with its child A1 to become B's last child; the icons move with their lines,
        // giving 1, 4, 2, 3.
        QTest::addRow("with its children, as the target's last child")
            << "A"
            << "B"
            << "text" << QStringList{"Menue", "\tB", "\t\tA", "\t\t\tA1"} << QStringList{"1", "4", "2", "3"};
        // B becomes A's last child after A1; the line order stays the same, so the icons do too.
        QTest::addRow("after the target's children")
            << "B"
            << "A"
            << "text" << QStringList{"Menue", "\tA", "\t\tA1", "\t\tB"} << QStringList{"1", "2", "3", "4"};
        // Dropping a node onto its own descendant, or onto itself, changes nothing.
        QTest::addRow("onto its own child") << "A"
                                            << "A1"
                                            << "text" << unchanged << QStringList{"1", "2", "3", "4"};
        QTest::addRow("onto itself") << "A"
                                     << "A"
                                     << "text" << unchanged << QStringList{"1", "2", "3", "4"};
        // indent aims 4 pixels left of A1's row, into the indentation, and none aims at empty
        // space; in both the tree file stays as it was, so after is left empty.
        QTest::addRow("onto the indentation") << "B"
                                              << "A1"
                                              << "indent" << QStringList{} << QStringList{};
        QTest::addRow("onto no node") << "B"
                                      << ""
                                      << "none" << QStringList{} << QStringList{};
    }
    void drop()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(QString, where);
        QFETCH(QStringList, after);
        QFETCH(QStringList, iconsAfter);
        NodesWorld n({"Menue", "\tA", "\t\tA1", "\tB"}, {"1", "2", "3", "4"});
        // The window must be shown and exposed so that visualItemRect gives real positions;
        // expandAll makes A1's row visible.
        n.slova->show();
        QVERIFY(QTest::qWaitForWindowExposed(n.slova));
        n.slova->Tree1->expandAll();
        const QByteArray before = n.file("Menue");
        // The default point is near the bottom left of the viewport, which the none row relies on
        // holding no item.
        QPoint at(5, n.slova->Tree1->viewport()->height() - 3);
        if (where != "none") {
            const QRect rect = n.slova->Tree1->visualItemRect(n.node(target));
            at = where == "text" ? rect.center() : QPoint(rect.left() - 4, rect.center().y());
        }
        // The dragged node is the selected one; Tree1DragDrop gets only the drop point.
        n.select(dragged);
        n.slova->Tree1DragDrop(at);
        QCOMPARE(n.file("Menue"), after.isEmpty() ? before : fileOf(after));
        if (!after.isEmpty())
            QCOMPARE(n.file("Menue_ind"), fileOf(iconsAfter));
        // A refused drop also leaves the dragged node selected.
        QCOMPARE(n.slova->Tree1->currentItem()->text(0), dragged);
        n.slova->hide();
    }

    // The picker's pictures go to the selected node; the tree and its icon file are written at once.
    void iconPicker()
    {
        NodesWorld n({"Menue", "\tA", "\tB"}, {"1", "2", "3"});
        // The picker offers 14 pictures, rows 0 to 13.
        QCOMPARE(n.picker->LV1->count(), 14);
        QVERIFY(n.picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(n.picker->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(n.picker->y(), 0);
        QCOMPARE(n.picker->close1->text(), QString("close"));

        n.click("A");
        n.slova->ICO();
        QVERIFY(n.picker->isVisible());
        // Opening the picker moves the editor to start one pixel below the picker's frame.
        QCOMPARE(n.editor->geometry().top(), n.picker->frameGeometry().height() + 1);
        // The picture goes to whichever node is current when the list is clicked, here B, not the
        // clicked A.
        n.select("B");
        n.picker->LV1->setCurrentRow(13);
        n.picker->LV1Click();
        QCOMPARE(nodetree::imageIndex(n.node("B")), 13);
        // Menue_ind is rewritten with B's picture 13, and the tree file keeps the same bytes.
        QCOMPARE(n.file("Menue_ind"), fileOf({"1", "2", "13"}));
        QCOMPARE(n.file("Menue"), fileOf({"Menue", "\tA", "\tB"}));
        n.picker->close1Click();
        QVERIFY(n.picker->isHidden());
    }

    // Read-only mode: adding, renaming, deleting, moving and dropping change nothing; pictures still do.
    void readOnly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("add") << "add";
        QTest::addRow("rename") << "rename";
        QTest::addRow("delete") << "delete";
        QTest::addRow("move up") << "move";
        QTest::addRow("drop") << "drop";
    }
    void readOnly()
    {
        QFETCH(QString, command);
        // The read-only world's root is Own, in bin/ itself.
        NodesWorld n({"Own", "\tA", "\tB"}, {"1", "2", "3"}, {"A.rtf", "B.rtf"}, true);
        QVERIFY(n.slova->readOnly());
        QVERIFY(!n.slova->AddNode1->isEnabled());
        // AddNode is disabled while AssignIcon stays enabled.
        QVERIFY(n.slova->AssignIcon1->isEnabled());
        n.select("B");
        if (command == "add") {
            n.slova->ADD_Node();
        } else if (command == "rename") {
            n.slova->Edit_node();
            // Edit_node opens no panel, and a RenameFile after it still changes nothing.
            QVERIFY(n.slova->Panel1->isHidden());
            n.slova->wrd->setText("C");
            n.slova->RenameFile();
        } else if (command == "delete") {
            n.answer(Answer::Ok);
            n.slova->Dell_node();
        } else if (command == "move") {
            n.slova->Move_UP();
        } else {
            n.slova->show();
            QVERIFY(QTest::qWaitForWindowExposed(n.slova));
            // Drops the current node B onto A's row.
            n.slova->Tree1DragDrop(n.slova->Tree1->visualItemRect(n.node("A")).center());
        }
        QCOMPARE(n.w.nodes(), (QStringList{"Own", "-A", "-B"}));
        QCOMPARE(n.file("Menue"), fileOf({"Own", "\tA", "\tB"}));
        QCOMPARE(n.file("Menue_ind"), fileOf({"1", "2", "3"}));
        QCOMPARE(n.pages(), (QStringList{"A.rtf", "B.rtf"}));
        // No undo snapshot of either kind is written.
        QVERIFY(!QFile::exists(n.projectFolder() + "menue_undo"));
        QVERIFY(!QFile::exists(n.projectFolder() + "menue_undo.txt"));

        // Pictures still change: B, the current node, gets picture 9 in Menue_ind.
        n.picker->LV1->setCurrentRow(9);
        n.picker->LV1Click();
        QCOMPARE(n.file("Menue_ind"), fileOf({"1", "2", "9"}));
        n.slova->hide();
    }

    void readOnly_savesNoEditorChange()
    {
        NodesWorld n({"Own", "\tA", "\tB"}, {}, {"A.rtf", "B.rtf"}, true);
        n.click("A");
        n.editor->type("changed");
        // Switching pages in read-only mode does not save the typed change, and A.rtf keeps its
        // bytes.
        n.click("B");
        QVERIFY(n.editor->saves.isEmpty());
        QCOMPARE(n.file("A.rtf"), QByteArray("A.rtf"));
    }

    // Keys in the tree are its commands; everything else, the arrow keys too, is swallowed.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QString>("question");
        // tree is in nodes() form, with depth shown as dashes.
        const QStringList tree = {"Menue", "-A", "-B"};
        // Insert asks "Add node?", and Yes adds a nameless first child under A.
        QTest::addRow("Insert, yes") << int(Qt::Key_Insert) << 0 << Answer::Yes
                                     << QStringList{"Menue", "-A", "--", "-B"} << "Add node?";
        QTest::addRow("Insert, no") << int(Qt::Key_Insert) << 0 << Answer::No << tree << "Add node?";
        // Delete asks before A goes.
        QTest::addRow("Delete, OK") << int(Qt::Key_Delete) << 0 << Answer::Ok << QStringList{"Menue", "-B"}
                                    << "Delete node?";
        QTest::addRow("Delete, cancel") << int(Qt::Key_Delete) << 0 << Answer::Cancel << tree << "Delete node?";
        // Enter opens A's page in the editor, Ctrl+T in the text editor, and Tab shows the picker,
        // as the checks below read.
        QTest::addRow("Enter") << int(Qt::Key_Return) << 0 << Answer::Ok << tree << "";
        // Down, a letter and Escape do nothing; the selection stays on A and no question is asked.
        QTest::addRow("Down") << int(Qt::Key_Down) << 0 << Answer::Ok << tree << "";
        QTest::addRow("a letter") << int(Qt::Key_B) << 0 << Answer::Ok << tree << "";
        QTest::addRow("Ctrl+T") << int(Qt::Key_T) << int(Qt::ControlModifier) << Answer::Ok << tree << "";
        QTest::addRow("Tab") << int(Qt::Key_Tab) << 0 << Answer::Ok << tree << "";
        QTest::addRow("Escape") << int(Qt::Key_Escape) << 0 << Answer::Ok << tree << "";
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Answer, answer);
        QFETCH(QStringList, nodes);
        QFETCH(QString, question);
        NodesWorld n({"Menue", "\tA", "\tB"}, {}, {"A.rtf"});
        n.slova->show();
        QVERIFY(QTest::qWaitForWindowExposed(n.slova));
        n.slova->Tree1->setFocus();
        n.click("A");
        // The editor is closed and its loads cleared after the click, so only loads caused by the
        // key count.
        n.editor->close();
        n.editor->loads.clear();
        // Rows without a question still queue an answer, which is left unused.
        n.answer(answer);
        QTest::keyClick(n.slova->Tree1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(n.w.nodes(), nodes);
        QCOMPARE(n.dialogs().shown.isEmpty() ? QString() : n.dialogs().shown[0].text, question);
        // No key, Escape included, closes the indexer window.
        QVERIFY(n.slova->isVisible());
        if (key != Qt::Key_Insert && key != Qt::Key_Delete)
            QCOMPARE(n.slova->Tree1->currentItem()->text(0), QString("A"));
        QCOMPARE(n.editor->loads, key == Qt::Key_Return ? QStringList{"A.rtf"} : QStringList{});
        QCOMPARE(n.programs().textEditor, key == Qt::Key_T ? QStringList{n.projectFolder() + "A.rtf"} : QStringList{});
        QCOMPARE(n.picker->isVisible(), key == Qt::Key_Tab);
        // Each window is hidden at the end so the next data row starts with none showing.
        n.picker->hide();
        n.editor->hide();
        n.slova->hide();
    }

    // Escape in the rename panel gives the rename up and leaves the indexer open.
    void rename_escape()
    {
        NodesWorld n({"Menue", "\tA"});
        n.slova->show();
        QVERIFY(QTest::qWaitForWindowExposed(n.slova));
        n.select("A");
        n.slova->Edit_node();
        n.slova->wrd->setText("B");
        // Escape is sent to the name box itself.
        QTest::keyClick(n.slova->wrd, Qt::Key_Escape);
        QVERIFY(n.slova->Panel1->isHidden());
        QVERIFY(n.slova->isVisible());
        // The rename is given up, so A keeps its name.
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-A"}));
        n.slova->hide();
    }

    // "Open external": the current page's .htm, .html or .rtf file with the desktop's program for it.
    void openOutside_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        // The order here is htm, html, rtf, unlike a click, which puts html first; a txt page is
        // never opened and gives one message instead.
        QTest::addRow("htm first") << QStringList{"a.htm", "a.html", "a.rtf"} << "a.htm";
        QTest::addRow("then html") << QStringList{"a.html", "a.rtf"} << "a.html";
        QTest::addRow("then rtf") << QStringList{"a.rtf", "a.txt"} << "a.rtf";
        QTest::addRow("never txt") << QStringList{"a.txt"} << "";
    }
    void openOutside()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        NodesWorld n({"Menue", "\ta", "\tb"}, {}, files);
        n.click("a");
        // The current page counts, not the selected node.
        n.select("b");
        n.slova->OpenExternal1->trigger();
        QCOMPARE(n.programs().opened, opened.isEmpty() ? QStringList{} : QStringList{n.projectFolder() + opened});
        QCOMPARE(n.dialogs().messages().size(), opened.isEmpty() ? 1 : 0);
        // The editor lets an RTF page go before it opens elsewhere.
        if (opened == "a.rtf")
            QVERIFY(n.editor->isHidden());
    }

    void openOutside_withoutAPageSaysSo()
    {
        NodesWorld n({"Menue", "\ta"});
        // Nothing was clicked, so there is no current page: one message, and nothing is opened.
        n.slova->OpenExEditor();
        QCOMPARE(n.dialogs().messages().size(), 1);
        QVERIFY(n.programs().opened.isEmpty());
    }

    // The web view's menu: the page in the text editor, the page with the desktop's program (the project folder
    // while no page is open).
    void webViewMenu()
    {
        NodesWorld n({"Menue", "\tweb"}, {}, {"web.html"});
        // The view uses a custom context menu, so the indexer provides the menu's actions.
        QCOMPARE(n.slova->WB1->contextMenuPolicy(), Qt::CustomContextMenu);
        // With no page open, the desktop opens the project folder and show-as-text gives a
        // message.
        n.slova->OpenExployer1->trigger();
        QCOMPARE(n.programs().opened, QStringList{n.projectFolder()});
        n.slova->ShowAsText1->trigger();
        QCOMPARE(n.dialogs().messages().size(), 1);
        QVERIFY(n.programs().textEditor.isEmpty());

        n.click("web");
        n.slova->ShowAsText1->trigger();
        QCOMPARE(n.programs().textEditor, QStringList{n.projectFolder() + "web.html"});
        n.slova->OpenExployer1->trigger();
        QCOMPARE(n.programs().opened.constLast(), n.projectFolder() + "web.html");
        // When the desktop cannot open the page, a second message follows.
        n.programs().openSucceeds = false;
        n.slova->OpenExployer1->trigger();
        QCOMPARE(n.dialogs().messages().size(), 2);
    }

    // A page opened without a file is shown as text once the editor has saved it.
    void showAsText_afterTheFirstSave()
    {
        NodesWorld n({"Menue", "\tnew"});
        n.click("new");
        n.slova->Tree1KeyPress(QChar(20));
        // Until the first save the page has no file, so showing it as text is refused with this
        // message.
        QCOMPARE(n.dialogs().messages(), QStringList{"The open page has no file yet."});
        n.editor->type("{\\rtf1 words}");
        n.editor->FileSave();
        // After FileSave creates new.rtf, the same key press opens it in the text editor.
        n.slova->Tree1KeyPress(QChar(20));
        QCOMPARE(n.programs().textEditor, QStringList{n.projectFolder() + "new.rtf"});
    }

    // Pictures and links of a page are found from the page's folder; HTML links open in the view, others outside.
    void webView_linksAndPictures()
    {
        NodesWorld n({"Menue", "\tpage"});
        // A 4 by 4 picture in a pics subfolder checks that a page's relative picture paths resolve
        // from the page's folder.
        QDir(n.projectFolder()).mkdir("pics");
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(dot.save(n.projectFolder() + "pics/dot.png"));
        n.writePage("page.html", "<p>Start <img src=\"pics/dot.png\"> <a href=\"other.html\">on</a></p>");
        n.writePage("other.html", "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>");
        n.writePage("notes.rtf", "{\\rtf1 x}");
        n.click("page");
        // loadResource is asked with the same relative URL the page uses.
        const QVariant picture = n.slova->WB1->loadResource(QTextDocument::ImageResource, QUrl("pics/dot.png"));
        QVERIFY(picture.isValid() && !picture.isNull());

        // Emitting anchorClicked stands for a click on a relative HTML link, which loads in the
        // view and is read back as text.
        Q_EMIT n.slova->WB1->anchorClicked(QUrl("other.html"));
        QCOMPARE(n.slova->WB1->source(), QUrl::fromLocalFile(n.projectFolder() + "other.html"));
        QCOMPARE(n.slova->WB1->toPlainText(), QString::fromUtf8("Привет"));
        // A non-HTML file and a web address go to the desktop's program instead, and the view
        // stays on other.html.
        Q_EMIT n.slova->WB1->anchorClicked(QUrl("notes.rtf"));
        Q_EMIT n.slova->WB1->anchorClicked(QUrl("https://example.org/page"));
        QCOMPARE(n.programs().opened, (QStringList{n.projectFolder() + "notes.rtf", "https://example.org/page"}));
        QCOMPARE(n.slova->WB1->source(), QUrl::fromLocalFile(n.projectFolder() + "other.html"));
    }

    // The tree's menu and tool buttons run the node commands.
    void menusRunTheCommands()
    {
        NodesWorld n({"Menue", "\tA"}, {}, {"A.rtf"});
        n.select("A");
        // Each action runs the same command as its slot: the edit tool loads A.rtf.
        n.slova->ToolEditText->trigger();
        QCOMPARE(n.editor->loads, QStringList{"A.rtf"});
        n.slova->RenameNode1->trigger();
        QVERIFY(!n.slova->Panel1->isHidden());
        n.slova->wrd->setText("B");
        // Button1 is the panel's OK; it renames A and its page A.rtf to B.
        n.slova->Button1->click();
        QCOMPARE(n.pages(), QStringList{"B.rtf"});
        // The new nameless child under B becomes current, so the delete that follows removes it.
        n.slova->AddNode1->trigger();
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-B", "--"}));
        // Ok answers the delete question.
        n.answer(Answer::Ok);
        n.slova->ToolDellNode->trigger();
        QCOMPARE(n.w.nodes(), (QStringList{"Menue", "-B"}));
        n.slova->AssignIcon1->trigger();
        QVERIFY(n.picker->isVisible());
        n.picker->close1->trigger();
        QVERIFY(n.picker->isHidden());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot; the moc
// include provides the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestNodes)
#include "tst_nodes.moc"
